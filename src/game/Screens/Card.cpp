/*
 * Lays out a card's frame, title and empty description at construction, and lets the owner fill in
 * the text, the icon and a buy button afterwards. Positions are relative to the card's centre.
 */
#include "game/Screens/Card.h"

#include "game/Sheets.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {

Card::Card(zq::ZQLibrary& library, const std::string& title) : Group(library.display), library_(library) {
    zq::ZQStyle& style = library_.style;
    insert(style.newImage(kGeneralSheet.frame("item_slot")));
    insert(style.newText({.style = "shopCellTitleLabel",
                          .label = title,
                          .x = kTextLeft,
                          .y = -35,
                          .width = 250,
                          .referencePoint = zq::ReferencePoint::centerLeft}));
    // It spans x from -74 to 96 and y from -19 to 61, which leaves the right side to the buy
    // button at x = 144. The pointer is kept so that the text can be changed in place.
    description_ = &insert(style.newText({.style = "shopCellDescriptionLabel",
                                          .x = kTextLeft,
                                          .y = -19,
                                          .width = kTextWidth,
                                          .height = 80,
                                          .referencePoint = zq::ReferencePoint::topLeft}));
}

void Card::insertDescription(std::string text) {
    description_->setText(std::move(text));
}

void Card::insertImage(const zq::ImageDescription& image) {
    // On the first call there is no image yet; later the old one must go, or the two would
    // overlap.
    if (image_)
        image_->removeSelf();
    image_ = insert(library_.style.newImage(image));
    image_->setPosition({-133, 0});
}

engine::Button& Card::addBuyButton(const char* id, const char* style, std::function<void()> buy) {
    // The button's handler takes an argument that `buy` does not, so it is dropped here. `buy`
    // must hold a callable, as it is called unchecked.
    const auto onRelease = [buy = std::move(buy)](const auto&) { buy(); };
    return insert(
        library_.style.newButton({.id = id, .style = style, .x = 144, .y = 31, .onRelease = onRelease}));
}

} // namespace game
