// The free functions of the package cache: list tokens, frame rectangles, names and the
// sorted picture table.
#include "media/resourcePackage.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The leading number by the C library's rules (0 when there is none), clamped to an int
// rather than overflowing as atoi may.
int leadingInt(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// text[from, to) or "" when the range is not inside the text.
std::string slice(const std::string& text, size_t from, size_t to) {
    if (from == std::string::npos || from > text.size() || to == std::string::npos || to < from) return {};
    return text.substr(from, to - from);
}

} // namespace

std::string getPackageName(SPackageDatas* package) {
    return "packages/" + package->name + ".plist";
}

void convertStrTo2Int(std::string text, float* a, float* b) {
    size_t open = text.find('{');
    size_t comma = open == std::string::npos ? std::string::npos : text.find(',', open + 1);
    size_t close = comma == std::string::npos ? std::string::npos : text.find('}', comma + 1);
    *a = static_cast<float>(leadingInt(slice(text, open + 1, comma)));
    *b = static_cast<float>(leadingInt(slice(text, comma + 1, close)));
}

void convertStrTo4Int(std::string text, float* a, float* b, float* c, float* d) {
    std::string rest = text.empty() ? std::string() : text.substr(1);
    size_t firstClose = rest.find('}');
    if (firstClose == std::string::npos) {
        convertStrTo2Int(rest, a, b);
        *c = *d = 0.0f;
        return;
    }
    convertStrTo2Int(rest.substr(0, firstClose + 1), a, b);
    // Skip the brace and the comma after it.
    std::string second = firstClose + 2 <= rest.size() ? rest.substr(firstClose + 2) : std::string();
    size_t secondClose = second.find('}');
    convertStrTo2Int(secondClose == std::string::npos ? second : second.substr(0, secondClose + 1), c, d);
}

std::string splitName(std::string name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void insertIntoList(SImagePackageData* data) {
    auto after = std::upper_bound(listDatas.begin(), listDatas.end(), data,
                                  [](const SImagePackageData* key, const SImagePackageData* element) {
                                      return std::strcmp(key->name.c_str(), element->name.c_str()) < 0;
                                  });
    listDatas.insert(after, data);
}

int getIndexFromSearchDataList(std::string name) {
    // Checking both ends before halving is the list's traditional lookup; it still returns
    // some record with the name when several share it.
    int lo = 0;
    int hi = static_cast<int>(listDatas.size()) - 1;
    const char* key = name.c_str();
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (listDatas[lo]->name == name) return lo;
        if (listDatas[hi]->name == name) return hi;
        int c = std::strcmp(key, listDatas[mid]->name.c_str());
        if (c == 0) return mid;
        if (c > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

SImagePackageData* getImageData(std::string name) {
    int index = getIndexFromSearchDataList(splitName(name));
    return index < 0 ? nullptr : listDatas[index];
}

SPackageDatas* getPackageData(std::string name) {
    SImagePackageData* data = getImageData(name);
    return data ? data->package : nullptr;
}

bool parsePackageToken(const std::string& token, SPackageDatas& out, std::string& problem) {
    static const std::string FILE_KEY = "file=\"";
    static const std::string TEXT_END = "\";";
    // `folder="` and `preload=`: the keys are fixed by their length only.
    constexpr size_t KEY_LENGTH = 8;

    if (token.compare(0, FILE_KEY.size(), FILE_KEY) != 0) {
        problem = "does not start with file=\"";
        return false;
    }
    size_t nameEnd = token.find(TEXT_END, FILE_KEY.size());
    if (nameEnd == std::string::npos) {
        problem = "has no end to its package name";
        return false;
    }
    if (nameEnd == FILE_KEY.size()) {
        problem = "has an empty package name";
        return false;
    }
    size_t folderStart = nameEnd + TEXT_END.size() + KEY_LENGTH;
    size_t folderEnd = folderStart <= token.size() ? token.find(TEXT_END, folderStart) : std::string::npos;
    if (folderEnd == std::string::npos) {
        problem = "has no folder";
        return false;
    }
    size_t preloadStart = folderEnd + TEXT_END.size() + KEY_LENGTH;
    size_t preloadEnd = preloadStart <= token.size() ? token.find(';', preloadStart) : std::string::npos;
    if (preloadEnd == std::string::npos) {
        problem = "has no preload flag";
        return false;
    }
    out.name = token.substr(FILE_KEY.size(), nameEnd - FILE_KEY.size());
    out.folder = token.substr(folderStart, folderEnd - folderStart);
    out.preload = leadingInt(token.substr(preloadStart, preloadEnd - preloadStart)) != 0;
    out.cached = false;
    return true;
}
