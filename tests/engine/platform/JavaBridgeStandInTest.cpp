// Without a Java VM (every engine test process) the bridge records and logs instead of calling.
#include "engine/platform/JavaBridge.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class JavaBridgeStandInTest : public testing_support::EngineTest {
protected:
    // The recorded calls are shared static state, so they are cleared before and after a test;
    // otherwise one test's calls would show up in the next one's comparison.
    void SetUp() override {
        EngineTest::SetUp();
        // These expectations hold only without a VM. A fatal failure in SetUp keeps the test body
        // from running, so nothing is compared against a real Java call.
        ASSERT_EQ(JavaBridge::getJavaVM(), nullptr);
        JavaBridge::clearRecordedCalls();
    }
    void TearDown() override {
        JavaBridge::clearRecordedCalls();
        EngineTest::TearDown();
    }
};

constexpr const char* kActivity = "com/brindlecast/game/GameActivity";

TEST_F(JavaBridgeStandInTest, RecordsEachShapeInOrderAndReportsSuccess) {
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(kActivity, "showLeaderboard"));
    EXPECT_TRUE(
        JavaBridge::callStaticVoidMethod(kActivity, "unlockAchievement", "Zombie \xE2\x80\x93 \xC3\x9C", 7));
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(kActivity, "openStorePage", "market://details"));

    using Call = JavaBridge::RecordedCall;
    // The bridge builds the JNI signature from the C++ argument types: a C string adds
    // Ljava/lang/String; and an int adds I. A string and 7 therefore give (Ljava/lang/String;I)V,
    // and no arguments give ()V. The non-ASCII bytes must come through unchanged.
    const std::vector<Call> expected = {
        {kActivity, "showLeaderboard", "()V", {}},
        {kActivity,
         "unlockAchievement",
         "(Ljava/lang/String;I)V",
         {std::string("Zombie \xE2\x80\x93 \xC3\x9C"), 7}},
        {kActivity, "openStorePage", "(Ljava/lang/String;)V", {std::string("market://details")}},
    };
    EXPECT_EQ(JavaBridge::recordedCalls(), expected);

    // Fatal, because the next two lines index the second log line.
    ASSERT_EQ(logLines().size(), 3u);
    EXPECT_NE(logLines()[1].find("unlockAchievement"), std::string::npos);
    EXPECT_NE(logLines()[1].find("7"), std::string::npos);

    JavaBridge::clearRecordedCalls();
    EXPECT_TRUE(JavaBridge::recordedCalls().empty());
}

TEST_F(JavaBridgeStandInTest, LookupFailsWithoutVmAndLeavesInfoUntouched) {
    // The three pointers are expected to be null after the failed lookup, so callers can test
    // them.
    JavaBridge::MethodInfo info;
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo(info, kActivity, "showLeaderboard", "()V"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_EQ(JavaBridge::getEnv(), nullptr);
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_TRUE(JavaBridge::recordedCalls().empty());
}

TEST_F(JavaBridgeStandInTest, MissingNamesAreRejectedNotRecorded) {
    JavaBridge::MethodInfo info;
    EXPECT_FALSE(JavaBridge::callStaticVoidMethod(nullptr, "showLeaderboard"));
    // The trailing argument takes the overload path that builds a signature, which must reject a
    // null method name too.
    EXPECT_FALSE(JavaBridge::callStaticVoidMethod(kActivity, nullptr, "text"));
    EXPECT_FALSE(JavaBridge::getStaticMethodInfo(info, kActivity, "showLeaderboard", nullptr));
    EXPECT_TRUE(JavaBridge::recordedCalls().empty());
    EXPECT_EQ(logLines().size(), 3u);
}

} // namespace
