/*
 * Runs the page, portrait and shop writers in turn, stopping at the first failure.
 */
#include "MenuPages.h"

#include "PageKit.h"

namespace artgen {

bool drawMenuPages(const std::string& root) {
    return writeHowToPlayPages(root) && writeGuidePortraits(root) && writeShopItemPictures(root);
}

} // namespace artgen
