// A value tree read from an XML property list: dictionaries, arrays and scalars, with typed
// getters that fall back to a default instead of failing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyList {
public:
    // None is what a missing value looks like (the result of operator[] for an unknown key).
    enum class Type { None, Dictionary, Array, String, Integer, Real, Boolean, Date, Data };

    // Reads an XML property list. Whatever does not parse, or a root that is not a
    // dictionary, gives an empty dictionary and one log line naming `sourceName`; with
    // `failure` given, that line is stored there instead, for callers that report it in their
    // own words. Broken parts inside a readable document (a key without value, a bad number)
    // are always logged and skipped.
    static PropertyList parse(const char* data, size_t size, std::string_view sourceName = "(memory)",
                              std::string* failure = nullptr);
    // Reads a resource through FileUtils; a missing or empty file fails like unreadable XML.
    static PropertyList loadFile(const std::string& name, std::string* failure = nullptr);

    static PropertyList makeDictionary();
    static PropertyList makeArray();
    static PropertyList makeString(std::string text);
    static PropertyList makeInteger(std::int64_t value);
    static PropertyList makeReal(double value);
    static PropertyList makeBoolean(bool value);
    // Dates and data stay as the text of the document (ISO 8601, base64).
    static PropertyList makeDate(std::string text);
    static PropertyList makeData(std::string text);

    PropertyList() = default;

    Type type() const { return m_type; }
    bool isNone() const { return m_type == Type::None; }
    bool isDictionary() const { return m_type == Type::Dictionary; }
    bool isArray() const { return m_type == Type::Array; }
    bool isString() const { return m_type == Type::String; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Real; }

    // Strings, dates and data give their text; numbers and booleans are written out.
    std::string asString(const std::string& fallback = {}) const;
    // Numbers convert into each other (reals truncate and saturate); booleans count as 0 or 1;
    // a string converts when all of it is a number.
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0.0) const;
    float asFloat(float fallback = 0.0f) const;
    // Booleans; numbers are true when not zero; strings "true", "yes" and "1" (any case).
    bool asBool(bool fallback = false) const;

    // Entries of a dictionary or elements of an array, in document order. 0 for scalars.
    size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }
    // The value of a dictionary key; nullptr when missing or not a dictionary.
    const PropertyList* find(std::string_view key) const;
    // As find, but a None value when missing, so lookups can be chained.
    const PropertyList& operator[](std::string_view key) const;
    // The index-th element of an array (or value of a dictionary); a None value when out of
    // range.
    const PropertyList& at(size_t index) const;
    // The index-th key of a dictionary; empty when out of range.
    const std::string& keyAt(size_t index) const;

    // Building. A key that is already present keeps its place and takes the new value.
    void set(std::string key, PropertyList value);
    void append(PropertyList value);

private:
    friend class PropertyListReader;
    explicit PropertyList(Type type) : m_type(type) {}

    Type m_type = Type::None;
    std::string m_text;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    bool m_boolean = false;
    // Dictionaries use both (same index); arrays only the values.
    std::vector<std::string> m_keys;
    std::vector<PropertyList> m_values;
};

} // namespace engine
