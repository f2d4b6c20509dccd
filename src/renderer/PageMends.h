#pragma once

#include "renderer/StyleSheetText.h"

#include <litehtml.h>
#include <litehtml/el_link.h>
#include <litehtml/el_style.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// litehtml crashes or hangs on a few cheap-to-spot things in a page's texts. These mends read those things as
// a browser does before litehtml sees them, at a cost linear in the text.
namespace desktop {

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
/// elements keep the declarations of their rules, and once they have all of them, before litehtml reads any,
/// substitute them themselves, in their order, with what their custom properties come to in the cascade, and
/// store only what is substituted. A custom property on a cycle of var() references, or one whose var()
/// refers to nothing without a fallback, or grows past a bound, or that is `initial`, is invalid at the
/// element, as in a browser: it then has no value there or at the element's descendants, unless they declare
/// it again, and a var() of it takes its fallback. Another property whose var() cannot be substituted is
/// unset. The names of custom properties are as the page writes them, where litehtml would lowercase them,
/// and each value reaches litehtml as CssValues.h reads it.
class ElementMends {
public:
    /// Keeps the declarations of a rule or of a style attribute without its comments, in the order in which
    /// litehtml would add them.
    void addStyle(const std::string& text, const char* baseurl);
    /// Adds what was kept, substituted, once the element has all of its declarations.
    void applyStyles(litehtml::html_tag& element, litehtml::style& style);
    /// Before the element's styles are added again.
    void forgetStyles();

    /// A span that the table's grid may take from a cell, however its attribute reads, and none for an
    /// element that is a cell by its style alone; the attribute as it stands for anything else.
    const char* attribute(const litehtml::element& element, const char* name, const char* value) const;
    /// How many rows of this row group there are from `row` on, `row` included.
    int rowsFrom(const litehtml::element& group, const litehtml::element* row) const;
    /// False for a presentational attribute, such as bgcolor, that litehtml would take as a style with var().
    static bool keepsAttribute(const char* name, const char* value);
    /// A number that a list's style cannot write, such as 0 in letters or 4000 in Roman numerals, is written
    /// in decimal, as CSS counter styles say.
    static void mendListMarker(litehtml::list_style_type& type, const char* index);
    /// The root's display is blockified, as CSS Display says: litehtml crashes on a root that is a table's
    /// row or cell.
    static void blockify(litehtml::html_tag& root, litehtml::style& style);
    /// litehtml makes the boxes of ::before and ::after itself and substitutes var() in them as it does,
    /// while it reads the rules and before any element has substituted its own, so a rule for them keeps no
    /// declaration with var(), and its other declarations are read here as an element reads its own.
    static void mendPseudoElementRules(const litehtml::css& sheet);

private:
    struct Declaration {
        std::string name;
        std::string value;
        std::string baseurl;
        bool isImportant = false;
    };

    std::vector<Declaration> declarations_;
    /// For a row group: how many rows each of its rows begins, counted once for all of its cells.
    mutable std::unordered_map<const litehtml::element*, int> rowsFrom_;
    mutable std::string colspan_;
    mutable std::string rowspan_;
};

/// What all of our elements have, whatever element of litehtml's they are.
class MendedElement {
public:
    virtual ~MendedElement() = default;
    const ElementMends& mends() const { return mends_; }

protected:
    ElementMends mends_;
};

/// One of litehtml's elements with the mends.
template <class Tag>
class Mended : public Tag, public MendedElement {
public:
    using Tag::Tag;

    void add_style(const litehtml::tstring& text, const litehtml::tstring& baseurl) override {
        mends_.addStyle(text, baseurl.c_str());
    }

    void parse_styles(bool isReparse = false) override {
        if (const char* style = Tag::get_attr("style"))
            mends_.addStyle(mendedStyleAttribute(style), nullptr);
        mends_.applyStyles(*this, this->m_style);
        if (!this->have_parent())
            ElementMends::blockify(*this, this->m_style);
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
        ElementMends::mendListMarker(this->m_list_style_type, Tag::get_attr("list_index"));
        return height;
    }

private:
    bool isParsingStyles_ = false;
};

/// A style element, which knows its text and its media list, which litehtml's keeps neither of. It hands
/// litehtml its text mended, where its media list applies.
class StyleElement : public litehtml::el_style {
public:
    using el_style::el_style;

    bool appendChild(const ptr& child) override;
    void parse_attributes() override;
    void set_attr(const char* name, const char* value) override;

protected:
    std::string text() const;

private:
    litehtml::elements_vector children_;
    std::string media_;
};

/// A link, which asks for its sheet where its media list applies, and then hands litehtml no media list.
class LinkElement final : public Mended<litehtml::el_link> {
public:
    using Mended::Mended;

    void parse_attributes() override;
    const char* get_attr(const char* name, const char* fallback = nullptr) const override;

private:
    bool isReadingSheet_ = false;
};

} // namespace desktop
