// The platform game service's name for each of our achievements. The service hands out its
// own identifiers when the achievements are registered with it, so they live in a document
// ("platformAchievements.xml", one `achievement` element with an `id` per achievement, in
// the order of the achievement document) rather than in the code.
#pragma once

#include <string>

namespace PlatformAchievements {

// How many achievements the platform knows; positions past it are ours alone.
inline constexpr int kCount = 20;

// The identifier for the achievement at `position` (0-based), or "" when the position is
// outside the table or the document does not name it (with a log line).
std::string identifier(int position);

} // namespace PlatformAchievements
