/*
 * Builds a strip of two-state buttons and a content area, and keeps the two in step. Releasing an
 * unselected tab calls setContentIndex(), which asks contentCallback for the content, then marks
 * the tab and replaces what was shown. The content is made first so that a null leaves both as
 * they were.
 */
#include "zqlibrary/ui/widgets/ZQTabView.h"

#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace zq {
namespace {

void placeCorner(DisplayObject& object, Point topLeft) {
    object.setReferencePoint(ReferencePoint::topLeft);
    object.setPosition(topLeft);
}

} // namespace

ZQTabView::ZQTabView(Display& display, ZQStyle& style, ZQAudio& audio, const TabViewOptions& options)
    : Group(display),
      contentCallback(options.contentCallback),
      ignoreReferencePoint(options.ignoreReferencePoint),
      contentView_(addArea(style, options.contentViewParams, 1)),
      buttonView_(addArea(style, options.buttonViewParams, 2)) {
    Point corner;
    for (const TabSpec& tab : options.buttons) {
        ZQStateButton& button = addTab(style, audio, tab);
        // addTab() has just added this button, so the size is its index from 1.
        button.setState(std::ssize(buttons_) == options.initialContentIndex);
        placeCorner(button, corner);
        // Tabs 100 wide with an offset of (5, 0) start at 0, 105 and 210.
        corner = corner + Point{button.width(), 0} + options.buttonOffset;
    }
    setContentIndex(options.initialContentIndex);
}

Group& ZQTabView::addArea(ZQStyle& style, const TabAreaParams& area, int defaultZIndex) {
    Group& group = insert(area.zIndex.value_or(defaultZIndex), std::make_unique<Group>(display()));
    group.setPosition({area.x, area.y});
    if (auto background = style.newImage(area.backgroundImage))
        placeCorner(group.insert(std::move(background)), {});
    return group;
}

ZQStateButton& ZQTabView::addTab(ZQStyle& style, ZQAudio& audio, const TabSpec& tab) {
    const int index = static_cast<int>(buttons_.size()) + 1;
    const std::string tabId = "tab" + std::to_string(index);
    // The button keeps a reference to `audio`, which must outlive it. The sound comes before
    // setContentIndex(), so it plays even for a tab that is then refused.
    const auto onRelease = [this, &audio, index, sound = tab.sound](const engine::ButtonEvent&) {
        if (!sound.empty())
            audio.playSound(sound);
        setContentIndex(index);
    };
    const StyledButtonOptions unselected{
        .id = tabId, .style = tab.defaultStyle, .label = tab.label, .onRelease = onRelease};
    // Without onRelease, a tap on the selected tab neither plays the sound nor makes its content
    // again.
    const StyledButtonOptions selected{.id = tabId, .style = tab.selectedStyle, .label = tab.label};
    return *buttons_.emplace_back(
        &buttonView_.insert(style.newStateButton({.states = {{false, unselected}, {true, selected}}})));
}

void ZQTabView::setContentIndex(int index) {
    if (auto content = contentCallback ? contentCallback(index) : nullptr) {
        selectButton(index);
        insertTabViewContent(std::move(content));
    }
}

void ZQTabView::deselectAllButtons(std::optional<int> except) {
    for (int index = 1; index <= std::ssize(buttons_); ++index) {
        // An empty `except` equals no index, so every tab goes to its false state.
        buttons_[index - 1]->setState(index == except);
        if (index == except)
            buttons_[index - 1]->toFront();
    }
}

void ZQTabView::insertTabViewContent(std::unique_ptr<DisplayObject> content) {
    // The old content has to go first, since content_ can follow only one object.
    removeTabViewContent();
    DisplayObject& shown = contentView_.insert(std::move(content));
    if (!ignoreReferencePoint)
        shown.setReferencePoint(ReferencePoint::topLeft);
    shown.setPosition({});
    content_ = shown;
}

void ZQTabView::removeTabViewContent() {
    if (content_)
        content_->removeSelf();
}

} // namespace zq
