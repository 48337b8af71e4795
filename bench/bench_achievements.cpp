// What saving the achievements costs: one save of a 20-record list against a plain write of
// the same bytes; a frame in which 100 enemies die (each kill counts two kill goals) flushed
// after every kill, against the same frame flushed once at its end as the game does, and
// against the frame with every kill goal already reached (nothing to save); all set against
// the 16.7 ms frame budget. The writable directory is a fresh folder below the system's
// temporary directory, or the folder given as argument.
#include "data/XMLDocumentManager.h"
#include "engine/platform/FileUtils.h"
#include "progress/AchievementsCenter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kSaves = 400;
constexpr int kFrames = 30;
constexpr int kKillsPerFrame = 100;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Twenty goals as the game ships them: two kill goals still counting (or both reached).
void writeList(const std::string& dir, bool killGoalsReached) {
    const char* targets[] = {"TARGET_COLLECT_GEM",  "TARGET_COLLECT_COIN", "TARGET_GEM_USED",
                             "TARGET_COIN_USED",    "TARGET_UNLOCK_TOWER", "TARGET_WORLDPASS",
                             "TARGET_USEITEM_MEDIC"};
    std::string text = "<?xml version=\"1.0\"?>\n<iScript>\n";
    const int killCount = killGoalsReached ? 100000000 : 0;
    text += "<node name=\"Grave digger\" target=\"TARGET_KILL_ZOMBIE\" value=\"100000000\" count=\"" +
            std::to_string(killCount) + "\"/>\n";
    text += "<node name=\"Horde breaker\" target=\"TARGET_KILL_ZOMBIE\" value=\"100000000\" count=\"" +
            std::to_string(killCount) + "\"/>\n";
    for (int i = 0; i < 18; ++i)
        text += "<node name=\"Goal number " + std::to_string(i) + "\" target=\"" + targets[i % 7] +
                "\" value=\"" + std::to_string(1000 * (i + 1)) + "\" count=\"0\"/>\n";
    text += "</iScript>\n";
    std::ofstream(dir + "achievements.xml") << text;
}

void reload(const std::string& dir, bool killGoalsReached) {
    AchievementsCenter::close();
    XMLDocumentManager::close();
    writeList(dir, killGoalsReached);
    AchievementsCenter::instance();
}

// One frame's kills; a flush after each kill stands for saving on every count.
double killFrame(bool flushEachKill) {
    AchievementsCenter* centre = AchievementsCenter::instance();
    auto start = Clock::now();
    for (int k = 0; k < kKillsPerFrame; ++k) {
        centre->registerAchievements(TARGET_KILL_ZOMBIE, 1);
        if (flushEachKill) centre->flush();
    }
    centre->flush();
    return msSince(start);
}

} // namespace

int main(int argc, char** argv) {
    fs::path dir = argc > 1 ? fs::path(argv[1])
                            : fs::temp_directory_path() / ("brindlecast-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string folder = fs::absolute(dir).string() + "/";
    engine::FileUtils::instance()->setWritablePath(folder);

    reload(folder, false);
    std::vector<double> saves, raw;
    std::string bytes;
    AchievementsCenter::instance()->save();
    {
        std::ifstream in(folder + "achievements.xml", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Taking turns, so a drift of the disk or the clock hits both alike.
    for (int i = 0; i < kSaves; ++i) {
        auto start = Clock::now();
        AchievementsCenter::instance()->save();
        saves.push_back(msSince(start));
        start = Clock::now();
        FILE* file = std::fopen((folder + "raw.xml").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        raw.push_back(msSince(start));
    }

    // Taking turns again: the goals stay far from reached, so neither kind of frame completes.
    std::vector<double> savingEach, flushedOnce, reached;
    for (int f = 0; f < kFrames; ++f) {
        savingEach.push_back(killFrame(true));
        flushedOnce.push_back(killFrame(false));
    }
    reload(folder, true);
    for (int f = 0; f < kFrames; ++f) reached.push_back(killFrame(false));

    const double save = median(saves), plain = median(raw);
    const double frame = median(savingEach),
                 frameMax = *std::max_element(savingEach.begin(), savingEach.end());
    const double once = median(flushedOnce),
                 onceMax = *std::max_element(flushedOnce.begin(), flushedOnce.end());
    const double quiet = median(reached);
    std::printf("achievements in %s (%zu bytes, 20 records)\n", folder.c_str(), bytes.size());
    std::printf(
        "one save:              %8.4f ms median  = %6.2f x a plain write of the same bytes (%.4f ms)\n", save,
        save / plain, plain);
    std::printf("                                          = %6.2f %% of the frame budget\n",
                100.0 * save / kFrameBudgetMs);
    std::printf("100 kills saving each: %8.4f ms median, %.4f ms worst = %6.1f %% of the frame budget\n",
                frame, frameMax, 100.0 * frame / kFrameBudgetMs);
    std::printf("100 kills, one flush:  %8.4f ms median, %.4f ms worst = %6.1f %% of the frame budget\n",
                once, onceMax, 100.0 * once / kFrameBudgetMs);
    std::printf("                                          saving each costs %.0f x one flush\n",
                frame / once);
    std::printf("100 kills, goals met:  %8.4f ms median  (one flush costs %.1f x counting alone)\n", quiet,
                once / quiet);

    AchievementsCenter::close();
    XMLDocumentManager::close();
    if (argc <= 1) fs::remove_all(dir);
    return 0;
}
