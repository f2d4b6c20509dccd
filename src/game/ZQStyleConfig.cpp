/*
 * Builds the style sheet that maps style names to the looks of texts, buttons and other parts of
 * the screens, and hands out the picture frames of the game title and the tutorial. Helpers fill
 * the text and button tables, and configZQStyle joins them with the parts that depend on the
 * screen. Button styles are built up in steps: stillButton sets one frame, pictureButton adds a
 * pressed frame, and withCaption adds the font, colour and offset of a label. Styles are keyed by
 * name, so a name changed here must change wherever it is asked for.
 */
#include "game/ZQStyleConfig.h"

#include "game/Constants.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

namespace game {
namespace {

using engine::Color;
using engine::kWhite;
using zq::ButtonStyle;

constexpr Color kYellow{255, 240, 0};
constexpr Color kMint{0, 255, 168};
constexpr Color kSlate{53, 63, 73};
constexpr Color kMenuBlue{33, 64, 147};
constexpr Color kPriceBlue{0, 43, 136};

zq::StyleCategory<zq::TextStyle> textStyles() {
    const auto text = [](double size, Color color) { return zq::TextStyle{kGameFont, size, color}; };
    return {
        {"homeLabelStyle", text(27, kWhite)},           {"settingsLabel", text(30, kWhite)},
        {"shopCellTitleLabel", text(28, kYellow)},      {"shopCellLevelTitleLabel", text(27, kMint)},
        {"shopCellLevelLabel", text(70, kMint)},        {"shopCellMaxLevelLabel", text(60, kMint)},
        {"shopCellDescriptionLabel", text(20, kWhite)}, {"shopCellCurrentDescriptionLabel", text(20, kMint)},
        {"tutorialTextPopUp", text(30, kYellow)},       {"tutorialBoxPopUpText", text(22, kSlate)},
    };
}

// Works on its own copy of the style and returns it, so calls can be nested: the picture first,
// then the caption. Both entries of labelColor get the one colour, so the caption has no second
// colour to change to.
ButtonStyle withCaption(ButtonStyle style, double size, Color color, Point offset) {
    style.font = kGameFont;
    style.fontSize = size;
    style.labelColor = {color, color};
    style.xOffset = offset.x;
    style.yOffset = offset.y;
    return style;
}

ButtonStyle menuButton(const std::string& stem, double captionSize) {
    // Menu buttons share a sheet, a caption colour and an offset, so only the caption's size is
    // left to choose, such as 15 for Facebook and 22 for the settings.
    return withCaption(pictureButton(kMenuSheet, stem), captionSize, kMenuBlue, {0, 35});
}

/// Looks the same whether it is pressed or not.
ButtonStyle stillButton(const Sheet& sheet, const std::string& frame) {
    // The frame is given by its full name here, whereas pictureButton takes a stem and adds the
    // endings.
    return {.imageSheet = sheet.imageSheet(),
            .sheetInfo = sheet.sheetInfo(),
            .defaultImage = frame,
            .overImage = frame};
}

// The checkbox is made of two styles. The off style shows "bt_checkbox_notpressed" and changes to
// "bt_checkbox_pressed" while pressed; the on style shows that same pressed frame throughout.
zq::StyleCategory<ButtonStyle> buttonStyles() {
    return {
        {"screensBackButton", pictureButton(kGeneralSheet, "bt_back")},
        {"menuFacebookButton", menuButton("bt_facebook", 15)},
        {"menuGameCenterButton", menuButton("bt_gamecenter", 20)},
        {"menuSettingsButton", menuButton("bt_options", 22)},
        {"menuTutorialButton", menuButton("bt_help", 22)},
        {"menuShopButton", menuButton("bt_coins", 22)},
        {"menuMoreGamesButton", menuButton("bt_moregames", 20)},
        {"menuRemoveAdsButton", pictureButton(kGeneralSheet, "bt_noads")},
        {"settingsCheckboxButtonOff", pictureButton(kSettingsSheet, "bt_checkbox")},
        {"settingsCheckboxButtonOn", stillButton(kSettingsSheet, "bt_checkbox_pressed")},
        {"settingsButton", withCaption(pictureButton(kSettingsSheet, "bt_style02"), 28, kWhite, {0, 5})},
        {"upgradeCoinsButton", pictureButton(kUpgradeSheet, "bt_coinsmenu")},
        {"shopBuyCoinsButton",
         withCaption(pictureButton(kGeneralSheet, "bt_buywcoins"), 24, kPriceBlue, {-5, 5})},
        {"shopBuyIAPButton", pictureButton(kShopSheet, "bt_buywcash")},
        {"shopCoinsButton", stillButton(kUpgradeSheet, "bt_coinsmenu_notpressed")},
        {"tutorialBoxPopUpButton",
         withCaption(pictureButton(kInGameTutorialSheet, "bt_style01"), 30, kWhite, {0, 5})},
    };
}

/// No screen uses this style or the scroll view's, and their pictures are not among the resources.
zq::CellStyle cellStyle() {
    return {.styles = {{"boxStyle", 1},
                       {"titleStyle", 5},
                       {"checkboxStyle1", 10},
                       {"checkboxStyle2", 11},
                       {"descriptionStyle", 6},
                       {"buyIAPButtonStyle", 6},
                       {"buyCoinsButtonStyle", 5},
                       {"buyFacebookButtonStyle", 29},
                       {"amountHolderStyle", 3},
                       {"lockedTextStyle", 13}},
            .images = {{"lockedImage", kGeneralSheet.frame("cell_bg_locked")},
                       {"highlight", kGeneralSheet.frame("cell_purchase_highlight")}}};
}

} // namespace

ButtonStyle pictureButton(const Sheet& sheet, const std::string& stem) {
    // Starts as a still button and then replaces the over image alone, so "bt_back" gives
    // "bt_back_notpressed" at rest and "bt_back_pressed" when pressed. A frame without this pair
    // of endings needs stillButton.
    ButtonStyle style = stillButton(sheet, stem + "_notpressed");
    style.overImage = stem + "_pressed";
    return style;
}

zq::StyleSheet configZQStyle(const zq::ZQScreenDimensions& screen) {
    zq::StyleSheet sheet{.text = textStyles(), .buttons = buttonStyles()};
    // Spans the whole screen but is transparent, so what lies behind it still shows.
    sheet.background["screensBackground"] = {
        .color = engine::kTransparent, .width = screen.screenWidth, .height = screen.screenHeight};
    sheet.border["shopBorder"].topBorder = {.image = kGeneralSheet.frame("awning")};
    // The borders are measured inwards from the screen's edges, so the list grows with the screen:
    // a top of 0 and a bottom of 480 give 70 and 460.
    sheet.tableView["shopTableView"] = {.orientation = zq::ListOrientation::vertical,
                                        .yOffset = 5,
                                        .topBorder = screen.screenTop + 70,
                                        .bottomBorder = screen.screenBottom - 20};
    sheet.cell[1] = cellStyle();
    sheet.scrollView[1] = {.maskFile = "assets/General/mask_settings.png", .hideBackground = true};
    return sheet;
}

zq::ImageDescription configZQGameTitle() {
    return kHomeSheet.frame("game_title");
}

std::vector<zq::ImageDescription> configZQTutorial() {
    // The pages do not share numbers with their sheets: the first two sheets hold two pages each
    // and the last holds one, so "tutorial3" is on kTutorial1Sheet.
    return {kTutorial0Sheet.frame("tutorial1"), kTutorial0Sheet.frame("tutorial2"),
            kTutorial1Sheet.frame("tutorial3"), kTutorial1Sheet.frame("tutorial4"),
            kTutorial2Sheet.frame("tutorial5")};
}

} // namespace game
