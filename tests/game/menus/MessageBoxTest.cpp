// The message box on an owner screen: which buttons each type shows and what each reports,
// one answer per box, boxes asked one after another, and a box without buttons that a tap
// closes. Built from the committed pictures and font, pressed with a finger.
#include "game/data/RealResourcesTest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "menus/MessageBox.h"
#include "support/TestFinger.h"

#include <functional>
#include <vector>

namespace {

using engine::Point;

// The screen the box opens on; writes down every answer.
class Owner : public UserInterfaceLayer {
public:
    Owner() : UserInterfaceLayer(0, 0) {}
    // Runs as the box's call-back, so the sender is cast back to the box type without a check. The
    // result is stored before the hook runs, so a hook that opens another box finds this answer
    // already in the list.
    void answered(engine::Ref* sender) {
        auto* box = static_cast<messageBoxLayer*>(sender);
        results.push_back(box->result());
        if (then) then(box);
    }
    std::vector<int> results;
    std::function<void(messageBoxLayer*)> then;
};

// The owner is held by the running scene and kept here as a plain pointer. It is made after the
// frame in SetUp, because a frame drains the autorelease pool that holds a new screen's only
// reference.
class MessageBoxTest : public testing_support::RealResourcesTest {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        director()->runWithScene(engine::Scene::create());
        frames(1);
        owner = new Owner();
        director()->getRunningScene()->addChild(owner);
    }
    // Opening the box as a modal switches the owner off until the box is answered. The returned
    // pointer is borrowed: a test that reads the box after it closed and a frame passed must hold
    // it in a RefPtr.
    messageBoxLayer* open(EMsgButtonType type, const std::string& message = "Are you sure?") {
        auto* box =
            new messageBoxLayer("Warning", message, type, owner, engine::menuSelector(&Owner::answered));
        owner->addChildAsModal(box, 10, 10);
        return box;
    }
    // Gives the items in the order of the menu's children, which the tests use as the button's
    // place. The cast is unchecked, so the menu may hold nothing but menu items.
    static std::vector<engine::MenuItem*> buttons(messageBoxLayer* box) {
        std::vector<engine::MenuItem*> items;
        for (engine::Node* child : box->getMenu(0, 1)->getChildren())
            items.push_back(static_cast<engine::MenuItem*>(child));
        return items;
    }
    void tap(engine::MenuItem* item) { finger.tapAtDesign(item->convertToWorldSpaceAR(Point())); }

    Owner* owner = nullptr;
    testing_support::TestFinger finger;
};

TEST_F(MessageBoxTest, EachTypeShowsItsButtonsAndEachButtonReportsItsPlace) {
    struct Case {
        EMsgButtonType type;
        size_t buttons;
    };
    // One box is opened for each button, so the table makes 1 + 2 + 2 + 3 = 8 passes.
    const Case cases[] = {
        {MSG_BUTTON_OK, 1}, {MSG_BUTTON_YES_NO, 2}, {MSG_BUTTON_OK_CANCEL, 2}, {MSG_BUTTON_YES_NO_CANCEL, 3}};
    for (const Case& c : cases) {
        for (size_t place = 0; place < c.buttons; ++place) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << ", button " << place);
            // The owner gathers answers across passes, so the list is emptied before each box.
            owner->results.clear();
            messageBoxLayer* box = open(c.type);
            EXPECT_EQ(box->getButtonType(), c.type);
            const auto items = buttons(box);
            ASSERT_EQ(items.size(), c.buttons);
            EXPECT_FALSE(owner->getEnable());
            tap(items[place]);
            // Places are reported from 1: the third button of MSG_BUTTON_YES_NO_CANCEL has place 2
            // and reports 3. That leaves 0 for a box no button has answered.
            EXPECT_EQ(owner->results, std::vector<int>{static_cast<int>(place) + 1});
            EXPECT_EQ(owner->getModalCount(), 0u);
            EXPECT_TRUE(owner->getEnable());
            frames(1);
        }
    }
}

TEST_F(MessageBoxTest, OnlyTheFirstPressCounts) {
    messageBoxLayer* box = open(MSG_BUTTON_YES_NO);
    // The first press closes the box; this reference keeps it and its items alive for the two
    // presses that follow.
    engine::RefPtr<messageBoxLayer> keep(box);
    engine::MenuItem* yes = buttons(box)[0];
    box->buttonPress(yes);
    box->buttonPress(yes);
    // The first two presses go straight to the handler and this one comes through the finger, so
    // both ways in are tried on an answered box.
    tap(yes);
    EXPECT_EQ(owner->results, std::vector<int>{1});
}

TEST_F(MessageBoxTest, AnAnswerMayAskTheNextQuestionOnTheSameOwner) {
    messageBoxLayer* second = nullptr;
    owner->then = [&](messageBoxLayer*) {
        owner->then = nullptr;
        second = open(MSG_BUTTON_OK);
    };
    messageBoxLayer* first = open(MSG_BUTTON_YES_NO);
    // The second button of the first box reports 2 and the only button of the next box reports 1,
    // which gives {2, 1} at the end.
    tap(buttons(first)[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(owner->isOpenModal(first));
    EXPECT_TRUE(owner->isOpenModal(second));
    // The first box has closed, but the owner must not come back on while the box opened from its
    // answer still waits.
    EXPECT_FALSE(owner->getEnable());
    frames(1);
    tap(buttons(second)[0]);
    EXPECT_EQ(owner->results, (std::vector<int>{2, 1}));
    EXPECT_EQ(owner->getModalCount(), 0u);
    EXPECT_TRUE(owner->getEnable());
}

TEST_F(MessageBoxTest, ABoxUnderANewerDialogIgnoresItsButtonsUntilItIsOnTop) {
    messageBoxLayer* under = open(MSG_BUTTON_OK);
    messageBoxLayer* top = open(MSG_BUTTON_YES_NO);
    // The handler is called directly, since a finger would meet the upper box first. The lower box
    // itself has to refuse the press, and its button stays enabled so that it can still be
    // answered later.
    under->buttonPress(buttons(under)[0]);
    EXPECT_TRUE(owner->results.empty());
    EXPECT_TRUE(owner->isOpenModal(under));
    EXPECT_TRUE(buttons(under)[0]->isEnabled());
    top->buttonPress(buttons(top)[1]);
    under->buttonPress(buttons(under)[0]);
    EXPECT_EQ(owner->results, (std::vector<int>{2, 1}));
    EXPECT_TRUE(owner->getEnable());
}

TEST_F(MessageBoxTest, ABoxWithoutButtonsClosesOnATap) {
    // The value 7 must act like MSG_BUTTON_NONE: no buttons, and a tap that answers 0.
    for (int type : {static_cast<int>(MSG_BUTTON_NONE), 7}) {
        SCOPED_TRACE(type);
        owner->results.clear();
        // A finger already down when the box opens does not answer it by lifting.
        finger.pressAtDesign(Point(100, 100));
        messageBoxLayer* box = open(static_cast<EMsgButtonType>(type));
        EXPECT_TRUE(buttons(box).empty());
        finger.release();
        EXPECT_TRUE(owner->isOpenModal(box));
        finger.tapAtDesign(Point(100, 100));
        EXPECT_EQ(owner->results, std::vector<int>{0});
        EXPECT_EQ(owner->getModalCount(), 0u);
        frames(1);
    }
}

TEST_F(MessageBoxTest, APressAfterTheBoxLeftTheStageDoesNothing) {
    engine::RefPtr<messageBoxLayer> box(open(MSG_BUTTON_OK));
    // As a scene change does: the owner and everything on it go.
    director()->getRunningScene()->removeAllChildren();
    // No frame has run since the owner was made, so the pool still keeps it alive, off the stage,
    // with the box on it. The second press, after the frame, covers a box whose owner is
    // destroyed.
    box->buttonPress(buttons(box.get())[0]);
    frames(1); // the owner is gone now, and the box has no parent
    ASSERT_EQ(box->getParent(), nullptr);
    box->buttonPress(buttons(box.get())[0]);
    EXPECT_EQ(box->result(), 0);
}

TEST_F(MessageBoxTest, AnAnswerThatClearsTheOwnerLeavesTheBoxAliveToTheEndOfTheFrame) {
    messageBoxLayer* box = open(MSG_BUTTON_OK_CANCEL);
    owner->then = [&](messageBoxLayer* answered) {
        owner->removeAllChildrenWithCleanup(true);
        EXPECT_EQ(answered->result(), 2);
    };
    tap(buttons(box)[1]);
    // Read before the frame: afterwards nothing in the test holds the box, and only the owner may
    // be looked at.
    EXPECT_EQ(box->result(), 2);
    frames(1);
    EXPECT_EQ(owner->results, std::vector<int>{2});
}

TEST_F(MessageBoxTest, TheMessageRunsDownTheLinesItsNewlinesMake) {
    messageBoxLayer* box = open(MSG_BUTTON_OK, "one\ntwo\n");
    // The panel is found by its place, the second child of the box, so this index depends on the
    // order in which the box adds its children.
    engine::Node* panel = box->getChildren()[1];
    std::vector<engine::LabelBMFont*> labels;
    for (engine::Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) labels.push_back(label);
    // The text splits into "one", "two" and an empty line after the last newline; with the title
    // that makes four labels.
    ASSERT_EQ(labels.size(), 4u); // the title, then three lines
    EXPECT_FLOAT_EQ(labels[0]->getScale(), 1.8f);
    EXPECT_EQ(labels[1]->getString(), "one");
    EXPECT_EQ(labels[3]->getString(), "");
    const float h = labels[2]->getContentSize().height;
    // Heights grow upwards, so the earlier line has the larger y. With a label 40 high the lines
    // would stand 30 apart.
    EXPECT_FLOAT_EQ(labels[1]->getPositionY() - labels[2]->getPositionY(), 0.75f * h);
    EXPECT_FLOAT_EQ(labels[1]->getPositionY(), panel->getContentSize().height * 3 / 5);
}

} // namespace
