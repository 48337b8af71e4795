/*
 * Turns a run's result into one line of text and back. resultLine writes the fields as key=value
 * words, taking the result word from outcome(), and parseResultLine splits such a line at
 * whitespace and fills a fresh AutoplayResult key by key. The two share their key names only as
 * literals, so a key renamed on one side must be renamed on the other too.
 */
#include "AutoplayResult.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace autoplay {

// The order of the tests matters: won starts out false, so a run that did not end has to be caught
// as "unfinished" before the last line would call it "lost".
std::string AutoplayResult::outcome() const {
    if (refused) return "refused";
    if (!started) return "missing";
    if (!applicable) return "n/a";
    if (!ended) return "unfinished";
    return won ? "won" : "lost";
}

std::string resultLine(const AutoplayResult& r) {
    char line[400];
    std::snprintf(
        line, sizeof line,
        "level=%d strategy=%s seed=%ld result=%s stars=%d hearts=%d of=%d spent=%d left=%d items=%d "
        "used=%d,%d,%d,%d,%d towers=%d upgrades=%d sales=%d final=%s sim=%.1f",
        r.level, strategyName(r.strategy), r.seed, r.outcome().c_str(), r.stars, r.hearts, r.maxHearts,
        r.coinsSpent, r.coinsLeft, r.itemsUsed, r.itemsOfKind[0], r.itemsOfKind[1], r.itemsOfKind[2],
        r.itemsOfKind[3], r.itemsOfKind[4], r.towersBuilt, r.upgrades, r.sales, r.finalBuild.c_str(),
        r.simSeconds);
    // Horde and plan join the string rather than the fixed buffer, so a long plan is not cut at
    // 400 bytes. At their defaults they are not written, and the parser then leaves the same
    // defaults in place.
    std::string text = line;
    if (r.horde != 1) text += " horde=" + std::to_string(r.horde);
    if (!r.plan.empty()) text += " plan=" + r.plan;
    // The reason is free text, so it comes last, after every key=value field.
    if (r.refused) text += " reason: " + r.refusal;
    return text;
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
            // One word sets four flags: "lost" gives started, applicable and ended but not won,
            // while "n/a" clears applicable, ended and won.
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
            // A short list fills only the front: "2,0,1" sets the first three counts and leaves
            // the last two at 0.
            for (int& n : r.itemsOfKind)
                if (std::getline(counts, count, ',')) n = std::atoi(count.c_str());
        } else if (key == "towers") {
            r.towersBuilt = number;
        } else if (key == "upgrades") {
            r.upgrades = number;
        } else if (key == "sales") {
            r.sales = number;
        } else if (key == "left") {
            r.coinsLeft = number;
        } else if (key == "horde") {
            // atoi gives 0 for text that is no number; the floor of 1 makes that an ordinary run.
            r.horde = std::max(1, number);
        } else if (key == "final") {
            r.finalBuild = value;
        } else if (key == "plan") {
            r.plan = value;
        } else if (key == "sim") {
            r.simSeconds = std::atof(value.c_str());
        }
    }
    if (!haveLevel || !haveStrategy) return std::nullopt;
    return r;
}

} // namespace autoplay
