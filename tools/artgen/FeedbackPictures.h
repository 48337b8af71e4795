// The pictures of the game's feedback: item count badges, burn and slow marks, the
// achievement toast and the achievements screen.
#pragma once

#include <string>

namespace artgen {

bool drawFeedbackPictures(const std::string& root);

} // namespace artgen
