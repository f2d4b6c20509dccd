#include "renderer/PageLayout.h"

#include "desktop/graphics/Fonts.h"
#include "engine/net/Url.h"
#include "renderer/PageMends.h"

#include <gumbo.h>
#include <litehtml.h>
#include <litehtml/el_link.h>

#include <charconv>
#include <deque>
#include <span>

namespace desktop {
namespace {

using namespace engine;

constexpr int kMaxNesting = 64;
constexpr double kMaxSpannedCells = 10'000;
constexpr int kDefaultFontSize = 16;
constexpr int kMaxViewportWidth = 2000;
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

Color toColor(const litehtml::web_color& color) {
    return {1.0 * color.red, 1.0 * color.green, 1.0 * color.blue, 1.0 * color.alpha};
}

Bounds toBounds(const litehtml::position& box) {
    return Bounds::fromCorner({1.0 * box.x, 1.0 * box.y}, {1.0 * box.width, 1.0 * box.height});
}

bool nestsDeeperThan(const GumboNode& node, int limit) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE)
        return false;
    const GumboVector& children = node.v.element.children;
    return limit == 0 || std::any_of(children.data, children.data + children.length, [&](const void* child) {
               return nestsDeeperThan(*static_cast<const GumboNode*>(child), limit - 1);
           });
}

/// litehtml makes a cell for each column that is spanned, so that one number could use up all memory.
double spannedCells(const GumboNode& node) {
    if (node.type != GUMBO_NODE_ELEMENT)
        return 0;
    const GumboAttribute* const span = gumbo_get_attribute(&node.v.element.attributes, "colspan");
    double cells = span ? readColspan(span->value) : 0;
    const GumboVector& children = node.v.element.children;
    for (const void* child : std::span(children.data, children.length))
        cells += spannedCells(*static_cast<const GumboNode*>(child));
    return cells;
}

/// Writes down the calls that paint a page, for a PageCanvas to make them.
class PageRecorder {
public:
    explicit PageRecorder(std::vector<PageStroke>& drawing) : drawing_(drawing) {}

    void fill(const Bounds& area, Color color, double cornerRadius = 0) {
        drawing_.emplace_back(stroke::Fill{area, color, cornerRadius});
    }
    void outline(const Bounds& area, Color color, double width, double cornerRadius) {
        drawing_.emplace_back(stroke::Outline{area, color, width, cornerRadius});
    }
    void tile(std::string picture, const Bounds& place, const Bounds& area, bool repeatsAcross,
              bool repeatsDown) {
        drawing_.emplace_back(stroke::Tile{std::move(picture), place, area, repeatsAcross, repeatsDown});
    }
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
class Container : public litehtml::document_container {
public:
    Container(const PageSource& source, PageAnswer& page, Size view, Fonts& fonts)
        : viewport(view),
          canvas(page.drawing),
          page_(page),
          baseUrl_(source.url),
          fonts_(fonts),
          source_(source) {}
    virtual ~Container() = default;

    Size viewport; ///< CSS pixels
    PageRecorder canvas;

    std::string resolve(std::string link, const char* base = nullptr) const {
        litehtml::trim(link);
        // An address with a scheme of its own, such as "game:close", is not for a URL parser to judge.
        const auto special = link.find_first_of(":/?#");
        if (special != link.npos && link[special] == ':')
            return link;
        return resolveUrl(base && *base ? base : baseUrl_, link).value_or(link);
    }

private:
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override {
        const Font font{pageFontName(weight >= 600, style == litehtml::fontStyleItalic),
                        1.0 * std::clamp(size, 1, kMaxPageFontSize)};
        const double height = fonts_.lineHeight(font);
        metrics->height = litehtml::round_d(height);
        metrics->ascent = litehtml::round_d(height * kAscent);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = litehtml::round_d(height * kXHeight);
        metrics->draw_spaces = true;
        styles_.push_back(
            {.font = font, .isUnderlined = (decoration & litehtml::font_decoration_underline) != 0});
        return styles_.size();
    }

    int text_width(const char* text, litehtml::uint_ptr font) override {
        return litehtml::round_d(fonts_.lineWidth(styles_.at(font - 1).font, text));
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override {
        TextStyle style = styles_.at(font - 1);
        style.color = toColor(color);
        canvas.addWord(text, style, toBounds(box));
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        canvas.fill(toBounds(marker.pos), toColor(marker.color), marker.pos.width / 2.0);
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        Bounds area = toBounds(paint.clip_box);
        if (paint.is_root)
            area = area.united(Bounds::fromCorner({}, viewport));
        canvas.fill(area, toColor(paint.color), paint.border_radius.top_left_x);
        std::string url = paint.image.empty() ? "" : resolve(paint.image, paint.baseurl.c_str());
        if (!url.empty() && pictureSize(url)) {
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
        const auto widthOf = [](const litehtml::border& side) {
            return side.style > litehtml::border_style_hidden ? side.width : 0;
        };
        const Bounds box = toBounds(position);
        if (borders.radius.top_left_x > 0)
            return canvas.outline(box, toColor(borders.top.color), widthOf(borders.top),
                                  borders.radius.top_left_x);
        canvas.fill({box.xMin, box.yMin, box.xMin + widthOf(borders.left), box.yMax},
                    toColor(borders.left.color));
        canvas.fill({box.xMax - widthOf(borders.right), box.yMin, box.xMax, box.yMax},
                    toColor(borders.right.color));
        canvas.fill({box.xMin, box.yMin, box.xMax, box.yMin + widthOf(borders.top)},
                    toColor(borders.top.color));
        canvas.fill({box.xMin, box.yMax - widthOf(borders.bottom), box.xMax, box.yMax},
                    toColor(borders.bottom.color));
    }

    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override {
        canvas.pushClip(toBounds(box));
    }
    void del_clip() override { canvas.popClip(); }

    /// The size of a picture that has arrived; nothing where it has not, which asks for it, or where it was
    /// no picture.
    std::optional<Size> pictureSize(const std::string& url) {
        if (const auto found = source_.pictures.find(url); found != source_.pictures.end())
            return found->second;
        page_.missingPictures.insert(url);
        return std::nullopt;
    }

    void load_image(const char* link, const char* base, bool) override {
        if (*link)
            pictureSize(resolve(link, base));
    }

    void get_image_size(const char* link, const char* base, litehtml::size& size) override {
        const auto picture = *link ? pictureSize(resolve(link, base)) : std::nullopt;
        size.width = picture ? static_cast<int>(picture->width) : 0;
        size.height = picture ? static_cast<int>(picture->height) : 0;
    }

    void import_css(std::string& text, const std::string& link, std::string& base) override {
        const SheetAsk ask = countAsk(link, base);
        base = ask.sheet;
        if (source_.refusedAsks.contains(ask))
            return;
        const auto found = source_.styleSheets.find(base);
        if (found == source_.styleSheets.end())
            page_.missingStyleSheets.insert(base);
        else if (imported_.insert(base).second) // a sheet may import itself
            text = mendedStyleSheet(found->second);
    }

    void set_base_url(const char* link) override {
        if (link)
            baseUrl_ = resolve(link);
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_lowercase)
            litehtml::lcase(text);
        else
            std::transform(text.begin(),
                           transform == litehtml::text_transform_uppercase || text.empty() ? text.end()
                                                                                           : text.begin() + 1,
                           text.begin(), [](unsigned char c) { return std::toupper(c); });
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(viewport.width);
        media.height = media.device_height = static_cast<int>(viewport.height);
        media.color = 8;
        media.resolution = 96;
    }

    int pt_to_px(int points) const override {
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
        return makeElement(tag, document);
    }

    PageAnswer& page_;
    std::string baseUrl_;
    Fonts& fonts_;
    std::vector<TextStyle> styles_; ///< litehtml's font handles count them from 1
    std::set<std::string> imported_;

protected:
    const PageSource& source_;

    /// Makes out an ask of litehtml's for a style sheet, and counts it.
    SheetAsk countAsk(const std::string& link, const std::string& asker) {
        std::string sheet = resolve(link, asker.c_str());
        const int count = askCounts_[{asker, sheet}]++;
        return {.asker = asker, .sheet = std::move(sheet), .count = count};
    }

    std::map<std::pair<std::string, std::string>, int> askCounts_;
};

/// Finds the style sheets that litehtml gives up on, by reading the page as a layout does, in the same order,
/// with each sheet served once. litehtml throws where it cannot parse a media list: in a sheet's rules, on a
/// link, or on an import, which it reads only once the sheet that it brings has text. A throw ends the whole
/// reading, so a reading of the real sheets could not tell which sheet was at fault, and a retry would read
/// them all again. So litehtml gets stand-ins for the sheets and for the page's own styles, each of which
/// only imports something under a base that no page can name. When litehtml asks for that, the media list
/// before the stand-in has been read, and the checker reads the real text itself, where it can catch what
/// litehtml throws.
class SheetChecker final : public Container {
public:
    SheetChecker(const PageSource& source, PageAnswer& scratch, Size view, Fonts& fonts)
        : Container(source, scratch, view, fonts) {}

    struct Verdict {
        std::set<std::string> leftOut; ///< sheets with a rule that litehtml cannot read
        std::set<SheetAsk> refused;    ///< links and imports whose media lists it cannot read
    };

    /// Nothing where litehtml fails on the page's own styles.
    std::optional<Verdict> check(litehtml::context& context) try {
        sheetReader_ = litehtml::document::createFromUTF8("", this, &context);
        litehtml::document::createFromUTF8(source_.html.c_str(), this, &context);
        return isPageReadable_ ? std::optional(verdict_) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }

private:
    static constexpr const char* kStandIn = "@import url(end);";
    static constexpr const char* kStandInBase = "\x01stand-in";

    /// What litehtml reads in turn once it has read the page's elements: a linked sheet or a style of the
    /// page.
    struct Entry {
        std::optional<std::string> sheet;
        std::string text;
    };

    /// A link that tells the checker about itself while litehtml asks for its sheet.
    class Link final : public Mended<litehtml::el_link> {
    public:
        Link(const litehtml::document::ptr& document, SheetChecker& checker)
            : Mended(document), checker_(checker) {}

    private:
        void parse_attributes() override {
            const std::string media = get_attr("media", "");
            checker_.linkMediaReads_ = media.empty() || readsMediaList(media, get_document());
            checker_.isReadingLink_ = true;
            el_link::parse_attributes();
            checker_.isReadingLink_ = false;
        }

        SheetChecker& checker_;
    };

    /// A style of the page, which hands litehtml a stand-in where it would hand over its text.
    class Style final : public StyleElement {
    public:
        Style(const litehtml::document::ptr& document, SheetChecker& checker)
            : StyleElement(document), checker_(checker) {}

    private:
        void parse_attributes() override {
            checker_.waiting_.push_back({.text = text()});
            get_document()->add_stylesheet(kStandIn, kStandInBase, get_attr("media"));
        }

        SheetChecker& checker_;
    };

    static bool readsMediaList(const std::string& media, const litehtml::document::ptr& document) try {
        litehtml::media_query_list::create_from_string(media, document);
        return true;
    } catch (const std::exception&) {
        return false;
    }

    /// litehtml asks for a sheet of the page's links while it reads their attributes, and reads them later,
    /// with the page's styles, in the same order. It asks for an imported sheet where it reads the import,
    /// and reads it at once.
    void import_css(std::string& text, const std::string& link, std::string& base) override {
        if (base == kStandInBase) {
            if (pendingImport_)
                read({.sheet = std::exchange(pendingImport_, std::nullopt)->sheet});
            else if (!waiting_.empty()) {
                Entry entry = std::move(waiting_.front());
                waiting_.pop_front();
                read(std::move(entry));
            }
            return;
        }
        SheetAsk ask = countAsk(link, base);
        asksCounted_.push_back(askCounts_.find({ask.asker, ask.sheet}));
        const auto found = source_.styleSheets.find(ask.sheet);
        if (source_.refusedAsks.contains(ask) || verdict_.refused.contains(ask) ||
            found == source_.styleSheets.end() || found->second.empty() ||
            verdict_.leftOut.contains(ask.sheet) || served_.contains(ask.sheet))
            return;
        if (isReadingLink_ && !linkMediaReads_) {
            verdict_.refused.insert(std::move(ask));
            return;
        }
        sheetsServed_.push_back(served_.insert(ask.sheet).first);
        if (isReadingLink_)
            waiting_.push_back({.sheet = ask.sheet});
        else
            pendingImport_ = std::move(ask);
        text = kStandIn;
        base = kStandInBase;
    }

    /// Reads a sheet or a style. Where it fails on a rule of its own, a sheet is left out and gives back what
    /// it served, and the page cannot be shown without a style.
    void read(Entry entry) {
        const std::string& text = entry.sheet ? source_.styleSheets.at(*entry.sheet) : entry.text;
        const Mark before = mark();
        if (readRules(text, entry.sheet.value_or("")))
            return;
        undoTo(before);
        if (entry.sheet)
            verdict_.leftOut.insert(*entry.sheet);
        else
            isPageReadable_ = false;
    }

    /// Goes through the rules of a text, mended as the layout reads it, the way that litehtml 0.6 does, to
    /// hand it each import and each `@media` rule on its own, so that an import that fails costs another
    /// reading of that import alone. A rule set holds no media list and is passed over. False where a media
    /// list of the text's own cannot be read.
    bool readRules(const std::string& sheet, const std::string& base) {
        constexpr const char* kSpace = " \n\r\t";
        const std::string text = mendedStyleSheet(sheet);
        auto at = text.find_first_not_of(kSpace);
        while (at != text.npos) {
            while (at != text.npos && text[at] == '@') {
                const auto start = at;
                at = text.find_first_of("{;", at);
                if (at != text.npos && text[at] == '{')
                    at = litehtml::find_close_bracket(text, at, '{', '}');
                if (!readAtRule(text.substr(start, at == text.npos ? text.npos : at - start + 1), base))
                    return false;
                if (at != text.npos)
                    at = text.find_first_not_of(kSpace, at + 1);
            }
            if (at == text.npos)
                break;
            const auto open = text.find('{', at);
            const auto close = text.find('}', at);
            at = open != text.npos && close != text.npos ? text.find_first_not_of(kSpace, close + 1)
                                                         : text.npos;
        }
        return true;
    }

    bool readAtRule(const std::string& rule, const std::string& base) {
        if (rule.starts_with("@import"))
            return readImport(rule, base);
        const auto open = rule.find_first_of('{');
        if (!rule.starts_with("@media") || open == rule.npos)
            return true; // litehtml reads nothing else
        std::string media = rule.substr(6, open - 6);
        litehtml::trim(media);
        const auto close = rule.find_last_of('}');
        return readsMediaList(media, sheetReader_) &&
               readRules(rule.substr(open + 1, close == rule.npos ? rule.npos : close - open - 1), base);
    }

    /// Reads an import, and again, refused, where its media list cannot be read, so that a later ask may get
    /// its sheet.
    bool readImport(const std::string& rule, const std::string& base) {
        const Mark before = mark();
        for (;;) {
            try {
                litehtml::css().parse_stylesheet(rule.c_str(), base.c_str(), sheetReader_, nullptr);
                return true;
            } catch (const std::exception&) {
                if (!pendingImport_)
                    return false;
                undoTo(before); // the ask of the import, and the sheet that it was served
                verdict_.refused.insert(*std::exchange(pendingImport_, std::nullopt));
            }
        }
    }

    /// How far the asks counted and the sheets served had come. Marks nest as the readings do, so that a
    /// reading that fails takes back what it and those within it changed, and no more.
    struct Mark {
        std::size_t asks = 0;
        std::size_t sheets = 0;
    };

    Mark mark() const { return {.asks = asksCounted_.size(), .sheets = sheetsServed_.size()}; }

    void undoTo(Mark before) {
        for (; asksCounted_.size() > before.asks; asksCounted_.pop_back())
            --asksCounted_.back()->second; // a count of 0 reads as none
        for (; sheetsServed_.size() > before.sheets; sheetsServed_.pop_back())
            served_.erase(sheetsServed_.back());
    }

    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                          const litehtml::document::ptr& document) override {
        if (std::strcmp(tag, "link") == 0)
            return std::make_shared<Link>(document, *this);
        if (std::strcmp(tag, "style") == 0)
            return std::make_shared<Style>(document, *this);
        return makeElement(tag, document);
    }

    litehtml::document::ptr sheetReader_;
    Verdict verdict_;
    std::set<std::string> served_;
    /// Each ask, and each sheet served, in turn, so that a reading that fails costs only what it changed.
    std::vector<decltype(askCounts_)::iterator> asksCounted_;
    std::vector<std::set<std::string>::iterator> sheetsServed_;
    std::deque<Entry> waiting_;
    std::optional<SheetAsk> pendingImport_; ///< served a stand-in, and its media list not read yet
    bool isReadingLink_ = false;
    bool linkMediaReads_ = true;
    bool isPageReadable_ = true;
};

std::optional<int> viewportWidth(litehtml::document& document) {
    constexpr std::string_view kKey = "width=";
    const auto meta = document.root()->select_one("meta[name=viewport]");
    const std::string_view content = meta ? meta->get_attr("content", "") : "";
    int width = 0;
    if (const auto key = content.find(kKey); key != content.npos)
        std::from_chars(content.data() + key + kKey.size(), content.data() + content.size(), width);
    return width > 0 && width <= kMaxViewportWidth ? std::optional(width) : std::nullopt;
}

/// An inline element has no box of its own: it covers what its words, pictures and blocks do.
void collectBoxes(const litehtml::element::ptr& element, std::vector<Bounds>& boxes) {
    if (!element->is_visible())
        return;
    if (element->get_display() != litehtml::display_inline || element->is_replaced()) {
        litehtml::position box = element->get_placement();
        box += element->get_paddings();
        boxes.push_back(toBounds(box));
    }
    for (int i = 0; i < static_cast<int>(element->get_children_count()); ++i)
        collectBoxes(element->get_child(i), boxes);
}

/// Laying out recurses, so a page must be of modest size and depth.
bool canLayOut(const std::string& html) {
    if (html.size() > kMaxPageSize)
        return false;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* const parsed = gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str()));
    const bool isModest =
        !nestsDeeperThan(*parsed->root, kMaxNesting) && spannedCells(*parsed->root) <= kMaxSpannedCells;
    gumbo_destroy_output(&options, parsed);
    return isModest;
}

/// Nothing where litehtml gives up on the page or on one of its style sheets, as it does by throwing on some
/// damaged ones.
std::optional<PageAnswer> layOut(const PageSource& source, Size view, Fonts& fonts) try {
    PageAnswer page{.outcome = PageOutcome::shown};
    Container container(source, page, view, fonts);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyles);
    const auto document = litehtml::document::createFromUTF8(source.html.c_str(), &container, &context);

    const auto width = viewportWidth(*document);
    const double scale = width && view.width > 0 ? view.width / *width : 1;
    container.viewport = {std::round(view.width / scale), std::round(view.height / scale)};
    document->media_changed();
    document->render(static_cast<int>(container.viewport.width));

    const litehtml::position all(0, 0, static_cast<int>(container.viewport.width),
                                 std::max(document->height(), static_cast<int>(container.viewport.height)));
    document->draw(0, 0, 0, &all);
    container.canvas.finishText();
    for (const auto& anchor : document->root()->select_all("a[href]")) {
        const std::string href = anchor->get_attr("href", "");
        std::vector<Bounds> boxes;
        collectBoxes(anchor, boxes);
        container.canvas.addLink("link:" + href, std::move(boxes), container.resolve(href));
    }

    page.scale = scale;
    page.height = document->height() * scale;
    return page;
} catch (const std::exception&) {
    return std::nullopt;
}

/// As a browser leaves out what it cannot parse, empties each style sheet with a rule that litehtml cannot
/// read, and refuses each link or import whose media list it cannot read. That costs about a reading of the
/// page and of each sheet, but no layout. Nothing where the page's own styles cannot be read.
std::optional<SheetChecker::Verdict> findUnreadableStyleSheets(const PageSource& source, Size view,
                                                               Fonts& fonts) {
    PageAnswer scratch;
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyles);
    return SheetChecker(source, scratch, view, fonts).check(context);
}

} // namespace

void loadPageFonts(Fonts& fonts) {
    for (const bool isBold : {false, true})
        for (const bool isItalic : {false, true})
            fonts.lineHeight({pageFontName(isBold, isItalic)});
}

PageAnswer layOutPage(const PageRequest& request, Fonts& fonts) {
    if (!canLayOut(request.source.html))
        return {.outcome = PageOutcome::tooLarge};
    if (auto page = layOut(request.source, request.view, fonts))
        return std::move(*page);

    // Looking for the sheets that litehtml gives up on costs about as much as a layout, so it waits for one
    // that fails.
    const auto verdict = findUnreadableStyleSheets(request.source, request.view, fonts);
    if (!verdict || (verdict->leftOut.empty() && verdict->refused.empty()))
        return {.outcome = PageOutcome::cannotBeShown};
    PageSource source = request.source;
    for (const std::string& url : verdict->leftOut)
        source.styleSheets[url].clear();
    source.refusedAsks.insert(verdict->refused.begin(), verdict->refused.end());
    auto page = layOut(source, request.view, fonts);
    if (!page)
        return {.outcome = PageOutcome::cannotBeShown};
    page->leftOutSheets = verdict->leftOut;
    page->refusedAsks = verdict->refused;
    return std::move(*page);
}

} // namespace desktop
