// The menu's explaining pictures are in resources/ at the sizes the how-to-play dialog, the zombie
// guide and the shop's item rows lay them out for, and every picture the data documents name
// under UI/menu exists.
#include "PictureSizes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

TEST(MenuPagesTest, EveryPictureIsThereAtItsSize) {
    std::vector<tool_tests::ExpectedPicture> all;
    for (int page = 1; page <= 4; ++page)
        all.push_back({"UI/menu/howtoplay" + std::to_string(page) + ".png", 760, 480});
    for (const char* kind :
         {"zombie", "runnerzombie", "crawlerzombie", "batzombie", "bigzombie", "bosszombie"})
        all.push_back({std::string("UI/menu/guide") + kind + ".png", 200, 120});
    for (const char* item : {"Heal", "Napalm", "Firework", "Constructor", "Engineer", "RemoveAds"})
        all.push_back({std::string("UI/menu/shopItem") + item + ".png", 100, 100});
    tool_tests::expectPictureSizes(kRoot, all);
}

// The values of every `attribute="…"` outside comments.
std::vector<std::string> attributeValues(const std::string& document, const std::string& attribute) {
    std::ifstream in(kRoot + "/" + document);
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = std::regex_replace(text.str(), std::regex("<!--[\\s\\S]*?-->"), "");
    const std::regex pattern("\\s" + attribute + "=\"([^\"]*)\"");
    std::vector<std::string> values;
    for (std::sregex_iterator it(body.begin(), body.end(), pattern), end; it != end; ++it)
        values.push_back((*it)[1]);
    return values;
}

TEST(MenuPagesTest, PicturesNamedByTheDocumentsExist) {
    struct Naming {
        const char* document;
        const char* attribute;
        size_t atLeast; // a document that names fewer has lost entries, or the reading is wrong
    };
    const Naming namings[] = {
        {"howtoplay.xml", "file", 4}, {"message.xml", "image", 6}, {"items.xml", "img", 6}};
    for (const Naming& n : namings) {
        const std::vector<std::string> names = attributeValues(n.document, n.attribute);
        EXPECT_GE(names.size(), n.atLeast) << n.document;
        for (const std::string& name : names)
            EXPECT_TRUE(std::filesystem::is_regular_file(kRoot + "/UI/menu/" + name))
                << n.document << " names " << name;
    }
}

} // namespace
