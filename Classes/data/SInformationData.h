// One short text that explains game content: the new-enemy guide, the tower-upgrade bars.
#pragma once

#include <string>

struct SInformationData {
    std::string name; // key within its category (an enemy or tower name)
    std::string title;
    std::string message;
    std::string image; // picture name; may be empty
};
