#include "renderer/PageMends.h"

#include "renderer/CssValues.h"
#include "renderer/MediaQueries.h"

#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>

namespace desktop {
namespace {

constexpr int kMaxColspan = 1000;
constexpr int kMaxRowspan = 65534;
/// What var() may make of one declaration. A sound page's values are a small part of it.
constexpr std::size_t kMaxSubstitutedSize = 16 * 1024;
/// Of var() in the fallbacks of var().
constexpr int kMaxVarNesting = 32;
/// Of custom properties of one element that each take a var() of the next.
constexpr std::size_t kMaxVarChain = 1000;

/// The attributes that litehtml turns into styles of their elements.
constexpr std::string_view kPresentationalAttributes[] = {
    "align", "background", "bgcolor", "border", "cellspacing", "color", "face", "height", "valign", "width"};

/// Where litehtml would take text for a var(): it looks for one that follows no letter or digit.
bool isVarAt(std::string_view text, std::size_t at) {
    return text.compare(at, 4, "var(") == 0 &&
           (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1])));
}

bool hasVar(std::string_view text) {
    for (auto at = text.find("var("); at != text.npos; at = text.find("var(", at + 1))
        if (isVarAt(text, at))
            return true;
    return false;
}

/// HTML's reading of a non-negative integer, at most `limit`. Nothing where it cannot be read.
bool readsAsInteger(const char* text) {
    std::string_view digits(text);
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\n\f\r"), digits.size()));
    if (digits.starts_with('-') || digits.starts_with('+'))
        digits.remove_prefix(1);
    return !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front()));
}

std::optional<int> readCount(const char* text, int limit) {
    if (!text)
        return std::nullopt;
    std::string_view digits(text);
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\n\f\r"), digits.size()));
    const bool isNegative = digits.starts_with('-');
    if (isNegative || digits.starts_with('+'))
        digits.remove_prefix(1);
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())))
        return std::nullopt;
    long long count = 0;
    for (std::size_t at = 0; at < digits.size() && std::isdigit(static_cast<unsigned char>(digits[at])); ++at)
        count = std::min(count * 10 + (digits[at] - '0'), limit + 1LL);
    if (isNegative && count > 0)
        return std::nullopt;
    return static_cast<int>(std::min<long long>(count, limit));
}

/// litehtml's grid takes rows from all of a table's row groups in turn and lets a span run into the next
/// group, so a span ends where its row group does, as in HTML.
int rowsSpanned(const litehtml::element& cell, int span) {
    if (span == 1)
        return 1;
    auto row = cell.parent();
    while (row && row->get_display() != litehtml::display_table_row)
        row = row->parent();
    const auto group = row ? row->parent() : nullptr;
    if (!group)
        return std::max(span, 1);
    int rows = 0;
    if (const auto* mended = dynamic_cast<const MendedElement*>(group.get())) {
        rows = mended->mends().rowsFrom(*group, row.get());
    } else {
        // A group that litehtml made itself around rows that CSS made, which is counted each time.
        bool isAfterRow = false;
        for (int i = 0, count = static_cast<int>(group->get_children_count()); i < count; ++i) {
            const auto child = group->get_child(i);
            isAfterRow = isAfterRow || child == row;
            rows += isAfterRow && child->get_display() == litehtml::display_table_row;
        }
    }
    return std::max(span == 0 ? rows : std::min(span, rows), 1);
}
/// A cell of HTML's, which alone reads spans; litehtml would read them on any cell.
bool isTableCell(const litehtml::element& element) {
    const char* tag = element.get_tagName();
    return std::strcmp(tag, "td") == 0 || std::strcmp(tag, "th") == 0;
}

bool targetsPseudoElement(const litehtml::css_selector& selector) {
    for (const litehtml::css_selector* part = &selector; part; part = part->m_left.get())
        if (std::any_of(
                part->m_right.m_attrs.begin(), part->m_right.m_attrs.end(),
                [](const auto& condition) { return condition.condition == litehtml::select_pseudo_element; }))
            return true;
    return false;
}

litehtml::string_vector declarationsOf(const std::string& text) {
    litehtml::string_vector declarations;
    litehtml::split_string(text, declarations, ";", "", "\"'"); // as litehtml's own reading does
    return declarations;
}

struct Parsed {
    std::string name;
    std::string value;
    bool isImportant = false;
};

/// A declaration as litehtml reads one, but for the names of custom properties, which are as the page writes
/// them. Nothing where litehtml would read none.
std::optional<Parsed> parsed(const std::string& declaration) {
    const auto colon = declaration.find(':');
    if (colon == declaration.npos)
        return std::nullopt;
    Parsed read{.name = declaration.substr(0, colon), .value = declaration.substr(colon + 1)};
    litehtml::trim(read.name);
    if (!read.name.starts_with("--"))
        litehtml::lcase(read.name);
    litehtml::trim(read.value);
    litehtml::string_vector parts;
    litehtml::split_string(read.value, parts, "!");
    if (read.name.empty() || parts.empty())
        return std::nullopt;
    if (parts.size() > 1) {
        read.value = parts[0];
        litehtml::trim(read.value);
        litehtml::lcase(parts[1]);
        read.isImportant = parts[1] == "important";
    }
    return read;
}

/// Substitutes the var() of one value, in a single pass over the value. Each var() takes what `lookUp` gives
/// for its name, which never holds a var() itself, or else its fallback.
class Substitution {
public:
    /// Nothing, or nothing but an empty text, for a name that has no valid value.
    using LookUp = std::function<std::optional<std::string>(const std::string& name)>;

    explicit Substitution(const LookUp& lookUp) : lookUp_(lookUp) {}

    std::optional<std::string> of(std::string_view value) {
        std::size_t at = 0;
        // Where a substituted value meets the text after it, it may spell a var() of its own.
        if (!copy(value, at, false) || hasVar(text_))
            return std::nullopt;
        return std::move(text_);
    }

private:
    /// Copies from `at` to the end of the value or, in a fallback, to the bracket that closes its var(), and
    /// passes that bracket. A bracket never closed closes at the end, as in CSS.
    bool copy(std::string_view value, std::size_t& at, bool isFallback) {
        int open = 0;
        while (at < value.size()) {
            if (isVarAt(value, at)) {
                if (!substitute(value, at))
                    return false;
                continue;
            }
            const char c = value[at++];
            if (c == ')' && open == 0 && isFallback)
                return true;
            open += c == '(' ? 1 : c == ')' && open > 0 ? -1 : 0;
            text_ += c;
        }
        return text_.size() <= kMaxSubstitutedSize;
    }

    /// Passes a fallback that is not needed, and the bracket that closes its var().
    static void pass(std::string_view value, std::size_t& at) {
        for (int open = 0; at < value.size(); ++at) {
            if (value[at] == '(') {
                ++open;
            } else if (value[at] == ')' && open-- == 0) {
                ++at;
                return;
            }
        }
    }

    bool substitute(std::string_view value, std::size_t& at) {
        at += 4;
        const auto end = std::min(value.find_first_of(",)", at), value.size());
        std::string name(value.substr(at, end - at));
        litehtml::trim(name); // custom properties' names are as the page writes them
        const bool hasFallback = end < value.size() && value[end] == ',';
        at = std::min(end + 1, value.size());
        if (!name.starts_with("--"))
            return false;
        if (const auto found = lookUp_(name); found && !found->empty()) {
            text_ += *found;
            if (hasFallback)
                pass(value, at);
            return text_.size() <= kMaxSubstitutedSize;
        }
        if (!hasFallback || nesting_ == kMaxVarNesting)
            return false;
        ++nesting_;
        const bool isCopied = copy(value, at, true);
        --nesting_;
        return isCopied;
    }

    const LookUp& lookUp_;
    std::string text_;
    int nesting_ = 0;
};

/// CSS's keywords for the cascade, as a custom property takes them: `initial` makes it invalid, and as it is
/// inherited, the others take its parent's value.
enum class CustomKeyword { none, initial, inherit };

CustomKeyword customKeyword(std::string value) {
    litehtml::lcase(value);
    if (value == "initial")
        return CustomKeyword::initial;
    if (value == "inherit" || value == "unset" || value == "revert" || value == "revert-layer")
        return CustomKeyword::inherit;
    return CustomKeyword::none;
}

/// litehtml numbers the items of a list as it lays them out. Its own item is not there to build on, so this
/// one numbers them the same way, without running past the numbers that it can write.
class ListItem final : public Mended<litehtml::html_tag> {
public:
    using Mended::Mended;

    int render(int x, int y, int maxWidth, bool secondPass) override {
        if (m_list_style_type >= litehtml::list_style_type_armenian && !isNumbered_) {
            isNumbered_ = true;
            if (const auto list = parent()) {
                // As HTML reads it: a start that is no integer is none.
                const char* start = list->get_attr("start");
                long long number = 1;
                if (start && readsAsInteger(start))
                    number = std::clamp<long long>(std::strtoll(start, nullptr, 10), INT_MIN, INT_MAX);
                for (int i = 0, count = static_cast<int>(list->get_children_count()); i < count; ++i) {
                    const auto item = list->get_child(i);
                    if (item.get() == this) {
                        set_attr("list_index", std::to_string(std::min<long long>(number, INT_MAX)).c_str());
                        break;
                    }
                    number += std::strcmp(item->get_tagName(), "li") == 0;
                }
            }
        }
        return Mended::render(x, y, maxWidth, secondPass);
    }

private:
    bool isNumbered_ = false;
};

template <class Tag>
litehtml::element::ptr elementOf(const litehtml::document::ptr& document) {
    return std::make_shared<Tag>(document);
}

/// The elements that litehtml would make for these tags, and a plain one for any other.
constexpr std::pair<std::string_view, litehtml::element::ptr (*)(const litehtml::document::ptr&)>
    kElements[] = {
        {"a", elementOf<Mended<litehtml::el_anchor>>},
        {"base", elementOf<Mended<litehtml::el_base>>},
        {"body", elementOf<Mended<litehtml::el_body>>},
        {"br", elementOf<Mended<litehtml::el_break>>},
        {"div", elementOf<Mended<litehtml::el_div>>},
        {"font", elementOf<Mended<litehtml::el_font>>},
        {"img", elementOf<Mended<litehtml::el_image>>},
        {"li", elementOf<ListItem>},
        {"link", elementOf<LinkElement>},
        {"p", elementOf<Mended<litehtml::el_para>>},
        {"style", elementOf<StyleElement>},
        {"table", elementOf<Mended<litehtml::el_table>>},
        {"td", elementOf<Mended<litehtml::el_td>>},
        {"th", elementOf<Mended<litehtml::el_td>>},
        {"title", elementOf<Mended<litehtml::el_title>>},
        {"tr", elementOf<Mended<litehtml::el_tr>>},
};

} // namespace

int readColspan(const char* value) {
    const auto count = readCount(value, kMaxColspan);
    return count && *count > 0 ? *count : 1;
}

int readRowspan(const char* value) {
    return readCount(value, kMaxRowspan).value_or(1);
}

litehtml::element::ptr makeElement(const char* tag, const litehtml::document::ptr& document) {
    if (std::strcmp(tag, "script") == 0)
        return nullptr;
    const auto found = std::find_if(std::begin(kElements), std::end(kElements),
                                    [&](const auto& entry) { return entry.first == tag; });
    return found == std::end(kElements) ? elementOf<Mended<litehtml::html_tag>>(document)
                                        : found->second(document);
}

void ElementMends::addStyle(const std::string& text, const char* baseurl) {
    for (const std::string& declaration : declarationsOf(text)) {
        auto [name, value, isImportant] = parsed(declaration).value_or(Parsed{});
        const std::string base = baseurl ? baseurl : "";
        if (name.empty())
            continue;
        if (name.starts_with("--") || hasVar(value)) {
            declarations_.push_back({std::move(name), std::move(value), base, isImportant});
            continue;
        }
        // A value that is not of its property's type is dropped here, as a browser drops it, and an earlier
        // declaration of the property applies.
        if (auto read = readDeclaration(name, value))
            for (CssDeclaration& part : *read)
                declarations_.push_back({std::move(part.name), std::move(part.value), base, isImportant});
    }
}

void ElementMends::applyStyles(litehtml::html_tag& element, litehtml::style& style) {
    // What each custom property of the element's own comes to in the cascade: the last declaration, unless an
    // important one came before.
    std::unordered_map<std::string, const Declaration*> custom;
    for (const Declaration& declaration : declarations_) {
        if (!declaration.name.starts_with("--"))
            continue;
        const Declaration*& winner = custom[declaration.name];
        if (!winner || declaration.isImportant || !winner->isImportant)
            winner = &declaration;
    }

    // Each is worked out once, depth first. A var() of one that is still being worked out closes a cycle,
    // and every property on that cycle is invalid, whatever fallbacks it has.
    enum class State { working, done };
    struct Resolved {
        State state = State::working;
        bool isOnCycle = false;
        std::optional<std::string> value;
    };
    std::unordered_map<std::string, Resolved> resolved;
    std::vector<std::string> working;
    const auto inherited = [&element](const std::string& name) -> std::optional<std::string> {
        const auto parent = element.parent();
        const char* value = parent ? parent->get_style_property(name.c_str(), true) : nullptr;
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    Substitution::LookUp lookUp = [&](const std::string& name) -> std::optional<std::string> {
        const auto declared = custom.find(name);
        if (declared == custom.end())
            return inherited(name);
        const auto [entry, isNew] = resolved.try_emplace(name);
        if (!isNew) {
            if (entry->second.state == State::done)
                return entry->second.value;
            const auto start = std::find(working.begin(), working.end(), name);
            for (auto on = start; on != working.end(); ++on)
                resolved[*on].isOnCycle = true;
            return std::nullopt;
        }
        // A chain this long is no page's, and deeper would run out of stack.
        if (working.size() == kMaxVarChain)
            return std::nullopt;
        working.push_back(name);
        const std::string& value = declared->second->value;
        std::optional<std::string> result;
        switch (customKeyword(value)) {
        case CustomKeyword::initial:
            break;
        case CustomKeyword::inherit:
            result = inherited(name);
            break;
        case CustomKeyword::none:
            result = hasVar(value) ? Substitution(lookUp).of(value) : value;
            break;
        }
        working.pop_back();
        Resolved& done = resolved[name];
        done.state = State::done;
        // A custom property that is invalid here is so for the element's descendants too, which inherit the
        // empty value that no page can declare.
        done.value = done.isOnCycle ? std::string() : result.value_or("");
        return done.value;
    };

    for (const Declaration& declaration : declarations_) {
        const char* baseurl = declaration.baseurl.empty() ? nullptr : declaration.baseurl.c_str();
        const auto add = [&](const std::string& name, const std::string& value) {
            style.add_property(name.c_str(), value.c_str(), baseurl, declaration.isImportant, &element);
        };
        if (declaration.name.starts_with("--")) {
            if (const auto value = lookUp(declaration.name))
                add(declaration.name, *value);
        } else if (!hasVar(declaration.value)) {
            add(declaration.name, declaration.value);
        } else {
            // A property whose var() cannot be substituted, or whose value then is not of its type, is
            // invalid at computed-value time: it is unset, whatever was declared for it before.
            const auto value = Substitution(lookUp).of(declaration.value);
            const auto read = value ? readDeclaration(declaration.name, *value) : std::nullopt;
            for (const CssDeclaration& part : read ? *read : unsetDeclarations(declaration.name))
                add(part.name, part.value);
        }
    }
    declarations_.clear();
}

void ElementMends::forgetStyles() {
    declarations_.clear();
}

const char* ElementMends::attribute(const litehtml::element& element, const char* name,
                                    const char* value) const {
    if (!value)
        return nullptr;
    const bool isSpan = std::strcmp(name, "colspan") == 0 || std::strcmp(name, "rowspan") == 0;
    if (isSpan && !isTableCell(element))
        return nullptr;
    if (std::strcmp(name, "colspan") == 0)
        return (colspan_ = std::to_string(readColspan(value))).c_str();
    if (std::strcmp(name, "rowspan") == 0)
        return (rowspan_ = std::to_string(rowsSpanned(element, readRowspan(value)))).c_str();
    return value;
}

int ElementMends::rowsFrom(const litehtml::element& group, const litehtml::element* row) const {
    if (rowsFrom_.empty()) {
        int rows = 0;
        for (int i = static_cast<int>(group.get_children_count()) - 1; i >= 0; --i) {
            const auto child = group.get_child(i);
            if (child->get_display() == litehtml::display_table_row)
                rowsFrom_[child.get()] = ++rows;
        }
    }
    const auto found = rowsFrom_.find(row);
    return found == rowsFrom_.end() ? 1 : found->second;
}

bool ElementMends::keepsAttribute(const char* name, const char* value) {
    return !value || !hasVar(value) ||
           std::find(std::begin(kPresentationalAttributes), std::end(kPresentationalAttributes), name) ==
               std::end(kPresentationalAttributes);
}

void ElementMends::mendListMarker(litehtml::list_style_type& type, const char* index) {
    // An element that is a list item by its style alone is not numbered, and has its marker as it was.
    if (!index)
        return;
    // The numbers that each style writes, as CSS counter styles define them; decimal writes all.
    struct Range {
        litehtml::list_style_type type;
        long long first;
        long long last;
    };
    constexpr long long kAll = LLONG_MAX;
    constexpr Range kRanges[] = {
        {litehtml::list_style_type_armenian, 1, 9999},
        {litehtml::list_style_type_cjk_ideographic, -9999, 9999},
        {litehtml::list_style_type_georgian, 1, 19999},
        {litehtml::list_style_type_hebrew, 1, 10999},
        {litehtml::list_style_type_hiragana, 1, kAll},
        {litehtml::list_style_type_hiragana_iroha, 1, kAll},
        {litehtml::list_style_type_katakana, 1, kAll},
        {litehtml::list_style_type_katakana_iroha, 1, kAll},
        {litehtml::list_style_type_lower_alpha, 1, kAll},
        {litehtml::list_style_type_lower_greek, 1, kAll},
        {litehtml::list_style_type_lower_latin, 1, kAll},
        {litehtml::list_style_type_lower_roman, 1, 3999},
        {litehtml::list_style_type_upper_alpha, 1, kAll},
        {litehtml::list_style_type_upper_latin, 1, kAll},
        {litehtml::list_style_type_upper_roman, 1, 3999},
    };
    const int number = std::atoi(index); // as litehtml reads it
    for (const Range& range : kRanges)
        if (type == range.type && (number < range.first || number > range.last))
            type = litehtml::list_style_type_decimal;
}

void ElementMends::blockify(litehtml::html_tag& element, litehtml::style& style) {
    const char* display = style.get_property("display");
    switch (litehtml::value_index(display ? display : "inline", style_display_strings,
                                  litehtml::display_inline)) {
    case litehtml::display_none:
    case litehtml::display_block:
    case litehtml::display_list_item:
    case litehtml::display_table:
        return;
    case litehtml::display_inline_table:
        display = "table";
        break;
    default:
        display = "block";
        break;
    }
    // Above whatever the page declared, important or not.
    style.add_property("display", display, nullptr, true, &element);
}

void ElementMends::mendPseudoElementRules(const litehtml::css& sheet) {
    for (const auto& selector : sheet.selectors()) {
        if (!targetsPseudoElement(*selector))
            continue;
        std::string kept;
        for (const std::string& declaration : declarationsOf(selector->m_style)) {
            const auto read = hasVar(declaration) ? std::nullopt : parsed(declaration);
            const auto parts = read ? readDeclaration(read->name, read->value) : std::nullopt;
            for (const CssDeclaration& part : parts.value_or(std::vector<CssDeclaration>{}))
                kept += part.name + ':' + part.value + (read->isImportant ? "!important;" : ";");
        }
        selector->m_style = std::move(kept);
    }
}

bool StyleElement::appendChild(const ptr& child) {
    children_.push_back(child);
    return el_style::appendChild(child);
}

void StyleElement::parse_attributes() {
    litehtml::media_features view;
    get_document()->container()->get_media_features(view);
    if (mediaListApplies(media_, view))
        get_document()->add_stylesheet(mendedStyleSheet(text(), view).c_str(), nullptr, nullptr);
}

void StyleElement::set_attr(const char* name, const char* value) {
    if (std::strcmp(name, "media") == 0)
        media_ = value ? value : "";
}

void LinkElement::parse_attributes() {
    litehtml::media_features view;
    get_document()->container()->get_media_features(view);
    if (!mediaListApplies(Mended::get_attr("media", ""), view))
        return;
    isReadingSheet_ = true;
    Mended::parse_attributes();
    isReadingSheet_ = false;
}

const char* LinkElement::get_attr(const char* name, const char* fallback) const {
    return isReadingSheet_ && std::strcmp(name, "media") == 0 ? fallback : Mended::get_attr(name, fallback);
}

std::string StyleElement::text() const {
    std::string text;
    for (const ptr& child : children_)
        child->get_text(text);
    return text;
}

} // namespace desktop
