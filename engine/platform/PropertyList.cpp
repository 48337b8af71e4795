/*
 * Turns XML property list text into a tree of typed values and reads those values back with
 * conversions and fallbacks. Loading a file hands its bytes to parse, which lets pugixml build a
 * document, steps past an outer plist element and has PropertyListReader walk the root dictionary
 * recursively. Skipped elements come back as None, which the containers leave out, so the entries
 * around them survive. The number parsers serve both the reader and the getters on string values.
 * A dictionary keeps keys and values in parallel vectors, so both must grow together.
 */
#include "engine/platform/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

// Deeper documents are not property lists anyone writes; the limit keeps the recursive
// reader off the end of the stack.
constexpr int kMaxDepth = 256;

// Returns a view into the argument, so the text behind it must outlive the result. Blank or empty
// input gives an empty view.
std::string_view trimmed(std::string_view text) {
    const char* spaces = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

// The four-iterator form of std::equal also compares lengths, so a mere prefix does not match. The
// cast to unsigned char is needed because tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// OutOfRange still delivers a usable, clamped value; with Invalid the output variable is left
// untouched, so callers preset it.
enum class NumberStatus { Ok, Invalid, OutOfRange };

// Decimal or 0x-hexadecimal with an optional sign; out-of-range values saturate.
NumberStatus parseInteger(std::string_view text, std::int64_t& out) {
    text = trimmed(text);
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no plus, and no minus for an
    // unsigned type. A second sign, as in "--5", is therefore Invalid.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // At least one character must follow the prefix. A bare "0x" stays decimal, stops at the x and
    // comes out as Invalid.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return NumberStatus::Invalid;
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // Checked before the range error, so trailing characters make the text Invalid even when its
    // digits overflow: "12px" is not read as 12.
    if (end != text.data() + text.size() || error == std::errc::invalid_argument)
        return NumberStatus::Invalid;
    if (error == std::errc::result_out_of_range) {
        out = negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        return NumberStatus::OutOfRange;
    }
    constexpr std::uint64_t maxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative && magnitude > maxPositive) {
        out = std::numeric_limits<std::int64_t>::max();
        return NumberStatus::OutOfRange;
    }
    // The negative range reaches one further than the positive one: a magnitude of
    // 9223372036854775808 is accepted with a minus sign but saturates without it.
    if (negative && magnitude > maxPositive + 1) {
        out = std::numeric_limits<std::int64_t>::min();
        return NumberStatus::OutOfRange;
    }
    // The negation is done in unsigned arithmetic, since the magnitude of the smallest value has
    // no positive int64 counterpart to negate.
    out = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return NumberStatus::Ok;
}

// Locale-independent, so a game that sets a locale with decimal commas still reads "1.5".
// Out-of-range values become ±infinity or zero, as the written number suggests.
NumberStatus parseReal(std::string_view text, double& out) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return NumberStatus::Invalid;
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() || error == std::errc::invalid_argument)
        return NumberStatus::Invalid;
    // from_chars reports overflow and underflow with the same error and leaves the value unset, so
    // the text has to tell which one it was. A negative exponent means too small: "1e-400" gives 0
    // and "-1e400" gives minus infinity.
    if (error == std::errc::result_out_of_range) {
        bool negative = text.front() == '-';
        size_t exponent = text.find_first_of("eE");
        bool tiny = false;
        if (exponent != std::string_view::npos) {
            tiny = exponent + 1 < text.size() && text[exponent + 1] == '-';
        } else {
            // Without an exponent the digits before the point decide. A whole part of nothing but
            // zeros, as in "0.000...1", means the number was too small; other digits mean it was
            // too large.
            std::string_view whole = text.substr(0, text.find('.'));
            tiny = whole.find_first_not_of("-0") == std::string_view::npos;
        }
        double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        out = negative ? -magnitude : magnitude;
        return NumberStatus::OutOfRange;
    }
    out = value;
    return NumberStatus::Ok;
}

// Drops the fraction and clamps to the int64 range. NaN fails both comparisons and would reach the
// cast, which is undefined for it, so callers must rule it out first.
std::int64_t saturatingTruncate(double value) {
    // 2^63 is exact as a double while the largest int64 is not, so the upper test uses >=. The
    // lower test uses < because -2^63 itself still fits.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

} // namespace

// Turns a pugixml tree into values, logging (with the byte offset) what it has to skip.
class PropertyListReader {
public:
    explicit PropertyListReader(std::string sourceName) : m_source(std::move(sourceName)) {}

    // Picks the reading by element name and recurses for containers. A None result means the
    // element was skipped and already reported. The root has depth 0, so depth 256 is still read
    // and an element at 257 is dropped with everything below it.
    PropertyList read(const pugi::xml_node& element, int depth) {
        std::string_view name = element.name();
        if (depth > kMaxDepth) {
            report(element, "nested deeper than " + std::to_string(kMaxDepth) + " levels, skipped");
            return {};
        }
        if (name == "dict") return readDictionary(element, depth);
        if (name == "array") {
            PropertyList array = PropertyList::makeArray();
            for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
                // The parser keeps whitespace-only text, so the indentation between elements shows
                // up here as text nodes.
                if (child.type() != pugi::node_element) continue;
                PropertyList value = read(child, depth + 1);
                if (!value.isNone()) array.m_values.push_back(std::move(value));
            }
            return array;
        }
        if (name == "string") return PropertyList::makeString(textOf(element));
        if (name == "integer") {
            // The preset is what an Invalid number ends up as, because parseInteger does not write
            // to it in that case.
            std::int64_t value = 0;
            NumberStatus status = parseInteger(textOf(element), value);
            if (status == NumberStatus::Invalid)
                report(element, "integer '" + textOf(element) + "' is not a number, read as 0");
            if (status == NumberStatus::OutOfRange)
                report(element, "integer '" + textOf(element) + "' out of range, saturated");
            return PropertyList::makeInteger(value);
        }
        if (name == "real") {
            double value = 0.0;
            NumberStatus status = parseReal(textOf(element), value);
            if (status == NumberStatus::Invalid)
                report(element, "real '" + textOf(element) + "' is not a number, read as 0");
            if (status == NumberStatus::OutOfRange)
                report(element, "real '" + textOf(element) + "' out of range");
            return PropertyList::makeReal(value);
        }
        if (name == "true") return PropertyList::makeBoolean(true);
        if (name == "false") return PropertyList::makeBoolean(false);
        // The temporary string behind the trimmed view lives until the end of the full expression,
        // long enough for the copy. Text of a string element, by contrast, is kept untrimmed.
        if (name == "date") return PropertyList::makeDate(std::string(trimmed(textOf(element))));
        if (name == "data") return PropertyList::makeData(std::string(trimmed(textOf(element))));
        if (name == "key") {
            report(element, "key '" + textOf(element) + "' outside a dictionary, skipped");
        } else {
            report(element, "unknown element <" + std::string(name) + ">, skipped");
        }
        return {};
    }

    void report(const pugi::xml_node& at, const std::string& problem) {
        log(LogLevel::Warning, "platform", "property list %s (offset %lld): %s", m_source.c_str(),
            static_cast<long long>(at.offset_debug()), problem.c_str());
    }

private:
    // Keys and values must alternate; a key without value or a value without key is dropped
    // on its own so the rest of the dictionary survives.
    PropertyList readDictionary(const pugi::xml_node& element, int depth) {
        PropertyList dictionary = PropertyList::makeDictionary();
        // Maps each key to its position in m_keys and m_values, which spares a scan of all earlier
        // keys for every entry.
        std::unordered_map<std::string, size_t> indexOfKey;
        std::optional<std::string> pendingKey;
        pugi::xml_node pendingKeyNode;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::string_view(child.name()) == "key") {
                // Two keys in a row drop the first one: key a, key b, integer 1 reports a and
                // stores 1 under b.
                if (pendingKey) report(pendingKeyNode, "key '" + *pendingKey + "' has no value, skipped");
                pendingKey = textOf(child);
                pendingKeyNode = child;
                continue;
            }
            if (!pendingKey) {
                report(child, "<" + std::string(child.name()) + "> in a dictionary without a key, skipped");
                continue;
            }
            PropertyList value = read(child, depth + 1);
            if (!value.isNone()) {
                // A repeated key takes the later value, as if the entries were assigned in turn.
                auto [found, inserted] = indexOfKey.emplace(*pendingKey, dictionary.m_keys.size());
                // The entries a=1, b=2, a=3 end up as a=3, b=2, so a keeps its first position. The
                // map holds its own copy of the key, which leaves pendingKey free to be moved
                // from.
                if (inserted) {
                    dictionary.m_keys.push_back(std::move(*pendingKey));
                    dictionary.m_values.push_back(std::move(value));
                } else {
                    dictionary.m_values[found->second] = std::move(value);
                }
            }
            // Also needed when the value was skipped or the key was moved from: the optional stays
            // engaged until reset, and the next element would be paired with a stale key.
            pendingKey.reset();
        }
        if (pendingKey) report(pendingKeyNode, "key '" + *pendingKey + "' has no value, skipped");
        return dictionary;
    }

    // Text and CDATA children joined; elements inside a scalar are ignored.
    static std::string textOf(const pugi::xml_node& element) {
        // The parser may split one text into several nodes, for example around a CDATA section.
        // With a nested element, 12<b>3</b>4 gives "124".
        std::string text;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        }
        return text;
    }

    std::string m_source;
};

namespace {

// Shared exit for total failures. The message goes either to the caller or to the log, not both,
// and the result is a dictionary rather than None.
PropertyList failed(std::string* failure, const std::string& message) {
    if (failure) {
        *failure = message;
    } else {
        log(LogLevel::Warning, "platform", "%s", message.c_str());
    }
    return PropertyList::makeDictionary();
}

} // namespace

PropertyList PropertyList::parse(const char* data, size_t size, std::string_view sourceName,
                                 std::string* failure) {
    std::string prefix = "property list " + std::string(sourceName) + ": ";
    // Cleared up front so that a message left from an earlier call can not be taken for a failure
    // of this one.
    if (failure) failure->clear();
    if (!data || size == 0) return failed(failure, prefix + "no data, read as an empty dictionary");
    pugi::xml_document document;
    // Whitespace-only text is kept: " " is a legitimate string value.
    pugi::xml_parse_result result =
        document.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        return failed(failure, prefix + "not readable XML (" + result.description() + " at offset " +
                                   std::to_string(static_cast<long long>(result.offset)) +
                                   "), read as an empty dictionary");
    }
    pugi::xml_node rootElement = document.document_element();
    if (std::string_view(rootElement.name()) == "plist") {
        // The first child of plist may be a whitespace text node, so the search is for the first
        // element. An empty plist gives a null node, which the next check turns into a failure.
        rootElement = rootElement.find_child(
            [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    }
    if (!rootElement || std::string_view(rootElement.name()) != "dict") {
        return failed(failure, prefix + "the root is not a dictionary, read as an empty dictionary");
    }
    PropertyListReader reader{std::string(sourceName)};
    // The values own copies of their text, so the tree stays valid after the pugixml document is
    // destroyed on return.
    return reader.read(rootElement, 0);
}

PropertyList PropertyList::loadFile(const std::string& name, std::string* failure) {
    std::vector<unsigned char> bytes = FileUtils::instance()->getFileData(name);
    if (bytes.empty()) {
        if (failure) failure->clear();
        return failed(failure,
                      "property list " + name + ": can not read the file, read as an empty dictionary");
    }
    return parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), name, failure);
}

PropertyList PropertyList::makeDictionary() {
    return PropertyList(Type::Dictionary);
}
PropertyList PropertyList::makeArray() {
    return PropertyList(Type::Array);
}

PropertyList PropertyList::makeString(std::string text) {
    PropertyList value(Type::String);
    value.m_text = std::move(text);
    return value;
}

PropertyList PropertyList::makeInteger(std::int64_t integer) {
    PropertyList value(Type::Integer);
    value.m_integer = integer;
    return value;
}

PropertyList PropertyList::makeReal(double real) {
    PropertyList value(Type::Real);
    value.m_real = real;
    return value;
}

PropertyList PropertyList::makeBoolean(bool boolean) {
    PropertyList value(Type::Boolean);
    value.m_boolean = boolean;
    return value;
}

PropertyList PropertyList::makeDate(std::string text) {
    PropertyList value(Type::Date);
    value.m_text = std::move(text);
    return value;
}

PropertyList PropertyList::makeData(std::string text) {
    PropertyList value(Type::Data);
    value.m_text = std::move(text);
    return value;
}

// Containers and None give the fallback. A real is written by to_chars in the shortest form that
// reads back to the same double, so 0.1 gives "0.1" whatever the locale.
std::string PropertyList::asString(const std::string& fallback) const {
    switch (m_type) {
    case Type::String:
    case Type::Date:
    case Type::Data:
        return m_text;
    case Type::Integer:
        return std::to_string(m_integer);
    case Type::Real: {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, m_real);
        return error == std::errc() ? std::string(buffer, end) : fallback;
    }
    case Type::Boolean:
        return m_boolean ? "true" : "false";
    default:
        return fallback;
    }
}

// Dates, data, containers and None give the fallback, and so does NaN.
std::int64_t PropertyList::asInt(std::int64_t fallback) const {
    switch (m_type) {
    case Type::Integer:
        return m_integer;
    case Type::Real:
        return std::isnan(m_real) ? fallback : saturatingTruncate(m_real);
    case Type::Boolean:
        return m_boolean ? 1 : 0;
    case Type::String: {
        std::int64_t integer = 0;
        // The integer form is tried first because it is exact: "9007199254740993" would lose its
        // last digit as a double. Text such as "1.9" or "1e3" falls through to the real parser and
        // gives 1 or 1000.
        if (parseInteger(m_text, integer) != NumberStatus::Invalid) return integer;
        double real = 0.0;
        // from_chars accepts the word "nan", so the check is needed for strings as well.
        if (parseReal(m_text, real) != NumberStatus::Invalid && !std::isnan(real))
            return saturatingTruncate(real);
        return fallback;
    }
    default:
        return fallback;
    }
}

double PropertyList::asDouble(double fallback) const {
    switch (m_type) {
    case Type::Integer:
        return static_cast<double>(m_integer);
    case Type::Real:
        return m_real;
    case Type::Boolean:
        return m_boolean ? 1.0 : 0.0;
    case Type::String: {
        double real = 0.0;
        // The reverse order of asInt: decimal text is read as a real, and the integer parser then
        // picks up hexadecimal, so "0x10" gives 16.
        if (parseReal(m_text, real) != NumberStatus::Invalid) return real;
        std::int64_t integer = 0;
        if (parseInteger(m_text, integer) != NumberStatus::Invalid) return static_cast<double>(integer);
        return fallback;
    }
    default:
        return fallback;
    }
}

float PropertyList::asFloat(float fallback) const {
    // The fallback survives the trip through double unchanged, while other values are rounded to
    // float precision.
    return static_cast<float>(asDouble(fallback));
}

// Strings match a fixed list of words after trimming, so " YES " is true but "2" gives the
// fallback, although the integer 2 is true.
bool PropertyList::asBool(bool fallback) const {
    switch (m_type) {
    case Type::Boolean:
        return m_boolean;
    case Type::Integer:
        return m_integer != 0;
    case Type::Real:
        return m_real != 0.0;
    case Type::String: {
        std::string_view text = trimmed(m_text);
        if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes") || text == "1") return true;
        if (equalsIgnoringCase(text, "false") || equalsIgnoringCase(text, "no") || text == "0") return false;
        return fallback;
    }
    default:
        return fallback;
    }
}

// A linear scan, so the cost grows with the number of keys. The pointer leads into m_values and is
// invalidated when a later set adds a key.
const PropertyList* PropertyList::find(std::string_view key) const {
    if (m_type != Type::Dictionary) return nullptr;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) return &m_values[i];
    }
    return nullptr;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // A shared, immutable None that outlives every caller. Looking up a key in it gives None
    // again, so root["a"]["b"] works even when "a" is missing.
    static const PropertyList none;
    const PropertyList* found = find(key);
    return found ? *found : none;
}

const PropertyList& PropertyList::at(size_t index) const {
    static const PropertyList none;
    return index < m_values.size() ? m_values[index] : none;
}

const std::string& PropertyList::keyAt(size_t index) const {
    static const std::string none;
    // Arrays have values but no keys, so an index that at() accepts on an array still gives the
    // empty string here.
    return m_type == Type::Dictionary && index < m_keys.size() ? m_keys[index] : none;
}

// Does nothing unless this is a dictionary, so a default-constructed value must not be used as
// one. A None value is stored as given, whereas the reader leaves such entries out.
void PropertyList::set(std::string key, PropertyList value) {
    if (m_type != Type::Dictionary) return;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) {
            m_values[i] = std::move(value);
            return;
        }
    }
    m_keys.push_back(std::move(key));
    m_values.push_back(std::move(value));
}

// On anything but an array the value is silently discarded. Adding an element may move the
// existing ones, which invalidates references obtained from at().
void PropertyList::append(PropertyList value) {
    if (m_type == Type::Array) m_values.push_back(std::move(value));
}

} // namespace engine
