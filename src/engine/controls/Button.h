#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/display/Touch.h"

#include <functional>

namespace engine {

class Button;
class Image;
class ImageSheet;
class Shape;

/// A touch that is cancelled counts as released outside.
enum class ButtonPhase { press, drag, release, releaseOutside };

struct ButtonEvent {
    ButtonPhase phase;
    Button& target;
    Point position; ///< of the finger, in content coordinates
};
using ButtonHandler = std::function<void(const ButtonEvent&)>;

struct ButtonHandlers {
    ButtonHandler onPress;
    ButtonHandler onRelease;
    ButtonHandler onReleaseOutside;
    ButtonHandler onDrag;
    ButtonHandler onEvent; ///< hears every phase, after that phase's own handler
};

struct LabelColor {
    Color default_ = kBlack;
    std::optional<Color> over; ///< while pressed; the same when not given
};

/// A button shows two frames of a sheet or, without a sheet, a rounded rectangle in its colours.
struct ButtonOptions {
    std::shared_ptr<const ImageSheet> sheet;
    int defaultIndex = 1;
    std::optional<int> overIndex;
    std::optional<double> width; ///< of the area that takes touches; by default the frame's, or 124 by 42
    std::optional<double> height;
    std::optional<Color> defaultColor;
    std::optional<Color> overColor;
    std::optional<Color> strokeColor;

    Font font;
    LabelColor labelColor;
    std::optional<ReferencePoint> labelReferencePoint; ///< the point of the caption that the offsets place
    double xOffset = 0;                                ///< of the caption from the centre
    double yOffset = 0;
    bool emboss = false;

    std::string id;
    std::string label;
    double labelWidth = 0; ///< above 0: the box in which the caption wraps
    double labelHeight = 0;
    ButtonHandlers handlers;
};

/// A push button, centred on its origin. A touch that begins on it is its own to the end and reaches nothing
/// else; a touch that only slides over it passes through.
class Button : public Group {
public:
    Button(Display& display, const ButtonOptions& options);

    ButtonHandlers handlers;

    Text& label() const { return *label_; }
    /// Whether it shows its pressed look.
    bool isPressed() const { return isPressed_; }

private:
    void addFace(const ButtonOptions& options);
    void addLabel(const ButtonOptions& options);
    bool onTouch(const TouchEvent& event);
    void showPressed(bool isPressed);
    void report(ButtonPhase phase, const ButtonHandler& handler, Point position);

    Shape* face_ = nullptr;
    Image* image_ = nullptr;
    Text* label_ = nullptr;
    struct Look {
        int frame;
        Color face;
        Color label;
    } defaultLook_{}, overLook_{};
    std::optional<TouchId> touch_;
    bool isPressed_ = false;
};

} // namespace engine
