#include "Autoplay.h"

#include <cstdio>

#include "BotPlayer.h"
#include "ItemStock.h"
#include "Planner.h"

#include "LevelRunner.h"
#include "ScratchSaveDir.h"

#include "battlefield/LevelCheck.h"
#include "data/WorldLevelMatching.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/TextureCache.h"
#include "iFunction.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/LevelSettlement.h"
#include "play/ResultLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"

#include <memory>

namespace autoplay {
namespace {

constexpr int kWidth = 960, kHeight = 640;
constexpr int kAudioRecordLimit = 1000;

SLevelData* levelRecord(int level) {
    const int world = (level - 1) / kLevelsPerWorld, index = (level - 1) % kLevelsPerWorld;
    if (level < 1 || world >= WorldLevelMatching::instance()->getWorldSize()) return nullptr;
    const SWorldData* data = WorldLevelMatching::instance()->getWorldData(world);
    SLevelData* record = data ? data->levels[index] : nullptr;
    return record && !record->map.empty() ? record : nullptr;
}

// What the model says a player owns by this level: the tower levels opened so far (the level's
// own flags still decide what its ring offers) and the items.
void giveUnlocks(const UnlockModel& model, int level, int stock) {
    GlobalVariable* store = GlobalVariable::instance();
    for (int towerLevel = 1; towerLevel <= kTowerLevels; ++towerLevel)
        for (int kind = 0; kind < kTowerKinds; ++kind)
            store->setTowerUnlocked(towerLevel - 1, kind, model.owns(level, kind, towerLevel));
    // The store's calls add to a count, so each gets the wanted stock minus the present one:
    // wanting 2 with 5 held passes -3. A stock of 0 is a real request, not the default.
    const auto want = [&](int item) { return stock >= 0 ? stock : model.itemStock[item]; };
    store->addHealItemCount(want(0) - itemStock(0));
    store->addNapalmItemCount(want(1) - itemStock(1));
    store->addFireworkItemCount(want(2) - itemStock(2));
    store->addConstructorItemCount(want(3) - itemStock(3));
    store->addEngineerItemCount(want(4) - itemStock(4));
}

// Every zombie `times` times, the copies in the time the one took: the same waves, denser. The
// catalogue is read again for the next run, so the record is changed for this one only.
void multiplyHorde(SLevelData& record, int times) {
    if (times <= 1) return;
    for (SStartPointData* start : record.startPoints)
        for (SLoopData* loop : start->loops) {
            std::vector<SEnemyData> dense;
            dense.reserve(loop->enemys.size() * static_cast<size_t>(times));
            for (const SEnemyData& enemy : loop->enemys)
                for (int i = 0; i < times; ++i)
                    dense.push_back({enemy.name, enemy.delay / static_cast<float>(times)});
            loop->enemys = std::move(dense);
        }
}

// The result dialog the win opened, one frame after the runner saw the win.
const ResultLayer* resultDialog() {
    engine::Director* director = engine::Director::instance();
    director->mainLoop(1.0f / 60.0f);
    auto* scene = dynamic_cast<GameScene*>(director->getRunningScene());
    GameLayer* game = scene ? scene->getGameLayer() : nullptr;
    if (!game) return nullptr;
    for (engine::Node* child : game->getChildren())
        if (auto* dialog = dynamic_cast<ResultLayer*>(child)) return dialog;
    return nullptr;
}

desktop::LevelRunSettings runSettingsFor(const AutoplaySettings& settings, BotPlayer& bot) {
    desktop::LevelRunSettings run;
    run.level = settings.level;
    run.seed = settings.seed;
    run.print = settings.print;
    run.recordPath = settings.recordPath;
    run.maxFrames = settings.maxFrames;
    if (settings.stopBelowHearts > 0)
        run.stopWhen = [&settings](const GameLayer& game) {
            return game.getHearts() < settings.stopBelowHearts;
        };
    run.beforeStep = [&bot, &settings](GameLayer& game, long step) {
        if (step == 0 && settings.onFirstFrame) settings.onFirstFrame(game);
        bot.onStep(game);
    };
    return run;
}

// What the level's run and the bot's tally say of the play.
void noteRun(const desktop::LevelRunReport& report, const BotPlayer& bot, const AutoplaySettings& settings,
             AutoplayResult& result) {
    result.started = report.started;
    result.refused = report.refused;
    result.refusal = report.refusal;
    // A play the search stopped counts as lost: it was on its way to fewer hearts than it needed.
    result.ended = report.ended || (settings.stopBelowHearts > 0 && report.hearts < settings.stopBelowHearts);
    result.won = report.won;
    result.hearts = report.hearts;
    result.simSeconds = report.playedSeconds;
    result.wallSeconds = report.wallSeconds;
    if (!report.recordError.empty()) std::fprintf(stderr, "autoplay: %s\n", report.recordError.c_str());
    result.coinsSpent = bot.tally().coinsSpent;
    result.towersBuilt = bot.tally().towersBuilt;
    result.upgrades = bot.tally().upgrades;
    result.sales = bot.tally().sales;
    result.coinsLeft = report.coins;
    result.finalBuild = bot.finalBuild();
    if (settings.plan) result.plan = planText(*settings.plan);
}

// The level played once with the store stocked as the settings say.
AutoplayResult playOnce(const AutoplaySettings& settings, SLevelData& record, AutoplayResult result) {
    multiplyHorde(record, settings.horde);
    if (settings.owned)
        giveToStore(*settings.owned);
    else
        giveUnlocks(settings.unlocks, settings.level, settings.itemStock);
    int stockBefore[kItemKinds];
    for (int item = 0; item < kItemKinds; ++item) stockBefore[item] = itemStock(item);

    BotPlayer bot(settings.strategy, settings.speed, settings.plan ? &*settings.plan : nullptr);
    const desktop::LevelRunReport report = desktop::runLevel(runSettingsFor(settings, bot));
    noteRun(report, bot, settings, result);
    for (int item = 0; item < kItemKinds; ++item) {
        result.itemsOfKind[item] = stockBefore[item] - itemStock(item);
        result.itemsUsed += result.itemsOfKind[item];
    }
    if (report.won) {
        const ResultLayer* dialog = resultDialog();
        result.stars = dialog ? dialog->getSettlement().stars : starsForScore(record, report.hearts);
    }
    return result;
}

} // namespace

AutoplayResult playLevel(const AutoplaySettings& settings) {
    AutoplayResult result;
    result.level = settings.level;
    result.strategy = settings.strategy;
    result.seed = settings.seed;
    SLevelData* record = levelRecord(settings.level);
    result.horde = settings.horde;
    if (!record) return result;
    result.refusal = levelRefusal(record);
    if (!result.refusal.empty()) {
        result.refused = true;
        return result;
    }
    result.started = true;
    result.maxHearts = record->hp;
    if (const int only = onlyKindOf(settings.strategy); only >= 0 && !record->towers[0][only]) {
        result.applicable = false;
        return result;
    }
    // The search's own play of the plan it keeps is the run: played again it ends the same.
    if (settings.strategy == Strategy::Best && !settings.plan) {
        AutoplaySettings searching = settings;
        searching.recordPath.clear();
        FoundPlan found = findPlan(searching);
        if (settings.recordPath.empty()) return found.result;
        // A replay must hold the touches of one play: the plan is played once more, recorded.
        resetGame();
        AutoplaySettings recorded = settings;
        recorded.plan = found.plan;
        return playLevel(recorded);
    }
    return playOnce(settings, *record, result);
}

void resetGame() {
    closeGameSingletons();
    // The pictures stay the same from one play to the next, and decoding them again was most of
    // a short play's time.
    engine::TextureCache* cache = engine::TextureCache::instance();
    const auto kept = cache->textures();
    engine::Director::instance()->purge();
    for (const auto& [key, texture] : kept) cache->addTexture(key, texture.get());
    engine::Director::instance()->setDrawEnabled(false);
    prepareResource();
}

void installQuietAudio() {
    auto audio = std::make_unique<engine::NullAudioEngine>();
    audio->setRecordLimit(kAudioRecordLimit);
    engine::AudioEngine::setInstance(std::move(audio));
}

// Defined here, so the destructor must stay in this file too: unique_ptr needs the complete type
// to delete it.
struct HeadlessSession::Scratch {
    desktop::ScratchSaveDir dir;
};

HeadlessSession::HeadlessSession(const std::string& resources) : m_scratch(std::make_unique<Scratch>()) {
    engine::FileUtils* files = engine::FileUtils::instance();
    files->setSearchPaths({resources});
    // Without a scratch folder the setup stops with ok() still false, before any resources are
    // prepared.
    if (m_scratch->dir.path().empty()) return;
    files->setWritablePath(m_scratch->dir.writablePath());
    engine::Director* director = engine::Director::instance();
    director->setWinSize(engine::Size(kWidth, kHeight));
    director->setContentScaleFactor(GameApplication::contentScaleForFrame(kWidth, kHeight));
    director->setAnimationInterval(1.0 / 60.0);
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>(kWidth, kHeight));
    installQuietAudio();
    prepareResource();
    // Thousands of frames nobody looks at.
    director->setDrawEnabled(false);
    m_ok = true;
}

HeadlessSession::~HeadlessSession() {
    // Members are destroyed after this body, so the scratch folder still exists while the
    // singletons close.
    closeGameSingletons();
    engine::Director::instance()->purge();
    engine::AudioEngine::shutdown();
}

} // namespace autoplay
