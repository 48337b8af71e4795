/*
 * Translates between key actions and their replay words by a linear search of one small table, so
 * a word added there works in both directions at once.
 */
#include "ReplayKeys.h"

namespace desktop {
namespace {

struct ReplayKey {
    KeyAction action;
    const char* name;
};
constexpr ReplayKey kKeys[] = {{KeyAction::PauseResume, "pause"},
                               {KeyAction::Speed, "speed"},
                               {KeyAction::Item, "item"},
                               {KeyAction::Back, "back"},
                               {KeyAction::CallWave, "call"}};

} // namespace

const char* replayKeyName(KeyAction action) {
    for (const ReplayKey& key : kKeys)
        if (key.action == action) return key.name;
    // An action without a word ends here, and WindowRecording::key then records nothing.
    return nullptr;
}

std::optional<KeyAction> replayKeyAction(const std::string& name) {
    for (const ReplayKey& key : kKeys)
        if (name == key.name) return key.action;
    return std::nullopt;
}

} // namespace desktop
