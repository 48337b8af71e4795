// Screens under test leave through the program's doors, as they do in the game, whether or not
// the test starts an application.
#include "program/Doors.h"

namespace {
const bool kDoorsFitted = (fitDoors(), true);
} // namespace
