// The options dialog: each pair is a radio choice whose press sets the switch it names, saves
// it, and makes the music and effects follow; the music the player switched off stays off.
#include "menus/OptionsDialog.h"
#include "engine/ui/MenuItemToggle.h"
#include "game/menus/MenuFixture.h"
#include "media/musicPlayerService.h"
#include "program/GameApplication.h"

#include <vector>

namespace {

// startWith plays this track and the press cases compare it with the recorded path, so switching
// music on has to start the same file the player left.
const char* const kTitleMusic = "sound/music/Ashen_Rampart_Title.mp3";

// Where the choices sit on a 960 × 640 window: the panel's lower-left corner is (220, 140).
const engine::Point kMusicOn(498, 377), kMusicOff(632, 377), kSfxOn(498, 259), kSfxOff(632, 259);
const engine::Point kExit(253, 161);

// Drives the real dialog with taps at fixed points and reads the outcome from the recorded audio
// calls, the state of the choices and the stored switches.
class OptionsDialogTest : public testing_support::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        copyResource("UI/menu/padOptions.png");
        copyButtons({"UI/menu/buttonTrue", "UI/menu/buttonX", "UI/menu/buttonExit"});
    }
    // The switches as stored, with the title music playing as the main menu leaves it.
    void startWith(bool music, bool sfx) {
        // Closing first drops the switches a previous case left in memory, and the save makes
        // these two values the ones a later close and reload starts from.
        GlobalVariable::close();
        GlobalVariable::instance()->setOnMusic(music);
        GlobalVariable::instance()->setOnSfx(sfx);
        GlobalVariable::instance()->save();
        musicPlayerService::instance()->playMusic(kTitleMusic, true);
    }
    // Keeps the order of the calls and drops those without "BackgroundMusic" in their name, such
    // as effects, so tests can compare the exact sequence the music went through.
    std::vector<std::string> musicCalls() const {
        std::vector<std::string> out;
        for (const auto& call : m_audio->calls())
            if (call.operation.find("BackgroundMusic") != std::string::npos) out.push_back(call.operation);
        return out;
    }
    // The frame after the tap lets the dialog and its host settle before the test looks at them.
    void press(engine::Point at) {
        finger.tapAtDesign(at);
        frames(1);
    }
};

TEST_F(OptionsDialogTest, APressSetsTheSwitchItNamesSavesItAndTheSoundFollows) {
    struct Case {
        const char* name;
        bool music, sfx;  // stored at the start
        engine::Point at; // the choice pressed
        bool bothEnabled; // something enabled the active choice too
        bool musicAfter, sfxAfter;
        std::vector<std::string> musicDid; // on the press
        int clicks;
        bool effectsStopped;
    };
    // In the "sound off" row both switches start on and the sound-off choice is pressed. Effects
    // are stopped and no click is heard, yet the music still gets a resume call, because a press
    // on either pair applies the music switch again. The plain "active music choice" row expects
    // no call at all, as a disabled choice ignores the tap.
    const Case cases[] = {
        {"music off", true, true, kMusicOff, false, false, true, {"pauseBackgroundMusic"}, 1, false},
        {"music on from off", false, true, kMusicOn, false, true, true, {"playBackgroundMusic"}, 1, false},
        {"active music choice", true, true, kMusicOn, false, true, true, {}, 0, false},
        {"active music choice, enabled",
         true,
         true,
         kMusicOn,
         true,
         true,
         true,
         {"resumeBackgroundMusic"},
         1,
         false},
        {"active music off, enabled",
         false,
         true,
         kMusicOff,
         true,
         false,
         true,
         {"pauseBackgroundMusic"},
         1,
         false},
        {"sound off: silent", true, true, kSfxOff, false, true, false, {"resumeBackgroundMusic"}, 0, true},
        {"sound on: clicks", true, false, kSfxOn, false, true, true, {"resumeBackgroundMusic"}, 1, false},
        {"active sound off, enabled",
         true,
         false,
         kSfxOff,
         true,
         true,
         false,
         {"resumeBackgroundMusic"},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(c.music, c.sfx);
        // With no track left to resume, switching music on must start one, which is why that row
        // expects "playBackgroundMusic" and not a resume.
        if (!c.music) m_audio->stopBackgroundMusic();
        auto* dialog = open<OptionsDialog>(stageHost());
        // Enabling the whole dialog also enables the active choice. Pressing it must then set the
        // value it names again, not flip the switch.
        if (c.bothEnabled) dialog->setEnable(true);
        // Opening the dialog makes a music call of its own, so the record is emptied here to leave
        // just what the press caused.
        m_audio->clearCalls();
        press(c.at);

        EXPECT_EQ(musicCalls(), c.musicDid);
        if (!c.musicDid.empty() && c.musicDid[0] == "playBackgroundMusic") {
            EXPECT_EQ(m_audio->backgroundMusicPath(), kTitleMusic);
            // Reads the first call since the clearing, so the music has to start before the click
            // is played.
            EXPECT_TRUE(m_audio->calls().front().loop);
        }
        EXPECT_EQ(clicks(), c.clicks);
        EXPECT_EQ(count("stopAllEffects") > 0, c.effectsStopped);
        // Only the choice that is not active can be pressed.
        EXPECT_FALSE(dialog->getMusicChoice(c.musicAfter)->isEnabled());
        // Exactly one choice of a pair is enabled after a press, and the disabled one shows index
        // 1, the selected look.
        EXPECT_TRUE(dialog->getMusicChoice(!c.musicAfter)->isEnabled());
        EXPECT_EQ(dialog->getMusicChoice(c.musicAfter)->getSelectedIndex(), 1u);
        EXPECT_FALSE(dialog->getSfxChoice(c.sfxAfter)->isEnabled());
        EXPECT_TRUE(dialog->getSfxChoice(!c.sfxAfter)->isEnabled());

        GlobalVariable::close(); // read back what was saved
        EXPECT_EQ(GlobalVariable::instance()->isOnMusic(), c.musicAfter);
        EXPECT_EQ(GlobalVariable::instance()->isOnSfx(), c.sfxAfter);
    }
}

// Opening the dialog adds the first entry of each expected list, and each press adds one more.
// Four presses after opening with music on therefore give five calls, none of them a play.
TEST_F(OptionsDialogTest, TheTitleMusicResumesWhereItWasAndStartsOnlyOnce) {
    startWith(true, true);
    m_audio->clearCalls();
    open<OptionsDialog>(stageHost());
    press(kMusicOff);
    press(kMusicOn);
    press(kMusicOff);
    press(kMusicOn);
    EXPECT_EQ(musicCalls(), (std::vector<std::string>{"resumeBackgroundMusic", "pauseBackgroundMusic",
                                                      "resumeBackgroundMusic", "pauseBackgroundMusic",
                                                      "resumeBackgroundMusic"}));

    // Off at start: the first switch on starts the title music, the next ones resume it.
    startWith(false, true);
    // Stopping the track leaves nothing to resume. Opening then records a pause, the first press
    // on a play, and the last press on a resume.
    m_audio->stopBackgroundMusic();
    m_audio->clearCalls();
    open<OptionsDialog>(stageHost());
    press(kMusicOn);
    press(kMusicOff);
    press(kMusicOn);
    EXPECT_EQ(musicCalls(), (std::vector<std::string>{"pauseBackgroundMusic", "playBackgroundMusic",
                                                      "pauseBackgroundMusic", "resumeBackgroundMusic"}));
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
}

TEST_F(OptionsDialogTest, ExitClosesTheDialogAndMusicSwitchedOffStaysOffAfterTheBackground) {
    startWith(true, true);
    UserInterfaceLayer* host = stageHost();
    open<OptionsDialog>(host);
    // The host is disabled while the dialog is open on it and must be enabled again once the exit
    // has removed the dialog.
    EXPECT_FALSE(host->getEnable());
    press(kMusicOff);
    press(kExit);
    EXPECT_EQ(host->getModalCount(), 0u);
    EXPECT_TRUE(host->getEnable());

    GameApplication application;
    // Coming back to the foreground must respect the stored switch, or music the player turned off
    // would start by itself.
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying()) << "switched off in the options";

    // The counterpart: the switch is set directly, with no dialog to apply it, so music heard
    // afterwards can only come from the return to the foreground.
    GlobalVariable::instance()->setOnMusic(true);
    application.applicationDidEnterBackground();
    application.applicationWillEnterForeground();
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
}

} // namespace
