// The event trace's lines, timed by the monotonic clock.
#include "room/TraceLine.h"

#include <chrono>

std::string AfxTraceLine(const char* event, const char* detail) {
    using namespace std::chrono;
    const long long now =
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    std::string line = std::to_string(now) + ' ' + event;
    if (detail) {
        line += ' ';
        line += detail;
    }
    line += '\n';
    return line;
}
