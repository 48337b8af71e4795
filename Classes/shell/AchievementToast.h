// A short note at the top of the screen when an achievement is completed: its medal, "Done!"
// and its name. It drops in, stays a moment and leaves on the real clock, whatever play
// is doing; a second one stands under the first while that is still up.
#pragma once

struct SAchievementData;

namespace engine {
class Node;
}

// Shown on the running scene; null (nothing shown) without one.
engine::Node* showAchievementToast(const SAchievementData& achievement);
// The medal of an achievement's kind of goal, "UI/achievements/TARGET_….png".
const char* achievementMedalPicture(int target);
