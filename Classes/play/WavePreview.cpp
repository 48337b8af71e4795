/*
 * Counts the enemies of one wave by name and lays the result out as a row of head, times sign and
 * number on a plate. showWave is the way in: it recounts and rebuilds when its start point or wave
 * differs from the last one, and otherwise only turns the node visible again. The kinds it keeps
 * decide both what build draws and whether the node shows at all.
 */
#include "play/WavePreview.h"

#include "data/WorldLevelRecords.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <algorithm>

WavePreview* WavePreview::create() {
    auto* preview = new WavePreview();
    preview->autorelease();
    preview->setVisible(false);
    return preview;
}

std::vector<std::pair<std::string, int>> WavePreview::waveKinds(const SStartPointData& point, int wave) {
    std::vector<std::pair<std::string, int>> kinds;
    // A null entry in the loops counts as a wave that brings nothing, just like an index out of
    // range.
    if (wave < 0 || static_cast<size_t>(wave) >= point.loops.size() ||
        !point.loops[static_cast<size_t>(wave)])
        return kinds;
    for (const SEnemyData& enemy : point.loops[static_cast<size_t>(wave)]->enemys) {
        // A linear search over a vector keeps the order of first appearance, which a sorted map
        // would lose: bat, orc, bat gives bat 2, orc 1.
        auto found =
            std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == enemy.name; });
        if (found == kinds.end())
            kinds.emplace_back(enemy.name, 1);
        else
            ++found->second;
    }
    return kinds;
}

void WavePreview::showWave(const SStartPointData& point, int wave) {
    // The start point is told apart by its address, not by its contents.
    if (&point != m_point || wave != m_wave) {
        m_point = &point;
        m_wave = wave;
        m_kinds = waveKinds(point, wave);
        build();
    }
    // Set on every call, since hide leaves the kinds and the built row in place for the next
    // showing.
    setVisible(!m_kinds.empty());
}

void WavePreview::hide() {
    setVisible(false);
}

// One entry a kind, left to right, on a dark plate centred on the node's position.
void WavePreview::build() {
    removeAllChildren();
    if (m_kinds.empty()) return;
    const float r = getRetinaRatio();
    const float pad = 6 * r, gap = 8 * r, head = 40 * r;
    std::vector<engine::Node*> entries;
    // The width doubles as the pen position: each piece is placed at it and then moves it right.
    float width = pad, height = head + 2 * pad;
    auto* plate = engine::LayerColor::create(engine::Color4B(20, 14, 10, 200), 10, 10);
    addChild(plate, 0);
    for (const auto& [kind, count] : m_kinds) {
        engine::Sprite* face = createAnimationSprite("enemys/" + kind + "Head.png");
        face->setAnchorPoint(engine::Point(0, 0.5f));
        face->setPosition(width, height / 2);
        plate->addChild(face, 1);
        width += face->getContentSize().width;
        engine::Sprite* times = createAnimationSprite("UI/game/waveTimes.png");
        times->setAnchorPoint(engine::Point(0, 0.5f));
        times->setPosition(width + r, height / 2 - 4 * r);
        plate->addChild(times, 1);
        width += times->getContentSize().width + r;
        auto* label = engine::LabelBMFont::create(std::to_string(count), "fonts/fontTallow30.fnt");
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setScale(0.9f);
        label->setPosition(width, height / 2 - 2 * r);
        plate->addChild(label, 1);
        width += label->getContentSize().width * label->getScale() + gap;
    }
    // The last entry also added a gap, which the right padding replaces: at a ratio of 1 that is 6
    // - 8, so the width shrinks by 2.
    width += pad - gap;
    plate->setContentSize(engine::Size(width, height));
    plate->setPosition(-width / 2, -height / 2);
    setContentSize(engine::Size(width, height));
}
