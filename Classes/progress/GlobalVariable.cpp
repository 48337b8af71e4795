/*
 * Holds the player's progress in memory between one read of variable.xml and the explicit saves of
 * the whole document. Loading lays stored values over built-in defaults and then clamps what is
 * out of range; a first start or a damaged document takes the packaged new player's values
 * instead. An accepted change first holds the achievements list's own writes and only then reports
 * to AchievementsCenter, because a completed goal would otherwise reach the disk ahead of the
 * progress that earned it. A successful save() or close() ends that hold. Sums saturate at the
 * limits of int, and level and world indices are checked against the world count taken at load.
 */
#include "progress/GlobalVariable.h"

#include "base/SafeFileWrite.h"
#include "data/WorldLevelMatching.h"
#include "data/iScriptDocument.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "progress/AchievementsCenter.h"
#include "progress/ProgressFieldReader.h"

#include <cctype>
#include <climits>
#include <string_view>

GlobalVariable* GlobalVariable::m_instance = nullptr;

// Its destructor calls close() at normal program exit, which frees the store without saving;
// whatever must survive has to be saved before then.
static _GlobalVariable s_globalVariableHolder;

namespace {

GlobalVariable::WorldCountSource s_worldCountSource = nullptr;

// The number of worlds the per-level lists are sized for: the world catalogue's, unless a
// test gives its own.
int worldCount() {
    int worlds = s_worldCountSource ? s_worldCountSource() : WorldLevelMatching::instance()->getWorldSize();
    // A negative count becomes 0 because load() turns it into list sizes, where a negative number
    // would convert to an enormous unsigned one.
    return worlds < 0 ? 0 : worlds;
}

int saturate(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The first operand is widened before the addition, so the sum itself can not overflow: 2147483640
// + 50 is 2147483690 as a long long and comes back as 2147483647.
int saturatingAdd(int a, int b) {
    return saturate(static_cast<long long>(a) + b);
}

// The amount spent by a negative change (INT_MIN must not overflow when negated).
int spent(int n) {
    // -30 gives 30; INT_MIN gives 2147483648 in the wider type, which saturates to 2147483647.
    return saturate(-static_cast<long long>(n));
}

// Every value followed by a comma, the stored format; any length, so any number of worlds fits.
template <typename Container> std::string writeList(const Container& values) {
    std::string text;
    // The scores 0, -1, -1 become "0,-1,-1,". The cast makes flags come out as 0 or 1, and an
    // empty list gives an empty text.
    for (auto value : values) {
        text += std::to_string(static_cast<int>(value));
        text += ',';
    }
    return text;
}

// Reads a list of flags through the int reader.
void readFlags(const ProgressFieldReader& reader, pugi::xml_node record, const char* name,
               std::vector<bool>& flags) {
    // A std::vector<bool> has no int elements to hand to the reader, so the flags travel through a
    // copy. The copy starts from the current flags, and any number other than 0 comes back as
    // true.
    std::vector<int> values(flags.begin(), flags.end());
    reader.readList(record, name, values, 0, true);
    for (size_t i = 0; i < values.size(); ++i) flags[i] = values[i] != 0;
}

} // namespace

// Takes effect at the next load: a store that already exists keeps its world count and list sizes
// until close() and a new instance().
void GlobalVariable::setWorldCountSource(WorldCountSource source) {
    s_worldCountSource = source;
}

GlobalVariable::GlobalVariable() : m_file(getDocumentFilePath("variable.xml")) {}

GlobalVariable* GlobalVariable::instance() {
    if (!m_instance) {
        // The pointer is set before load() runs, so a call to instance() made during loading would
        // get the partly filled store instead of starting a second load.
        m_instance = new GlobalVariable();
        m_instance->load();
    }
    return m_instance;
}

// The hold is one static flag, so repeated changes add nothing to it and no achievements centre is
// created by it.
void GlobalVariable::changed() {
    AchievementsCenter::holdSaves();
}

void GlobalVariable::close() {
    // Unsaved changes are dropped: nothing is left for the achievements to wait for.
    AchievementsCenter::releaseSaves();
    if (!m_instance) return;
    m_instance->clear();
    delete m_instance;
    m_instance = nullptr;
}

// Empties the four per-level and per-world lists but leaves m_worldCount and the single values
// alone. The index checks go by m_worldCount, so no level or world may be read after this until
// load() has sized the lists again.
void GlobalVariable::clear() {
    m_levelsScore.clear();
    m_getLevelBonus.clear();
    m_levelsStar.clear();
    m_worldsUnlock.clear();
}

void GlobalVariable::load() {
    int worlds = worldCount();
    m_worldCount = worlds;
    engine::FileUtils* files = engine::FileUtils::instance();
    // Asked before the document is created below; asked afterwards, the new empty document would
    // pass for a stored one and the packaged new player's values would not be read.
    const bool firstStart = safeFile::missing(m_file.path());
    if (firstStart) {
        // Only where nothing is: never over a document, a directory or a link another start
        // put there meanwhile.
        pugi::xml_document empty;
        iScriptDocument::create(empty);
        std::string problem;
        // A failure here is only logged: loading goes on and the player starts from the new
        // player's values in memory.
        if (!safeFile::create(m_file.path(), iScriptDocument::serialize(empty), ".saving", problem))
            engine::log(engine::LogLevel::Warning, "save", "can not create %s (%s)", m_file.path().c_str(),
                        problem.c_str());
    }

    // One slot per level of every world: with 2 worlds of 18 levels the lists get 36 slots,
    // indices 0 to 35. The cast comes before the multiplication so that it is done in size_t.
    size_t levels = static_cast<size_t>(worlds) * kLevelsPerWorld;
    // Before any document: the first level open, every other one not reached.
    m_levelsScore.assign(levels, kLevelNotReached);
    // The first level and the first world exist only when there is at least one world; the guards
    // keep an empty list from being indexed.
    if (levels > 0) m_levelsScore[0] = 0;
    m_getLevelBonus.assign(levels, false);
    m_levelsStar.assign(levels, 0);
    m_worldsUnlock.assign(worlds, false);
    if (worlds > 0) m_worldsUnlock[0] = true;

    size_t size = 0;
    // Read through FileUtils and not through XMLDocumentManager, whose cache never refreshes: a
    // store created again after close() has to see what the last save wrote.
    std::vector<unsigned char> bytes = files->getFileData(m_file.path(), true, &size);
    pugi::xml_document doc;
    pugi::xml_node root = m_file.parse(reinterpret_cast<const char*>(bytes.data()), size, doc);
    // damaged() is asked after parse(), which has just examined the bytes. In both cases root is
    // left unused and the packaged values are laid over the defaults instead.
    if (firstStart || m_file.damaged()) {
        // A damaged save without a backup is a new player, not one with nothing at all.
        if (m_file.damaged())
            engine::log(engine::LogLevel::Warning, "save",
                        "%s: a new player starts (the damaged document is kept beside it)",
                        m_file.path().c_str());
        readNewPlayer();
    } else {
        readRecords(root, ProgressFieldReader(m_file.path()));
    }
    if (worlds == 0)
        engine::log(
            engine::LogLevel::Warning, "save",
            "the world catalogue worlds/worlds.xml gives no worlds (missing or broken): the %zu stored "
            "level results of %s are kept as they are",
            m_levelsScore.size(), m_file.path().c_str());
    // Runs after either source, so the packaged values are held to the same ranges as a stored
    // document.
    checkRanges();
}

void GlobalVariable::readNewPlayer() {
    const std::string master = getResourceFilePath("variableMaster.xml");
    pugi::xml_document doc;
    // When the document can not be read, root is a null node without children, so readRecords()
    // changes nothing and the defaults set by load() stay. The nodes belong to doc, which
    // therefore has to live until the reading is done.
    pugi::xml_node root = iScriptDocument::loadUncached(master, doc);
    if (!root)
        engine::log(engine::LogLevel::Warning, "save",
                    "the new player's values %s can not be read: the built-in ones are used", master.c_str());
    readRecords(root, ProgressFieldReader(master));
}

void GlobalVariable::readRecords(pugi::xml_node root, const ProgressFieldReader& reader) {
    // A list longer than the catalogue's worlds (a catalogue that is missing, broken or
    // shorter than the one the player last played with) keeps every entry it stored: the
    // next save writes them back as they were.
    auto fit = [](auto& list, pugi::xml_node record, const char* name, auto missing) {
        // Lists grow here but never shrink. With one world (18 slots), a text of 36 entries makes
        // the list 36 long, the new slots holding the given filler until they are read; a text of
        // 10 entries leaves it at 18. This has to happen before the list is read, or the extra
        // entries would have no slot.
        size_t stored = storedListEntries(record.attribute(name).as_string());
        if (stored > list.size()) list.resize(stored, missing);
    };
    // Every record is asked for every name, so the order of the records does not matter and a
    // later record overrides an earlier one.
    for (pugi::xml_node record : root.children()) {
        reader.readInt(record, "_currentLevel", m_currentLevel);
        reader.readInt(record, "_playersCoins", m_playersCoins);
        reader.readInt(record, "_playersGems", m_playersGems);
        reader.readInt(record, "_itemHealCount", m_itemHealCount);
        reader.readInt(record, "_itemNapalmCount", m_itemNapalmCount);
        reader.readInt(record, "_itemFireworkCount", m_itemFireworkCount);
        reader.readInt(record, "_itemConstructorCount", m_itemConstructorCount);
        reader.readInt(record, "_itemEngineerCount", m_itemEngineerCount);
        reader.readBool(record, "_isRemoveAd", m_isRemoveAd);
        reader.readBool(record, "_isOnMusic", m_isOnMusic);
        reader.readBool(record, "_isOnSfx", m_isOnSfx);
        fit(m_levelsScore, record, "_levelsScore", kLevelNotReached);
        // Levels a shorter save never listed were not reached: reading them as 0 ("open")
        // would open every level of a world added since.
        reader.readList(record, "_levelsScore", m_levelsScore, kLevelNotReached);
        fit(m_getLevelBonus, record, "_getLevelBonus", false);
        readFlags(reader, record, "_getLevelBonus", m_getLevelBonus);
        fit(m_levelsStar, record, "_levelsStar", 0);
        reader.readList(record, "_levelsStar", m_levelsStar, 0);
        fit(m_worldsUnlock, record, "_worldsUnlock", false);
        readFlags(reader, record, "_worldsUnlock", m_worldsUnlock);
        // The grid is flattened row by row, level · 4 + kind, so entry 6 is level 1, kind 2. The
        // current cells are copied in first: a record without this attribute then puts the same
        // values back instead of locking every tower.
        std::vector<bool> towers(kTowerLevels * kTowerKinds);
        for (int i = 0; i < kTowerLevels * kTowerKinds; ++i)
            towers[i] = m_towersUnlocked[i / kTowerKinds][i % kTowerKinds];
        readFlags(reader, record, "_towersUnlocked", towers);
        for (int i = 0; i < kTowerLevels * kTowerKinds; ++i)
            m_towersUnlocked[i / kTowerKinds][i % kTowerKinds] = towers[i];
    }
}

void GlobalVariable::checkRanges() {
    const char* file = m_file.path().c_str();
    // Counts and currencies can not be below zero; a document saying so was damaged.
    auto count = [file](const char* name, int& field) {
        if (field >= 0) return;
        engine::log(engine::LogLevel::Warning, "save", "%s: %s is %d, below zero: read as 0", file, name,
                    field);
        field = 0;
    };
    count("_playersCoins", m_playersCoins);
    count("_playersGems", m_playersGems);
    count("_itemHealCount", m_itemHealCount);
    count("_itemNapalmCount", m_itemNapalmCount);
    count("_itemFireworkCount", m_itemFireworkCount);
    count("_itemConstructorCount", m_itemConstructorCount);
    count("_itemEngineerCount", m_itemEngineerCount);
    // The upper bound is the length of the list, not the world count: with one world but 36 stored
    // entries, level 20 is kept. With an empty list there is nothing to compare with, so only a
    // negative level is reset.
    if (m_currentLevel < 0 ||
        (!m_levelsScore.empty() && static_cast<size_t>(m_currentLevel) >= m_levelsScore.size())) {
        engine::log(engine::LogLevel::Warning, "save",
                    "%s: _currentLevel %d is no level among %zu: read as 0", file, m_currentLevel,
                    m_levelsScore.size());
        m_currentLevel = 0;
    }
    // Scores below zero are kept: -1 marks a level not reached yet.
    int badStars = 0;
    // A value of 5 becomes 3 and -2 becomes 0. The corrections are counted so that a badly damaged
    // list gives one log line, not one for every level.
    for (int& stars : m_levelsStar) {
        if (stars >= 0 && stars <= kMaxLevelStars) continue;
        stars = stars < 0 ? 0 : kMaxLevelStars;
        ++badStars;
    }
    if (badStars > 0)
        engine::log(engine::LogLevel::Warning, "save",
                    "%s: _levelsStar has %d values outside 0..%d: read as the nearest", file, badStars,
                    kMaxLevelStars);
}

bool GlobalVariable::save() {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::create(doc);
    // Each field gets a "node" element of its own with a single attribute. readRecords() looks for
    // every name in every record, so the order of these lines can change, but the names must match
    // the ones it reads.
    auto node = [&root](const char* name) { return root.append_child("node").append_attribute(name); };
    node("_currentLevel") = m_currentLevel;
    node("_playersCoins") = m_playersCoins;
    node("_playersGems") = m_playersGems;
    node("_itemHealCount") = m_itemHealCount;
    node("_itemNapalmCount") = m_itemNapalmCount;
    node("_itemFireworkCount") = m_itemFireworkCount;
    node("_itemConstructorCount") = m_itemConstructorCount;
    node("_itemEngineerCount") = m_itemEngineerCount;
    node("_isRemoveAd") = m_isRemoveAd;
    node("_isOnMusic") = m_isOnMusic;
    node("_isOnSfx") = m_isOnSfx;
    // The whole list is written, including entries beyond the current world count. The temporary
    // text lives until the end of the statement, and pugixml copies it into the document.
    node("_levelsScore") = writeList(m_levelsScore).c_str();
    node("_getLevelBonus") = writeList(m_getLevelBonus).c_str();
    node("_levelsStar") = writeList(m_levelsStar).c_str();
    node("_worldsUnlock") = writeList(m_worldsUnlock).c_str();
    std::vector<bool> towers;
    // Row by row, the same order in which readRecords() takes the cells apart.
    for (const auto& level : m_towersUnlocked)
        towers.insert(towers.end(), std::begin(level), std::end(level));
    node("_towersUnlocked") = writeList(towers).c_str();
    // On failure the achievements stay held, since the progress that earned them is still not on
    // the disk; the next successful save releases them.
    if (!m_file.save(doc)) return false;
    AchievementsCenter::releaseSaves();
    return true;
}

// The sign picks the target: -30 lowers the coins by 30 and reports 30 to TARGET_COIN_USED, while
// 30 reports 30 to TARGET_COLLECT_COIN. The total is not kept above zero here; a negative one that
// was saved is read back as 0.
void GlobalVariable::addPlayerCoins(int n) {
    changed();
    m_playersCoins = saturatingAdd(m_playersCoins, n);
    if (n < 0)
        AchievementsCenter::instance()->registerAchievements(TARGET_COIN_USED, spent(n));
    else
        AchievementsCenter::instance()->registerAchievements(TARGET_COLLECT_COIN, n);
}

// Only spending is reported. Reporting a gain here as well would count the gems of a level result
// twice.
void GlobalVariable::addPlayerGems(int n) {
    changed();
    m_playersGems = saturatingAdd(m_playersGems, n);
    if (n < 0) AchievementsCenter::instance()->registerAchievements(TARGET_GEM_USED, spent(n));
}

// A negative change counts as use: -1 takes one item and adds 1 to the TARGET_USEITEM_MEDIC goals.
// Gaining items reports nothing.
void GlobalVariable::addHealItemCount(int n) {
    changed();
    m_itemHealCount = saturatingAdd(m_itemHealCount, n);
    if (n < 0) AchievementsCenter::instance()->registerAchievements(TARGET_USEITEM_MEDIC, spent(n));
}

void GlobalVariable::addNapalmItemCount(int n) {
    changed();
    m_itemNapalmCount = saturatingAdd(m_itemNapalmCount, n);
    if (n < 0) AchievementsCenter::instance()->registerAchievements(TARGET_USEITEM_NAPALM, spent(n));
}

// No achievement target exists for this item, nor for the constructor and engineer items below, so
// these changes only hold the saves.
void GlobalVariable::addFireworkItemCount(int n) {
    changed();
    m_itemFireworkCount = saturatingAdd(m_itemFireworkCount, n);
}

void GlobalVariable::addConstructorItemCount(int n) {
    changed();
    m_itemConstructorCount = saturatingAdd(m_itemConstructorCount, n);
}

void GlobalVariable::addEngineerItemCount(int n) {
    changed();
    m_itemEngineerCount = saturatingAdd(m_itemEngineerCount, n);
}

void GlobalVariable::setRemoveAd(bool on) {
    changed();
    m_isRemoveAd = on;
    // Each call that switches it on reports 1, even when it was on already; switching it off
    // reports nothing.
    if (on) AchievementsCenter::instance()->registerAchievements(TARGET_USEITEM_REMOVEAD, 1);
}

bool GlobalVariable::isTowerUnlocked(int level, int kind) const {
    if (level < 0 || level >= kTowerLevels || kind < 0 || kind >= kTowerKinds) {
        engine::log(engine::LogLevel::Warning, "save", "isTowerUnlocked: no tower level %d of kind %d", level,
                    kind);
        return false;
    }
    return m_towersUnlocked[level][kind];
}

void GlobalVariable::setTowerUnlocked(int level, int kind, bool unlocked) {
    if (level < 0 || level >= kTowerLevels || kind < 0 || kind >= kTowerKinds) {
        engine::log(engine::LogLevel::Warning, "save", "setTowerUnlocked: no tower level %d of kind %d",
                    level, kind);
        return;
    }
    m_towersUnlocked[level][kind] = unlocked;
    changed();
    // The total is reported, not the change, because TARGET_UNLOCK_TOWER goals complete on an
    // exact match: a goal of 5 completes in the call that brings the total to 5. One call moves
    // the total by one at most, so towers unlocked one after another do not jump over a goal.
    // Repeating a call reports the same total, which a record already at that count ignores.
    int count = 0;
    for (const auto& row : m_towersUnlocked)
        for (bool cell : row) count += cell ? 1 : 0;
    AchievementsCenter::instance()->registerAchievements(TARGET_UNLOCK_TOWER, count);
}

bool GlobalVariable::levelInRange(int level, const char* operation) const {
    // The limit comes from the world count, not from the list lengths: with one world, 0 to 17
    // pass and 18 is refused even if the document stored 36 entries. The lists are at least this
    // long after load(), so an accepted index has a slot.
    if (level >= 0 && level < m_worldCount * kLevelsPerWorld) return true;
    engine::log(engine::LogLevel::Warning, "save", "%s: no level %d among %d worlds", operation, level,
                getWorldCount());
    return false;
}

int GlobalVariable::getLevelScore(int level) const {
    // A refused index gives 0, which is also the score of an open level not yet won, and not
    // kLevelNotReached.
    return levelInRange(level, "getLevelScore") ? m_levelsScore[level] : 0;
}

void GlobalVariable::setLevelScore(int level, int score) {
    // A refused call returns before changed(), so it neither writes a value nor holds the
    // achievements' saves.
    if (!levelInRange(level, "setLevelScore")) return;
    m_levelsScore[level] = score;
    changed();
}

int GlobalVariable::getLevelStars(int level) const {
    return levelInRange(level, "getLevelStars") ? m_levelsStar[level] : 0;
}

void GlobalVariable::setLevelStars(int level, int stars) {
    if (!levelInRange(level, "setLevelStars")) return;
    // Stored as given; the range 0 to 3 is applied by checkRanges() when a document is loaded.
    m_levelsStar[level] = stars;
    changed();
}

bool GlobalVariable::isReceiveLevelBonus(int level) const {
    // The range check stands first so that a refused level never indexes the list.
    return levelInRange(level, "isReceiveLevelBonus") && m_getLevelBonus[level];
}

void GlobalVariable::setReceiveLevelBonus(int level, bool received) {
    if (!levelInRange(level, "setReceiveLevelBonus")) return;
    m_getLevelBonus[level] = received;
    changed();
}

bool GlobalVariable::isUnlockWorld(int world) const {
    // Compared with the world count because m_worldsUnlock may be longer, holding entries kept for
    // worlds the catalogue does not list.
    if (world >= 0 && world < getWorldCount()) return m_worldsUnlock[world];
    engine::log(engine::LogLevel::Warning, "save", "isUnlockWorld: no world %d among %d", world,
                getWorldCount());
    return false;
}

void GlobalVariable::setUnlockWorld(int world, bool unlocked) {
    if (world < 0 || world >= getWorldCount()) {
        engine::log(engine::LogLevel::Warning, "save", "setUnlockWorld: no world %d among %d", world,
                    getWorldCount());
        return;
    }
    // Unlike a tower unlock, this reports no achievement.
    m_worldsUnlock[world] = unlocked;
    changed();
}

int getVariableCount(std::string name) {
    // The store is created, and its document read, even when the name turns out to be unknown.
    GlobalVariable* store = GlobalVariable::instance();
    if (name == "_itemHealCount") return store->getItemHealCount();
    if (name == "_itemNapalmCount") return store->getItemNapalmCount();
    if (name == "_itemFireworkCount") return store->getItemFireworkCount();
    if (name == "_itemConstructorCount") return store->getItemConstuctorCount();
    if (name == "_itemEngineerCount") return store->getItemEngineerCount();
    if (name == "_isRemoveAd") return store->isRemoveAd() ? 1 : 0;
    return -1;
}

// Goes through the ordinary setters, so holds and reports happen as in a direct call:
// "_itemHealCount" with -1 also counts one use. For "_isRemoveAd" n is a switch and not an amount:
// 3 turns it on and reports 1, 0 turns it off.
void addVariableCount(std::string name, int n) {
    GlobalVariable* store = GlobalVariable::instance();
    if (name == "_itemHealCount")
        store->addHealItemCount(n);
    else if (name == "_itemNapalmCount")
        store->addNapalmItemCount(n);
    else if (name == "_itemFireworkCount")
        store->addFireworkItemCount(n);
    else if (name == "_itemConstructorCount")
        store->addConstructorItemCount(n);
    else if (name == "_itemEngineerCount")
        store->addEngineerItemCount(n);
    else if (name == "_isRemoveAd")
        store->setRemoveAd(n != 0);
}
