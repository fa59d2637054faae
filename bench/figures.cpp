// Turns the programs' event traces into benchmark samples, and the samples into the results table.
//
//   figures startup PROGRAM RUN STAMP TRACE SEEN KEYS   the start-up samples of one run of a
//   program figures performance RUN TRACE STAMPS KEYS           the samples of one performance of
//   Zenkaro figures table SAMPLES                               the table of the figures against
//   the goals
//
// SEEN holds the time at which the X server was seen to hold the title picture, KEYS the key
// presses as the X server stamped them (both from bench/watch.cpp), and STAMPS the launcher's clock
// reading before each xdotool that sent a press.
//
// A trace has one event a line, "<microseconds> <event> [<detail>]", on the monotonic clock; the
// events read here are "take char", "paint-begin", "present", "paint-end", "sleep-begin <ms>" and
// "sleep-end". A sample line is "<figure> <program> <run> <value>".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One trace line split into words: "123 take char" becomes time 123, name "take" and detail
// "char", so code looking for a two-word event must test both name and detail. The detail stays
// empty when the line has none.
struct Event {
    long long time = 0;
    std::string name;
    std::string detail;
};

// Keeps the events in file order, which the later passes rely on to pair beginnings with ends. A
// line without a leading number and a name is dropped, and a file that cannot be opened gives an
// empty list.
std::vector<Event> readTrace(const std::string& path) {
    std::vector<Event> events;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Event event;
        if (fields >> event.time >> event.name) {
            fields >> event.detail;
            events.push_back(event);
        }
    }
    return events;
}

// The numbers among the words of a file; the watcher's "ready" and the like are passed over.
std::vector<long long> readNumbers(const std::string& path) {
    std::vector<long long> numbers;
    std::ifstream in(path);
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        // The end pointer must reach the end of the word, so "1500" counts but "1500ms" and
        // "ready" do not.
        const long long number = std::strtoll(word.c_str(), &end, 10);
        if (!word.empty() && *end == '\0') {
            numbers.push_back(number);
        }
    }
    return numbers;
}

// Trace times, stamps and placed key times are all in microseconds; samples are printed in
// milliseconds, so 1500 becomes 1.5.
double milliseconds(long long microseconds) {
    return static_cast<double>(microseconds) / 1000.0;
}

// The X server's times of the key presses, in microseconds of the monotonic clock. The server keeps
// milliseconds in 32 bits, so each is placed by the watcher's own reading of the clock; a press
// that a client made up carries a time of its sender's choosing and is left out.
std::vector<std::optional<long long>> readKeyTimes(const std::string& path) {
    std::vector<std::optional<long long>> times;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        unsigned long long server = 0;
        long long arrived = 0;
        int madeUp = 0;
        if (!(fields >> server >> arrived >> madeUp)) {
            continue;
        }
        const long long arrivedMs = arrived / 1000;
        // The mask takes the difference modulo 2^32, which keeps it right when the server's
        // counter has wrapped. With an arrival at 4294967300 ms and a server time of 1, the
        // difference is 4294967299, masked to 3, so the press is placed at 4294967297 ms.
        const long long behind = (arrivedMs - static_cast<long long>(server)) & 0xffffffffLL;
        // A server time slightly ahead of the arrival wraps to a huge number and so also fails the
        // one-second limit. The empty entry holds the press's place: performance() pairs presses
        // with taken characters by position, and dropping the entry would shift every later pair.
        if (madeUp || behind > 1000) {
            times.emplace_back();
        } else {
            times.emplace_back((arrivedMs - behind) * 1000);
        }
    }
    return times;
}

// The time from the exec to the picture on the screen and to the first present, the length of the
// paint that made that present, and how long the first key press took to reach the program.
int startup(const std::string& program, const std::string& run, const std::string& stampPath,
            const std::string& tracePath, const std::string& seenPath,
            const std::string& keysPath) {
    const std::vector<long long> stamp = readNumbers(stampPath);
    const std::vector<long long> seen = readNumbers(seenPath);
    if (stamp.empty() || seen.empty()) {
        std::fprintf(stderr, "figures: %s or %s holds no time\n", stampPath.c_str(),
                     seenPath.c_str());
        return 1;
    }
    // Printed before the trace is examined, so a run whose trace has no finished paint still
    // leaves this sample although the function then returns 1.
    std::printf("on-screen %s %s %.3f\n", program.c_str(), run.c_str(),
                milliseconds(seen.front() - stamp.front()));
    const std::vector<Event> events = readTrace(tracePath);
    const std::vector<std::optional<long long>> pressed = readKeyTimes(keysPath);
    // The first press counts only if it has a usable server time; a later press is not put in its
    // place, since the first "take char" answers the first one.
    if (!pressed.empty() && pressed.front()) {
        for (const Event& event : events) {
            if (event.name == "take" && event.detail == "char") {
                std::printf("first-key %s %s %.3f\n", program.c_str(), run.c_str(),
                            milliseconds(event.time - *pressed.front()));
                break;
            }
        }
    }
    // Zero stands for "not seen yet". The first present is kept, and a paint that ends before any
    // present is passed over. With the stamp at 200, paint-begin at 1000, present at 1400 and
    // paint-end at 1500, startup is 1.200 ms and first-paint 0.500 ms.
    long long paintBegan = 0;
    long long presented = 0;
    for (const Event& event : events) {
        if (event.name == "paint-begin") {
            paintBegan = event.time;
        } else if (event.name == "present" && presented == 0) {
            presented = event.time;
        } else if (event.name == "paint-end" && presented != 0) {
            std::printf("startup %s %s %.3f\n", program.c_str(), run.c_str(),
                        milliseconds(presented - stamp.front()));
            std::printf("first-paint %s %s %.3f\n", program.c_str(), run.c_str(),
                        milliseconds(event.time - paintBegan));
            return 0;
        }
    }
    std::fprintf(stderr, "figures: %s has no finished paint\n", tracePath.c_str());
    return 1;
}

// One paint, by the positions of its events in the trace.
struct Paint {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Characters taken before the paint began. This count is both the number of the press the
    // paint answers and the input to screenAfter().
    int charsBefore = 0;
};

// Screen number shown after the given count of spaces: one screen a press, and the thirteenth
// press leads to the game-over screen.
int screenAfter(int presses) {
    // Presses past the thirteenth change nothing: 12 gives screen 12, while 13 and 14 both give
    // 103.
    return presses >= 13 ? 103 : presses;
}

// Screens whose paint is timed from the key press to its end. Screen 3 and screens 5 to 11 are
// measured by the length of their reveal or dissolve instead. The list in table() that builds the
// press rows must name the same screens.
bool isStill(int screen) {
    return screen == 1 || screen == 2 || screen == 4 || screen == 12 || screen == 103;
}

// Works in two passes: the first finds the finished paints and how many characters came before
// each, the second turns each paint into samples. Characters, stamps and key presses are matched
// purely by position, so the nth stamp and the nth key line must belong to the nth character
// taken.
int performance(const std::string& run, const std::string& tracePath, const std::string& stampsPath,
                const std::string& keysPath) {
    const std::vector<Event> events = readTrace(tracePath);
    const std::vector<long long> sent = readNumbers(stampsPath);
    const std::vector<std::optional<long long>> pressed = readKeyTimes(keysPath);

    std::vector<long long> taken;
    std::vector<Paint> paints;
    std::optional<Paint> open;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        if (event.name == "take" && event.detail == "char") {
            taken.push_back(event.time);
        } else if (event.name == "paint-begin") {
            // The character count is fixed here, so a character taken while this paint is running
            // counts towards the next one. A paint that never ends is not recorded, and an end
            // without a beginning is ignored.
            open = Paint{i, 0, static_cast<int>(taken.size())};
        } else if (event.name == "paint-end" && open) {
            open->end = i;
            paints.push_back(*open);
            open.reset();
        }
    }

    // The program name is fixed because only Zenkaro goes through a performance; the table looks
    // these samples up under that name.
    auto sample = [&](const std::string& figure, double value) {
        std::printf("%s zenkaro %s %.3f\n", figure.c_str(), run.c_str(), value);
    };

    // No press has the number -1, so the first answered press is never mistaken for a repaint.
    int lastPress = -1;
    for (const Paint& paint : paints) {
        const int screen = screenAfter(paint.charsBefore);
        long long slept = 0;
        long long sleepBegan = 0;
        std::vector<long long> presents;
        int dissolveFrames = 0;
        long long dissolveBegan = 0;
        long long dissolveEnded = 0;
        bool inDissolveSleep = false;
        for (std::size_t i = paint.begin; i <= paint.end; ++i) {
            const Event& event = events[i];
            if (event.name == "sleep-begin") {
                sleepBegan = event.time;
                // A dissolve is recognised by its pauses, logged as "sleep-begin 1". The detail is
                // compared as text, so a pause of any other length adds to the time slept but not
                // to the dissolve.
                inDissolveSleep = event.detail == "1";
                if (inDissolveSleep && dissolveBegan == 0) {
                    dissolveBegan = event.time;
                }
            } else if (event.name == "sleep-end") {
                slept += event.time - sleepBegan;
                if (inDissolveSleep) {
                    dissolveEnded = event.time;
                }
                inDissolveSleep = false;
            } else if (event.name == "present") {
                presents.push_back(event.time);
                // Only a present logged between the beginning and the end of such a pause counts
                // as a dissolve frame; presents elsewhere in the paint are kept for the reveal
                // alone.
                if (inDissolveSleep) {
                    ++dissolveFrames;
                }
            }
        }
        const long long began = events[paint.begin].time;
        const long long ended = events[paint.end].time;
        // Taken for every paint, repaints included, with the pauses removed: a paint lasting 2600
        // ms that slept for 2500 ms gives 100.000.
        sample("paint:" + std::to_string(screen), milliseconds(ended - began - slept));

        // Only the first paint after a press answers it; later ones are repaints.
        const int press = paint.charsBefore;
        // Zero presses means the title screen, which answers no key. If two characters are taken
        // before the next paint, the count jumps by two and only the later press gets samples.
        if (press == 0 || press == lastPress) {
            continue;
        }
        lastPress = press;
        // Presses count from one and the lists from zero. The count came from this same list, so
        // the index is in range here, but the other two files may hold fewer entries and are
        // checked below.
        const long long takenAt = taken[static_cast<std::size_t>(press - 1)];
        const auto index = static_cast<std::size_t>(press - 1);
        if (index < sent.size()) {
            const long long sentAt = sent[index];
            sample("exec-to-take", milliseconds(takenAt - sentAt));
            if (isStill(screen)) {
                sample("press-sent:" + std::to_string(screen), milliseconds(ended - sentAt));
            }
        }
        // Two things can be absent: the whole entry, when the key file is shorter, or its time,
        // when readKeyTimes() rejected it. Either way only the samples timed from the server are
        // left out.
        if (index < pressed.size() && pressed[index]) {
            const long long pressedAt = *pressed[index];
            sample("server-to-take", milliseconds(takenAt - pressedAt));
            if (isStill(screen)) {
                sample("press-server:" + std::to_string(screen), milliseconds(ended - pressedAt));
            }
        }
        if (isStill(screen)) {
            sample("press-taken:" + std::to_string(screen), milliseconds(ended - takenAt));
        }
        // Two presents are needed to have an interval; the first and last of the paint bound the
        // reveal.
        if (screen == 3 && presents.size() >= 2) {
            sample("reveal", milliseconds(presents.back() - presents.front()));
        }
        // A dissolve without any of the expected pauses still yields zero frames and zero length,
        // so it shows up as the fewest in the table rather than vanishing.
        if (screen >= 5 && screen <= 11) {
            sample("dissolve-frames", dissolveFrames);
            sample("dissolve", milliseconds(dissolveEnded - dissolveBegan));
        }
    }
    return 0;
}

// ---- The table ----------------------------------------------------------------------------

struct Sample {
    std::string program;
    int run = 0;
    double value = 0;
};

using Samples = std::map<std::string, std::vector<Sample>>;

Samples readSamples(const std::string& path) {
    Samples samples;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string figure;
        Sample sample;
        // All four fields must parse, or the line is dropped. Values are stored in file order,
        // unsorted, until valuesOf() picks them out.
        if (fields >> figure >> sample.program >> sample.run >> sample.value) {
            samples[figure].push_back(sample);
        }
    }
    return samples;
}

// Returns the values in ascending order, which median() and rank() require and which lets callers
// read the smallest from front() and the largest from back(). An unknown figure or program gives
// an empty list, and callers must test for that before using it.
std::vector<double> valuesOf(const Samples& samples, const std::string& figure,
                             const std::string& program) {
    std::vector<double> values;
    if (const auto found = samples.find(figure); found != samples.end()) {
        for (const Sample& sample : found->second) {
            if (sample.program == program) {
                values.push_back(sample.value);
            }
        }
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The value below which the given fraction of the sorted values lie, by the nearest rank.
double rank(const std::vector<double>& sorted, double fraction) {
    // Ranks count from one: 30 values at 0.95 give 28.5, rounded up to 29, so the element at index
    // 28 is returned. The clamp keeps the rank within the list, which must not be empty.
    const auto index =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1];
}

// Needs a sorted, non-empty list. An even count averages the middle pair: 1, 2, 4, 9 gives 3.
double median(const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// The median of the ratios of runs made side by side, which cancels whatever slowed a whole round.
std::optional<double> pairedRatio(const Samples& samples, const std::string& figure) {
    // Keyed by run number, so a repeated run keeps its last value, and every program other than
    // "zenkaro" counts as the baseline. If run 1 takes 110 against 100 and run 2 takes 220 against
    // 200, both ratios are 1.1 although the second round was twice as slow.
    std::map<int, double> zenkaro;
    std::map<int, double> baseline;
    if (const auto found = samples.find(figure); found != samples.end()) {
        for (const Sample& sample : found->second) {
            (sample.program == "zenkaro" ? zenkaro : baseline)[sample.run] = sample.value;
        }
    }
    std::vector<double> ratios;
    for (const auto& [run, value] : zenkaro) {
        // A run made by one program only has no partner and is skipped, as is a baseline of zero,
        // which cannot be divided by.
        if (const auto other = baseline.find(run); other != baseline.end() && other->second > 0) {
            ratios.push_back(value / other->second);
        }
    }
    if (ratios.empty()) {
        return std::nullopt;
    }
    std::sort(ratios.begin(), ratios.end());
    return median(ratios);
}

// The pattern must take exactly one double, which is why cells with two values are joined from two
// calls. Text beyond 63 characters is cut off.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The asterisks make a missed goal bold in the Markdown table.
std::string verdict(bool met) {
    return met ? "yes" : "**no**";
}

// The cells must follow the order of the header that table() prints.
void row(const std::string& figure, const std::string& zenkaro, const std::string& baseline,
         const std::string& goal, const std::string& met) {
    std::printf("| %s | %s | %s | %s | %s |\n", figure.c_str(), zenkaro.c_str(), baseline.c_str(),
                goal.c_str(), met.c_str());
}

constexpr const char* kMissing = "—";

const char* screenName(int screen) {
    switch (screen) {
    case 0:
        return "title";
    case 1:
        return "move rules";
    case 2:
        return "choice";
    case 3:
        return "reveal";
    case 4:
        return "first step";
    case 12:
        return "arrival";
    case 103:
        return "game over";
    // Within the screens the table asks for, this covers 5 to 11.
    default:
        return "removal";
    }
}

// A figure of both programs compared by the ratio of side-by-side runs.
void ratioRow(const Samples& samples, const std::string& figure, const std::string& label,
              const char* pattern, double scale, const std::string& unit) {
    const std::vector<double> zenkaro = valuesOf(samples, figure, "zenkaro");
    const std::vector<double> baseline = valuesOf(samples, figure, "baseline");
    // The ratio comes from paired runs, so it can differ from the quotient of the two medians
    // shown in the same row.
    const std::optional<double> ratio = pairedRatio(samples, figure);
    if (zenkaro.empty() || baseline.empty() || !ratio) {
        row(label, kMissing, kMissing, "ratio ≤ 1.10", kMissing);
        return;
    }
    // The scale changes only the displayed medians. The verdict uses the unrounded ratio, so
    // 1.1004 is shown as ×1.100 and still fails.
    row(label, format(pattern, median(zenkaro) / scale) + " " + unit,
        format(pattern, median(baseline) / scale) + " " + unit, "ratio ≤ 1.10",
        verdict(*ratio <= 1.10) + format(" (×%.3f)", *ratio));
}

// Press-to-presented figures: median and 95th percentile.
void pressRow(const Samples& samples, const std::vector<std::string>& figures,
              const std::string& label) {
    std::vector<double> values;
    for (const std::string& figure : figures) {
        const std::vector<double> some = valuesOf(samples, figure, "zenkaro");
        values.insert(values.end(), some.begin(), some.end());
    }
    // Each figure's values arrive sorted, but joined end to end they are not, and both statistics
    // below need one sorted list.
    std::sort(values.begin(), values.end());
    if (values.empty()) {
        row(label, kMissing, kMissing, "p95 ≤ 16.7 ms", kMissing);
        return;
    }
    // The goal is judged on the 95th percentile, not on the median printed beside it.
    const double p95 = rank(values, 0.95);
    row(label, format("%.2f", median(values)) + format(" / %.2f ms", p95), kMissing,
        "p95 ≤ 16.7 ms", verdict(p95 <= 16.7));
}

// Prints the whole table in a fixed order. Rows with a goal mostly show dashes when samples are
// missing, while purely informative rows are left out. The result is 0 even when goals are missed,
// so the exit status says nothing about the verdicts.
int table(const std::string& path) {
    const Samples samples = readSamples(path);
    std::printf("| figure | zenkaro | baseline | goal | met? |\n");
    std::printf("|---|---|---|---|---|\n");

    ratioRow(samples, "on-screen", "start-up: exec → title picture on the X screen, median", "%.1f",
             1.0, "ms");
    ratioRow(samples, "startup", "start-up: exec → first present in the trace, median", "%.1f", 1.0,
             "ms");
    // The samples are in KiB and the scale turns them into MiB: 51200 is shown as 50.0.
    ratioRow(samples, "memory", "peak memory (VmHWM) after the first paint, median", "%.1f", 1024.0,
             "MiB");

    // The same five screens as isStill(). A number present here but not there would only ever give
    // a row of dashes.
    const int still[] = {1, 2, 4, 12, 103};
    // The names are gathered while the single-screen rows are printed, so that the rows after the
    // loop can pool the values of all five screens.
    std::vector<std::string> server;
    std::vector<std::string> taken;
    std::vector<std::string> sent;
    for (const int screen : still) {
        const std::string name = std::to_string(screen);
        server.push_back("press-server:" + name);
        taken.push_back("press-taken:" + name);
        sent.push_back("press-sent:" + name);
        pressRow(samples, {"press-server:" + name},
                 "press → presented, screen " + name + " (" + screenName(screen) +
                     "), from the X server's key event: median / p95");
    }
    pressRow(samples, server,
             "press → presented, all five screens, from the X server's key event: median / p95");
    pressRow(
        samples, taken,
        "press → presented, all five screens, from the space taken by the program: median / p95");
    // xdotool's own start-up falls in this one, so it bounds the figure from above and has no goal.
    {
        // Pools and sorts as pressRow() does, but is written out here because that function always
        // attaches a goal and a verdict.
        std::vector<double> values;
        for (const std::string& figure : sent) {
            const std::vector<double> some = valuesOf(samples, figure, "zenkaro");
            values.insert(values.end(), some.begin(), some.end());
        }
        std::sort(values.begin(), values.end());
        if (!values.empty()) {
            row("press → presented, all five screens, from xdotool's exec: median / p95",
                format("%.2f", median(values)) + format(" / %.2f ms", rank(values, 0.95)), kMissing,
                kMissing, kMissing);
        }
    }
    for (const auto& [figure, label] :
         {std::pair<std::string, std::string>{"server-to-take",
                                              "X server's key event → space taken by the program"},
          {"exec-to-take", "xdotool's exec → space taken by the program"}}) {
        if (const std::vector<double> transit = valuesOf(samples, figure, "zenkaro");
            !transit.empty()) {
            row(label + ", median / p95",
                format("%.2f", median(transit)) + format(" / %.2f ms", rank(transit, 0.95)),
                kMissing, kMissing, kMissing);
        }
    }

    {
        const std::vector<double> zenkaro = valuesOf(samples, "first-key", "zenkaro");
        const std::vector<double> baseline = valuesOf(samples, "first-key", "baseline");
        // Both programs are needed for this comparison; the row is left out if either has no
        // sample.
        if (!zenkaro.empty() && !baseline.empty()) {
            row("first press after start-up: X server's key event → space taken, median",
                format("%.2f ms", median(zenkaro)), format("%.2f ms", median(baseline)), kMissing,
                kMissing);
        }
    }

    const int screens[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 103};
    for (const int screen : screens) {
        const std::string figure = "paint:" + std::to_string(screen);
        const std::vector<double> zenkaro = valuesOf(samples, figure, "zenkaro");
        const std::string label = "paint without its sleeps, screen " + std::to_string(screen) +
                                  " (" + screenName(screen) + "), median / max";
        if (zenkaro.empty()) {
            row(label, kMissing, kMissing, "≤ 2 ms", kMissing);
            continue;
        }
        std::string baseline = kMissing;
        // The baseline paints only the title picture, so only this row has something to compare.
        // Its value comes from the first paint of each start-up, while Zenkaro's side takes in
        // every title paint of a performance.
        if (screen == 0) {
            if (const std::vector<double> bare = valuesOf(samples, "first-paint", "baseline");
                !bare.empty()) {
                baseline = format("%.3f", median(bare)) + format(" / %.3f ms", bare.back());
            }
        }
        // The verdict rests on the median; the maximum is shown for information, so one slow paint
        // does not fail the row.
        row(label, format("%.3f", median(zenkaro)) + format(" / %.3f ms", zenkaro.back()), baseline,
            "≤ 2 ms", verdict(median(zenkaro) <= 2.0));
    }

    if (const std::vector<double> reveal = valuesOf(samples, "reveal", "zenkaro");
        !reveal.empty()) {
        const double m = median(reveal);
        // The deviation counts in both directions. A median of 2525 ms is +1.00 % and passes; 2560
        // ms is +2.40 % and fails, as would one that is equally too short.
        row("reveal: first card presented → last card presented, median",
            format("%.1f ms", m) + format(" (%+.2f %%)", (m / 2500.0 - 1.0) * 100.0), kMissing,
            "2500 ms ± 2 %", verdict(std::fabs(m / 2500.0 - 1.0) <= 0.02));
    } else {
        row("reveal: first card presented → last card presented, median", kMissing, kMissing,
            "2500 ms ± 2 %", kMissing);
    }
    if (const std::vector<double> frames = valuesOf(samples, "dissolve-frames", "zenkaro");
        !frames.empty()) {
        // The values are sorted, so when both the fewest and the most are 50, every dissolve had
        // exactly 50 frames. A single stray one fails the row even though the median hides it.
        row("dissolve: frames presented, median (fewest–most)",
            format("%.0f", median(frames)) + format(" (%.0f", frames.front()) +
                format("–%.0f)", frames.back()),
            kMissing, "50", verdict(frames.front() == 50 && frames.back() == 50));
    }
    if (const std::vector<double> lengths = valuesOf(samples, "dissolve", "zenkaro");
        !lengths.empty()) {
        row("dissolve: first pause → end of the last pause, median (shortest–longest)",
            format("%.1f", median(lengths)) + format(" ms (%.1f", lengths.front()) +
                format("–%.1f)", lengths.back()),
            kMissing, kMissing, kMissing);
    }

    for (const auto& [figure, label] :
         {std::pair<std::string, std::string>{
              "idle", "idle: processor time over 10 s (utime + stime), median"},
          {"idle-exact", "idle: processor time over 10 s (scheduler, all threads), median"}}) {
        const std::vector<double> zenkaro = valuesOf(samples, figure, "zenkaro");
        const std::vector<double> baseline = valuesOf(samples, figure, "baseline");
        if (zenkaro.empty() || baseline.empty()) {
            row(label, kMissing, kMissing, "≤ baseline and < 10 ms", kMissing);
            continue;
        }
        const double z = median(zenkaro);
        const double b = median(baseline);
        // Both conditions must hold: 4 ms against a baseline of 5 passes, but 12 against 15 fails
        // for not being under 10.
        row(label, format("%.2f ms", z), format("%.2f ms", b), "≤ baseline and < 10 ms",
            verdict(z <= b && z < 10.0));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The counts include the mode word, so "startup" needs six operands after it. A known mode
    // with the wrong number of operands falls through to the usage message.
    if (args.size() == 7 && args[0] == "startup") {
        return startup(args[1], args[2], args[3], args[4], args[5], args[6]);
    }
    if (args.size() == 5 && args[0] == "performance") {
        return performance(args[1], args[2], args[3], args[4]);
    }
    if (args.size() == 2 && args[0] == "table") {
        return table(args[1]);
    }
    std::fprintf(stderr, "usage: figures startup PROGRAM RUN STAMP TRACE SEEN KEYS | performance "
                         "RUN TRACE STAMPS KEYS | table SAMPLES\n");
    // Status 2 marks a wrong command line, apart from the 1 that startup() returns when its input
    // lacks a time or a finished paint.
    return 2;
}
