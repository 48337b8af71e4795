/*
 * Plays a batch of plans and reports each result to the caller's hook in the plans' order. With
 * one job playOne plays them here, holding the save files in memory meanwhile; with more,
 * playPlans forks a child per play, which works in a save folder of its own and sends its result
 * back as one line of text through a pipe. collect reads that line in the parent, so the hooks run
 * only there.
 */
#include "PlanPlays.h"

#include "engine/platform/FileUtils.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace autoplay {
namespace {

// A candidate's play must leave the progress as it found it: a won play settles its reward, and
// the campaign run's player has not earned it.
class SavedProgress {
public:
    SavedProgress() {
        for (size_t i = 0; i < kNames.size(); ++i) {
            std::ifstream in(path(i), std::ios::binary);
            // Tells a file that could not be opened from an empty one, so that the destructor does
            // not write an empty file in its place.
            m_held[i] = in.good();
            m_bytes[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // Runs as playOne returns, after resetGame; the writable path must still be the one the
    // constructor read from.
    ~SavedProgress() {
        for (size_t i = 0; i < kNames.size(); ++i)
            if (m_held[i]) std::ofstream(path(i), std::ios::binary | std::ios::trunc) << m_bytes[i];
    }
    SavedProgress(const SavedProgress&) = delete;
    SavedProgress& operator=(const SavedProgress&) = delete;

private:
    static constexpr std::array<const char*, 2> kNames = {"variable.xml", "achievements.xml"};
    static std::string path(size_t i) { return engine::FileUtils::instance()->getWritablePath() + kNames[i]; }
    std::array<std::string, 2> m_bytes;
    std::array<bool, 2> m_held = {};
};

AutoplayResult playOne(const AutoplaySettings& settings, const BotPlan& plan, int stop) {
    AutoplaySettings one = settings;
    one.plan = plan;
    one.stopBelowHearts = stop;
    one.print = nullptr;
    const SavedProgress saved;
    const AutoplayResult result = playLevel(one);
    resetGame();
    return result;
}

// The child's own save folder, a copy of this one's: the store is read again at every level's
// start, and two plays must not write one file.
bool moveToOwnSaveFolder() {
    namespace fs = std::filesystem;
    engine::FileUtils* files = engine::FileUtils::instance();
    char pattern[] = "/tmp/brindlecast-plan-XXXXXX";
    // mkdtemp writes the folder's name over the X's in pattern, which is why pattern is an array.
    if (!mkdtemp(pattern)) return false;
    std::error_code error;
    for (const char* name : {"variable.xml", "achievements.xml"}) {
        const fs::path from = fs::path(files->getWritablePath()) / name;
        if (fs::exists(from, error)) fs::copy_file(from, fs::path(pattern) / name, error);
    }
    // The slash matters: SavedProgress joins the file name straight on.
    files->setWritablePath(std::string(pattern) + "/");
    return true;
}

struct Child {
    pid_t pid = -1;
    int pipe = -1;
    size_t plan = 0;
};

AutoplayResult collect(const Child& child) {
    std::string text;
    char buffer[4096];
    // Read to the end before waiting: a child with more to write than the pipe holds would
    // otherwise block, and waitpid with it.
    for (ssize_t n; (n = read(child.pipe, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(child.pipe);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (auto result = parseResultLine(text)) return *result;
    return AutoplayResult{}; // the child died: a play that did nothing
}

} // namespace

void playPlans(const AutoplaySettings& settings, const std::vector<BotPlan>& plans, int jobs,
               const PlayHooks& hooks) {
    const auto stopOf = [&](size_t i) { return hooks.stopBelow ? hooks.stopBelow(plans[i]) : 0; };
    if (jobs <= 1) {
        for (size_t i = 0; i < plans.size(); ++i) hooks.done(i, playOne(settings, plans[i], stopOf(i)));
        return;
    }
    // Text still buffered at the fork would be in the child's buffers as well and could come out
    // twice.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<Child> running;
    size_t next = 0;
    while (next < plans.size() || !running.empty()) {
        while (next < plans.size() && static_cast<int>(running.size()) < jobs) {
            const int stop = stopOf(next);
            int ends[2];
            if (pipe(ends) != 0) break;
            const pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                std::string line = "level=0";
                if (moveToOwnSaveFolder()) {
                    line = resultLine(playOne(settings, plans[next], stop));
                    std::error_code error;
                    std::filesystem::remove_all(engine::FileUtils::instance()->getWritablePath(), error);
                }
                line += "\n";
                [[maybe_unused]] const ssize_t written = write(ends[1], line.data(), line.size());
                close(ends[1]);
                // Leaves without running the exit handlers or flushing the buffers inherited from
                // the parent.
                _exit(0);
            }
            // The read in collect ends only when no process holds the write end, so the parent
            // lets go of it before the next fork copies it.
            close(ends[1]);
            // next stays put, so this plan is tried again once a running play is collected.
            if (pid < 0) {
                close(ends[0]);
                break;
            }
            running.push_back({pid, ends[0], next});
            ++next;
        }
        if (running.empty()) { // no child could be made: this one plays
            hooks.done(next, playOne(settings, plans[next], stopOf(next)));
            ++next;
            continue;
        }
        // The oldest first, so the plays are told in the plans' order.
        const Child child = running.front();
        running.erase(running.begin());
        hooks.done(child.plan, collect(child));
    }
}

} // namespace autoplay
