// The game's tuning values, read once from "gameProperty.xml" as name/value texts; each user
// converts the text it needs.
#pragma once

#include <map>
#include <string>
#include <string_view>

extern std::map<std::string, std::string> propertys;

class GameProperty {
public:
    static GameProperty* instance();
    static void close();

    // The value text; empty for a name the document does not have.
    std::string getPropertyValue(std::string name);
    // The value read as a number by the lenient rules (0 when absent or not a number), once
    // per name until close().
    float getPropertyNumber(std::string_view name);
    // Gem price of tower level `level` (0..3) of tower type `type` (0..3, ETowerType − 10),
    // from the level-major list "towerUpgradeGem"; 0 outside those ranges.
    int getUnlockTowerGemValue(int type, int level);

private:
    GameProperty();
    static GameProperty* m_instance;
};

class _GameProperty {
public:
    // Makes the remembered numbers first, so that they are still there when this closes the
    // table at exit.
    _GameProperty();
    ~_GameProperty() { GameProperty::close(); }
};
