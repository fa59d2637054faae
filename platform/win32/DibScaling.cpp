// Bilinear scaling between DIBs, in fixed point so that every system gives the same pixels.
#include "win32/DibScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Source positions in 1/256 of a pixel.
constexpr int kSteps = 256;

// Where each destination column (or row) of a box of size n samples a source span of size m
// starting at start: the first of the two source pixels, and the weight of the second.
struct Sample {
    int first = 0;
    int weight = 0;
};

std::vector<Sample> samples(int start, int m, int n) {
    std::vector<Sample> result(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The centre of destination pixel i, (i + 0.5) × m / n, less half a pixel.
        const long long at = ((2LL * i + 1) * m * kSteps) / (2LL * n) - kSteps / 2;
        const long long clamped = std::clamp<long long>(at, 0, static_cast<long long>(m - 1) * kSteps);
        result[static_cast<std::size_t>(i)] =
            Sample{start + static_cast<int>(clamped / kSteps), static_cast<int>(clamped % kSteps)};
    }
    return result;
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFFu), cb = static_cast<int>((b >> shift) & 0xFFu);
        const int c = (ca * (kSteps - weight) + cb * weight + kSteps / 2) / kSteps;
        out |= static_cast<std::uint32_t>(c) << shift;
    }
    return out;
}

} // namespace

void AfxScaleDib(const AfxDib& from, AfxDibBox part, AfxDib& to, AfxDibBox box, AfxDibBox limit) {
    part = AfxDibBox{std::max(part.left, 0), std::max(part.top, 0),
                     std::min(part.right, from.width()), std::min(part.bottom, from.height())};
    const int width = box.right - box.left, height = box.bottom - box.top;
    if (part.right <= part.left || part.bottom <= part.top || width <= 0 || height <= 0) {
        return;
    }
    const int left = std::max({box.left, limit.left, 0});
    const int top = std::max({box.top, limit.top, 0});
    const int right = std::min({box.right, limit.right, to.width()});
    const int bottom = std::min({box.bottom, limit.bottom, to.height()});
    const std::vector<Sample> across = samples(part.left, part.right - part.left, width);
    const std::vector<Sample> down = samples(part.top, part.bottom - part.top, height);
    const int lastColumn = part.right - 1, lastRow = part.bottom - 1;
    for (int y = top; y < bottom; ++y) {
        const Sample& row = down[static_cast<std::size_t>(y - box.top)];
        const std::uint32_t* upper = from.row(row.first);
        const std::uint32_t* lower = from.row(std::min(row.first + 1, lastRow));
        std::uint32_t* out = to.row(y);
        for (int x = left; x < right; ++x) {
            const Sample& column = across[static_cast<std::size_t>(x - box.left)];
            const int next = std::min(column.first + 1, lastColumn);
            out[x] = mix(mix(upper[column.first], upper[next], column.weight),
                         mix(lower[column.first], lower[next], column.weight), row.weight);
        }
    }
}
