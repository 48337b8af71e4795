// The achievements screen of our own, opened from the title's trophy where no game service
// shows one (the desktop): every achievement with its medal, its name, its progress and
// whether it is done, eight to a page in two columns, with arrows between the pages. A modal
// dialog over the title; the exit button and the back key close it.
#pragma once

#include "shell/UserInterfaceLayer.h"

#include <memory>
#include <string>

struct AchievementsLayerPrivate;
class iMenuItem;

class AchievementsLayer : public UserInterfaceLayer {
public:
    AchievementsLayer();
    ~AchievementsLayer() override;

    void onExitPress(engine::Ref* sender);
    void onArrowPress(engine::Ref* sender);

    // What the player reads of one achievement: "37 / 100" while counting, "Done" once done,
    // "Not yet" for a goal reached at one stroke (a world passed, a tower count reached).
    static std::string progressText(int target, int value, int count);
    // The share of the goal reached, 0..1.
    static float progressShare(int target, int value, int count);
    static bool isDone(int target, int value, int count);

    // For the tests: the page shown (from 0), the number of pages, the rows on show (each a
    // name label's text, the progress text, done or not), and the buttons.
    int getPage() const;
    int getPageCount() const;
    struct Row {
        std::string name, progress;
        bool done = false;
        float share = 0;
    };
    const std::vector<Row>& getRows() const;
    iMenuItem* getExitButton() const;
    iMenuItem* getArrow(bool right) const;

private:
    void showPage(int page);

    std::unique_ptr<AchievementsLayerPrivate> d;
};
