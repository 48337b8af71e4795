/*
 * Chains three panel writers with &&, so one failure skips the rest.
 */
#include "MenuPanels.h"

#include "PanelKit.h"

namespace artgen {

bool drawMenuPanels(const std::string& root) {
    return writeMainMenuScenes(root) && writeDialogPanels(root) && writeShopPanels(root);
}

} // namespace artgen
