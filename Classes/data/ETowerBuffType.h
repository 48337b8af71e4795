// Aura kinds a tower level can emit ("bufType" in the tower document).
#pragma once

enum ETowerBuffType {
    BUFF_NONE = 0,
    BUFF_SPEED = 1,
    BUFF_RANGE = 2,
    BUFF_DAMAGE = 3,
};
