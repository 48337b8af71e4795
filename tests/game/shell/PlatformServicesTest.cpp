/*
 * Checks that the platform service functions each turn into one static Java call on the activity
 * class. Without a Java VM, JavaBridge records calls, and the tests read that recording.
 */
#include "shell/PlatformServices.h"
#include "engine/platform/JavaBridge.h"
#include "support/EngineTest.h"

#include <functional>

namespace {

using engine::JavaBridge;

class PlatformServicesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no service call reaches a real
        // VM.
        ASSERT_EQ(JavaBridge::getJavaVM(), nullptr) << "these tests need the recording stand-in";
        JavaBridge::clearRecordedCalls();
    }
    void TearDown() override {
        JavaBridge::clearRecordedCalls();
        EngineTest::TearDown();
    }
};

TEST_F(PlatformServicesTest, EachServiceIsOneStaticCallOnTheActivity) {
    struct Case {
        const char* name;
        std::function<void()> call;
        JavaBridge::RecordedCall expected;
    };
    const char* activity = "com/velto/game/brindlecast/Brindlecast";
    // The achievement id ends in a two-byte UTF-8 character, which must arrive unchanged.
    const Case cases[] = {
        {"connect", [] { connect(); }, {activity, "gameServiceSignIn", "()V", {}}},
        {"showAchievement", [] { showAchievement(); }, {activity, "showAchievements", "()V", {}}},
        {"updateAchievement",
         [] { updateAchievement("CgkIzombie\xC3\xA9", 100); },
         {activity, "updateAchievement", "(Ljava/lang/String;I)V", {std::string("CgkIzombie\xC3\xA9"), 100}}},
        {"launchMarket", [] { launchMarket(); }, {activity, "launchMarket", "()V", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting each case empty makes the one-element comparison also catch a service that
        // calls twice.
        JavaBridge::clearRecordedCalls();
        c.call();
        EXPECT_EQ(JavaBridge::recordedCalls(), std::vector<JavaBridge::RecordedCall>{c.expected});
    }
}

TEST_F(PlatformServicesTest, AnAchievementWithoutAnIdSendsNothing) {
    updateAchievement(nullptr, 100);
    EXPECT_TRUE(JavaBridge::recordedCalls().empty());
    // The null id leaves one log line instead of vanishing silently.
    EXPECT_EQ(logLines().size(), 1u);
}

} // namespace
