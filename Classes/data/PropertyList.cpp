#include "data/PropertyList.h"

#include "data/LenientNumbers.h"

std::vector<int> readPropertyList(const std::string& text) {
    std::vector<int> values;
    size_t start = 0;
    while (start < text.size()) {
        const size_t comma = text.find(',', start);
        const std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (comma == std::string::npos) {
            // The last piece: a value unless it is only the blanks after a final comma.
            if (piece.find_first_not_of(" \t\r\n") != std::string::npos)
                values.push_back(lenient::leadingInt(piece.c_str()));
            break;
        }
        values.push_back(lenient::leadingInt(piece.c_str()));
        start = comma + 1;
    }
    return values;
}
