/*
 * Draws and edits text boxes inside the window. A box keeps its text and a caret, and every change
 * to either ends in `refresh`, which wraps the text again, chooses the lines to show and places
 * the caret bar. WindowTextBoxes remembers which box has the focus and posts typed text and keys
 * to the runtime, so the box that receives them is the one focused when the posted work runs.
 * Listeners hear of focus, edits and submits through `kUserInputEvent`, sent after the box has
 * taken its new state.
 */
#include "desktop/dialogs/WindowTextBoxes.h"

#include "desktop/dialogs/NativeView.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Utf8.h"

#include <fmt/format.h>

#include <span>

namespace desktop {

using namespace engine;

namespace {

constexpr Millis kBlinkTime = 530ms;
constexpr double kTextInset = 3; ///< by which the background is larger than the text area

} // namespace

/// Shows as many lines as fit, among them always the caret's.
class WindowTextBox : public TextBox {
public:
    WindowTextBox(Display& display, TextBoxOptions options)
        : TextBox(display),
          options_(std::move(options)),
          caret_(options_.text.size()),
          lineHeight_(display.graphics().lineHeight(options_.font)) {
        id = "textBox";
        setPosition(options_.area.center());
        add<RoundedRect>(display, Bounds::around({}, options_.area.size()).expanded(kTextInset), kTextInset)
            .isVisible = options_.hasBackground;
        // Both children must exist before the first `refresh`, which writes through these
        // pointers.
        shownText_ = &add<Text>(display, wrapped(""));
        caretBar_ = &add<Rect>(display, Bounds::around({}, {1, lineHeight_}));
        caretBar_->id = "caret";
        caretBar_->fillColor = options_.color;
        refresh();
        // Submits on release: down sets `isBackDown_`, and the release finds it set and clears it.
        // A release without its down finds false and does nothing, and neither does a repeated
        // down, which leaves the flag set.
        display.nativeLayer().addEventListener(kKeyEvent, *this, [this](const KeyEvent& event) {
            if (event.key != Key::back || !takesKeys())
                return false;
            // Only a whole press counts, or the one that closes an alert would submit too.
            if (std::exchange(isBackDown_, event.phase == KeyPhase::down) && !isBackDown_)
                press(EditKey::submit);
            return true;
        });
    }

    const std::string& text() const override { return options_.text; }

    void setText(std::string text) override {
        options_.text = std::move(text);
        // The old offset may lie past the end of the new text or inside one of its characters, so
        // it is cut back to a whole one. Unlike an edit by key, this sends no event.
        caret_ = wholeCharacters(options_.text, caret_).size();
        refresh();
    }

    void setFocused(bool isFocused) {
        isFocused_ = isFocused;
        refresh();
        dispatchEvent(kUserInputEvent, isFocused ? UserInputPhase::began : UserInputPhase::ended);
    }

    // While a modal view is shown the box keeps its focus but takes no keys.
    bool takesKeys() const { return isFocused_ && !NativeView::isModalShown(display()); }

    void type(std::string_view typed) { replace(caret_, caret_, typed); }

    // At either end of the text the deleting keys give `replace` an empty range, which it ignores.
    void press(EditKey key) {
        switch (key) {
        case EditKey::backspace:
            return replace(beforeCaret(), caret_, "");
        case EditKey::forwardDelete:
            return replace(caret_, afterCaret(), "");
        case EditKey::left:
            return moveCaret(beforeCaret());
        case EditKey::right:
            return moveCaret(afterCaret());
        case EditKey::home:
            return moveCaret(0);
        case EditKey::end:
            return moveCaret(text().size());
        case EditKey::lineFeed:
            return type("\n");
        case EditKey::submit:
            dispatchEvent(kUserInputEvent, UserInputPhase::submitted);
        }
    }

private:
    bool collectLocalHits(Point, std::vector<Handle<DisplayObject>>&) override { return false; }

    // One byte back may land inside a character, and the cut then goes to its start: in "aé", of 1
    // + 2 bytes, caret 3 tries 2 and gets 1.
    std::size_t beforeCaret() const { return caret_ > 0 ? wholeCharacters(text(), caret_ - 1).size() : 0; }

    // Steps one byte on, then over the bytes that continue the character: in "aé", caret 1 tries 2
    // and gets 3. At the end of the text it stays there.
    std::size_t afterCaret() const {
        std::size_t next = std::min(caret_ + 1, text().size());
        while (next < text().size() && continuesCharacter(text()[next]))
            ++next;
        return next;
    }

    void moveCaret(std::size_t to) {
        caret_ = to;
        refresh();
    }

    void replace(std::size_t from, std::size_t to, std::string_view with) {
        // Nothing removed and nothing inserted is no edit, so listeners are not told.
        if (from == to && with.empty())
            return;
        options_.text.replace(from, to - from, with);
        // The text has to change first, because `moveCaret` lays out the text as it now stands.
        moveCaret(from + with.size());
        dispatchEvent(kUserInputEvent, UserInputPhase::editing);
    }

    TextOptions wrapped(std::string text) const {
        return {.text = std::move(text),
                .font = options_.font,
                .width = options_.area.width(),
                .align = options_.align,
                .color = options_.color};
    }

    /// The index of the caret's line, and the offset in the text at which that line starts.
    std::pair<int, std::size_t> findCaret(const std::vector<std::string>& lines) const {
        // Walks the lines while recovering where each began in the unwrapped text. If "ab  cd"
        // wraps to "ab" and "cd", the second line starts at 4: caret 3, among the dropped blanks,
        // belongs to row 0, and caret 4 to row 1.
        std::size_t start = 0;
        for (int row = 0;; ++row) {
            // Wrapping drops the blanks at a line's end and the line feed after them.
            std::size_t next =
                std::min(text().find_first_not_of(' ', start + lines[row].size()), text().size());
            // `next` may equal the size here; a string yields a null character at that index, so
            // nothing is added.
            next += text()[next] == '\n';
            // The last line takes whatever is left, including a caret behind the last character.
            if (caret_ < next || row + 1 == std::ssize(lines))
                return {row, start};
            start = next;
        }
    }

    double caretX(std::string_view line, std::string_view upToCaret) const {
        const auto widthOf = [&](std::string_view part) {
            return display().graphics().lineWidth(options_.font, part);
        };
        const double width = options_.area.width();
        const double slack = width - widthOf(line);
        const double indent = options_.align == TextAlign::left     ? 0
                              : options_.align == TextAlign::center ? slack / 2
                                                                    : slack;
        // Blanks that wrapping dropped still count in `upToCaret` and could carry the caret past
        // the right edge.
        return std::min(indent + widthOf(upToCaret), width) - width / 2;
    }

    void refresh() {
        // A temporary Text does the wrapping, since the shown one holds just the visible lines.
        const std::vector<std::string> lines = Text(display(), wrapped(text())).lines();
        const auto [row, lineStart] = findCaret(lines);
        // One line is shown even in an area lower than a line.
        const int rows = std::clamp(static_cast<int>(options_.area.height() / lineHeight_), 1,
                                    static_cast<int>(lines.size()));
        // Scrolls no further than the caret needs: with 3 rows and the caret in row 5, rows 3 to 5
        // are shown and the caret is in the lowest.
        const int firstRow = std::max(row + 1 - rows, 0);
        shownText_->setText(fmt::format("{}", fmt::join(std::span(lines).subspan(firstRow, rows), "\n")));

        // Rows are centred around 0: the lowest of 3 is at (2 - 1) * `lineHeight_`.
        caretBar_->setPosition(
            {caretX(lines[row], std::string_view(text()).substr(lineStart, caret_ - lineStart)),
             (row - firstRow - (rows - 1) / 2.0) * lineHeight_});
        // Each refresh starts a new blink with the bar visible, so it does not vanish during
        // typing.
        caretBar_->isVisible = isFocused_;
        blinking_.cancel();
        if (isFocused_)
            blinking_ = display().runtime().timers.start(
                *this, kBlinkTime, [this] { caretBar_->isVisible ^= true; }, kForever);
    }

    TextBoxOptions options_;
    std::size_t caret_; ///< a byte offset, never inside a character
    double lineHeight_;
    bool isFocused_ = false;
    bool isBackDown_ = false;
    Text* shownText_ = nullptr;
    Rect* caretBar_ = nullptr;
    Timer blinking_;
};

Handle<TextBox> WindowTextBoxes::newTextBox(TextBoxOptions options) {
    Group& layer = display_.nativeLayer();
    return layer.insert(NativeView::placeIn(layer, NativeView::Depth::page),
                        std::make_unique<WindowTextBox>(display_, std::move(options)));
}

// A null box just takes the focus away.
void WindowTextBoxes::setKeyboardFocus(Handle<TextBox> box) {
    if (box == focus_)
        return;
    // `focus_` changes before the old box is told, so a listener that asks or sets the focus meets
    // the new state.
    if (const auto previous = std::exchange(focus_, box))
        dynamic_cast<WindowTextBox&>(*previous).setFocused(false);
    // The previous box's listener may have moved the focus on.
    if (box && box == focus_)
        dynamic_cast<WindowTextBox&>(*box).setFocused(true);
}

void WindowTextBoxes::type(std::string text) {
    sendToFocus([text = std::move(text)](WindowTextBox& box) { box.type(text); });
}

void WindowTextBoxes::press(EditKey key) {
    sendToFocus([key](WindowTextBox& box) { box.press(key); });
}

// The cast gives null when no box has the focus, and the input is then dropped.
void WindowTextBoxes::sendToFocus(std::function<void(WindowTextBox&)> edit) {
    display_.runtime().post(*this, [this, edit = std::move(edit)] {
        if (auto* box = dynamic_cast<WindowTextBox*>(focus_.get()); box && box->takesKeys())
            edit(*box);
    });
}

} // namespace desktop
