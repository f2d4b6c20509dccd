#include "renderer/StyleSheetText.h"

#include "renderer/MediaQueries.h"

#include <litehtml.h>

#include <algorithm>
#include <vector>

namespace desktop {
namespace {

constexpr auto kNowhere = std::string::npos;
/// What litehtml passes over between rules.
constexpr std::string_view kLitehtmlSpaces = " \n\r\t";

/// A text with what CSS's reading has open where it ends closed there: blocks, and a string.
std::string closedAtItsEnd(std::string css) {
    std::string closers;
    char quote = 0;
    for (std::size_t at = 0; at < css.size(); ++at) {
        const char c = css[at];
        if (c == '\\') {
            ++at;
        } else if (quote) {
            // A line's end ends a string that was not closed, which CSS then drops.
            quote = c == quote || c == '\n' ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '{' || c == '(' || c == '[') {
            closers.push_back(c == '{' ? '}' : c == '(' ? ')' : ']');
        } else if (!closers.empty() && c == closers.back()) {
            closers.pop_back();
        }
    }
    if (quote)
        css.push_back(quote);
    css.append(closers.rbegin(), closers.rend());
    return css;
}

/// For each { of a text, the } that litehtml takes to close it, counting brackets alone; none where it is
/// never closed.
std::vector<std::size_t> closingBraces(const std::string& text) {
    std::vector<std::size_t> closing(text.size(), kNowhere);
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') {
            open.push_back(at);
        } else if (text[at] == '}' && !open.empty()) {
            closing[open.back()] = at;
            open.pop_back();
        }
    }
    return closing;
}

/// Goes through a sheet's rules the way that litehtml 0.6 does, and writes the rules it would read: each rule
/// set as it stands, the rules of an @media that applies where the @media stood, and each @import whose media
/// list applies, without it. litehtml reads an @media's rules out of a copy of its block,
/// so the reading of a sheet is a stack of such blocks, each of which it reads as a text of its own; here
/// each is a range of the one text, with the places that a search of it found kept, so that no search of a
/// block passes the same text twice.
class RuleWalk {
public:
    RuleWalk(std::string text, const litehtml::media_features& view)
        : text_(std::move(text)), view_(view), closing_(closingBraces(text_)) {}

    std::string rules() {
        blocks_.push_back({.at = firstRuleAt(0, text_.size()), .end = text_.size()});
        while (!blocks_.empty()) {
            Block& block = blocks_.back();
            if (block.at == kNowhere)
                blocks_.pop_back();
            else if (text_[block.at] == '@')
                atRule(block);
            else
                ruleSet(block);
        }
        return std::move(kept_);
    }

private:
    struct Block {
        std::size_t at = 0; ///< where the next rule begins; nowhere once the block is read
        std::size_t end = 0;
        std::size_t nextOpen = 0; ///< the first { at or after a place before `at`, or `end`
        std::size_t nextClose = 0;
    };

    std::size_t firstRuleAt(std::size_t from, std::size_t end) const {
        const auto at = text_.find_first_not_of(kLitehtmlSpaces, from);
        return at < end ? at : kNowhere;
    }

    /// The first `c` at or after the block's next rule, found once for all the rules before it.
    std::size_t next(Block& block, std::size_t& found, char c) const {
        if (found < block.at || found == 0)
            found = std::min(text_.find(c, block.at), block.end);
        return found == block.end ? kNowhere : found;
    }

    void ruleSet(Block& block) {
        const auto open = next(block, block.nextOpen, '{');
        const auto close = next(block, block.nextClose, '}');
        if (open == kNowhere || close == kNowhere) {
            block.at = kNowhere;
            return;
        }
        // litehtml would take a } before the { for the end of a rule whose selector holds that }, which
        // matches nothing.
        if (open < close)
            kept_.append(text_, block.at, close + 1 - block.at).push_back('\n');
        block.at = firstRuleAt(close + 1, block.end);
    }

    void atRule(Block& block) {
        const std::size_t start = block.at;
        std::size_t end = std::min(text_.find_first_of("{;", start), block.end);
        if (end < block.end && text_[end] == '{')
            end = closing_[end] < block.end ? closing_[end] : block.end;
        const std::string_view rule(text_.data() + start, std::min(end + 1, block.end) - start);
        block.at = end < block.end ? firstRuleAt(end + 1, block.end) : kNowhere;
        if (rule.starts_with("@import"))
            import(rule.substr(7));
        else if (rule.starts_with("@media"))
            media(start, rule);
        // litehtml reads no other at-rule.
    }

    void import(std::string_view prelude) {
        std::string text(prelude);
        if (text.ends_with(';'))
            text.pop_back();
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == '\f'; },
            ' ');
        litehtml::trim(text);
        litehtml::string_vector words;
        litehtml::split_string(text, words, " ", "", "(\"");
        if (words.empty())
            return;
        std::string media;
        for (std::size_t i = 1; i < words.size(); ++i)
            media += (i > 1 ? " " : "") + words[i];
        // litehtml takes a sheet named by a string, as CSS allows, for a name in quotes.
        std::string& sheet = words.front();
        if (sheet.size() >= 2 && (sheet.front() == '"' || sheet.front() == '\'') &&
            sheet.back() == sheet.front())
            sheet = "url(" + sheet + ")";
        // An @import with a block is none, and its sheet's name must not end the rule where litehtml reads
        // it.
        if (sheet.find_first_of("{};") == sheet.npos && mediaListApplies(media, view_))
            kept_.append("@import ").append(sheet).append(";\n");
    }

    void media(std::size_t start, std::string_view rule) {
        const auto open = rule.find('{');
        if (open == rule.npos)
            return;
        std::string list(rule.substr(6, open - 6));
        litehtml::trim(list);
        if (!mediaListApplies(list, view_))
            return;
        const auto close = rule.find_last_of('}');
        const std::size_t contentEnd = start + (close == rule.npos || close < open ? rule.size() : close);
        blocks_.push_back({.at = firstRuleAt(start + open + 1, contentEnd), .end = contentEnd});
    }

    const std::string text_;
    const litehtml::media_features& view_;
    const std::vector<std::size_t> closing_;
    std::vector<Block> blocks_;
    std::string kept_;
};

} // namespace

std::string withoutComments(std::string_view css) {
    std::string kept;
    kept.reserve(css.size());
    for (std::size_t at = 0;;) {
        // litehtml looks for the next comment in what it has kept, where a slash before a comment that it
        // took out and a star after it open one too.
        std::size_t end = css.npos;
        if (!kept.empty() && kept.back() == '/' && at < css.size() && css[at] == '*') {
            kept.pop_back();
            end = css.find("*/", at + 1);
        } else if (const auto open = css.find("/*", at); open != css.npos) {
            kept.append(css.substr(at, open - at));
            end = css.find("*/", open + 2);
        } else {
            kept.append(css.substr(at));
            break;
        }
        if (end == css.npos)
            break;
        at = end + 2;
    }
    return kept;
}

std::string mendedStyleAttribute(std::string_view css) {
    std::string kept;
    kept.reserve(css.size());
    for (std::size_t at = 0; at < css.size();) {
        const auto open = css.find("/*", at);
        kept.append(css.substr(at, open == css.npos ? css.npos : open - at));
        if (open == css.npos)
            break;
        kept.push_back(' ');
        const auto end = css.find("*/", open + 2);
        at = end == css.npos ? css.size() : end + 2;
    }
    return closedAtItsEnd(std::move(kept));
}

std::string mendedStyleSheet(std::string_view css, const litehtml::media_features& view) {
    return RuleWalk(closedAtItsEnd(withoutComments(css)), view).rules();
}

} // namespace desktop
