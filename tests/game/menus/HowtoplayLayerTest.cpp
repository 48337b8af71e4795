// The how-to-play pages: the arrows show only where there is a page to go to, and no press
// ever leaves the range, whatever the document lists (none included).
#include "menus/HowtoplayLayer.h"
#include "data/GameProperty.h"
#include "game/menus/MenuFixture.h"

#include <string>
#include <vector>

namespace {

// Each test writes its own howtoplay.xml, opens the layer on a stage host and reads the outcome
// back through the layer's getters. A test that writes a second document has to close
// XMLDocumentManager first, or the next layer would still get the earlier one.
class HowtoplayLayerTest : public testing_support::MenuFixture {
protected:
    void writePages(int n) {
        // The XML comment stands among the page elements, so a layer that counted every child node
        // would report one page too many.
        std::string xml = "<?xml version=\"1.0\"?>\n<iScript version=\"1.0\">\n<!-- a note -->\n";
        // Any element name is a page.
        for (int i = 0; i < n; ++i) xml += (i % 2 ? "<sheet" : "<page") + std::string(" file=\"p.png\"/>\n");
        resources.write("howtoplay.xml", xml + "</iScript>\n");
    }
    // Calls the handler directly instead of tapping, so an arrow that is hidden can still be
    // pressed. The steps past either end of the range depend on this.
    void press(HowtoplayLayer* layer, engine::Node* button) { layer->onPressButton(button); }
};

TEST_F(HowtoplayLayerTest, ArrowsPageWithinTheRange) {
    enum Press { RIGHT, LEFT };
    struct Step {
        Press press;
        // Zero-based page expected after the press; it stays 0 when there are no pages.
        int page;
        bool left, right; // arrows shown afterwards
    };
    struct Case {
        int pages;
        bool left, right; // at the start
        std::vector<Step> steps;
    };
    // With three pages, LEFT on page 0 stays there, two RIGHT presses reach page 2, and a third
    // changes nothing. The way back then shows that the extra press was not counted: one LEFT
    // gives page 1, not 2.
    const Case cases[] = {
        {0, false, false, {{RIGHT, 0, false, false}, {LEFT, 0, false, false}}},
        {1, false, false, {{RIGHT, 0, false, false}, {LEFT, 0, false, false}}},
        {3,
         false,
         true,
         {{LEFT, 0, false, true},
          {RIGHT, 1, true, true},
          {RIGHT, 2, true, false},
          {RIGHT, 2, true, false},
          {LEFT, 1, true, true},
          {LEFT, 0, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        XMLDocumentManager::close(); // the next layer reads the new document
        writePages(c.pages);
        auto* layer = open<HowtoplayLayer>(stageHost());
        ASSERT_EQ(layer->getPageCount(), c.pages);
        EXPECT_EQ(layer->getCurrentPage(), 0);
        EXPECT_EQ(layer->getLeftArrow()->isVisible(), c.left);
        EXPECT_EQ(layer->getRightArrow()->isVisible(), c.right);
        for (const Step& s : c.steps) {
            press(layer, s.press == RIGHT ? layer->getRightArrow() : layer->getLeftArrow());
            EXPECT_EQ(layer->getCurrentPage(), s.page);
            // Exactly the current page shows; with no pages there is nothing to check.
            for (int i = 0; i < c.pages; ++i) EXPECT_EQ(layer->isPageVisible(i), i == s.page) << i;
            EXPECT_EQ(layer->getLeftArrow()->isVisible(), s.left) << s.page;
            EXPECT_EQ(layer->getRightArrow()->isVisible(), s.right) << s.page;
        }
    }
}

TEST_F(HowtoplayLayerTest, TheDocumentsKeysRunUnderThePagesOnTheDesktop) {
    // The line break is written as &#10; because an XML parser turns a literal one inside an
    // attribute into a space.
    resources.write("howtoplay.xml",
                    "<iScript desktop=\"Space pauses&#10;F11 fullscreen\"><page file=\"p.png\"/>"
                    "</iScript>");
    auto* layer = open<HowtoplayLayer>(stageHost());
    EXPECT_EQ(layer->getKeysText(), "Space pauses\nF11 fullscreen");
    XMLDocumentManager::close();
    writePages(1);
    EXPECT_EQ(open<HowtoplayLayer>(stageHost())->getKeysText(), "") << "no text, no line";
}

// The calling of a wave is told with the number the game pays, whatever the tuning says.
TEST_F(HowtoplayLayerTest, APageNoteTellsTheGamePropertiesItNames) {
    resources.write("gameProperty.xml",
                    "<iScript><property name=\"callWaveCoinsPerSecond\" value=\"2.5\" /></iScript>");
    // The first name is set to 2.5 above; the second is defined nowhere and reads as 0.
    resources.write("howtoplay.xml", "<iScript><page file=\"p.png\" note=\"{callWaveCoinsPerSecond} coins a "
                                     "second, {nothing} else\"/><page file=\"p.png\"/></iScript>");
    auto* layer = open<HowtoplayLayer>(stageHost());
    EXPECT_EQ(layer->getPageNote(0), "2.5 coins a second, 0 else");
    EXPECT_EQ(layer->getPageNote(1), "");
    // Drops the properties loaded from this test's file, so that 2.5 does not carry over into
    // later tests.
    GameProperty::close();
}

// No howtoplay.xml is written here, unlike the case of a document that lists no pages.
TEST_F(HowtoplayLayerTest, AMissingDocumentGivesNoPagesAndExitCloses) {
    copyButtons({"UI/menu/buttonExit"});
    UserInterfaceLayer* host = stageHost();
    auto* layer = open<HowtoplayLayer>(host);
    EXPECT_EQ(layer->getPageCount(), 0);
    EXPECT_FALSE(layer->getRightArrow()->isVisible());
    tap(94, 40); // exit
    frames(1);
    EXPECT_EQ(host->getModalCount(), 0u);
    EXPECT_TRUE(host->getEnable());
    EXPECT_EQ(clicks(), 1);
}

} // namespace
