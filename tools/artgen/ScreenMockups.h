// Review pictures of whole screens put together from the committed pictures where the screens
// will place them (the main menu, the shop's tower tab, a won level, a question box, a zombie guide), so the
// kit can be judged as one game before the screens exist. For people only: never packaged.
#pragma once

#include <string>

namespace artgen {

// Writes outDir/screen-NAME.png for each screen, reading the pictures under root.
bool writeScreenMockups(const std::string& root, const std::string& outDir);

} // namespace artgen
