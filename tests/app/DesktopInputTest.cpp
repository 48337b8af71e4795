/*
 * Hand-built SDL events go into DesktopInput together with a window size, and the tests compare
 * the touches that come out at a layer of the running scene. The layer notes phase, id and view
 * position in order of arrival, so a test reads the whole exchange from one list after its last
 * event. The scene has to be running before the first event, which the fixture's SetUp sees to.
 * The back key test at the end needs neither scene nor fixture: it asks a plain function about
 * single key events.
 */
#include "DesktopInput.h"
#include "engine/platform/Director.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records what reaches an all-at-once layer, as the game's screens receive touches.
class RecordingLayer : public Layer {
public:
    RecordingLayer() { setTouchEnabled(true); }
    void onTouchesBegan(const TouchSet& touches) override { record('b', touches); }
    void onTouchesMoved(const TouchSet& touches) override { record('m', touches); }
    void onTouchesEnded(const TouchSet& touches) override { record('e', touches); }
    void onTouchesCancelled(const TouchSet& touches) override { record('c', touches); }

    // Values copied out of the touch during the callback, so a later move of the same touch can
    // not change an earlier entry.
    struct Seen {
        char phase;
        int id;
        Point view;
    };
    std::vector<Seen> seen;

private:
    void record(char phase, const TouchSet& touches) {
        for (Touch* t : touches) seen.push_back({phase, t->getId(), t->getLocationInView()});
    }
};

class DesktopInputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = Scene::create();
        layer = new RecordingLayer();
        scene->addChild(layer);
        // The scene holds its own reference after addChild, so the one from new is given up here;
        // the layer pointer stays usable for as long as the scene keeps its child.
        layer->release();
        director()->runWithScene(scene);
        frames(1);
    }

    // SDL_Event is a union, so the coordinates must go into the member that the type selects:
    // motion for SDL_MOUSEMOTION, button for presses and releases.
    SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    RecordingLayer* layer = nullptr;
    desktop::DesktopInput input;
};

TEST_F(DesktopInputTest, MouseDragIsTouchZeroInViewCoordinates) {
    input.handle(mouse(SDL_MOUSEMOTION, 5, 5), 960, 640); // hovering is not a touch
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 40), 960, 640);
    input.handle(mouse(SDL_MOUSEMOTION, 110, 50), 960, 640);
    input.handle(mouse(SDL_MOUSEBUTTONUP, 120, 60), 960, 640);
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), 960,
                 640); // only the left button touches
    // SDL marks the mouse events it makes up from a finger with SDL_TOUCH_MOUSEID; taking them as
    // well would count that finger twice.
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 960, 640);

    // Six events went in, and the hover, the right button and the made-up mouse press leave no
    // entry.
    ASSERT_EQ(layer->seen.size(), 3u);
    EXPECT_EQ(layer->seen[0].phase, 'b');
    EXPECT_EQ(layer->seen[0].id, 0);
    EXPECT_EQ(layer->seen[0].view, Point(100, 40));
    EXPECT_EQ(layer->seen[1].phase, 'm');
    EXPECT_EQ(layer->seen[2].phase, 'e');
    EXPECT_EQ(layer->seen[2].view, Point(120, 60));
}

TEST_F(DesktopInputTest, FingersAreSeparateTouchesScaledToTheWindow) {
    input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), 960, 640);
    input.handle(finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f), 960, 640);
    input.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f), 960, 640);
    ASSERT_EQ(layer->seen.size(), 3u);
    // Half of 960 is 480 and a quarter of 640 is 160.
    EXPECT_EQ(layer->seen[0].view, Point(480, 160));
    EXPECT_NE(layer->seen[0].id, layer->seen[1].id);
    EXPECT_NE(layer->seen[0].id, 0) << "touch 0 is the mouse";
    EXPECT_EQ(layer->seen[2].phase, 'e');
    // The release must find the id given to finger 7 at its press, although finger 9 went down in
    // between.
    EXPECT_EQ(layer->seen[2].id, layer->seen[0].id);
}

TEST_F(DesktopInputTest, LosingTheWindowCancelsTouchesStillDown) {
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), 960, 640);
    input.cancelAll();
    input.handle(mouse(SDL_MOUSEBUTTONUP, 10, 10), 960, 640); // the late release belongs to nobody
    // The press and its cancel; a third entry would mean the late release had reached the layer.
    ASSERT_EQ(layer->seen.size(), 2u);
    EXPECT_EQ(layer->seen[1].phase, 'c');
}

} // namespace

namespace {

TEST(DesktopBackKey, EscapeAndTheBackKeyOnTheirFirstPressOnly) {
    struct Case {
        Uint32 type;
        SDL_Keycode key;
        Uint8 repeat;
        bool back;
    } cases[] = {
        {SDL_KEYDOWN, SDLK_ESCAPE, 0, true},  {SDL_KEYDOWN, SDLK_AC_BACK, 0, true},
        {SDL_KEYDOWN, SDLK_ESCAPE, 1, false}, // held: one dialog per press
        {SDL_KEYUP, SDLK_ESCAPE, 0, false},   {SDL_KEYDOWN, SDLK_BACKSPACE, 0, false},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = c.type;
        event.key.keysym.sym = c.key;
        event.key.repeat = c.repeat;
        // The cast makes the repeat flag print as a number, since a Uint8 would be streamed as a
        // character.
        EXPECT_EQ(desktop::isBackKey(event), c.back) << c.key << " repeat " << int(c.repeat);
    }
}

} // namespace
