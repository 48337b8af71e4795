// The menu's explaining pictures: the four how-to-play pages, the new-zombie guide portraits and
// the shop's item pictures. The pages are composed from pictures drawn earlier in the same run.
#pragma once

#include <string>

namespace artgen {

// Every "UI/menu/" picture that explains the game. Reads the tower, interface and effect pictures
// back from root, so it runs after every other drawing step.
bool drawMenuPages(const std::string& root);

} // namespace artgen
