/*
 * Holds the fonts, colours and button pictures of the play scene as plain data under style names.
 */
#include "game/Screens/ScreenGame/GameStyleSheet.h"

#include "game/Constants.h"
#include "game/ZQStyleConfig.h"

namespace game {

zq::StyleSheet gameStyleSheet() {
    // The HUD asks for its label and buttons by these names, so a renamed one must change there
    // too.
    return {
        .text = {{"hudCoinsLabel", {.font = kGameFont, .size = 23, .color = engine::kWhite}}},
        .gradient = {{"gameBackground", {.initialColor = {0, 217, 254}, .finalColor = {0, 1, 120}}}},
        .buttons = {{"hudCoinsButton", pictureButton(kGameSheet, "bt_coins")},
                    {"hudShopButton", pictureButton(kGameSheet, "bt_shop")},
                    {"hudMenuButton", pictureButton(kGameSheet, "bt_menu")}},
    };
}

} // namespace game
