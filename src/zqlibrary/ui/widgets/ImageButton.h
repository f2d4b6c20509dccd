#pragma once

#include "engine/display/Color.h"
#include "engine/display/Font.h"
#include "engine/display/Group.h"
#include "engine/display/Touch.h"
#include "zqlibrary/core/Types.h"

#include <functional>
#include <variant>

namespace engine {
class Text;
}

namespace zq {

class BitmapText;
class ImageButton;
class ZQUI;

/// An image file, or a display object that is used as it is.
using ImageSource = std::variant<std::string, std::unique_ptr<DisplayObject>>;

enum class ImageButtonPhase { press, release };
struct ImageButtonEvent {
    ImageButtonPhase phase;
    ImageButton& target;
    Point position; ///< from the top-left corner of the button
};

struct CaptionOptions {
    std::string font = engine::kSystemFontBold;
    double size = 20;
    Color textColor = engine::kWhite;
    double offsetX = 0;
    double offsetY = 0;
    bool emboss = false;
    bool isBitmapFont = false; ///< size, colour and embossing then do not apply
    double fontScale = 1;      ///< of a bitmap font
};

struct ImageButtonOptions {
    ImageSource defaultSrc;
    std::optional<Size> defaultSize; ///< of an image made from a file
    ImageSource overSrc;             ///< without one the button looks the same while pressed
    std::optional<Size> overSize;
    std::optional<double> overAlpha;
    std::optional<double> overScale;
    std::optional<std::string> text;
    CaptionOptions caption;

    // A handler answers true to keep the touch from what lies behind. `onEvent` replaces the other two.
    std::function<bool(const TouchEvent&)> onPress;
    std::function<bool(const TouchEvent&)> onRelease;
    std::function<bool(const ImageButtonEvent&)> onEvent;

    double x = 0;
    double y = 0;
    std::string id;
};

/// A button of two pictures and an optional caption; ZQUI::newButton() makes it. A release outside it calls
/// nothing.
class ImageButton : public Group {
public:
    ImageButton(ZQUI& ui, ImageButtonOptions options);

    bool isActive = true; ///< off, touches pass through

    void setText(std::string text);
    /// The caption, by its kind; null when there is no such caption.
    engine::Text* text() const { return text_; }
    BitmapText* getBitmapText() const { return bitmapText_; }

    bool isPressed() const { return isPressed_; }
    void setPressed(bool isPressed);
    /// A selected button has its two pictures swapped.
    bool isSelected() const { return isSelected_; }
    void setSelected(bool isSelected);

private:
    void addCaption(const std::string& text);
    void show(bool isOver);
    bool onTouch(const TouchEvent& event);
    bool report(ImageButtonPhase phase, const TouchEvent& event);

    ZQUI& ui_;
    ImageButtonOptions options_;
    DisplayObject* defaultImage_ = nullptr;
    DisplayObject* overImage_ = nullptr;
    Group* caption_ = nullptr;
    engine::Text* text_ = nullptr;
    BitmapText* bitmapText_ = nullptr;
    std::optional<engine::TouchId> touch_;
    bool isPressed_ = false;
    bool isSelected_ = false;
};

} // namespace zq
