/*
 * Builds display objects from the strokes of a laid-out page. paintPage() sends each stroke to a
 * PageCanvas, which adds objects to the innermost open clip group, or to the root. Words are held
 * back and merged into runs, so whatever adds another object must first go through target(), which
 * puts the pending text beneath it. The page ends with finishText(), or its last run would be
 * lost.
 */
#include "desktop/web/PageCanvas.h"

#include "desktop/graphics/SdlGraphics.h"
#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace desktop {

using namespace engine;

namespace {

constexpr double kMaxTilesPerAxis = 100;
/// Of the line's height, from its top.
constexpr double kUnderlineDepth = 0.86;

bool isEmpty(const Bounds& area) {
    return area.width() <= 0 || area.height() <= 0;
}

/// One axis of a tiled picture: the stretch of the page that a tile covers, and its share of the picture.
struct Span {
    double from, to, pictureFrom, pictureTo;
};

// Cuts one axis into tiles that lie within min and max, with the share of the picture each one
// shows. Without repetition there is at most one.
std::vector<Span> spansOf(double start, double length, double min, double max, bool repeats) {
    if (repeats) {
        // Tiles too small to count are stretched.
        length = std::max(length, (max - min) / kMaxTilesPerAxis);
        // Moves the start by whole tiles to the last one beginning at or before min. With start
        // 10, min 0 and length 4, ceil(2.5) is 3 and the start becomes -2; from -10 it also
        // becomes -2.
        start -= std::ceil((start - min) / length) * length;
    }
    std::vector<Span> spans;
    do {
        const double from = std::max(start, min);
        const double to = std::min(start + length, max);
        // The tile from -2 to 2 is cut to 0 to 2 and shows the picture from 0.5 to 1. A tile
        // wholly outside adds nothing.
        if (from < to)
            spans.push_back({from, to, (from - start) / length, std::min((to - start) / length, 1.0)});
        start += length;
    } while (repeats && start < max);
    return spans;
}

// Draws a tiled background as one display object with a quad for each crossing of a row and a
// column, rather than an object for each tile.
class TiledPicture : public DisplayObject {
public:
    TiledPicture(Display& display, std::shared_ptr<const Texture> picture, const Bounds& area,
                 std::vector<Span> columns, std::vector<Span> rows)
        : DisplayObject(display),
          picture_(std::move(picture)),
          area_(area),
          columns_(std::move(columns)),
          rows_(std::move(rows)) {}

    std::optional<Bounds> localBounds() const override { return area_; }

private:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override {
        for (const Span& row : rows_)
            for (const Span& column : columns_)
                painter.quad(toScreen, {column.from, row.from, column.to, row.to}, {kWhite, opacity},
                             picture_.get(),
                             {column.pictureFrom, row.pictureFrom, column.pictureTo, row.pictureTo});
    }

    // Shared ownership keeps the texture alive for as long as the object may be painted.
    std::shared_ptr<const Texture> picture_;
    Bounds area_;
    std::vector<Span> columns_;
    std::vector<Span> rows_;
};

} // namespace

// Objects are painted in the order they were added, so the pending run has to go in before the
// group is handed out.
Group& PageCanvas::target() {
    finishText();
    return *groups_.back();
}

void PageCanvas::fill(const Bounds& area, Color color, double cornerRadius) {
    if (color.a == 0 || isEmpty(area))
        return;
    if (cornerRadius > 0)
        target().add<RoundedRect>(display_, area, cornerRadius).fillColor = color;
    else
        target().add<Rect>(display_, area).fillColor = color;
}

void PageCanvas::outline(const Bounds& area, Color color, double width, double cornerRadius) {
    // The outline's path lies half a width inside the area, so that the stroke's outer edge meets
    // the area's. A width of 4 on a 10 by 3 area leaves a height of -1, and nothing is drawn.
    if (width <= 0 || isEmpty(area.expanded(-width / 2)))
        return;
    // The radius shrinks with the path: 10 with a width of 4 becomes 8. It stops at 0 for square
    // corners.
    auto& frame = target().add<RoundedRect>(display_, area.expanded(-width / 2),
                                            std::max(cornerRadius - width / 2, 0.0));
    frame.fillColor = kTransparent;
    frame.strokeColor = color;
    frame.strokeWidth = width;
}

void PageCanvas::tile(std::shared_ptr<const Texture> picture, const Bounds& place, const Bounds& area,
                      bool repeatsAcross, bool repeatsDown) {
    // Both tests also protect spansOf(), which divides by the tile's length.
    if (!isEmpty(place) && !isEmpty(area))
        target().add<TiledPicture>(display_, std::move(picture), area,
                                   spansOf(place.xMin, place.width(), area.xMin, area.xMax, repeatsAcross),
                                   spansOf(place.yMin, place.height(), area.yMin, area.yMax, repeatsDown));
}

void PageCanvas::addWord(std::string_view word, const TextStyle& style, const Bounds& box) {
    // A word joins only if it begins exactly where the run ends, on the same line top. Boxes from
    // 10 to 40, 40 to 44 and 44 to 60 give one text from 10 to 60.
    if (run_ && run_->style == style && run_->box.xMax == box.xMin && run_->box.yMin == box.yMin) {
        run_->text += word;
        run_->box.xMax = box.xMax;
    } else {
        finishText();
        run_ = {std::string(word), style, box};
    }
}

void PageCanvas::finishText() {
    // The run is taken out before anything is added. The underline below calls fill(), which
    // reaches this method again through target() and must find nothing pending.
    const std::optional<Run> run = std::exchange(run_, std::nullopt);
    if (!run)
        return;
    const Bounds& box = run->box;
    auto& text = groups_.back()->add<Text>(
        display_, TextOptions{.text = run->text, .font = run->style.font, .color = run->style.color});
    text.setPosition(box.center());
    // The layout knows whole units only, so the room that it left is a little off the text's own width.
    if (text.width() > 0)
        text.xScale = box.width() / text.width();
    if (run->style.isUnderlined) {
        const double top = box.yMin + kUnderlineDepth * box.height();
        fill({box.xMin, top, box.xMax, top + 1}, run->style.color);
    }
}

void PageCanvas::addLink(const std::string& id, const std::vector<Bounds>& boxes,
                         const std::function<void()>& onTap) {
    // A link that wraps over several lines gets one transparent tap area for each box, all with
    // the same id and action. They lie above the text added before them.
    for (const Bounds& box : boxes) {
        if (isEmpty(box))
            continue;
        auto& area = target().add<Rect>(display_, box);
        area.id = id;
        area.fillColor = kTransparent;
        area.addEventListener(kTapEvent, area, [onTap](const TapEvent&) {
            onTap();
            return true;
        });
    }
}

void PageCanvas::pushClip(const Bounds& area) {
    // The new group goes inside the current one, so nested clips apply together.
    auto& clipped = target().add<Group>(display_);
    clipTo(clipped, area);
    groups_.push_back(&clipped);
}

void PageCanvas::popClip() {
    // Fetching the group through target() puts pending text inside the clip before it closes.
    Group& clipped = target();
    // The root stays even when a pop has no matching push, so groups_.back() remains valid.
    if (groups_.size() == 1)
        return;
    groups_.pop_back();
    // litehtml sets a clip once for each of its painting passes, and each mask costs a layer in every frame.
    if (clipped.numChildren() == 0)
        clipped.removeSelf();
}

void paintPage(Group& root, const std::vector<PageStroke>& drawing,
               const std::function<std::shared_ptr<const Texture>(const std::string&)>& pictureAt,
               const std::function<void(const std::string&)>& onLink) {
    PageCanvas canvas(root);
    // The last branch takes whatever the others do not name, so a new stroke type needs its own
    // branch or it would close a clip.
    const auto paint = [&](const auto& stroke) {
        using T = std::decay_t<decltype(stroke)>;
        if constexpr (std::is_same_v<T, stroke::Fill>)
            canvas.fill(stroke.area, stroke.color, stroke.cornerRadius);
        else if constexpr (std::is_same_v<T, stroke::Outline>)
            canvas.outline(stroke.area, stroke.color, stroke.width, stroke.cornerRadius);
        else if constexpr (std::is_same_v<T, stroke::Tile>) {
            if (auto picture = pictureAt(stroke.picture))
                canvas.tile(std::move(picture), stroke.place, stroke.area, stroke.repeatsAcross,
                            stroke.repeatsDown);
        } else if constexpr (std::is_same_v<T, stroke::Word>)
            canvas.addWord(stroke.text, stroke.style, stroke.box);
        else if constexpr (std::is_same_v<T, stroke::FinishText>)
            canvas.finishText();
        else if constexpr (std::is_same_v<T, stroke::Link>)
            canvas.addLink(stroke.id, stroke.boxes, [onLink, url = stroke.url] { onLink(url); });
        else if constexpr (std::is_same_v<T, stroke::PushClip>)
            canvas.pushClip(stroke.area);
        else
            canvas.popClip();
    };
    for (const PageStroke& stroke : drawing)
        std::visit(paint, stroke);
    canvas.finishText();
}

} // namespace desktop
