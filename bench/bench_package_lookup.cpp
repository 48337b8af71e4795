// Looking a packaged picture up in the package cache's sorted table against a straight scan of
// the same table, at 100, 1,000 and 10,000 pictures. The lookups of one size use the same
// names in the same order for both paths, so the ratio compares like with like; the growth
// of the table lookup from size to size is set beside log2 of the sizes.
#include "media/resourcePackage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLookups = 200000;
constexpr int kRounds = 5;

// Names as the game's pictures look, in a shuffled order of insertion.
std::vector<std::string> pictureNames(int count, std::mt19937& random) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "zombie%04dWalk__%03d.png", i / 8, i % 8);
        names.push_back(name);
    }
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

SImagePackageData* scan(const std::string& name) {
    std::string key = splitName(name);
    for (SImagePackageData* data : listDatas)
        if (data->name == key) return data;
    return nullptr;
}

template <class Lookup> double nanosecondsPerLookup(const std::vector<std::string>& queries, Lookup lookup) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        size_t found = 0;
        auto start = std::chrono::steady_clock::now();
        for (const std::string& query : queries) found += lookup(query) != nullptr;
        auto end = std::chrono::steady_clock::now();
        if (found == 0) std::printf("(nothing found)\n");
        best = std::min(best, std::chrono::duration<double, std::nano>(end - start).count() / queries.size());
    }
    return best;
}

} // namespace

int main() {
    std::mt19937 random(2026);
    SPackageDatas package{"enemys", "enemys", false, false};
    const int sizes[] = {100, 1000, 10000};
    double table[3], straight[3];

    for (int s = 0; s < 3; ++s) {
        resourcePackage::close();
        std::vector<std::string> names = pictureNames(sizes[s], random);
        for (const std::string& name : names) insertIntoList(new SImagePackageData{name, {}, &package});
        // Every query names a packaged picture with a folder in front, as the game asks.
        std::vector<std::string> queries;
        std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
        for (int i = 0; i < kLookups / (s + 1); ++i) queries.push_back("enemys/" + names[pick(random)]);
        table[s] = nanosecondsPerLookup(queries, getImageData);
        straight[s] = nanosecondsPerLookup(queries, scan);
    }
    resourcePackage::close();

    std::printf("package picture lookup, ns per lookup (best of %d rounds)\n", kRounds);
    std::printf("%10s %14s %14s %14s %16s %14s\n", "pictures", "sorted table", "straight scan",
                "scan / table", "table vs 100", "log2 vs 100");
    for (int s = 0; s < 3; ++s)
        std::printf("%10d %14.1f %14.1f %14.1f %16.2f %14.2f\n", sizes[s], table[s], straight[s],
                    straight[s] / table[s], table[s] / table[0], std::log2(sizes[s]) / std::log2(sizes[0]));
    return 0;
}
