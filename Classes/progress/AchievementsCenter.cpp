#include "progress/AchievementsCenter.h"
#include "progress/ProgressFieldReader.h"

#include "data/XMLDocumentManager.h"
#include "data/iScriptDocument.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"

#include <climits>
#include <cstring>

std::vector<SAchievementData*> achievements;

AchievementsCenter* AchievementsCenter::m_instance = nullptr;
bool AchievementsCenter::s_savesHeld = false;

static _AchievementsCenter s_achievementsCenterHolder;

namespace {

const char* const kTargetNames[kAchievementsTargetCount] = {
    "TARGET_KILL_ZOMBIE",  "TARGET_COLLECT_GEM",   "TARGET_COLLECT_COIN",   "TARGET_GEM_USED",
    "TARGET_COIN_USED",    "TARGET_UNLOCK_TOWER",  "TARGET_WORLDPASS",      "TARGET_WORLDCLEAR",
    "TARGET_UNLOCK_WORLD", "TARGET_USEITEM_MEDIC", "TARGET_USEITEM_NAPALM", "TARGET_USEITEM_REMOVEAD",
    "TARGET_RATEUS",
};

// Progress saturates instead of wrapping: a huge report must not turn a finished count negative.
int saturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

} // namespace

const char* achievementsTargetName(int target) {
    return target >= 0 && target < kAchievementsTargetCount ? kTargetNames[target] : nullptr;
}

int achievementsTargetFromName(const char* name) {
    if (!name) return -1;
    for (int t = 0; t < kAchievementsTargetCount; ++t)
        if (std::strcmp(kTargetNames[t], name) == 0) return t;
    return -1;
}

bool isAddingAchievementsTarget(int target) {
    switch (target) {
    case TARGET_UNLOCK_TOWER:
    case TARGET_WORLDPASS:
    case TARGET_WORLDCLEAR:
    case TARGET_UNLOCK_WORLD:
    case TARGET_RATEUS:
        return false;
    default:
        return target >= 0 && target < kAchievementsTargetCount;
    }
}

AchievementsCenter::AchievementsCenter() : m_file(getDocumentFilePath("achievements.xml")) {}

AchievementsCenter* AchievementsCenter::instance() {
    if (!m_instance) {
        m_instance = new AchievementsCenter();
        m_instance->load();
    }
    return m_instance;
}

void AchievementsCenter::close() {
    // Counting since the last frame's flush would otherwise be lost at exit.
    if (m_instance) m_instance->flush();
    for (SAchievementData* record : achievements) delete record;
    achievements.clear();
    if (!m_instance) return;
    // The cache never refreshes, so a centre loaded again in this run would otherwise read
    // the bytes of the first load and its next save would undo every count since then.
    auto cached = dics.find(m_instance->m_file.path());
    if (cached != dics.end()) {
        delete[] cached->second->data;
        delete cached->second;
        dics.erase(cached);
    }
    delete m_instance;
    m_instance = nullptr;
}

void AchievementsCenter::load() {
    SXmlBufferData* bytes = XMLDocumentManager::instance()->getFileBufferData(m_file.path());
    pugi::xml_document doc;
    pugi::xml_node root = m_file.parse(bytes->data, bytes->size, doc);
    if (m_file.damaged()) {
        // No backup either: the goals of a new player, counted from zero.
        engine::log(engine::LogLevel::Warning, "achievements",
                    "%s: the achievements start again from their master list", m_file.path().c_str());
        root = iScriptDocument::load("achievementsMaster.xml", doc);
    }
    const ProgressFieldReader reader(m_file.damaged() ? std::string("achievementsMaster.xml")
                                                      : m_file.path());
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        auto* record = new SAchievementData();
        record->position = static_cast<int>(achievements.size());
        record->name = child.attribute("name").as_string();
        const char* targetText = child.attribute("target").as_string();
        int target = achievementsTargetFromName(targetText);
        if (target < 0) {
            engine::log(engine::LogLevel::Warning, "achievements",
                        "%s: achievement \"%s\" names no known target \"%s\": it never counts",
                        m_file.path().c_str(), record->name.c_str(), targetText);
            record->unknownTargetText = targetText;
            target = kAchievementsTargetCount;
        }
        record->target = static_cast<EAchievementsTargetType>(target);
        // A value no game writes is said, with what is used instead.
        reader.readInt(child, "value", record->value);
        reader.readInt(child, "count", record->count);
        if (record->count < 0) {
            // Progress can not go below zero; a document saying so was damaged.
            engine::log(engine::LogLevel::Warning, "achievements",
                        "%s: achievement \"%s\" count is %d, below zero: read as 0", m_file.path().c_str(),
                        record->name.c_str(), record->count);
            record->count = 0;
        }
        achievements.push_back(record);
    }
}

void AchievementsCenter::registerAchievements(EAchievementsTargetType target, int amount) {
    if (target < 0 || target >= kAchievementsTargetCount) return;
    bool adding = isAddingAchievementsTarget(target);
    bool anyCompleted = false;
    for (SAchievementData* record : achievements) {
        if (record->target != target) continue;
        bool completed = true;
        if (adding) {
            if (record->count >= record->value) continue; // reached goals stay where they are
            record->count = saturatingAdd(record->count, amount);
            completed = record->count >= record->value;
        } else {
            if (amount != record->value || record->count == amount) continue;
            record->count = amount;
        }
        m_unsaved = true;
        if (!completed) continue;
        if (m_callBack) m_callBack(record);
        anyCompleted = true;
    }
    // A completion is reported to the platform right away; the list must not forget it if the
    // game dies before the frame ends. One save covers every record this event completed: a
    // save per record made a long list cost the square of its length.
    if (anyCompleted && !s_savesHeld) save();
}

bool AchievementsCenter::save() {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::create(doc);
    for (const SAchievementData* record : achievements) {
        pugi::xml_node node = root.append_child("node");
        node.append_attribute("name") = record->name.c_str();
        const char* target = achievementsTargetName(record->target);
        node.append_attribute("target") = target ? target : record->unknownTargetText.c_str();
        node.append_attribute("value") = record->value;
        node.append_attribute("count") = record->count;
    }
    m_sinceSave = 0;
    if (!m_file.save(doc)) return false;
    m_unsaved = false;
    return true;
}

void AchievementsCenter::flush() {
    if (m_unsaved && !s_savesHeld) save();
}

void AchievementsCenter::frameFlush(float seconds) {
    m_sinceSave += seconds;
    if (m_sinceSave >= kCountingSaveSeconds) flush();
}

void AchievementsCenter::holdSaves() {
    s_savesHeld = true;
}

void AchievementsCenter::releaseSaves() {
    if (!s_savesHeld) return;
    s_savesHeld = false;
    if (m_instance) m_instance->flush();
}
