#include "shell/PlatformAchievements.h"

#include "data/iScriptDocument.h"
#include "engine/base/Log.h"

namespace PlatformAchievements {

std::string identifier(int position) {
    if (position < 0 || position >= kCount) return {};
    // Read through the document cache on each completion: completions are rare, and nothing
    // then outlives the caches the way a table kept here would.
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::load("platformAchievements.xml", doc);
    int at = 0;
    for (pugi::xml_node entry = root.child("achievement"); entry; entry = entry.next_sibling("achievement")) {
        if (at++ != position) continue;
        std::string id = entry.attribute("id").as_string();
        if (id.empty())
            engine::log(engine::LogLevel::Warning, "achievements",
                        "platformAchievements.xml: achievement %d has no id", position);
        return id;
    }
    engine::log(engine::LogLevel::Warning, "achievements",
                "platformAchievements.xml: no identifier for achievement %d", position);
    return {};
}

} // namespace PlatformAchievements
