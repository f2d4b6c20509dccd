#include "renderer/PagePainter.h"

#include "desktop/graphics/Fonts.h"
#include "renderer/PagePictures.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace desktop {
namespace {

using namespace engine;

/// Of the line's height, from its top.
constexpr double kUnderlineDepth = 0.86;
/// The texts rendered for one band are kept for its other tiles while they take less than this.
constexpr std::size_t kMostRenderedTextBytes = 64u << 20;
/// Far beyond any band, and well within an int.
constexpr double kFarAway = 1 << 30;

// ---- Pixels: premultiplied 0xAARRGGBB ----

constexpr Uint32 kRedAndBlue = 0x00FF00FF;

/// Each channel times share / 255, rounded.
Uint32 scaled(Uint32 colour, Uint32 share) {
    Uint32 redBlue = (colour & kRedAndBlue) * share + 0x00800080;
    redBlue = ((redBlue + ((redBlue >> 8) & kRedAndBlue)) >> 8) & kRedAndBlue;
    Uint32 alphaGreen = ((colour >> 8) & kRedAndBlue) * share + 0x00800080;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & kRedAndBlue)) & ~kRedAndBlue;
    return redBlue | alphaGreen;
}

Uint32 over(Uint32 source, Uint32 target) {
    const Uint32 kept = 255 - (source >> 24);
    return kept == 0 ? source : source + scaled(target, kept);
}

/// From `from` towards `to` by share / 256.
Uint32 between(Uint32 from, Uint32 to, Uint32 share) {
    const Uint32 rest = 256 - share;
    const Uint32 redBlue = (((from & kRedAndBlue) * rest + (to & kRedAndBlue) * share) >> 8) & kRedAndBlue;
    const Uint32 alphaGreen =
        (((from >> 8) & kRedAndBlue) * rest + ((to >> 8) & kRedAndBlue) * share) & ~kRedAndBlue;
    return redBlue | alphaGreen;
}

Uint32 premultiplied(const Color& color) {
    const auto channel = [](double value) { return std::clamp(value, 0.0, 255.0); };
    const double share = channel(color.a) / 255;
    const auto part = [&](double value, int shift) {
        return static_cast<Uint32>(std::lround(channel(value) * share)) << shift;
    };
    return part(color.r, 16) | part(color.g, 8) | part(color.b, 0) |
           static_cast<Uint32>(std::lround(channel(color.a))) << 24;
}

Uint32 coverageOf(double share) {
    return static_cast<Uint32>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

// ---- Places in the band: whole pixels from its top left ----

/// [x0, x1) by [y0, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool isEmpty() const { return x0 >= x1 || y0 >= y1; }
    /// Never ends before it begins.
    PixelRect operator&(const PixelRect& other) const {
        const int left = std::max(x0, other.x0);
        const int top = std::max(y0, other.y0);
        return {left, top, std::max(std::min(x1, other.x1), left), std::max(std::min(y1, other.y1), top)};
    }
    bool contains(const PixelRect& other) const {
        return x0 <= other.x0 && y0 <= other.y0 && x1 >= other.x1 && y1 >= other.y1;
    }
};

int toPixel(double at) {
    return static_cast<int>(std::clamp(at, -kFarAway, kFarAway));
}

/// The pixels whose centres lie in the area, which is what a rasteriser of triangles fills.
PixelRect centresIn(const Bounds& area) {
    return {toPixel(std::ceil(area.xMin - 0.5)), toPixel(std::ceil(area.yMin - 0.5)),
            toPixel(std::ceil(area.xMax - 0.5)), toPixel(std::ceil(area.yMax - 0.5))};
}

/// The pixels that lie within `margin` of the area.
PixelRect near(const Bounds& area, double margin) {
    return {toPixel(std::floor(area.xMin - margin)), toPixel(std::floor(area.yMin - margin)),
            toPixel(std::ceil(area.xMax + margin)), toPixel(std::ceil(area.yMax + margin))};
}

bool isEmpty(const Bounds& area) {
    return !(area.width() > 0 && area.height() > 0);
}

class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), bytes_(std::size_t{4} * width * height, '\0') {}

    PixelRect bounds() const { return {0, 0, width_, height_}; }
    Uint32* row(int y) {
        return reinterpret_cast<Uint32*>(bytes_.data()) + static_cast<std::ptrdiff_t>(y) * width_;
    }
    void blend(int x, int y, Uint32 colour) {
        Uint32& pixel = row(y)[x];
        pixel = over(colour, pixel);
    }
    void blend(const PixelRect& area, Uint32 colour) {
        for (int y = area.y0; y < area.y1; ++y) {
            Uint32* const pixels = row(y);
            if (colour >> 24 == 0xFF)
                std::fill(pixels + area.x0, pixels + area.x1, colour);
            else
                for (int x = area.x0; x < area.x1; ++x)
                    pixels[x] = over(colour, pixels[x]);
        }
    }
    std::string take() && { return std::move(bytes_); }

private:
    int width_;
    int height_;
    std::string bytes_;
};

// ---- What the page paints, in the band's pixels ----

struct Run {
    std::string text;
    TextStyle style;
    Bounds box; ///< in the page's units
};

struct FillItem {
    Bounds area;
    Uint32 colour;
    double radius = 0;
};
struct OutlineItem {
    Bounds area;
    Uint32 colour;
    double width = 0;
    double radius = 0;
};
struct PictureItem {
    const std::string* url;
    Bounds place;
    Bounds area;
    bool repeatsAcross = false;
    bool repeatsDown = false;

    /// What it covers: the area, and of it only the place along an axis on which it does not repeat.
    Bounds shown() const {
        return {repeatsAcross ? area.xMin : std::max(area.xMin, place.xMin),
                repeatsDown ? area.yMin : std::max(area.yMin, place.yMin),
                repeatsAcross ? area.xMax : std::min(area.xMax, place.xMax),
                repeatsDown ? area.yMax : std::min(area.yMax, place.yMax)};
    }
};
struct TextItem {
    std::size_t run = 0;
};

struct Item {
    std::variant<FillItem, OutlineItem, PictureItem, TextItem> what;
    PixelRect clip;
    PixelRect reach; ///< the pixels that it may paint, within its clip
};

/// Reads the strokes of a page in painting order into what a band paints, merging words that follow each
/// other in one style into runs, and clipping as the page clips.
class Scene {
public:
    Scene(const PageDrawing& page, double pixelsPerUnit, int bandTop, const PixelRect& band, Fonts& fonts,
          const std::map<std::string, std::optional<Size>>& pictureSizes)
        : pixelsPerUnit_(pixelsPerUnit), bandTop_(bandTop), fonts_(fonts), clips_{band} {
        for (const PageStroke& stroke : page.drawing)
            std::visit([&](const auto& each) { add(each, pictureSizes); }, stroke);
        finishText();
    }

    /// In the band's pixels.
    Bounds toBand(const Bounds& area) const {
        const double k = pixelsPerUnit_;
        return {area.xMin * k, area.yMin * k - bandTop_, area.xMax * k, area.yMax * k - bandTop_};
    }

    std::vector<Run> runs;
    std::vector<Item> items;
    std::vector<std::pair<const stroke::Link*, std::vector<Bounds>>> links;

private:
    using Sizes = std::map<std::string, std::optional<Size>>;

    void add(const stroke::Fill& fill, const Sizes&) {
        if (fill.color.a > 0 && !isEmpty(fill.area))
            place(FillItem{toBand(fill.area), premultiplied(fill.color), fill.cornerRadius * pixelsPerUnit_},
                  near(toBand(fill.area), 1));
    }
    void add(const stroke::Outline& outline, const Sizes&) {
        if (outline.width > 0 && !isEmpty(outline.area.expanded(-outline.width / 2)))
            place(OutlineItem{toBand(outline.area), premultiplied(outline.color),
                              outline.width * pixelsPerUnit_, outline.cornerRadius * pixelsPerUnit_},
                  near(toBand(outline.area), 1));
    }
    void add(const stroke::Tile& tile, const Sizes& sizes) {
        const auto size = sizes.find(tile.picture);
        if (size == sizes.end() || !size->second || isEmpty(tile.place) || isEmpty(tile.area))
            return;
        const PictureItem picture{&tile.picture, toBand(tile.place), toBand(tile.area), tile.repeatsAcross,
                                  tile.repeatsDown};
        place(picture, centresIn(picture.shown()));
    }
    void add(const stroke::Word& word, const Sizes&) {
        if (run_ && run_->style == word.style && run_->box.xMax == word.box.xMin &&
            run_->box.yMin == word.box.yMin) {
            run_->text += word.text;
            run_->box.xMax = word.box.xMax;
        } else {
            finishText();
            run_ = Run{word.text, word.style, word.box};
        }
    }
    void add(const stroke::FinishText&, const Sizes&) { finishText(); }
    void add(const stroke::Link& link, const Sizes&) {
        finishText();
        std::vector<Bounds> boxes;
        for (const Bounds& box : link.boxes) {
            if (!isEmpty(box))
                boxes.push_back(box);
        }
        links.emplace_back(&link, std::move(boxes));
    }
    void add(const stroke::PushClip& clip, const Sizes&) {
        finishText();
        clips_.push_back(clips_.back() & centresIn(toBand(clip.area)));
    }
    void add(const stroke::PopClip&, const Sizes&) {
        finishText();
        if (clips_.size() > 1)
            clips_.pop_back();
    }

    void place(std::variant<FillItem, OutlineItem, PictureItem, TextItem> what, const PixelRect& reach) {
        finishText();
        const PixelRect clip = clips_.back();
        if (!(reach & clip).isEmpty())
            items.push_back({std::move(what), clip, reach & clip});
    }

    void finishText() {
        auto run = std::exchange(run_, std::nullopt);
        if (!run)
            return;
        // The glyphs may reach a little past the box that the layout gave them.
        const double lineHeight = fonts_.lineHeight(run->style.font);
        const Bounds box = toBand(run->box);
        const PixelRect reach = near(box, lineHeight * pixelsPerUnit_ / 2 + 2);
        const PixelRect clip = clips_.back();
        if (!(reach & clip).isEmpty())
            items.push_back({TextItem{runs.size()}, clip, reach & clip});
        const Run& added = runs.emplace_back(std::move(*run));
        if (added.style.isUnderlined) {
            const double top = added.box.yMin + kUnderlineDepth * added.box.height();
            add(stroke::Fill{{added.box.xMin, top, added.box.xMax, top + 1}, added.style.color}, {});
        }
    }

    double pixelsPerUnit_;
    int bandTop_;
    Fonts& fonts_;
    std::vector<PixelRect> clips_; ///< the band, and one for each clip in force
    std::optional<Run> run_;
};

// ---- Painting ----

/// How far a pixel's centre lies outside a rounded rectangle (inside where negative), in pixels.
double distanceOutside(double x, double y, const Point& centre, const Point& half, double radius) {
    const double qx = std::abs(x - centre.x) - (half.x - radius);
    const double qy = std::abs(y - centre.y) - (half.y - radius);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

/// Paints the pixels of `reach` in the colour, each as much as `share` says, but for the span of each row
/// that `span` gives: half a width about the centre's column, which is painted whole where `isSpanSolid`, and
/// left alone where not.
template <class Share, class Span>
void paintShape(Canvas& canvas, const PixelRect& reach, double centreX, Uint32 colour, Share share, Span span,
                bool isSpanSolid) {
    for (int y = reach.y0; y < reach.y1; ++y) {
        const double middle = y + 0.5;
        const double half = span(middle);
        const int from =
            half > 0 ? std::clamp(toPixel(std::ceil(centreX - half - 0.5)), reach.x0, reach.x1) : reach.x1;
        const int to =
            half > 0 ? std::clamp(toPixel(std::floor(centreX + half - 0.5)) + 1, from, reach.x1) : reach.x1;
        const auto shade = [&](int x) {
            if (const Uint32 coverage = coverageOf(share(x + 0.5, middle)))
                canvas.blend(x, y, scaled(colour, coverage));
        };
        for (int x = reach.x0; x < from; ++x)
            shade(x);
        if (isSpanSolid && from < to)
            canvas.blend({from, y, to, y + 1}, colour);
        for (int x = to; x < reach.x1; ++x)
            shade(x);
    }
}

/// The half width about the centre in which a rounded rectangle lies at least `inset` within its edge, in
/// the row at `y`; 0 where it does nowhere.
double halfWidthWithin(double y, const Point& centre, const Point& half, double radius, double inset) {
    const double qy = std::abs(y - centre.y) - (half.y - radius);
    if (qy <= 0)
        return std::abs(y - centre.y) <= half.y - inset ? half.x - inset : 0;
    const double arc = radius - inset;
    return arc > qy ? half.x - radius + std::sqrt(arc * arc - qy * qy) : 0;
}

/// With edges that fade over a pixel, as the display's own shapes do.
void paint(Canvas& canvas, const FillItem& fill, const PixelRect& clip) {
    if (fill.radius <= 0)
        return canvas.blend(centresIn(fill.area) & clip, fill.colour);
    const Point centre = fill.area.center();
    const Point half{fill.area.width() / 2, fill.area.height() / 2};
    const double radius = std::min({fill.radius, half.x, half.y});
    paintShape(
        canvas, near(fill.area, 1) & clip, centre.x, fill.colour,
        [&](double x, double y) { return 0.5 - distanceOutside(x, y, centre, half, radius); },
        [&](double y) { return halfWidthWithin(y, centre, half, radius, 0.5); }, true);
}

/// A line along the rounded rectangle just inside the area, as thick as its width, with edges that fade over
/// a pixel. One thinner than a pixel is a pixel wide and fainter.
void paint(Canvas& canvas, const OutlineItem& outline, const PixelRect& clip) {
    const Bounds path = outline.area.expanded(-outline.width / 2);
    const Point centre = path.center();
    const Point half{path.width() / 2, path.height() / 2};
    const double radius = std::clamp(outline.radius - outline.width / 2, 0.0, std::min(half.x, half.y));
    const double core = std::max(outline.width / 2 - 0.5, 0.0);
    const double edge = core + 1;
    const double strength = std::min(outline.width, 1.0);
    paintShape(
        canvas, near(path, edge) & clip, centre.x, outline.colour,
        [&](double x, double y) {
            return strength * (edge - std::abs(distanceOutside(x, y, centre, half, radius)));
        },
        [&](double y) { return halfWidthWithin(y, centre, half, radius, edge); }, false);
}

/// Where the kept pixels of a picture are sampled along one axis, for each pixel of the band from `from`.
struct Sample {
    int first = 0;
    int second = 0;
    Uint32 share = 0; ///< of the second, out of 256
};

std::vector<Sample> samplesAlong(int from, int to, double start, double length, bool repeats,
                                 double pictureLength, double origin, double scale, int keptLength) {
    std::vector<Sample> samples;
    samples.reserve(static_cast<std::size_t>(std::max(to - from, 0)));
    for (int at = from; at < to; ++at) {
        double copy = (at + 0.5 - start) / length;
        if (repeats)
            copy -= std::floor(copy);
        const double kept = (copy * pictureLength - origin) * scale - 0.5;
        const double first = std::floor(kept);
        const auto index = [&](double value) {
            return static_cast<int>(std::clamp(value, 0.0, keptLength - 1.0));
        };
        samples.push_back({index(first), index(first + 1),
                           std::min(static_cast<Uint32>(std::lround((kept - first) * 256)), 256u)});
    }
    return samples;
}

void paint(Canvas& canvas, const PictureItem& item, const KeptPicture& picture, Size pictureSize,
           const PixelRect& clip) {
    const PixelRect shown = centresIn(item.shown()) & clip;
    if (shown.isEmpty())
        return;
    if (picture.colour)
        return canvas.blend(shown, *picture.colour);
    const SDL_Surface& pixels = *picture.pixels;
    const auto columns =
        samplesAlong(shown.x0, shown.x1, item.place.xMin, item.place.width(), item.repeatsAcross,
                     pictureSize.width, picture.origin.x, picture.scale.x, pixels.w);
    const auto rows = samplesAlong(shown.y0, shown.y1, item.place.yMin, item.place.height(), item.repeatsDown,
                                   pictureSize.height, picture.origin.y, picture.scale.y, pixels.h);
    const auto keptRow = [&](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const char*>(pixels.pixels) +
                                               static_cast<std::ptrdiff_t>(y) * pixels.pitch);
    };
    for (int y = shown.y0; y < shown.y1; ++y) {
        const Sample& row = rows[static_cast<std::size_t>(y - shown.y0)];
        const Uint32* const upper = keptRow(row.first);
        const Uint32* const lower = keptRow(row.second);
        Uint32* const target = canvas.row(y);
        for (int x = shown.x0; x < shown.x1; ++x) {
            const Sample& column = columns[static_cast<std::size_t>(x - shown.x0)];
            const Uint32 colour =
                between(between(upper[column.first], upper[column.second], column.share),
                        between(lower[column.first], lower[column.second], column.share), row.share);
            target[x] = over(colour, target[x]);
        }
    }
}

/// A run's glyphs as how much they cover of each pixel, with the stretch of each row that they cover at all.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<Uint8> shares;
    std::vector<std::pair<int, int>> spans; ///< [first, end) of each row
};

/// Renders each run once for all the tiles of a band.
class Glyphs {
public:
    Glyphs(Fonts& fonts, double pixelsPerUnit) : fonts_(fonts), pixelsPerUnit_(pixelsPerUnit) {}

    /// Null where there is nothing to draw.
    const Coverage* of(const Run& run) {
        auto key = std::tuple(run.style.font.name, run.style.font.size, run.text);
        if (const auto found = rendered_.find(key); found != rendered_.end())
            return found->second ? &*found->second : nullptr;
        if (bytes_ > kMostRenderedTextBytes) {
            rendered_.clear();
            bytes_ = 0;
        }
        std::optional<Coverage> coverage;
        // White and premultiplied, so that each channel is the glyphs' cover.
        if (const auto glyphs = fonts_.render(run.style.font, run.text, pixelsPerUnit_)) {
            Coverage& made = coverage.emplace(Coverage{.width = glyphs->w, .height = glyphs->h});
            made.shares.resize(static_cast<std::size_t>(glyphs->w) * glyphs->h);
            for (int y = 0; y < glyphs->h; ++y) {
                const auto* const row =
                    reinterpret_cast<const Uint32*>(static_cast<const char*>(glyphs->pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * glyphs->pitch);
                auto& span = made.spans.emplace_back(glyphs->w, 0);
                for (int x = 0; x < glyphs->w; ++x) {
                    const auto share = static_cast<Uint8>(row[x] >> 24);
                    made.shares[static_cast<std::size_t>(y) * glyphs->w + x] = share;
                    if (share)
                        span = {std::min(span.first, x), x + 1};
                }
            }
            bytes_ += made.shares.size();
        }
        const auto& made = rendered_.emplace(std::move(key), std::move(coverage)).first->second;
        return made ? &*made : nullptr;
    }

private:
    Fonts& fonts_;
    double pixelsPerUnit_;
    std::map<std::tuple<std::string, double, std::string>, std::optional<Coverage>> rendered_;
    std::size_t bytes_ = 0;
};

/// As the display draws a text: from a whole pixel at its left and top, its glyphs stretched across to the
/// width that the layout gave it.
void paint(Canvas& canvas, const Run& run, Glyphs& glyphs, Fonts& fonts, double pixelsPerUnit, int bandTop,
           const PixelRect& clip) {
    const Coverage* const coverage = glyphs.of(run);
    if (!coverage)
        return;
    const Font& font = run.style.font;
    const double width = fonts.lineWidth(font, run.text);
    const double stretch = width > 0 ? run.box.width() / width : 1;
    const int left = toPixel(std::round(run.box.xMin * pixelsPerUnit));
    const int top =
        toPixel(std::round((run.box.center().y - fonts.lineHeight(font) / 2) * pixelsPerUnit)) - bandTop;
    const int drawnWidth = std::max(toPixel(std::round(coverage->width * stretch)), 1);
    const PixelRect area = PixelRect{left, top, left + drawnWidth, top + coverage->height} & clip;
    if (area.isEmpty())
        return;

    const bool isStretched = drawnWidth != coverage->width;
    const double drawnPerGlyph = 1.0 * drawnWidth / coverage->width;
    std::vector<Sample> columns;
    if (isStretched)
        columns =
            samplesAlong(area.x0, area.x1, left, drawnWidth, false, coverage->width, 0, 1, coverage->width);
    const Uint32 colour = premultiplied(run.style.color);
    std::array<Uint32, 256> shades;
    for (Uint32 share = 0; share < shades.size(); ++share)
        shades[share] = scaled(colour, share);
    for (int y = area.y0; y < area.y1; ++y) {
        const Uint8* const source =
            coverage->shares.data() + static_cast<std::ptrdiff_t>(y - top) * coverage->width;
        const auto [first, end] = coverage->spans[static_cast<std::size_t>(y - top)];
        if (first >= end)
            continue;
        Uint32* const target = canvas.row(y);
        const int from = std::max(area.x0, left + toPixel(std::floor(first * drawnPerGlyph)) - 1);
        const int to = std::min(area.x1, left + toPixel(std::ceil(end * drawnPerGlyph)) + 1);
        for (int x = from; x < to; ++x) {
            Uint32 share = 0;
            if (isStretched) {
                const Sample& column = columns[static_cast<std::size_t>(x - area.x0)];
                share =
                    (source[column.first] * (256 - column.share) + source[column.second] * column.share) >> 8;
            } else {
                share = source[x - left];
            }
            if (share)
                target[x] = over(shades[share], target[x]);
        }
    }
}

/// Where a picture is painted in the band: the part of its own pixels, and the most pixels to one of its own.
struct PictureUse {
    Bounds region{kFarAway, kFarAway, -kFarAway, -kFarAway};
    double scale = 0;
};

} // namespace

PageAnswer paintPage(const PageRequest& request, const PageDrawing& page, Fonts& fonts) {
    PageAnswer answer{.outcome = page.outcome};
    if (page.outcome != PageOutcome::shown)
        return answer;
    answer.height = page.height;
    answer.background = page.background;
    // The view fetches far fewer than it is told of.
    const auto firstOf = [](const std::set<std::string>& all) {
        return std::set(all.begin(), std::next(all.begin(), std::min(all.size(), kMostMissing)));
    };
    answer.missingPictures = firstOf(page.missingPictures);
    answer.missingStyleSheets = firstOf(page.missingStyleSheets);

    const TileGrid grid(request);
    const auto [firstRow, endRow] = grid.rowsFor(page.height);
    const int bandTop = firstRow * kTileRows;
    const double pixelsPerUnit = page.scale * grid.scale;
    Canvas canvas(grid.width, (endRow - firstRow) * kTileRows);

    std::map<std::string, std::optional<Size>> pictureSizes;
    for (const auto& [url, bytes] : request.source.pictures)
        pictureSizes.emplace(url, readPictureSize(bytes));
    const Scene scene(page, pixelsPerUnit, bandTop, canvas.bounds(), fonts, pictureSizes);

    const auto inView = [&](const Bounds& box) {
        return Bounds{box.xMin * page.scale, box.yMin * page.scale, box.xMax * page.scale,
                      box.yMax * page.scale};
    };
    // As many texts and link boxes as the view takes, in painting order.
    std::size_t textBytes = 0;
    for (const Run& run : scene.runs) {
        if (answer.texts.size() == kMostTexts || (textBytes += run.text.size()) > kMostTextBytes)
            break;
        answer.texts.push_back({run.text, inView(run.box)});
    }
    std::size_t linkBoxes = 0;
    for (const auto& [link, boxes] : scene.links) {
        if (linkBoxes == kMostLinkBoxes)
            break;
        PageLink& added = answer.links.emplace_back(PageLink{.id = link->id, .url = link->url});
        for (const Bounds& box : boxes) {
            if (linkBoxes++ == kMostLinkBoxes)
                break;
            added.boxes.push_back(inView(box));
        }
    }

    // Each picture is decoded once, for all that the band shows of it.
    std::map<std::string, PictureUse> uses;
    for (const Item& item : scene.items) {
        const auto* const picture = std::get_if<PictureItem>(&item.what);
        if (!picture)
            continue;
        const Size size = *pictureSizes.at(*picture->url);
        PictureUse& use = uses[*picture->url];
        const auto along = [](int from, int to, double start, double length, bool repeats, double whole) {
            if (repeats)
                return std::pair(0.0, whole);
            return std::pair((from + 0.5 - start) / length * whole, (to - 0.5 - start) / length * whole);
        };
        const auto [left, right] = along(item.reach.x0, item.reach.x1, picture->place.xMin,
                                         picture->place.width(), picture->repeatsAcross, size.width);
        const auto [top, bottom] = along(item.reach.y0, item.reach.y1, picture->place.yMin,
                                         picture->place.height(), picture->repeatsDown, size.height);
        use.region = use.region.united({left, top, right, bottom});
        use.scale =
            std::max({use.scale, picture->place.width() / size.width, picture->place.height() / size.height});
    }
    std::map<std::string, KeptPicture> pictures;
    for (const auto& [url, use] : uses) {
        if (auto kept = keepPicture(request.source.pictures.at(url), use.region, use.scale))
            pictures.emplace(url, std::move(*kept));
    }

    /// Whether the item paints every pixel of the tile opaquely, so that nothing before it shows there.
    const auto hides = [&](const Item& item, const PixelRect& tile) {
        if (const auto* fill = std::get_if<FillItem>(&item.what))
            return fill->radius <= 0 && fill->colour >> 24 == 0xFF &&
                   (centresIn(fill->area) & item.clip).contains(tile);
        if (const auto* picture = std::get_if<PictureItem>(&item.what)) {
            const auto kept = pictures.find(*picture->url);
            return kept != pictures.end() && kept->second.isOpaque &&
                   (kept->second.colour || (picture->repeatsAcross && picture->repeatsDown)) &&
                   (centresIn(picture->shown()) & item.clip).contains(tile);
        }
        return false;
    };

    Glyphs glyphs(fonts, pixelsPerUnit);
    for (int row = firstRow; row < endRow; ++row) {
        const PixelRect tile{0, (row - firstRow) * kTileRows, grid.width, (row - firstRow + 1) * kTileRows};
        std::size_t first = scene.items.size();
        while (first > 0 && !hides(scene.items[first - 1], tile))
            --first;
        first = first > 0 ? first - 1 : 0;
        for (std::size_t i = first; i < scene.items.size(); ++i) {
            const Item& item = scene.items[i];
            const PixelRect clip = item.clip & tile;
            if ((item.reach & tile).isEmpty())
                continue;
            if (const auto* fill = std::get_if<FillItem>(&item.what)) {
                paint(canvas, *fill, clip);
            } else if (const auto* outline = std::get_if<OutlineItem>(&item.what)) {
                paint(canvas, *outline, clip);
            } else if (const auto* picture = std::get_if<PictureItem>(&item.what)) {
                if (const auto kept = pictures.find(*picture->url); kept != pictures.end())
                    paint(canvas, *picture, kept->second, *pictureSizes.at(*picture->url), clip);
            } else {
                paint(canvas, scene.runs[std::get<TextItem>(item.what).run], glyphs, fonts, pixelsPerUnit,
                      bandTop, clip);
            }
        }
    }

    answer.storage = std::make_shared<const std::string>(std::move(canvas).take());
    for (int row = firstRow; row < endRow; ++row)
        answer.tiles.push_back({row, std::string_view(*answer.storage)
                                         .substr((row - firstRow) * grid.tileBytes(), grid.tileBytes())});
    return answer;
}

std::string pageFontName(bool isBold, bool isItalic) {
    return std::string(isBold ? kSystemFontBold : kSystemFont) + (isItalic ? "-italic" : "");
}

} // namespace desktop
