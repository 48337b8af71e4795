#include "AutoplayResult.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace autoplay {

std::string AutoplayResult::outcome() const {
    if (refused) return "refused";
    if (!started) return "missing";
    if (!applicable) return "n/a";
    if (!ended) return "unfinished";
    return won ? "won" : "lost";
}

std::string resultLine(const AutoplayResult& r) {
    char line[320];
    std::snprintf(line, sizeof line,
                  "level=%d strategy=%s seed=%ld result=%s stars=%d hearts=%d of=%d spent=%d items=%d "
                  "used=%d,%d,%d,%d,%d towers=%d upgrades=%d sim=%.1f wall=%.3f",
                  r.level, strategyName(r.strategy), r.seed, r.outcome().c_str(), r.stars, r.hearts,
                  r.maxHearts, r.coinsSpent, r.itemsUsed, r.itemsOfKind[0], r.itemsOfKind[1],
                  r.itemsOfKind[2], r.itemsOfKind[3], r.itemsOfKind[4], r.towersBuilt, r.upgrades,
                  r.simSeconds, r.wallSeconds);
    // The reason is free text, so it comes last, after every key=value field.
    if (r.refused) return std::string(line) + " reason: " + r.refusal;
    return line;
}

std::optional<AutoplayResult> parseResultLine(std::string_view line) {
    AutoplayResult r;
    bool haveLevel = false, haveStrategy = false;
    std::istringstream words{std::string(line)};
    std::string word;
    while (words >> word) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
        const int number = std::atoi(value.c_str());
        if (key == "level") {
            r.level = number;
            haveLevel = number > 0;
        } else if (key == "strategy") {
            if (auto strategy = strategyFromName(value)) {
                r.strategy = *strategy;
                haveStrategy = true;
            }
        } else if (key == "seed") {
            r.seed = std::atol(value.c_str());
        } else if (key == "result") {
            r.started = value != "missing";
            r.applicable = value != "n/a";
            r.ended = value == "won" || value == "lost";
            r.won = value == "won";
        } else if (key == "stars") {
            r.stars = number;
        } else if (key == "hearts") {
            r.hearts = number;
        } else if (key == "of") {
            r.maxHearts = number;
        } else if (key == "spent") {
            r.coinsSpent = number;
        } else if (key == "items") {
            r.itemsUsed = number;
        } else if (key == "used") {
            std::istringstream counts(value);
            std::string count;
            for (int& n : r.itemsOfKind)
                if (std::getline(counts, count, ',')) n = std::atoi(count.c_str());
        } else if (key == "towers") {
            r.towersBuilt = number;
        } else if (key == "upgrades") {
            r.upgrades = number;
        } else if (key == "sim") {
            r.simSeconds = std::atof(value.c_str());
        } else if (key == "wall") {
            r.wallSeconds = std::atof(value.c_str());
        }
    }
    if (!haveLevel || !haveStrategy) return std::nullopt;
    return r;
}

} // namespace autoplay
