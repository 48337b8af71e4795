/*
 * Runs one fixed sequence of calls, from the actors through the catalogues and the player's
 * progress to sound, with the XML documents closed last.
 */
#include "program/GameSingletons.h"

#include "battlefield/ObjectManager.h"
#include "data/EnemyCenter.h"
#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "iRandom.h"
#include "media/musicPlayerService.h"
#include "media/resourcePackage.h"
#include "media/soundFxService.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"

void closeGameSingletons() {
    ObjectManager::close();
    WorldLevelMatching::close();
    TowerCenter::close();
    EnemyCenter::close();
    GameProperty::close();
    InformationCenter::close();
    GlobalVariable::close();
    AchievementsCenter::close();
    soundFxService::close();
    musicPlayerService::close();
    // Only the pinned seed is let go here, so one run's fixed seed does not carry over into the
    // next.
    iRandom::unpinSeed();
    resourcePackage::close();
    XMLDocumentManager::close();
}
