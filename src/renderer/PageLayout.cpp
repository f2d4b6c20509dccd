/*
 * Turns a page's HTML into a list of paint strokes in CSS pixels, with litehtml parsing, measuring
 * and placing it. The page is outlined first, and one that is too large goes no further. Otherwise
 * litehtml builds, renders and draws the document, in that order, and calls back into a container
 * that measures text, answers for the view and records strokes. That container looks up style
 * sheets and pictures in the request's source and notes in the same result those that it lacks.
 * Links come last, since their boxes are known once the page is rendered. An exception on the way
 * discards the partial result.
 */
#include "renderer/PageLayout.h"

#include "desktop/graphics/Fonts.h"
#include "engine/net/Url.h"
#include "renderer/PageMends.h"
#include "renderer/PageOutline.h"
#include "renderer/PagePictures.h"

#include <litehtml.h>

namespace desktop {
namespace {

using namespace engine;

constexpr int kDefaultFontSize = 16;
/// Of the line's height; litehtml needs them to line up texts of different sizes.
constexpr double kAscent = 0.8;
constexpr double kXHeight = 0.45;

/// litehtml has no styles of its own.
constexpr const char* kDefaultStyles = R"css(
html, body, address, article, aside, blockquote, center, dd, div, dl, dt, figcaption, figure, footer, form,
h1, h2, h3, h4, h5, h6, header, hr, main, nav, ol, p, pre, section, ul { display: block }
html { width: 100%; height: 100%; position: relative }
head, link, meta, script, style, template, title, iframe, [hidden] { display: none }
body { margin: 8px }
p, dl, ol, ul, pre { margin: 1em 0 }
blockquote, figure { margin: 1em 24px }
h1 { font-size: 2em; margin: .67em 0 }
h2 { font-size: 1.5em; margin: .83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h4, h5, h6 { margin: 1.33em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
i, em, cite { font-style: italic }
small { font-size: .83em }
u, a[href] { text-decoration: underline }
a[href] { color: #1558c0 }
center, th { text-align: center }
pre { white-space: pre }
br { display: block }
hr { margin: .5em 0; border-top: 1px solid #999 }
img, button { display: inline-block }
ol, ul, dd { padding-left: 28px }
li { display: list-item }
ul { list-style-type: disc }
ol { list-style-type: decimal }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

// Channels stay on litehtml's scale of 0 to 255. The factor 1.0 makes each a double, as braces
// allow no implicit conversion from an integer variable.
Color toColor(const litehtml::web_color& color) {
    return {1.0 * color.red, 1.0 * color.green, 1.0 * color.blue, 1.0 * color.alpha};
}

// From a corner and a size to edges: x 10, y 20, width 30 and height 40 give 10 to 40 across and
// 20 to 60 down.
Bounds toBounds(const litehtml::position& box) {
    return Bounds::fromCorner({1.0 * box.x, 1.0 * box.y}, {1.0 * box.width, 1.0 * box.height});
}

/// Writes down the calls that paint a page, for a PageCanvas to make them.
class PageRecorder {
public:
    // Keeps a reference, so the vector must outlive the recorder. Strokes are appended in the
    // order of the calls, and that is the order in which they are to be painted.
    explicit PageRecorder(std::vector<PageStroke>& drawing) : drawing_(drawing) {}

    void fill(const Bounds& area, Color color, double cornerRadius = 0) {
        drawing_.emplace_back(stroke::Fill{area, color, cornerRadius});
    }
    void outline(const Bounds& area, Color color, double width, double cornerRadius) {
        drawing_.emplace_back(stroke::Outline{area, color, width, cornerRadius});
    }
    // `place` is where one copy of the picture lies, and `area` is what the copies may cover.
    void tile(std::string picture, const Bounds& place, const Bounds& area, bool repeatsAcross,
              bool repeatsDown) {
        drawing_.emplace_back(stroke::Tile{std::move(picture), place, area, repeatsAcross, repeatsDown});
    }
    // Copies the word, as litehtml's text goes with its document while the strokes are returned.
    void addWord(std::string_view word, const TextStyle& style, const Bounds& box) {
        drawing_.emplace_back(stroke::Word{std::string(word), style, box});
    }
    void finishText() { drawing_.emplace_back(stroke::FinishText{}); }
    void addLink(std::string id, std::vector<Bounds> boxes, std::string url) {
        drawing_.emplace_back(stroke::Link{std::move(id), std::move(boxes), std::move(url)});
    }
    void pushClip(const Bounds& area) { drawing_.emplace_back(stroke::PushClip{area}); }
    void popClip() { drawing_.emplace_back(stroke::PopClip{}); }

private:
    std::vector<PageStroke>& drawing_;
};

/// What litehtml calls while it measures and draws one page.
class Container final : public litehtml::document_container {
public:
    // `source`, `page` and `fonts` are kept as references and must outlive the container. Links
    // resolve against the page's own address until set_base_url() changes that.
    Container(const PageSource& source, PageDrawing& page, Size view, Fonts& fonts)
        : viewport(view),
          canvas(page.drawing),
          page_(page),
          baseUrl_(source.url),
          fonts_(fonts),
          source_(source) {}

    // layOut() replaces it with the page's own viewport before it creates the document, since
    // media queries are already answered during parsing.
    Size viewport; ///< CSS pixels
    PageRecorder canvas;

    // Resolves against `base`, or against the document's base where that is null or empty.
    std::string resolve(std::string link, const char* base = nullptr) const {
        litehtml::trim(link);
        // An address with a scheme of its own, such as "game:close", is not for a URL parser to judge.
        const auto special = link.find_first_of(":/?#");
        // The first of these characters decides: in "game:close" it is the colon, so the link is
        // returned as it is, while in "a/b:c" it is the slash, so the link is relative.
        if (special != link.npos && link[special] == ':')
            return link;
        // A link that cannot be resolved is kept as trimmed, so callers get a text in any case.
        return resolveUrl(base && *base ? base : baseUrl_, link).value_or(link);
    }

private:
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override {
        // The family that the page names is ignored: weight and slant alone choose the face. A
        // size of 0 becomes 1.
        const Font font{pageFontName(weight >= 600, style == litehtml::fontStyleItalic),
                        1.0 * std::clamp(size, 1, kMaxPageFontSize)};
        const double height = fonts_.lineHeight(font);
        // Descent is what rounding leaves, so that ascent and descent add up to the height. A line
        // of 18.4 gives height 18, ascent 15 (from 14.72), descent 3 and x-height 8 (from 8.28).
        metrics->height = litehtml::round_d(height);
        metrics->ascent = litehtml::round_d(height * kAscent);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = litehtml::round_d(height * kXHeight);
        metrics->draw_spaces = true;
        // The colour is left out, as litehtml gives it with each text that it draws.
        styles_.push_back(
            {.font = font, .isUnderlined = (decoration & litehtml::font_decoration_underline) != 0});
        // The size after the push is the new style's index plus one, so the first handle is 1 and
        // none is 0. Handles stay valid because styles are not removed, even by delete_font().
        return styles_.size();
    }

    // litehtml lays out in whole pixels, so the width is rounded. A handle that was not given out
    // makes at() throw, which ends the layout in layOut().
    int text_width(const char* text, litehtml::uint_ptr font) override {
        return litehtml::round_d(fonts_.lineWidth(styles_.at(font - 1).font, text));
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override {
        // A copy, so that one text's colour does not stick to the font that others share.
        TextStyle style = styles_.at(font - 1);
        style.color = toColor(color);
        canvas.addWord(text, style, toBounds(box));
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        // Half the width as corner radius makes a square marker round, whatever its type: 5 pixels
        // wide gives a radius of 2.5. Dividing by 2.0 keeps that half.
        canvas.fill(toBounds(marker.pos), toColor(marker.color), marker.pos.width / 2.0);
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        Bounds area = toBounds(paint.clip_box);
        // The root's background covers at least the whole viewport, even where the page is
        // shorter, and its colour is also reported as the page's.
        if (paint.is_root) {
            area = area.united(Bounds::fromCorner({}, viewport));
            page_.background = toColor(paint.color);
        }
        // The colour is recorded before the picture, so it lies beneath and shows where the
        // picture is transparent or has not arrived. The top left radius serves for all four
        // corners.
        canvas.fill(area, toColor(paint.color), paint.border_radius.top_left_x);
        // A picture named in a style sheet resolves against that sheet's address, not the page's.
        std::string url = paint.image.empty() ? "" : resolve(paint.image, paint.baseurl.c_str());
        if (!url.empty() && pictureSize(url)) {
            // Plain repeat counts for both directions, repeat-x and repeat-y for one each; with
            // no-repeat both flags are false and one copy is drawn.
            const bool repeats = paint.repeat == litehtml::background_repeat_repeat;
            canvas.tile(std::move(url),
                        toBounds({paint.position_x, paint.position_y, paint.image_size.width,
                                  paint.image_size.height}),
                        area, repeats || paint.repeat == litehtml::background_repeat_repeat_x,
                        repeats || paint.repeat == litehtml::background_repeat_repeat_y);
        }
    }

    /// Every style of border is drawn solid, and a rounded one all like its top.
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                      const litehtml::position& position, bool) override {
        // Relies on litehtml's order of styles, where none and hidden come before those that are
        // drawn. Such a side counts as 0 wide, whatever width it has.
        const auto widthOf = [](const litehtml::border& side) {
            return side.style > litehtml::border_style_hidden ? side.width : 0;
        };
        const Bounds box = toBounds(position);
        if (borders.radius.top_left_x > 0)
            return canvas.outline(box, toColor(borders.top.color), widthOf(borders.top),
                                  borders.radius.top_left_x);
        // Each side is a strip inside the box: a left border of 4 on a box from 10 to 110 fills 10
        // to 14. Top and bottom come last and run the full width, so the corners take their
        // colours.
        canvas.fill({box.xMin, box.yMin, box.xMin + widthOf(borders.left), box.yMax},
                    toColor(borders.left.color));
        canvas.fill({box.xMax - widthOf(borders.right), box.yMin, box.xMax, box.yMax},
                    toColor(borders.right.color));
        canvas.fill({box.xMin, box.yMin, box.xMax, box.yMin + widthOf(borders.top)},
                    toColor(borders.top.color));
        canvas.fill({box.xMin, box.yMax - widthOf(borders.bottom), box.xMax, box.yMax},
                    toColor(borders.bottom.color));
    }

    // The clip is the plain rectangle, even for a box with rounded corners. Each push is undone by
    // the popClip() of a later del_clip().
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override {
        canvas.pushClip(toBounds(box));
    }
    void del_clip() override { canvas.popClip(); }

    /// The size of a picture that has arrived; nothing where it has not, which asks for it, or where it was
    /// no picture.
    std::optional<Size> pictureSize(const std::string& url) {
        // A picture that is there but cannot be read also ends here, with no size, so it is not
        // listed as missing.
        if (const auto found = source_.pictures.find(url); found != source_.pictures.end())
            return readPictureSize(found->second);
        page_.missingPictures.insert(url);
        return std::nullopt;
    }

    // Called for its side effect: a picture that has not arrived is noted as missing, and the size
    // is dropped. An empty link is skipped, as it would resolve to the base address itself.
    void load_image(const char* link, const char* base, bool) override {
        if (*link)
            pictureSize(resolve(link, base));
    }

    // A picture without a known size takes 0 by 0, so the page is laid out as if it took no room.
    // Fractions are cut off.
    void get_image_size(const char* link, const char* base, litehtml::size& size) override {
        const auto picture = *link ? pictureSize(resolve(link, base)) : std::nullopt;
        size.width = picture ? static_cast<int>(picture->width) : 0;
        size.height = picture ? static_cast<int>(picture->height) : 0;
    }

    // `base` comes in as the address that the link is relative to and goes out as the sheet's own,
    // against which litehtml resolves the links inside it. `text` is left alone where the sheet is
    // missing or was already given.
    void import_css(std::string& text, const std::string& link, std::string& base) override {
        base = resolve(link, base.c_str());
        const auto found = source_.styleSheets.find(base);
        if (found == source_.styleSheets.end()) {
            page_.missingStyleSheets.insert(base);
        } else if (imported_.insert(base).second) { // a sheet may import itself
            // The sheet's media queries are judged by the same features that litehtml is told.
            litehtml::media_features view;
            get_media_features(view);
            text = mendedStyleSheet(found->second, view);
        }
    }

    void set_base_url(const char* link) override {
        // Resolved against the base so far, so a relative address builds on the page's own. A null
        // link changes nothing.
        if (link)
            baseUrl_ = resolve(link);
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override {
        // Uppercase runs over the whole text, and what remains over its first byte: "word" becomes
        // "WORD" or "Word". An empty text takes the full, empty range, as begin() + 1 would lie
        // past its end. The unsigned parameter keeps toupper() defined for bytes above 127.
        if (transform == litehtml::text_transform_lowercase)
            litehtml::lcase(text);
        else
            std::transform(text.begin(),
                           transform == litehtml::text_transform_uppercase || text.empty() ? text.end()
                                                                                           : text.begin() + 1,
                           text.begin(), [](unsigned char c) { return std::toupper(c); });
    }

    void get_client_rect(litehtml::position& client) const override {
        // layOut() rounds the viewport beforehand, so the casts lose nothing.
        client = {0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    }

    // The device is said to be as large as the viewport, so a page that names its own viewport
    // width finds that width in device queries too.
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(viewport.width);
        media.height = media.device_height = static_cast<int>(viewport.height);
        media.color = 8;
        media.resolution = 96;
    }

    int pt_to_px(int points) const override {
        // 12 points make 16 pixels, and 10 make 13, as the division drops the rest. The clamp
        // keeps the product within an int.
        return static_cast<int>(std::clamp(points, -100'000, 100'000) * 96 / 72);
    }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return kSystemFont; }
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    // A view has no use for these.
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                          const litehtml::document::ptr& document) override {
        // For a tag that makeElement() returns null for, litehtml makes its own element.
        return makeElement(tag, document);
    }

    PageDrawing& page_;
    std::string baseUrl_;
    Fonts& fonts_;
    std::vector<TextStyle> styles_; ///< litehtml's font handles count them from 1
    // Addresses of the sheets given out in this layout; a new container starts with none.
    std::set<std::string> imported_;
    const PageSource& source_;
};

/// An inline element has no box of its own: it covers what its words, pictures and blocks do.
void collectBoxes(const litehtml::element::ptr& element, std::vector<Bounds>& boxes) {
    // A hidden element is left out with everything inside it.
    if (!element->is_visible())
        return;
    if (element->get_display() != litehtml::display_inline || element->is_replaced()) {
        // The placement is the content's box, and adding paddings grows it on each side: a width
        // of 100 with 5 on both sides becomes 110, starting 5 further left.
        litehtml::position box = element->get_placement();
        box += element->get_paddings();
        boxes.push_back(toBounds(box));
    }
    // Children are visited even when the element has a box, since they may reach beyond it. Boxes
    // can therefore overlap.
    for (int i = 0; i < static_cast<int>(element->get_children_count()); ++i)
        collectBoxes(element->get_child(i), boxes);
}

/// Nothing where litehtml gives up on the page, as it does by throwing on what nobody foresaw.
std::optional<PageDrawing> layOut(const PageSource& source, Size view, const PageOutline& outline,
                                  Fonts& fonts) try {
    PageDrawing page{.outcome = PageOutcome::shown};
    Container container(source, page, view, fonts);
    // The media lists are read with the sheets, for the viewport that the page asks for.
    const auto width = outline.viewportWidth;
    // A view 400 wide and a page that asks for 800 give a scale of 0.5, and a view height of 600
    // then becomes a viewport of 800 by 1200. Without a named width, or with a view of no width,
    // the scale is 1.
    const double scale = width && view.width > 0 ? view.width / *width : 1;
    container.viewport = {std::round(view.width / scale), std::round(view.height / scale)};
    // Declared, like the container, before the document, which points to both: locals are
    // destroyed in reverse order, so the document goes first.
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyles);
    // The outline's HTML, where it has one, takes the place of the source's.
    const std::string& html = outline.html ? *outline.html : source.html;
    const auto document = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
    document->render(static_cast<int>(container.viewport.width));

    // litehtml skips what lies outside this clip, so it spans the full document, and at least the
    // viewport where the page is shorter.
    const litehtml::position all(0, 0, static_cast<int>(container.viewport.width),
                                 std::max(document->height(), static_cast<int>(container.viewport.height)));
    document->draw(0, 0, 0, &all);
    // Marks the end of the words, after all drawing and before the first link.
    container.canvas.finishText();
    for (const auto& anchor : document->root()->select_all("a[href]")) {
        const std::string href = anchor->get_attr("href", "");
        std::vector<Bounds> boxes;
        collectBoxes(anchor, boxes);
        // The id holds the link as written, so anchors with the same href share an id, while the
        // URL is resolved against the base that parsing left.
        container.canvas.addLink("link:" + href, std::move(boxes), container.resolve(href));
    }

    page.scale = scale;
    // Height is given in the view's units, while the strokes stay in CSS pixels: 2000 at a scale
    // of 0.5 is 1000.
    page.height = document->height() * scale;
    return page;
} catch (const std::exception&) {
    return std::nullopt;
}

} // namespace

void loadPageFonts(Fonts& fonts) {
    // Asks for a line height just to have the face loaded. These four are all the faces that
    // create_font() can choose, as it too passes nothing but bold and italic.
    for (const bool isBold : {false, true})
        for (const bool isItalic : {false, true})
            fonts.lineHeight({pageFontName(isBold, isItalic)});
}

PageDrawing layOutPage(const PageRequest& request, Fonts& fonts) {
    // Comes before litehtml sees anything, so that a page that is too large is turned away
    // unparsed.
    const PageOutline outline = outlinePage(request.source.html);
    if (outline.isTooLarge)
        return {.outcome = PageOutcome::tooLarge};
    auto page = layOut(request.source, request.view, outline, fonts);
    return page ? std::move(*page) : PageDrawing{.outcome = PageOutcome::cannotBeShown};
}

} // namespace desktop
