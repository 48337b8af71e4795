// The suite's driver for the fuzz targets, built with the ordinary compiler: it runs a target
// on every seed given (files or folders), then on mutations of them (bit flips, cuts, inserted
// and repeated bytes, splices of two seeds) for a few seconds from a fixed random seed, and
// says how many inputs ran. A fault aborts like the fuzzer would. `make fuzz` runs the same
// targets under libFuzzer for long.
//   FUZZ_replay [-seconds=N] SEED...
#include "fuzz/FuzzTarget.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

void addSeeds(const std::filesystem::path& path, std::vector<std::string>& seeds) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
            if (entry.is_regular_file()) seeds.push_back(fuzzing::readFile(entry.path().string()));
    } else if (std::filesystem::is_regular_file(path, ec)) {
        seeds.push_back(fuzzing::readFile(path.string()));
    } else {
        std::fprintf(stderr, "fuzz replay: no seed %s\n", path.c_str());
    }
}

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string mutate(const std::vector<std::string>& seeds, std::mt19937& random) {
    auto pick = [&random](size_t n) {
        return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    std::string input = seeds[pick(seeds.size())];
    int steps = 1 + static_cast<int>(pick(4));
    for (int step = 0; step < steps; ++step) {
        size_t at = pick(input.size() + 1);
        switch (pick(6)) {
        case 0: // flip a bit
            if (!input.empty()) input[pick(input.size())] ^= static_cast<char>(1u << pick(8));
            break;
        case 1: // cut the rest off
            input.resize(at);
            break;
        case 2: // an interesting byte
            input.insert(at, 1, "<>\"=,;{}-9\0\xff&/"[pick(15)]);
            break;
        case 3: // repeat a piece
            if (at < input.size()) input.insert(at, input.substr(at, pick(64) + 1));
            break;
        case 4: // splice with another seed
        {
            const std::string& other = seeds[pick(seeds.size())];
            size_t from = pick(other.size() + 1);
            input = input.substr(0, at) + other.substr(from);
            break;
        }
        default: // drop a piece
            if (at < input.size()) input.erase(at, pick(32) + 1);
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 2.0;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-seconds=", 9) == 0)
            seconds = std::atof(argv[i] + 9);
        else
            addSeeds(argv[i], seeds);
    }
    LLVMFuzzerInitialize(&argc, &argv);
    long inputs = 0;
    run("");
    ++inputs;
    for (const std::string& seed : seeds) {
        run(seed);
        ++inputs;
    }
    if (!seeds.empty()) {
        std::mt19937 random(20261224);
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            run(mutate(seeds, random));
            ++inputs;
        }
    }
    std::printf("%zu seeds, %ld inputs ran\n", seeds.size(), inputs);
    return 0;
}
