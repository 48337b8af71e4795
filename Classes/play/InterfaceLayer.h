// The heads-up display of a level: the frame round the battlefield, hearts, the wave counter,
// coins, the speed and pause buttons. It owns the level's hearts and coins. (The item row and
// the map touches come with the player's tools.)
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "shell/UserInterfaceLayer.h"

#include <memory>

struct SLevelData;
struct InterfaceLayerPrivate;

class InterfaceLayer : public UserInterfaceLayer {
public:
    // mapSize: the battlefield's size.
    InterfaceLayer(SLevelData* level, engine::Size mapSize);
    ~InterfaceLayer() override;

    // Hearts never go below 0; a change pulses the heart with its sound.
    void addHP(int n);
    int getHP() const;
    // No clamping: a balance may go negative.
    void addCoins(int n);
    int getCoins() const;
    // The wave shown, counting from 1, of the level's wave count.
    void setWaveId(int wave);
    int getWaveId() const;

    // The speed buttons: the sender's tag t sets the multiple t + 1 and shows the other button.
    void onMultipleSpeedPress(engine::Ref* sender);
    // Pauses the battle; pressed again, resumes it.
    void onPausePress(engine::Ref* sender);

    // The speed the buttons show, 1 or 2.
    int getSpeedShown() const;

private:
    void buildFrame(engine::Size mapSize);
    void buildCounters();
    void buildButtons();
    void refreshLabels();

    std::unique_ptr<InterfaceLayerPrivate> d;
};
