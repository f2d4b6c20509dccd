/*
 * Turns a style and the options of one use into a finished text or button. The factories resolve
 * the style through StyleSheets, combine it with the options, build the widget on the shared
 * display and place it. Texts all go through textOptionsFor() and anchored(), buttons through
 * getButtonParams(), so a change in those reaches every factory that uses them. The operation name
 * handed down is what an error or warning reports as its source.
 */
#include "zqlibrary/ui/style/ZQStyle.h"

#include "engine/display/Display.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/media/Images.h"

#include <fmt/core.h>

// Texts and buttons. The other factories are in the files beside this one.
namespace zq {
namespace {

Color colorOf(const TextStyle& style, std::string_view operation) {
    // The colour is tested when the style is used, not when the sheet is made, so the error can
    // name the factory that needed it.
    if (!style.color)
        fail(kStyleModule, operation, "a text style needs a color");
    return *style.color;
}

// A template, so that an updatable text keeps its own type on the way back to its factory.
template <class Text>
std::unique_ptr<Text> anchored(std::unique_ptr<Text> text, const StyledTextOptions& options) {
    text->setReferencePoint(options.referencePoint);
    text->setPosition({options.x, options.y});
    return text;
}

} // namespace

// The base class is initialised before the members, so it takes the runtime from the parameter and
// not from display_. In turn screen_ reads display_, which must stay declared ahead of it. The
// loader, images and transition are held by reference and must outlive this object.
ZQStyle::ZQStyle(ZQRequire& loader, Images& images, const Lifecycle& life, ZQTransition& transition)
    : StyleSheets(images.display().runtime(), loader),
      images_(images),
      display_(images.display()),
      life_(life),
      transition_(transition),
      screen_(display_) {}

// Each axis falls back by itself: an x of 100 without a y gives 100 and the vertical centre.
Point ZQStyle::centerOr(std::optional<double> x, std::optional<double> y) const {
    return {x.value_or(screen_.centerX), y.value_or(screen_.centerY)};
}

Size ZQStyle::screenSizeOr(std::optional<double> width, std::optional<double> height) const {
    return {width.value_or(screen_.screenWidth), height.value_or(screen_.screenHeight)};
}

ZQTextOptions ZQStyle::textOptionsFor(const StyledTextOptions& options, std::string_view operation,
                                      bool mayHaveShadow) {
    constexpr Category<TextStyle> kText{"text", &StyleSheet::text};
    const TextStyle style = resolveStyle(kText, options.style, options.styleSheet, operation);
    ZQTextOptions text{.label = options.label,
                       .width = options.width,
                       .height = options.height,
                       .font = {style.font, style.size},
                       .color = colorOf(style, operation)};
    // Leaving here means that a shadow style is not even looked up, so a wrong id in it brings no
    // warning.
    if (!mayHaveShadow)
        return text;

    // The caller's shadow style replaces the one in the text style, and its offset does so
    // independently: an offset alone moves the style's own shadow. Both styles come from the same
    // sheet. An id that the sheet lacks gives a warning and a text without a shadow, but a shadow
    // style that is found and has no colour is an error. A shadow style named by the shadow itself
    // is not followed.
    const auto& shadowStyle = options.shadowStyle ? options.shadowStyle : style.shadowStyle;
    const std::string shadowOperation = fmt::format("{} (shadow)", operation);
    if (const auto shadow = resolveOptionalStyle(kText, shadowStyle, options.styleSheet, shadowOperation))
        text.shadow = {shadow->font, shadow->size, options.shadowOffset.value_or(style.shadowOffset),
                       colorOf(*shadow, shadowOperation)};
    return text;
}

std::unique_ptr<ZQText> ZQStyle::newText(const StyledTextOptions& options) {
    ZQTextOptions text = textOptionsFor(options, "newText");
    // This goes by the shadow that was found, not the one asked for: if its id is missing from the
    // sheet, the text is plain and `align` counts. With a shadow, `align` is not passed on.
    if (!text.shadow) {
        text.align = options.align;
        text.isAnchored = false;
    }
    return anchored(std::make_unique<ZQText>(display_, text), options);
}

std::unique_ptr<ZQText> ZQStyle::newMultilineText(const StyledTextOptions& options) {
    return anchored(std::make_unique<ZQText>(display_, textOptionsFor(options, "newMultilineText")), options);
}

std::unique_ptr<ZQText> ZQStyle::newAlignedText(const StyledTextOptions& options) {
    return anchored(std::make_unique<ZQText>(display_, textOptionsFor(options, "newAlignedText", false)),
                    options);
}

std::unique_ptr<ZQUpdatableText> ZQStyle::newUpdatableText(const UpdatableTextOptions& options) {
    // Recast as the options of an ordinary text, so that style, shadow and placing follow the same
    // path. The label stays empty, since the value and its format go to the widget separately.
    const StyledTextOptions text{.style = options.style,
                                 .styleSheet = options.styleSheet,
                                 .x = options.x,
                                 .y = options.y,
                                 .width = options.width,
                                 .height = options.height,
                                 .referencePoint = options.referencePoint,
                                 .shadowStyle = options.shadowStyle,
                                 .shadowOffset = options.shadowOffset};
    return anchored(std::make_unique<ZQUpdatableText>(display_, life_.timer,
                                                      textOptionsFor(text, "newUpdatableText"), options.value,
                                                      options.stringFormat),
                    text);
}

engine::ButtonOptions ZQStyle::getButtonParamsForStyle(const StyleRef<ButtonStyle>& style,
                                                       const StyleSheetRef& styleSheet) {
    const ButtonStyle look =
        resolveStyle({"buttons", &StyleSheet::buttons}, style, styleSheet, "getButtonParamsForStyle");
    engine::ButtonOptions params{.width = look.width,
                                 .height = look.height,
                                 .defaultColor = look.defaultColor,
                                 .overColor = look.overColor,
                                 .strokeColor = look.strokeColor,
                                 .font = {look.font, look.fontSize},
                                 .labelColor = look.labelColor,
                                 .labelReferencePoint = look.labelReferencePoint,
                                 .xOffset = look.xOffset,
                                 .yOffset = look.yOffset,
                                 .emboss = look.emboss};
    // Both references are needed; with only one, the button keeps its colours and the style's own
    // size.
    if (look.imageSheet && look.sheetInfo) {
        const LoadedSheet sheet = images_.newImageSheet(look.imageSheet, look.sheetInfo);
        const Size size = images_.imageFromImageSheetSize(sheet.sheetInfo, look.defaultImage);
        params.sheet = sheet.imageSheet;
        // The default frame must be in the sheet, as value() throws without it. The index of the
        // other frame is handed on without such a test.
        params.defaultIndex = sheet.sheetInfo.getFrameIndex(look.defaultImage).value();
        params.overIndex = sheet.sheetInfo.getFrameIndex(look.overImage);
        // The size of the default frame overrides any width and height in the style, so a style of
        // 100 by 40 with a frame of 64 by 32 gives 64 by 32.
        params.width = size.width;
        params.height = size.height;
    }
    return params;
}

engine::ButtonOptions ZQStyle::getButtonParams(const StyledButtonOptions& options) {
    engine::ButtonOptions params = getButtonParamsForStyle(options.style, options.styleSheet);
    params.id = options.id;
    params.label = options.label;
    params.labelWidth = options.labelWidth;
    params.labelHeight = options.labelHeight;
    // The handlers are matched by position, so this order must agree with their declaration.
    params.handlers = {options.onPress, options.onRelease, options.onReleaseOutside, options.onDrag,
                       options.onEvent};
    return params;
}

std::unique_ptr<engine::Button> ZQStyle::newButton(const StyledButtonOptions& options) {
    auto button = std::make_unique<engine::Button>(display_, getButtonParams(options));
    // The default is the centre of the screen, which is the centre of a parent only if the two
    // coincide.
    button->setPosition(centerOr(options.x, options.y));
    return button;
}

std::unique_ptr<ZQStateButton> ZQStyle::newStateButton(const StateButtonOptions& options) {
    std::vector<ButtonState> states;
    for (const StyledButtonState& state : options.states) {
        states.push_back({state.state, getButtonParams(state.button)});
        // Cleared after the copy, because getButtonParams() carries over every handler it is
        // given.
        states.back().button.handlers.onReleaseOutside = nullptr;
    }
    auto button = std::make_unique<ZQStateButton>(display_, states, options.initialState);
    // The position belongs to the whole widget and defaults to the origin, unlike that of
    // newButton(); positions in the single states are ignored.
    button->setPosition({options.x, options.y});
    return button;
}

} // namespace zq
