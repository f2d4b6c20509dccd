#pragma once

#include <litehtml.h>
#include <litehtml/el_style.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// litehtml crashes or hangs on a few cheap-to-spot things in a page's texts. These mends read those things as
// a browser does before litehtml sees them, at a cost linear in the text.
namespace desktop {

/// A style sheet without its comments, which it removes as litehtml would, but a comment never closed runs to
/// the end of the text, as in CSS: litehtml's own removal never ends on one that opens at the second
/// character.
std::string withoutComments(std::string_view css);

/// A cell's spans as HTML reads them: colspan from 1 to 1000, rowspan from 0 to 65534, 0 meaning to the end
/// of the row group. A value that cannot be read is 1.
int readColspan(const char* value);
int readRowspan(const char* value);

/// The element that the page shows for a tag. Null for a script, which litehtml makes itself and never
/// styles.
litehtml::element::ptr makeElement(const char* tag, const litehtml::document::ptr& document);

/// What each of our elements keeps and does on top of litehtml's element. It lives as long as its element.
///
/// litehtml substitutes var() where it adds a declaration to an element, with what the element and its
/// ancestors have stored, and stores what it could not substitute as it stands, to substitute it again
/// wherever it is used: a cycle never ends, and a chain that doubles at each step runs out of memory. So our
/// elements substitute every declaration themselves, at the same moment, and store only what is substituted.
/// A declaration whose var() refers to nothing, would close a cycle of custom properties at the element, or
/// grows past a bound is invalid there, as in a browser: a custom property then has no value at the element
/// and its descendants, unless they declare it again, and another property is left out.
class ElementMends {
public:
    /// Adds the declarations of a rule or of a style attribute as litehtml would.
    void addStyle(litehtml::html_tag& element, litehtml::style& style, const std::string& text,
                  const char* baseurl);
    /// Before the element's styles are added again.
    void forgetStyles();

    /// A span that the table's grid may take from a cell, however its attribute reads; the attribute as it
    /// stands for anything else.
    const char* attribute(const litehtml::element& element, const char* name, const char* value) const;
    /// False for a presentational attribute, such as bgcolor, that litehtml would take as a style with var().
    static bool keepsAttribute(const char* name, const char* value);
    /// Roman numerals write only 1 to 3999: a marker beyond them is decimal, as CSS counter styles say.
    static void mendListMarker(litehtml::list_style_type& type, const char* index);
    /// litehtml makes the boxes of ::before and ::after itself and substitutes var() in them as it does, so a
    /// rule for them keeps no declaration with var().
    static void mendPseudoElementRules(const litehtml::css& sheet);

private:
    bool closesCycle(const std::string& name, const std::string& reference) const;

    /// Of the custom properties that the element has declared itself, the ones that each refers to.
    std::unordered_map<std::string, std::vector<std::string>> references_;
    std::unordered_set<std::string> referenced_; ///< by any of them
    mutable std::string colspan_;
    mutable std::string rowspan_;
};

/// One of litehtml's elements with the mends.
template <class Tag>
class Mended : public Tag {
public:
    using Tag::Tag;

    void add_style(const litehtml::tstring& text, const litehtml::tstring& baseurl) override {
        mends_.addStyle(*this, this->m_style, text, baseurl.c_str());
    }

    void parse_styles(bool isReparse = false) override {
        if (const char* style = Tag::get_attr("style"))
            mends_.addStyle(*this, this->m_style, style, nullptr);
        isParsingStyles_ = true; // litehtml's own reading of the style attribute finds none
        Tag::parse_styles(isReparse);
        isParsingStyles_ = false;
    }

    void refresh_styles() override {
        mends_.forgetStyles();
        Tag::refresh_styles();
    }

    void apply_stylesheet(const litehtml::css& sheet) override {
        if (!this->have_parent())
            ElementMends::mendPseudoElementRules(sheet);
        Tag::apply_stylesheet(sheet);
    }

    void set_attr(const char* name, const char* value) override {
        if (ElementMends::keepsAttribute(name, value))
            Tag::set_attr(name, value);
    }

    const char* get_attr(const char* name, const char* fallback = nullptr) const override {
        if (isParsingStyles_ && std::string_view(name) == "style")
            return nullptr;
        const char* value = mends_.attribute(*this, name, Tag::get_attr(name));
        return value ? value : fallback;
    }

    int render(int x, int y, int maxWidth, bool secondPass = false) override {
        const int height = Tag::render(x, y, maxWidth, secondPass);
        ElementMends::mendListMarker(this->m_list_style_type, Tag::get_attr("list_index", "0"));
        return height;
    }

private:
    ElementMends mends_;
    bool isParsingStyles_ = false;
};

/// A style element, which knows its text. The one that the page shows hands litehtml the text without its
/// comments.
class StyleElement : public litehtml::el_style {
public:
    using el_style::el_style;

    bool appendChild(const ptr& child) override;
    void parse_attributes() override;

protected:
    std::string text() const;

private:
    litehtml::elements_vector children_;
};

} // namespace desktop
