/*
 * Turns a replay document into text and back. The text opens with a magic word and format number,
 * followed by headings that start with a word and body lines that start with a step number, closed
 * by an end line with its hash. readReplay splits each line into words and passes it to readHeader
 * or readBodyLine, which fill the document in place or give a reason for refusing. writeReplay
 * merges the inputs and the hashes, kept as two lists, into one sequence by step.
 */
#include "Replay.h"

#include "ReplayKeys.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace desktop {
namespace {

constexpr const char* kMagic = "brindlecast-replay";

struct KindName {
    ReplayInput::Kind kind;
    const char* name;
};
// Used in both directions: nameOf finds the name for writing, readBodyLine the kind for reading. A
// kind missing here would be written as "?", which the reader refuses.
constexpr KindName kKinds[] = {
    {ReplayInput::Kind::TouchDown, "down"},
    {ReplayInput::Kind::TouchMove, "move"},
    {ReplayInput::Kind::TouchUp, "up"},
    {ReplayInput::Kind::TouchCancel, "cancel"},
    {ReplayInput::Kind::Key, "key"},
    {ReplayInput::Kind::Speed, "speed"},
    {ReplayInput::Kind::Background, "background"},
    {ReplayInput::Kind::Foreground, "foreground"},
};

const char* nameOf(ReplayInput::Kind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    return "?";
}

bool isTouch(ReplayInput::Kind kind) {
    return kind == ReplayInput::Kind::TouchDown || kind == ReplayInput::Kind::TouchMove ||
           kind == ReplayInput::Kind::TouchUp || kind == ReplayInput::Kind::TouchCancel;
}

// Whole numbers only, in range, nothing trailing.
bool parseLong(const std::string& word, long& value) {
    // strtol reads an empty word as 0 with nothing trailing, so without this test it would pass as
    // a number.
    if (word.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    value = v;
    return true;
}

bool parseFloat(const std::string& word, float& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    // strtof also accepts "inf" and "nan" and turns "1e99" into infinity; a coordinate must be
    // none of these.
    if (*end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// Sixteen characters is the width hex() writes, and no hexadecimal number that long can overflow
// 64 bits.
bool parseHash(const std::string& word, std::uint64_t& value) {
    if (word.size() != 16) return false;
    char* end = nullptr;
    value = std::strtoull(word.c_str(), &end, 16);
    return *end == '\0';
}

std::string hex(std::uint64_t hash) {
    // Room for sixteen digits and the closing null. Leading zeros are kept because parseHash
    // refuses shorter words: 255 becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One "STEP WHAT ..." line of the body into `replay`; false with the reason.
bool readBodyLine(const std::vector<std::string>& w, ReplayDocument& replay, std::string& why) {
    long step = 0;
    // The comma operator stores the reason and then returns false; the other refusals below use
    // the same form.
    if (w.size() < 2 || !parseLong(w[0], step) || step < 0) return why = "a step number first", false;
    if (replay.ended) return why = "nothing may follow the end", false;
    // The step reached so far in each list, 0 while it is empty. An input is compared only with
    // inputs and a hash only with hashes, so a hash at step 10 may follow an input at step 12; the
    // end is compared with both.
    const long last = replay.inputs.empty() ? 0 : replay.inputs.back().step;
    const long lastHash = replay.hashes.empty() ? 0 : replay.hashes.back().step;
    if (w[1] == "hash") {
        ReplayHash h{step, 0};
        if (w.size() != 3 || !parseHash(w[2], h.hash)) return why = "a hash is 16 hex digits", false;
        // Steps must strictly increase, so a step has at most one hash. The test for an empty list
        // lets the first hash be at step 0.
        if (step <= lastHash && !replay.hashes.empty()) return why = "hashes go forward", false;
        replay.hashes.push_back(h);
        return true;
    }
    if (w[1] == "end") {
        if (w.size() != 3 || !parseHash(w[2], replay.end.hash)) return why = "the end needs its hash", false;
        if (step < last || step < lastHash) return why = "the end comes last", false;
        replay.end.step = step;
        replay.ended = true;
        return true;
    }
    ReplayInput input;
    input.step = step;
    bool known = false;
    for (const KindName& k : kKinds)
        if (w[1] == k.name) input.kind = k.kind, known = true;
    if (!known) return why = "no such input \"" + w[1] + "\"", false;
    // Equal steps are allowed: several inputs may share a step and keep their order in the file.
    if (step < last) return why = "inputs go forward", false;
    long number = 0;
    if (isTouch(input.kind)) {
        if (w.size() != 5 || !parseLong(w[2], number) || number < 0 || number > 63 ||
            !parseFloat(w[3], input.x) || !parseFloat(w[4], input.y))
            return why = "a touch is: STEP KIND FINGER X Y", false;
        input.id = static_cast<int>(number);
    } else if (input.kind == ReplayInput::Kind::Key) {
        if (w.size() < 3 || w.size() > 4) return why = "a key is: STEP key NAME [VALUE]", false;
        input.key = w[2];
        if (!replayKeyAction(input.key)) return why = "no such key \"" + input.key + "\"", false;
        if (w.size() == 4 && (!parseLong(w[3], number) || number < 0 || number > 9))
            return why = "a key's value is 0 to 9", false;
        // Without a value on the line, number is still 0, and so is the key's value.
        input.value = static_cast<int>(number);
    } else if (input.kind == ReplayInput::Kind::Speed) {
        if (w.size() != 3 || !parseLong(w[2], number) || (number != 1 && number != 2))
            return why = "a speed is 1 or 2", false;
        input.value = static_cast<int>(number);
    } else if (w.size() != 2) {
        return why = "nothing follows " + w[1], false;
    }
    replay.inputs.push_back(input);
    return true;
}

bool readHeader(const std::string& name, const std::vector<std::string>& w, ReplayDocument& replay,
                std::string& why) {
    long number = 0;
    if (name == "game") {
        // The line was split at white space, so the words are joined again with single spaces and
        // any wider spacing is lost. The heading alone gives an empty name.
        replay.game.clear();
        for (size_t i = 1; i < w.size(); ++i) replay.game += (i > 1 ? " " : "") + w[i];
        return true;
    }
    if (name == "towers") {
        if (w.size() != 5) return why = "towers: four levels of four kinds, as 0 and 1", false;
        // Each word is a level and each character in it a kind: a first word of 0100 sets only
        // towers[0][1] in its row.
        for (int level = 0; level < 4; ++level) {
            const std::string& row = w[static_cast<size_t>(level) + 1];
            if (row.size() != 4 || row.find_first_not_of("01") != std::string::npos)
                return why = "towers: four levels of four kinds, as 0 and 1", false;
            for (int kind = 0; kind < 4; ++kind)
                replay.player.towers[level][kind] = row[static_cast<size_t>(kind)] == '1';
        }
        return true;
    }
    if (name == "items" || name == "purse") {
        const size_t count = name == "items" ? 5 : 2;
        if (w.size() != count + 1) return why = name + " takes " + std::to_string(count) + " counts", false;
        for (size_t i = 0; i < count; ++i) {
            // The upper bound lies below 2,147,483,647, the largest 32-bit int, so the cast below
            // keeps the value.
            if (!parseLong(w[i + 1], number) || number < 0 || number > 2000000000L)
                return why = name + ": counts from 0", false;
            int& slot = name == "items" ? replay.player.items[i]
                                        : (i == 0 ? replay.player.coins : replay.player.skulls);
            slot = static_cast<int>(number);
        }
        return true;
    }
    // Headings with other counts have returned above, so whatever is left must have exactly one
    // value. An unknown heading with more or fewer gets this message instead of the last one.
    if (w.size() != 2) return why = name + " takes one value", false;
    if (name == "level") {
        if (!parseLong(w[1], number) || number < 1 || number > 100000) return why = "a level number", false;
        replay.level = static_cast<int>(number);
    } else if (name == "seed") {
        if (!parseLong(w[1], number)) return why = "a whole seed", false;
        replay.seed = number;
    } else if (name == "speed") {
        if (!parseLong(w[1], number) || (number != 1 && number != 2)) return why = "a speed is 1 or 2", false;
        replay.speed = static_cast<int>(number);
    } else {
        return why = "no such heading \"" + name + "\"", false;
    }
    return true;
}

} // namespace

std::string writeReplay(const ReplayDocument& replay) {
    std::ostringstream out;
    out << kMagic << ' ' << replay.format << '\n'
        << "game " << replay.game << '\n'
        << "level " << replay.level << '\n'
        << "seed " << replay.seed << '\n'
        << "speed " << replay.speed << '\n'
        << "towers";
    for (const auto& level : replay.player.towers) {
        out << ' ';
        for (bool owned : level) out << (owned ? '1' : '0');
    }
    out << "\nitems";
    for (int count : replay.player.items) out << ' ' << count;
    out << "\npurse " << replay.player.coins << ' ' << replay.player.skulls << '\n';
    // Inputs and hashes in step order, an input before a hash of the same step (it came first).
    size_t h = 0;
    char point[64];
    for (const ReplayInput& input : replay.inputs) {
        // Only hashes of earlier steps are written before the input. Inputs at 5 and 9 with hashes
        // at 5 and 7 come out as input 5, hash 5, hash 7, input 9.
        for (; h < replay.hashes.size() && replay.hashes[h].step < input.step; ++h)
            out << replay.hashes[h].step << " hash " << hex(replay.hashes[h].hash) << '\n';
        out << input.step << ' ' << nameOf(input.kind);
        if (isTouch(input.kind)) {
            // Three decimals are kept, so a coordinate read back can differ from the recorded one
            // by about 0.0005.
            std::snprintf(point, sizeof point, " %d %.3f %.3f", input.id, static_cast<double>(input.x),
                          static_cast<double>(input.y));
            out << point;
        } else if (input.kind == ReplayInput::Kind::Key) {
            out << ' ' << input.key;
            // Other keys drop their value here and read back with 0.
            if (input.key == "item") out << ' ' << input.value;
        } else if (input.kind == ReplayInput::Kind::Speed) {
            out << ' ' << input.value;
        }
        out << '\n';
    }
    // Hashes from the last input's step onwards have no later input to bring them out, so they are
    // written here.
    for (; h < replay.hashes.size(); ++h)
        out << replay.hashes[h].step << " hash " << hex(replay.hashes[h].hash) << '\n';
    if (replay.ended) out << replay.end.step << " end " << hex(replay.end.hash) << '\n';
    return out.str();
}

bool readReplay(const std::string& text, ReplayDocument& replay, std::string& error) {
    // Nothing from an earlier read survives. After a failure the document may hold the lines read
    // before the bad one.
    replay = ReplayDocument();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool magic = false, level = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = words(line);
        // Blank and # lines are skipped even before the magic line, but they have been counted, so
        // the number in an error matches the file.
        if (w.empty() || w[0][0] == '#') continue;
        std::string why;
        if (!magic) {
            long format = 0;
            if (w.size() != 2 || w[0] != kMagic || !parseLong(w[1], format)) {
                error = "not a replay (its first line must be \"" + std::string(kMagic) + " N\")";
                return false;
            }
            // Older formats are refused as well as newer ones; nothing is converted.
            if (format != kReplayFormat) {
                error = "a replay of format " + w[1] + "; this game reads format " +
                        std::to_string(kReplayFormat);
                return false;
            }
            magic = true;
            continue;
        }
        // A first character other than a digit makes the line a heading, so a negative step goes
        // to readHeader and is refused there.
        const bool heading = !w[0].empty() && (w[0][0] < '0' || w[0][0] > '9');
        const bool ok = heading ? readHeader(w[0], w, replay, why) : readBodyLine(w, replay, why);
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        if (heading && w[0] == "level") level = true;
    }
    if (!magic) return error = "an empty file, not a replay", false;
    // The level is the one heading that must be present; the others keep the defaults of a new
    // ReplayDocument when left out.
    if (!level) return error = "the replay names no level", false;
    if (!replay.ended) return error = "the replay has no end line (cut short?)", false;
    return true;
}

} // namespace desktop
