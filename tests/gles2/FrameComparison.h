// How close two back ends' frames are. Rasterisation rules differ: which pixel a fractional or
// shared edge lands on, and which texel a scaled sprite picks (GL samples pixel centres, SDL's
// software blitter steps from pixel corners), so the same sprite can come out one pixel or one
// texel apart. A pixel therefore matches when some pixel of the other frame within
// `reach` pixels (a 3 × 3 neighbourhood for reach 1) has every channel within
// `channelTolerance`, checked both ways. A wrong colour, blend, missing or misplaced sprite
// still differs over whole areas, which this cannot absorb.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct FrameComparison {
    long long pixels = 0;
    long long beyondTolerance = 0;
    int largestDifference = 0; // at the same position, before the neighbourhood is allowed

    static int difference(const std::vector<std::uint8_t>& p, size_t i, const std::vector<std::uint8_t>& q,
                          size_t j) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(p[i + c]) - int(q[j + c])));
        return worst;
    }

    // Whether p's pixel (x, y) has a close pixel in q within reach.
    static bool matchedNearby(const std::vector<std::uint8_t>& p, const std::vector<std::uint8_t>& q,
                              int width, int height, int x, int y, int channelTolerance, int reach) {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                if (difference(p, i, q, (static_cast<size_t>(ny) * width + nx) * 4) <= channelTolerance)
                    return true;
            }
        }
        return false;
    }

    static bool pixelMatches(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                             int width, int height, int x, int y, int channelTolerance, int reach) {
        return matchedNearby(a, b, width, height, x, y, channelTolerance, reach) &&
               matchedNearby(b, a, width, height, x, y, channelTolerance, reach);
    }

    static FrameComparison of(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                              int width, int height, int channelTolerance, int reach) {
        FrameComparison result;
        result.pixels = static_cast<long long>(width) * height;
        if (a.size() != b.size() || a.size() != static_cast<size_t>(result.pixels) * 4) {
            result.beyondTolerance = result.pixels;
            return result;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t i = (static_cast<size_t>(y) * width + x) * 4;
                result.largestDifference = std::max(result.largestDifference, difference(a, i, b, i));
                if (!pixelMatches(a, b, width, height, x, y, channelTolerance, reach))
                    ++result.beyondTolerance;
            }
        }
        return result;
    }
    double fractionBeyond() const { return pixels ? double(beyondTolerance) / double(pixels) : 1.0; }
    std::string describe() const {
        return std::to_string(beyondTolerance) + " of " + std::to_string(pixels) +
               " pixels unmatched, largest channel difference in place " + std::to_string(largestDifference);
    }
};
