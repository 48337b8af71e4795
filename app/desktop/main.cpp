// The desktop launcher: parses the options and runs the game's application object (or the
// engine's demo with --demo, the sample battlefield with --demo-battlefield, the art showcase with
// --demo-showcase).
#include "DemoApp.h"
#include "DesktopLoop.h"
#include "DesktopOptions.h"
#include "FirstFrameClock.h"
#include "LevelRunner.h"
#include "ReplayPlayback.h"
#include "SaveFolderChoice.h"
#include "ScratchSaveDir.h"
#include "program/GameApplication.h"

#include <cstdio>

int main(int argc, char** argv) {
    desktop::startFirstFrameClock();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = desktop::parseDesktopOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "brindlecast: %s\n%s", error.c_str(), desktop::desktopUsage());
        return 64;
    }
    engine::setLogLevel(options->logLevel);
    if (options->help) {
        std::fputs(desktop::desktopUsage(), stdout);
        return 0;
    }
    if (options->version) {
        std::string resources =
            options->resourcesDir.empty() ? desktop::findResources(argv[0]) : options->resourcesDir;
        std::printf("%s\nresources: %s\n", desktop::desktopVersion().c_str(),
                    resources.empty() ? "(none found)" : resources.c_str());
        return 0;
    }
    if (options->demo || options->demoBattlefield || options->demoShowcase) {
        // The demos' zombies die for real and count for the achievements: not the player's.
        desktop::ScratchSaveDir scratch;
        if (options->saveDir.empty()) options->saveDir = scratch.writablePath();
        using Show = desktop::DemoApp::Show;
        desktop::DemoApp demo(options->demoShowcase      ? Show::Showcase
                              : options->demoBattlefield ? Show::Battlefield
                                                         : Show::EngineDemo);
        return desktop::runDesktop(*options, demo, argv[0]);
    }
    if (options->level > 0) return desktop::runLevelHeadless(*options, argv[0]);
    if (!options->replayPath.empty() && options->headless)
        return desktop::runReplayHeadless(*options, argv[0]);
    if (!desktop::checkSaveFolder(*options)) return 64;
    GameApplication game;
    return desktop::runDesktop(*options, game, argv[0]);
}
