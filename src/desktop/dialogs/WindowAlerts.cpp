/*
 * Shows alerts one at a time as cards on the native layer. enqueue adds to a queue, and showNext
 * takes from it when no alert is up. The buttons and the back key share one close function, which
 * removes the view, tells the listener and calls showNext again, so the queue empties itself. The
 * listener gets the button's number, counted from 1, or nullopt for the back key and for the OK of
 * an alert without buttons.
 */
#include "desktop/dialogs/WindowAlerts.h"

#include "desktop/dialogs/NativeView.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using namespace engine;

constexpr double kCardWidth = 290;
constexpr double kPadding = 16;
constexpr double kInnerWidth = kCardWidth - 2 * kPadding;
constexpr double kGap = 7;
constexpr double kButtonHeight = 32;
constexpr double kLabelMargin = 8;
constexpr double kScreenMargin = 10;

constexpr Color kCardColor{246, 250, 255};
constexpr Color kTitleColor{27, 36, 86};
constexpr Color kMessageColor{62, 72, 112};
constexpr Color kButtonColor{38, 112, 222};
constexpr Color kPressedColor{24, 72, 160};

Font labelFont() {
    return {kSystemFontBold, 13};
}

// Follows one finger at a time: the face is dark while that finger is down inside it, and the
// press counts if the touch ends there. A touch that is lifted in any other way lets go without a
// press.
class AlertButton : public Group {
public:
    AlertButton(Display& display, const Bounds& place, const std::string& label,
                std::function<void()> onPress)
        : Group(display), face_(add<RoundedRect>(display, place, 8)), onPress_(std::move(onPress)) {
        id = WindowAlerts::buttonId(label);
        face_.fillColor = kButtonColor;
        auto& text = add<Text>(display, TextOptions{.text = label, .font = labelFont()});
        text.setPosition(place.center());
        // Shrinks a label that is too wide and never enlarges one: in a button 100 wide, a label
        // of 168 gets (100 - 16) / 168 = 0.5. The inner max keeps an empty label from dividing by
        // zero.
        text.setScale(std::min(1.0, (place.width() - 2 * kLabelMargin) / std::max(text.width(), 1.0)));
        addEventListener(kTouchEvent, *this, [this](const TouchEvent& touch) { return follow(touch); });
    }

private:
    bool follow(const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) {
            // A second finger that lands takes the button over, and the first is then swallowed
            // without effect.
            finger_ = touch.id;
            display().touches().setFocus(*this, touch.id);
        }
        if (finger_ != touch.id)
            return true;

        const bool isInside = face_.contentBounds().contains(touch.position);
        face_.fillColor = isInside && !touch.isLifted() ? kPressedColor : kButtonColor;
        if (touch.isLifted())
            finger_.reset();
        // The press closes the alert and removes this button with it, so no member is used after
        // the call.
        if (touch.phase == TouchPhase::ended && isInside)
            onPress_();
        return true;
    }

    RoundedRect& face_;
    std::function<void()> onPress_;
    std::optional<TouchId> finger_;
};

/// Laid out downwards from its origin, the middle of its top edge.
class AlertCard : public Group {
public:
    AlertCard(Display& display, const Alert& alert, const Alerts::Listener::Function& close)
        : Group(display) {
        addParagraph(alert.title, {kSystemFontBold, 16}, kTitleColor);
        addParagraph(alert.message, {kSystemFont, 13}, kMessageColor);
        bottom_ += kGap;
        if (alert.buttons.empty())
            addButtons({"OK"}, [close](std::optional<int>) { close(std::nullopt); });
        else
            addButtons(alert.buttons, close);

        const Bounds area{-kCardWidth / 2, 0, kCardWidth / 2, bottom_ + kPadding};
        // The height is known only once all else is laid out, so the background is made last and
        // goes in at position 1, behind the rest.
        insert(1, std::make_unique<RoundedRect>(display, area, 14)).fillColor = kCardColor;
    }

private:
    void addParagraph(const std::string& words, const Font& font, Color color) {
        if (words.empty())
            return;
        auto& text = add<Text>(display(), TextOptions{.text = words,
                                                      .font = font,
                                                      .width = kInnerWidth,
                                                      .align = TextAlign::center,
                                                      .color = color});
        text.y = bottom_ + text.height() / 2;
        bottom_ += text.height() + kGap;
    }

    /// Side by side where all the labels fit, else one under the other.
    void addButtons(const std::vector<std::string>& labels, const Alerts::Listener::Function& close) {
        const int count = static_cast<int>(labels.size());
        // Two buttons get (258 - 7) / 2 = 125.5 each, which leaves 109.5 for a label between its
        // margins. One label wider than that puts them all in a column.
        const double shared = (kInnerWidth - kGap * (count - 1)) / count;
        const bool isRow = std::ranges::all_of(labels, [&](const std::string& label) {
            return display().graphics().lineWidth(labelFont(), label) + 2 * kLabelMargin <= shared;
        });
        const Size size{isRow ? shared : kInnerWidth, kButtonHeight};
        const Point first{-kInnerWidth / 2, bottom_};
        const Point stride = isRow ? Point{size.width + kGap, 0} : Point{0, size.height + kGap};
        for (int i = 0; i < count; ++i) {
            const Bounds place = Bounds::fromCorner(first + stride * i, size);
            add<AlertButton>(display(), place, labels[i], [close, i] { close(i + 1); });
            // Holds for both layouts: the buttons of a row share one lower edge, and in a column
            // the last one's counts.
            bottom_ = place.yMax;
        }
    }

    double bottom_ = kPadding;
};

/// Centres the card and lets it spring up; one with a long message shrinks until its buttons are on screen.
void present(AlertCard& card) {
    const Bounds room = card.display().metrics().visibleArea.expanded(-kScreenMargin);
    // A card 600 high in a room of 300 gets 0.5 and springs up from 0.45; one that fits stays at
    // 1.
    const double scale = std::min({1.0, room.width() / card.width(), room.height() / card.height()});
    card.setReferencePoint(ReferencePoint::center);
    card.setPosition(room.center());
    card.setScale(0.9 * scale);
    card.display().tweens().to(
        card, card, {.xScale = scale, .yScale = scale, .time = 120ms, .transition = easing::outQuad});
}

} // namespace

void WindowAlerts::enqueue(Alert alert, Listener onClose) {
    waiting_.push_back({std::move(alert), std::move(onClose)});
    showNext();
}

void WindowAlerts::showNext() {
    if (view_ || waiting_.empty())
        return;
    const Waiting next = std::move(waiting_.front());
    waiting_.pop_front();

    auto& view = NativeView::show(std::make_unique<NativeView>(display_, NativeView::Depth::alert));
    view_ = view;
    const auto close = [this, &view, onClose = next.onClose](std::optional<int> button) {
        // The view goes first, or showNext would find it still up and leave the queue waiting. A
        // listener may enqueue another alert: the next one in line then comes up during onClose,
        // and the showNext below finds it there and returns.
        view.removeSelf();
        onClose(button);
        showNext();
    };
    view.makeModal([close] { close(std::nullopt); });
    present(view.add<AlertCard>(display_, next.alert, close));
    display_.runtime().trace("alert", next.alert.title,
                             {{"message", next.alert.message}, {"buttons", next.alert.buttons}});
}

} // namespace desktop
