#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/lifecycle/TimerControls.h"
#include "zqlibrary/media/ImageDescription.h"

#include <map>
#include <optional>
#include <string>

namespace zq {

class Images;

enum class DPadButtonId { kDPadLeft, kDPadUp, kDPadRight, kDPadDown };
using enum DPadButtonId;

struct DPadButtonSpec {
    SheetRef imageSheet;
    SheetInfoRef sheetInfo;
    std::string defaultImageName;
    std::string overImageName; ///< shown while it is pressed
    double xButtonOffset = 0;  ///< where its reference point lies in the pad
    double yButtonOffset = 0;
    ReferencePoint referencePoint = ReferencePoint::center;
};

struct DPadButtons {
    std::optional<DPadButtonSpec> left, up, right, down; ///< a direction without one is left out
    ImageDescription center;
};

struct DPadOptions {
    std::optional<double> x;             ///< by default 160 left of the screen's centre
    std::optional<double> y;             ///< and 75 below it
    double padding = 0;                  ///< by which the area that takes touches exceeds the pictures
    std::optional<Millis> holdDelayTime; ///< after which a held button repeats; by default it never does
    Millis holdRefreshTime = 75ms;
    ReferencePoint referencePoint = ReferencePoint::center;
    DPadButtons buttons;
};

enum class DPadPhase { pressed, moved, released };
struct DPadEvent {
    DPadPhase phase;
    DisplayObject* target;              ///< the pad; for a repeat, the held button
    std::optional<DPadButtonId> button; ///< missing for a press where there is no button
};
/// On the bus.
inline constexpr engine::Event<void(const DPadEvent&)> kDPadEvent{"dPad"};

class DPadButton : public Group {
public:
    DPadButton(Images& images, DPadButtonId which, const DPadButtonSpec& spec);

    const DPadButtonId buttonId;

    bool pressed() const { return over_.isVisible; }
    void setPressed(bool isPressed);

private:
    DisplayObject& default_;
    DisplayObject& over_;
};

/// An on-screen directional pad. Its diagonals divide it among the four buttons, so a finger can slide from
/// one to the next. It claims no touch. The repeats of a held button run on the pad's own timers.
class ZQDPad : public Group, public TimerControls {
public:
    static constexpr std::string_view holdDelayTimerID = "holdDelayTimerID";
    static constexpr std::string_view holdRefreshTimerID = "holdRefreshTimerID";

    ZQDPad(Images& images, ZQTimer& timer, const DPadOptions& options);

    std::optional<Millis> holdDelayTime;
    std::optional<Millis> holdRefreshTime;

    /// Null for a direction that was left out.
    DPadButton* button(DPadButtonId which) const;
    /// The button in whose quarter a point in content coordinates lies, or null.
    DPadButton* buttonAt(Point position) const;
    std::optional<DPadButtonId> pressedButton() const;

    void onButtonTouch(const TouchEvent& touch);
    /// Makes this the one pressed button, or none for null. Neither of these announces anything.
    void pressButton(DPadButton* pressed);
    void releaseAllButtons();

    void startHoldDelay();
    void stopHoldDelay() { stopTimer(holdDelayTimerID); }
    void resetHoldDelay();
    void startHoldRefresh();
    void stopHoldRefresh() { stopTimer(holdRefreshTimerID); }
    /// Announces the held button again.
    void refresh();

private:
    void announce(DPadPhase phase, DisplayObject* target);

    std::map<DPadButtonId, Handle<DPadButton>> buttons_;
    Handle<DPadButton> pressed_;
};

} // namespace zq
