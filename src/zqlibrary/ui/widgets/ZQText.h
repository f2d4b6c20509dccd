#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/lifecycle/TimerControls.h"

namespace zq {

struct TextShadow {
    std::optional<std::string> font; ///< the main text's when not given
    std::optional<double> size;
    Point offset;
    Color color = engine::kBlack;
};

struct ZQTextOptions {
    std::string label;
    double left = 0;
    double top = 0;
    double width = 0; ///< above 0: the box in which the text wraps
    double height = 0;
    engine::Font font;
    engine::TextAlign align = engine::TextAlign::left;
    Color color = engine::kWhite;
    std::optional<TextShadow> shadow;
    bool isAnchored = true;
};

/// A text, over a shadow copy if it has one. An anchored one keeps its reference point in place when the text
/// changes: one anchored at its right side grows to the left. A plain one stays centred where it was, so its
/// owner sets the reference point and the position again. It is anchored at its centre at first.
class ZQText : public Group {
public:
    ZQText(Display& display, const ZQTextOptions& options);

    const std::string& text() const { return main_->text(); }
    void setText(std::string text);
    /// What an anchored text does on every change, for the owner of a plain one.
    void setTextKeepingAnchor(std::string text);

    ReferencePoint referencePoint() const { return referencePoint_; }
    void setReferencePoint(ReferencePoint point) override;

    void setTextColor(Color color) { main_->fillColor = color; }
    void setShadowTextColor(Color color);

    engine::Text& main() const { return *main_; }
    /// Null without a shadow.
    engine::Text* shadow() const { return shadow_; }

private:
    engine::Text& addCopy(const ZQTextOptions& options, const engine::Font& font, Point offset, Color color);
    void changeCopies(std::string text);

    engine::Text* shadow_ = nullptr;
    engine::Text* main_ = nullptr;
    ReferencePoint referencePoint_ = ReferencePoint::center;
    bool isAnchored_;
};

/// A text that shows a number through a format, and counts from one number to the next.
class ZQUpdatableText : public ZQText, public TimerControls {
public:
    /// The options' label is not read.
    ZQUpdatableText(Display& display, ZQTimer& timer, const ZQTextOptions& options, double value = 0,
                    std::string format = "%d");

    std::string stringFormat;

    /// The number that is shown. It may hold a fraction during a count.
    double value() const { return value_; }
    std::string getLabel(double number) const;

    /// Counts to `target` in equal steps, the first at once and the others `interval` apart. A count that is
    /// still running stops where it is, without its `onDone`.
    void setValue(double target, Millis duration = 0ms, Millis interval = 20ms,
                  std::function<void()> onDone = {});

    void pause() { pauseAllTimers(); }
    void resume() { resumeAllTimers(); }
    void stop() { stopAllTimers(); }

private:
    struct Count {
        double target = 0;
        double increment = 0;
        double ticksLeft = 0;
        Millis interval{0};
        std::function<void()> onDone;
    };

    void tick();
    void show(double value);

    double value_ = 0;
    Count count_;
};

} // namespace zq
