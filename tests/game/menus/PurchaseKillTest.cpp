// A purchase and a kill at the same moment: the process dies by SIGKILL right after a
// purchase, or at a random point of a run of purchases (saves included), and the save left
// behind loads with each purchase whole or not at all — never gems taken without the goods.
#include "menus/BuyItemLayer.h"
#include "menus/TowerUpgradeInfoBar.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "game/data/RealResourcesTest.h"
#include "iFunction.h"
#include "shell/iMenuItem.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kGems = 1000;

class PurchaseKillTest : public testing_support::RealResourcesTest {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
    }
    void TearDown() override {
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }

    // A new player with kGems gems and no heal item, saved.
    void startPlayer() {
        GlobalVariable::close();
        std::filesystem::remove(getDocumentFilePath("variable.xml"));
        GlobalVariable* progress = GlobalVariable::instance();
        progress->addPlayerGems(kGems - progress->getPlayersGems());
        progress->addHealItemCount(-progress->getItemHealCount());
        ASSERT_TRUE(progress->save());
    }
    // Runs `purchases` in a child process that is killed: by itself right after them when
    // `killAfter` is negative, else by this process after `killAfter` microseconds. The
    // child never returns into the test runner.
    template <class Purchases> static void runKilled(Purchases purchases, int killAfter) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            purchases();
            if (killAfter < 0) raise(SIGKILL);
            for (;;) purchases(); // until the parent's kill
        }
        if (killAfter >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(killAfter));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }
    // What the save holds, read as the next start reads it.
    static GlobalVariable* reload() {
        GlobalVariable::close();
        return GlobalVariable::instance();
    }
};

TEST_F(PurchaseKillTest, AHealBoughtWithGemsIsSavedWholeBeforeAKill) {
    startPlayer();
    auto buyHeal = [] {
        // Built in the child: the tab reads the balances the child starts from.
        engine::RefPtr<BuyItemLayer> tab(new BuyItemLayer());
        const SShopItemData& heal = tab->getItems(0).at(0);
        tab->onPlusPress(heal.gemButton.get());
    };
    const int price = [] {
        engine::RefPtr<BuyItemLayer> tab(new BuyItemLayer());
        return tab->getItems(0).at(0).gems;
    }();
    ASSERT_GT(price, 0);
    ASSERT_EQ(GlobalVariable::instance()->getItemHealCount(), 0);

    runKilled(buyHeal, -1);
    GlobalVariable* saved = reload();
    EXPECT_EQ(saved->getItemHealCount(), 1) << "the purchase was saved before the handler returned";
    EXPECT_EQ(saved->getPlayersGems(), kGems - price);

    // Killed anywhere in a run of purchases, saves included: every purchase is whole.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        startPlayer();
        runKilled(
            [] {
                engine::RefPtr<BuyItemLayer> tab(new BuyItemLayer());
                tab->onPlusPress(tab->getItems(0).at(0).gemButton.get());
            },
            2000 + round * 3000);
        saved = reload();
        EXPECT_EQ(saved->getPlayersGems() + price * saved->getItemHealCount(), kGems);
        EXPECT_GE(saved->getPlayersGems(), 0);
        EXPECT_FALSE(std::filesystem::exists(getDocumentFilePath("variable.xml.unreadable")));
    }
}

TEST_F(PurchaseKillTest, ATowerLevelBoughtWithGemsIsSavedWholeBeforeAKill) {
    startPlayer();
    GlobalVariable::instance()->setTowerUnlocked(0, 0, false);
    GlobalVariable::instance()->save();
    runKilled(
        [] {
            engine::RefPtr<TowerUpgradeInfoBar> bar(new TowerUpgradeInfoBar(TOWER_ARROW, 0, 2));
            bar->onPlusePress(bar->getPlusButton());
        },
        -1);
    GlobalVariable* saved = reload();
    EXPECT_TRUE(saved->isTowerUnlocked(0, 0));
    EXPECT_EQ(saved->getPlayersGems(), kGems - GameProperty::instance()->getUnlockTowerGemValue(0, 0));
}

} // namespace
