// autoplay: plays levels with the bot and prints one result line per run; --report turns the
// collected lines into the balance report. See README.md.
#include "Autoplay.h"
#include "AutoplayResult.h"
#include "BalanceReport.h"
#include "CampaignRun.h"
#include "Possessions.h"

#include "engine/platform/FileUtils.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifndef BRINDLECAST_SOURCE_RESOURCES
#define BRINDLECAST_SOURCE_RESOURCES ""
#endif

namespace {

// The highest level number main probes for when it looks for level documents, 360; a level beyond
// it has to be named with --level.
constexpr int kMostLevels = 18 * 20; // twenty worlds of eighteen

void usage() {
    std::printf("usage: autoplay --level N --strategy S [--seed S] [--speed 1|2] [--items N] [--verbose]\n"
                "       autoplay --all [--strategy S] ...     every level that exists\n"
                "       autoplay --campaign-run LEDGER [--strategy S] [--jobs N] ...\n"
                "       autoplay --report RESULTS [--markdown FILE] [--picture FILE] [--expected FILE]\n"
                "                [--targets CAMPAIGN_MD] [--ledger LEDGER] [--settled yes|no]\n"
                "       autoplay --list-strategies | --help\n"
                "Playing: one result line a run (result=refused and exit 2 for a level that cannot start)\n"
                "  --level      the level to play, 1 for the first (again for more)\n"
                "  --all        every level whose document exists in the resources\n"
                "  --strategy   one of:");
    for (autoplay::Strategy s : autoplay::allStrategies()) std::printf(" %s", autoplay::strategyName(s));
    std::printf(", or all (the default)\n"
                "  --seed       the pinned random seed (default 1)\n"
                "  --speed      2 (default) taps the speed button as play begins; 1 leaves it\n"
                "  --items      the stock of each item at the start (default: a new player's, as\n"
                "               docs/campaign.md says)\n"
                "  --campaign   the campaign page whose \"opens\" column says what a player owns\n"
                "               (default: docs/campaign.md beside the resources folder)\n"
                "  --ledger     what the player owns on reaching each level (a campaign run's ledger);\n"
                "               it stands instead of --campaign and --items for the levels it holds\n"
                "  --campaign-run LEDGER  plays the levels in order as one new player (strategy\n"
                "               best unless --strategy says), shopping between them, and writes\n"
                "               what the player owns before each level to LEDGER\n"
                "  --from-results RESULTS  with --campaign-run: the levels are not played but end\n"
                "               as the strategy's result lines say (the ledger those runs lead to)\n"
                "  --plan PLAN  the best strategy follows this plan (a result line's plan=) instead\n"
                "               of searching\n"
                "  --horde N    every zombie comes N times in the same time (a stress run)\n"
                "  --plays N    the best strategy's search: candidate plays per level (default 20)\n"
                "  --jobs N     the best strategy's plays run N at once (default 1)\n"
                "  --resources  the game's data folder (default: the source tree's resources/)\n"
                "  --verbose    also the level runner's wave lines\n"
                "  --record FILE  write each run's replay (brindlecast --headless --replay FILE checks\n"
                "               it): FILE for one run, else FILE-L<level>-<strategy> beside it\n"
                "  --list-strategies  the strategies' names, one a line\n"
                "Reporting (make balance): the result lines of RESULTS into the balance report\n"
                "  --report     the file of result lines to read\n"
                "  --markdown   where to write the report (docs/balance.md)\n"
                "  --picture    where to draw the curve, one panel a world (docs/balance.png)\n"
                "  --expected   where to write the balance test's expectations\n"
                "  --targets    the campaign page (docs/campaign.md)\n"
                "  --ledger     the campaign player's ledger, summed up in the report\n"
                "  --shopping   the campaign run's purchases, one line each\n"
                "  --settled    yes or no: whether the ledger stood still (make balance)\n"
                "  --help       this text\n");
}

// What the command line asks for. parse fills it; main then completes strategies, levels and
// campaign where they were left empty, so the functions that play may count on at least one
// strategy.
struct Options {
    // In the order given and with repeats, each of which is another run.
    std::vector<int> levels;
    std::vector<autoplay::Strategy> strategies;
    long seed = 1;
    int speed = 2;
    // -1 means not given; parse turns a negative --items into 0, so the two cannot be confused.
    int items = -1;
    std::string campaign;
    std::string ledger;                    // possessions by level (--ledger), or the campaign run's output
    bool campaignRun = false;              // --campaign-run FILE
    std::string fromResults;               // --from-results: the campaign's levels end as these lines say
    std::optional<autoplay::BotPlan> plan; // --plan: followed instead of searching
    int horde = 1;
    int plays = 20;
    int jobs = 1;
    bool all = false;
    bool verbose = false;
    std::string resources = BRINDLECAST_SOURCE_RESOURCES;
    autoplay::ReportFiles report;
    bool reporting = false;
    bool listing = false;
    std::string record;
};

// One run records to FILE itself; several to FILE-L<level>-<strategy> beside it.
std::string recordPathFor(const Options& o, int level, autoplay::Strategy strategy) {
    // Needs the final levels and strategies, since their number decides the name: with several
    // runs, runs/a.rec at level 3 becomes runs/a-L3- followed by the strategy's name and .rec. An
    // empty path stays empty.
    if (o.record.empty() || (o.levels.size() == 1 && o.strategies.size() == 1)) return o.record;
    const std::filesystem::path p(o.record);
    return (p.parent_path() / (p.stem().string() + "-L" + std::to_string(level) + "-" +
                               autoplay::strategyName(strategy) + p.extension().string()))
        .string();
}

// Reads the options from left to right into o. It gives false for an option it does not know, for
// a bad level, strategy or plan, and when nothing says what to do; main then prints the usage and
// ends with 2. Repeated levels and strategies add up, while for the other options the last value
// counts.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option at the very end without its value matches no branch that needs one and falls
        // through to the final refusal.
        const bool hasValue = i + 1 < argc;
        // Moves i onto the value, so it may be called only once for an option.
        const auto value = [&]() -> std::string { return argv[++i]; };
        if (arg == "--level" && hasValue) {
            // atoi gives 0 for text that is no number, so the check below refuses that too.
            const int level = std::atoi(argv[++i]);
            if (level < 1) return false;
            o.levels.push_back(level);
        } else if (arg == "--strategy" && hasValue) {
            const std::string name = value();
            if (name == "all") {
                // Replaces the strategies named so far; names that follow are added to the full
                // list.
                o.strategies = autoplay::allStrategies();
            } else if (auto strategy = autoplay::strategyFromName(name)) {
                o.strategies.push_back(*strategy);
            } else {
                std::fprintf(stderr, "autoplay: no strategy named %s\n", name.c_str());
                return false;
            }
        } else if (arg == "--seed" && hasValue) {
            o.seed = std::atol(argv[++i]);
        } else if (arg == "--speed" && hasValue) {
            // Whatever is not 1 counts as 2.
            o.speed = std::atoi(argv[++i]) == 1 ? 1 : 2;
        } else if (arg == "--items" && hasValue) {
            o.items = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--campaign" && hasValue) {
            o.campaign = value();
        } else if (arg == "--ledger" && hasValue) {
            o.ledger = value();
            o.report.ledger = o.ledger;
        } else if (arg == "--campaign-run" && hasValue) {
            o.campaignRun = true;
            o.ledger = value();
        } else if (arg == "--from-results" && hasValue) {
            o.fromResults = value();
        } else if (arg == "--plan" && hasValue) {
            o.plan = autoplay::parsePlan(value());
            if (!o.plan) {
                // value() has already moved i, so argv[i] is the plan's text.
                std::fprintf(stderr, "autoplay: not a plan: %s\n", argv[i]);
                return false;
            }
        } else if (arg == "--horde" && hasValue) {
            // Never below 1, so 0, a negative number or a word means the ordinary number of
            // zombies.
            o.horde = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--plays" && hasValue) {
            o.plays = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--jobs" && hasValue) {
            o.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--resources" && hasValue) {
            o.resources = value();
        } else if (arg == "--record" && hasValue) {
            o.record = value();
        } else if (arg == "--list-strategies") {
            o.listing = true;
        } else if (arg == "--all") {
            o.all = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--report" && hasValue) {
            o.reporting = true;
            o.report.results = value();
        } else if (arg == "--markdown" && hasValue) {
            o.report.markdown = value();
        } else if (arg == "--picture" && hasValue) {
            o.report.picture = value();
        } else if (arg == "--expected" && hasValue) {
            o.report.expected = value();
        } else if (arg == "--targets" && hasValue) {
            o.report.campaign = value();
        } else if (arg == "--shopping" && hasValue) {
            o.report.shopping = value();
        } else if (arg == "--settled" && hasValue) {
            // Anything but yes counts as no.
            o.report.settled = value() == "yes";
        } else {
            return false;
        }
    }
    // The other options only shape a run; one of these has to say what to do.
    return o.reporting || o.listing || o.all || o.campaignRun || !o.levels.empty();
}

// Opening the file is the test, so a level document that cannot be read counts as not there.
bool levelExists(const std::string& resources, int level) {
    std::ifstream in(resources + "/worlds/levels/level" + std::to_string(level) + ".xml");
    return in.good();
}

// Plays the campaign as one player, so only the first strategy counts. Levels, seed, speed and the
// search settings are handed over; --items, --horde, --plan and --record play no part here. Gives
// 1 when runCampaign reports failure, with the system's last error printed beside the ledger's
// path.
int runCampaignRun(const Options& o) {
    autoplay::CampaignRunSettings run;
    run.play.strategy = o.strategies.front();
    run.play.seed = o.seed;
    run.play.speed = o.speed;
    run.play.searchPlays = o.plays;
    run.play.searchJobs = o.jobs;
    run.levels = o.levels;
    run.ledger = o.ledger;
    // Declared out here because run.results points to it until runCampaign returns.
    std::map<int, autoplay::AutoplayResult> ended;
    if (!o.fromResults.empty()) {
        std::ifstream in(o.fromResults);
        // Lines of other strategies and of horde runs are passed over, as are lines that do not
        // parse; where a level has several, the last one wins.
        for (std::string line; std::getline(in, line);)
            if (auto result = autoplay::parseResultLine(line);
                result && result->strategy == run.play.strategy && result->horde == 1)
                ended[result->level] = *result;
        run.results = &ended;
    }
    if (autoplay::runCampaign(run)) return 0;
    std::perror(("autoplay: " + o.ledger).c_str());
    return 1;
}

autoplay::AutoplaySettings settingsFor(const Options& o, int level, autoplay::Strategy strategy,
                                       const autoplay::UnlockModel& unlocks,
                                       const std::map<int, autoplay::Possessions>& ledger) {
    autoplay::AutoplaySettings settings;
    settings.level = level;
    settings.strategy = strategy;
    settings.seed = o.seed;
    settings.speed = o.speed;
    settings.itemStock = o.items;
    settings.unlocks = unlocks;
    settings.recordPath = recordPathFor(o, level, strategy);
    // A level missing from the ledger leaves owned as it was, so that run has only unlocks and
    // itemStock to go by.
    if (const auto owned = ledger.find(level); owned != ledger.end()) settings.owned = owned->second;
    settings.horde = o.horde;
    // A plan is for the best strategy alone; the others run as usual beside it, so --plan can be
    // combined with --strategy all.
    if (o.plan && strategy == autoplay::Strategy::Best) settings.plan = o.plan;
    settings.searchPlays = o.plays;
    settings.searchJobs = o.jobs;
    if (o.verbose) settings.print = [](const std::string& line) { std::printf("  %s\n", line.c_str()); };
    return settings;
}

// Every level with every strategy asked for, one result line each.
int playEach(const Options& o, const autoplay::UnlockModel& unlocks) {
    // Read once for all runs; without --ledger it is empty and settingsFor finds nothing in it.
    const std::map<int, autoplay::Possessions> ledger =
        o.ledger.empty() ? std::map<int, autoplay::Possessions>{} : autoplay::readLedger(o.ledger);
    if (!o.ledger.empty() && ledger.empty())
        std::fprintf(stderr, "autoplay: %s has no ledger lines\n", o.ledger.c_str());
    // The gravest outcome of all runs: 2 once a level was refused, else 1 if a run did not start,
    // else 0. A 1 gives way to a later 2, not the other way round, and a run that started but was
    // lost does not change it.
    int code = 0;
    for (int level : o.levels)
        for (autoplay::Strategy strategy : o.strategies) {
            const autoplay::AutoplaySettings settings = settingsFor(o, level, strategy, unlocks, ledger);
            const auto start = std::chrono::steady_clock::now();
            const autoplay::AutoplayResult result = autoplay::playLevel(settings);
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%s\n", autoplay::resultLine(result).c_str());
            // Each line goes out before the next run starts, so a long series that is interrupted
            // keeps the results it has.
            std::fflush(stdout);
            // The time varies from run to run, so it goes to stderr and stays out of the collected
            // result lines.
            std::fprintf(stderr, "level %d %s: %.3f s of wall time\n", level,
                         autoplay::strategyName(strategy), wall);
            // A broken level is told apart from a run that failed.
            if (result.refused)
                code = 2;
            else if (!result.started && code == 0)
                code = 1;
            // Also after a refused level, so that the next run starts from a reset game.
            autoplay::resetGame();
        }
    return code;
}

} // namespace

// Sorts out the modes in order: help, faulty arguments, listing, reporting and last playing. Only
// playing needs the level scan, the unlock model and the session, so the modes before it return
// before these are set up.
int main(int argc, char** argv) {
    Options o;
    // Looks through all arguments before parse does, so --help works beside options that parse
    // would refuse.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            usage();
            return 0;
        }
    if (argc < 2 || !parse(argc, argv, o)) {
        usage();
        return 2;
    }
    if (o.listing) {
        for (autoplay::Strategy s : autoplay::allStrategies()) std::printf("%s\n", autoplay::strategyName(s));
        return 0;
    }
    if (o.reporting) return autoplay::writeBalanceReport(o.report) ? 0 : 1;
    // A campaign run is one player's, so it gets a single strategy by default; other runs get them
    // all.
    if (o.strategies.empty())
        o.strategies = o.campaignRun ? std::vector{autoplay::Strategy::Best} : autoplay::allStrategies();
    // --all replaces levels given with --level, while a campaign run without it keeps them and
    // scans only when none was given.
    if (o.all || (o.campaignRun && o.levels.empty())) {
        o.levels.clear();
        // a mod may add worlds: every document there is, the campaign's 72 and any beyond
        for (int level = 1; level <= kMostLevels; ++level)
            if (levelExists(o.resources, level)) o.levels.push_back(level);
    }

    // Built after parsing, so --resources counts wherever it stands on the command line.
    if (o.campaign.empty()) o.campaign = o.resources + "/../docs/campaign.md";
    const autoplay::UnlockModel unlocks = autoplay::readUnlockModel(o.campaign);
    if (!unlocks.stated)
        std::fprintf(stderr, "autoplay: %s has no \"opens\" column: every tower level is owned\n",
                     o.campaign.c_str());
    // A named object, because it has to last until the runs below are over; failing to set it up
    // ends with 1 before a level is played.
    autoplay::HeadlessSession session(o.resources);
    if (!session.ok()) {
        std::perror("autoplay: a scratch save folder");
        return 1;
    }
    return o.campaignRun ? runCampaignRun(o) : playEach(o, unlocks);
}
