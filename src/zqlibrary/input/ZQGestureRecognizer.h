#pragma once

#include "engine/display/Touch.h"
#include "zqlibrary/core/Types.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace zq {

struct Gesture {
    std::string_view name;

    bool operator==(const Gesture&) const = default;
};

inline constexpr Gesture kGestureTap{"kTap"};
inline constexpr Gesture kGestureSwipeRight{"kSwipeRight"};
inline constexpr Gesture kGestureSwipeLeft{"kSwipeLeft"};
inline constexpr Gesture kGestureSwipeUp{"kSwipeUp"};
inline constexpr Gesture kGestureSwipeDown{"kSwipeDown"};
inline constexpr Gesture kGestureSwipeUpperRight{"kSwipeUpperRight"};
inline constexpr Gesture kGestureSwipeUpperLeft{"kSwipeUpperLeft"};
inline constexpr Gesture kGestureSwipeBottomRight{"kSwipeBottomRight"};
inline constexpr Gesture kGestureSwipeBottomLeft{"kSwipeBottomLeft"};

/// For an owner who passes gestures on; the recogniser itself only calls its callback.
inline constexpr engine::Event<void(Gesture, int numTouches)> kGestureEvent{"gesture"};

/// A finger's latest event, and what it amounts to.
struct GestureTouch : TouchEvent {
    std::optional<Gesture> gesture;
};
using GestureTouches = std::map<engine::TouchId, GestureTouch>;

struct GestureRecognizerOptions {
    DisplayObject& group;       ///< a gesture must begin within its width and height of its origin
    DisplayObject& parentGroup; ///< takes the touches
    std::function<void(Gesture, int numTouches, const GestureTouches&)> callback;
};

/// Recognises taps and swipes in eight directions, made with any number of fingers: it reports as soon as all
/// that it tracks agree. It claims no touch.
class ZQGestureRecognizer : public Owner {
public:
    explicit ZQGestureRecognizer(GestureRecognizerOptions options);
    ~ZQGestureRecognizer() override;

    /// Also switches multitouch on.
    void start();
    void stop(bool keepsMultitouch = false);

    /// From a touch that begins in the area until a report, or until every finger has lifted.
    bool startRecognizing() const { return isRecognizing_; }
    const GestureTouches& touches() const { return touches_; }

    void touchEventListener(const TouchEvent& touch);
    /// Reports the gesture if all tracked fingers agree on one.
    void analiseGestures();
    /// Ends the recognition once no tracked finger is down.
    void resetRecognitionIfNeeded();

private:
    bool isInStartArea(Point position) const;
    void releaseFocus() const;

    Display& display_;
    Handle<DisplayObject> group_;
    Handle<DisplayObject> parentGroup_;
    std::function<void(Gesture, int, const GestureTouches&)> callback_;
    engine::Connection listener_;
    bool isRecognizing_ = false;
    GestureTouches touches_;
};

} // namespace zq
