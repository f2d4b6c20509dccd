/*
 * Decides whether a media list applies to the view that litehtml's media_features describe. The
 * text becomes one vector of tokens, which is cut at its outer commas; a Query walks each slice
 * and evaluates it while it parses, asking a View what the features are worth. Two outcomes are
 * kept apart on the way: an empty optional means that the text breaks the grammar, Truth::unknown
 * that it parses but asks what the View cannot answer. Only Truth::yes makes the list apply.
 * Queries hold pointers into the tokens and a reference to the View, so both must outlive them.
 */
#include "renderer/MediaQueries.h"

#include <litehtml.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace desktop {
namespace {

// Tokens, as CSS Syntax makes them of a media list, and as few kinds as the grammar of media queries needs.

/// How deep the brackets of a calc() in a media query may nest.
constexpr int kMostCalcNesting = 32;

// No rule of the grammar takes a percentage or a string's delim as a value, so `(width: 50%)`
// comes out unknown.
enum class Kind {
    ident,
    function, ///< an ident and the bracket after it
    number,
    percentage,
    dimension,
    space,
    colon,
    comma,
    open, ///< ( [ {
    close,
    comparison, ///< < > = <= >=
    delim,
};

// tokensOf() fills this by position, so the order of the fields matters. `number` is set for a
// number, percentage or dimension and stays 0 for the rest.
struct Token {
    Kind kind = Kind::delim;
    std::string text; ///< an ident, function or unit lowercased; a bracket, comparison or delim as it stands
    double number = 0;
};

// Bytes from 0x80 up count as letters, so a name in UTF-8 stays whole. The parameter is unsigned
// because the ctype functions are undefined for a negative char; callers cast first.
bool isNameStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c >= 0x80;
}

bool isName(unsigned char c) {
    return isNameStart(c) || std::isdigit(c) || c == '-';
}

// A '-' needs a name start or a second '-' after it. So the '-' in `calc(5px - 2px)` becomes a
// delim, which calculated() takes as an operator, while `-webkit-` begins a name.
bool startsIdent(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return false;
    if (text[at] == '-')
        return at + 1 < text.size() &&
               (isNameStart(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '-');
    return isNameStart(static_cast<unsigned char>(text[at]));
}

// A sign belongs to the number only if a digit, or a point and a digit, follows: `-5` and `+.5`
// are numbers, `- 5` is not. In `calc(5px +2px)` the sign is thus part of the second number, no
// operator stands between the two, and the calc() cannot be read.
bool startsNumber(std::string_view text, std::size_t at) {
    const auto digitAt = [&](std::size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    return digitAt(at) || (at < text.size() && text[at] == '.' && digitAt(at + 1));
}

// Leaves `at` on the first byte that is not part of the name. Digits and '-' belong to a name, so
// `10px-5px` is one dimension with the unit `px-5px`, which pixels() does not know. Lowercasing
// here lets the later comparisons with literals be exact ones.
std::string lowerName(std::string_view text, std::size_t& at) {
    std::string name;
    for (; at < text.size() && isName(static_cast<unsigned char>(text[at])); ++at)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    return name;
}

// Call it only where startsNumber() holds, since text[at] is read without a check. `at` ends just
// after the number.
double readNumber(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    // A point counts only with a digit after it: `1.` is the number 1 and then a delim.
    if (at + 1 < text.size() && text[at] == '.' && std::isdigit(static_cast<unsigned char>(text[at + 1])))
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));)
            ++at;
    // An 'e' is an exponent only if a digit follows, with or without a sign between; otherwise it
    // is left for the unit. `2e3px` is 2000 with the unit px, `2em` is 2 with the unit em.
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent])))
            for (at = exponent; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));)
                ++at;
    }
    // Bounded, so that no number of a page's is infinite.
    const std::string digits(text.substr(start, std::min<std::size_t>(at - start, 400)));
    // strtod gives infinity for `1e999`, which the clamp turns into 1e300. It also needs a
    // terminated string, which a string_view does not promise, hence the copy.
    return std::clamp(std::strtod(digits.c_str(), nullptr), -1e300, 1e300);
}

// Each branch moves `at` forward by at least one character, so the loop ends on any input. Nothing
// is rejected here: a character with no meaning of its own becomes a delim, and it is left to the
// grammar to refuse it.
std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = text[at];
        if (std::isspace(c)) {
            while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
                ++at;
            tokens.push_back({Kind::space, " "});
        } else if (startsNumber(text, at)) {
            Token token{Kind::number, "", readNumber(text, at)};
            // The % or the unit must follow at once: `50 px` is a number, a space and an ident.
            if (at < text.size() && text[at] == '%') {
                token.kind = Kind::percentage;
                ++at;
            } else if (startsIdent(text, at)) {
                token.kind = Kind::dimension;
                token.text = lowerName(text, at);
            }
            tokens.push_back(std::move(token));
        } else if (startsIdent(text, at)) {
            Token token{Kind::ident, lowerName(text, at)};
            // The bracket must follow at once. `and(` is therefore a function and not the joiner,
            // and `screen and(color)` cannot be parsed. The function token stands for its bracket
            // too, so whatever counts brackets has to count it as an opening one.
            if (at < text.size() && text[at] == '(') {
                token.kind = Kind::function;
                ++at;
            }
            tokens.push_back(std::move(token));
        } else if (c == '(' || c == '[' || c == '{') {
            tokens.push_back({Kind::open, std::string(1, static_cast<char>(c))});
            ++at;
        } else if (c == ')' || c == ']' || c == '}') {
            tokens.push_back({Kind::close, std::string(1, static_cast<char>(c))});
            ++at;
        } else if (c == ':' || c == ',') {
            tokens.push_back({c == ':' ? Kind::colon : Kind::comma, std::string(1, static_cast<char>(c))});
            ++at;
        } else if (c == '<' || c == '>' || c == '=') {
            // No blank may stand between the two characters of <= and >=.
            const bool hasEquals = c != '=' && at + 1 < text.size() && text[at + 1] == '=';
            // Where a blank splits `<=`, feature() finds no value at the `=`, and the brackets
            // come out unknown.
            tokens.push_back({Kind::comparison, std::string(text.substr(at, hasEquals ? 2 : 1))});
            at += hasEquals ? 2 : 1;
        } else if (c == '"' || c == '\'') {
            // A string stands for a value of no feature; what it holds is not read.
            const auto end = text.find(static_cast<char>(c), at + 1);
            // Brackets and commas within the quotes are passed over, so they neither split the
            // list nor change the depth of brackets. A string that is not closed runs to the end
            // of the text.
            at = end == text.npos ? text.size() : end + 1;
            tokens.push_back({Kind::delim, "\""});
        } else {
            tokens.push_back({Kind::delim, std::string(1, static_cast<char>(c))});
            ++at;
        }
    }
    return tokens;
}

// What is known of the view.

/// Media Queries' three truths: a query that asks what is not known neither applies nor is false.
enum class Truth { no, yes, unknown };

Truth truthOf(bool isTrue) {
    return isTrue ? Truth::yes : Truth::no;
}

// Unknown stays unknown, so `not (foo)` does not apply just because foo is no known feature.
Truth negation(Truth truth) {
    return truth == Truth::unknown ? truth : truthOf(truth == Truth::no);
}

// One `no` settles the result even beside an unknown; short of that, one unknown makes the whole
// unknown.
Truth conjunction(Truth a, Truth b) {
    if (a == Truth::no || b == Truth::no)
        return Truth::no;
    return a == Truth::unknown || b == Truth::unknown ? Truth::unknown : Truth::yes;
}

// The mirror of conjunction(): `(foo) or (width > 0px)` is yes in a view wider than 0, because one
// yes is enough.
Truth disjunction(Truth a, Truth b) {
    if (a == Truth::yes || b == Truth::yes)
        return Truth::yes;
    return a == Truth::unknown || b == Truth::unknown ? Truth::unknown : Truth::no;
}

/// The value of a media feature in a query, or a ratio of two numbers.
struct Value {
    // One of number, dimension and ident; the parser makes no value of another kind.
    Kind kind = Kind::number;
    double number = 0;
    std::string text; ///< a unit or an ident
    // Stays 1 for a lone number, so that `2` can be read as the ratio 2/1.
    double denominator = 1;
    // Lets the types that want a plain number refuse `8/1`, whose numerator alone would pass for
    // 8.
    bool isRatio = false;
};

// The type decides in valueAs() which values a feature accepts and in what unit they are compared;
// keywords are matched by name in compare().
enum class Type { length, integer, resolution, ratio, number, keyword };

/// A feature of the view: what it is worth, and for a keyword what else it could be.
struct Feature {
    // Views a string literal of the table in View, as the keywords do, so it stays valid when the
    // Feature is copied.
    std::string_view name;
    Type type;
    double value = 0; ///< but for a keyword
    std::string_view keyword;
    // Slots that are not filled stay empty views.
    std::array<std::string_view, 4> others{};
};

// Works out the features once, in the constructor, and looks them up by name afterwards. The
// media_features are still read later, for the media type and for units such as vw.
class View {
public:
    explicit View(const litehtml::media_features& features) : media_(features) {
        const double width = features.width;
        const double height = features.height;
        // Dots an inch become dots a CSS pixel, of which an inch has 96: 192 gives 2.
        const double dppx = features.resolution / 96.0;
        // For a keyword feature the first keyword is what the view has, and the list holds what
        // else a query may name. A keyword in neither is unknown instead of false, which shows
        // under `not`: `not (hover: hover)` applies, `not (hover: foo)` does not. `orientation`
        // lists both of its keywords, as the one that holds depends on the view; a square view is
        // portrait. A height of 0 gives the ratio 0 and avoids a division by zero.
        const Feature table[] = {
            {"width", Type::length, width},
            {"height", Type::length, height},
            {"device-width", Type::length, 1.0 * features.device_width},
            {"device-height", Type::length, 1.0 * features.device_height},
            {"aspect-ratio", Type::ratio, height > 0 ? width / height : 0},
            {"device-aspect-ratio", Type::ratio,
             features.device_height > 0 ? 1.0 * features.device_width / features.device_height : 0},
            {"color", Type::integer, 1.0 * features.color},
            {"color-index", Type::integer, 1.0 * features.color_index},
            {"monochrome", Type::integer, 1.0 * features.monochrome},
            {"grid", Type::integer, 0},
            {"resolution", Type::resolution, dppx},
            {"-webkit-device-pixel-ratio", Type::number, dppx},
            {"orientation",
             Type::keyword,
             0,
             height >= width ? "portrait" : "landscape",
             {"portrait", "landscape"}},
            {"scan", Type::keyword, 0, "progressive", {"interlace"}},
            {"update", Type::keyword, 0, "fast", {"none", "slow"}},
            {"overflow-block", Type::keyword, 0, "scroll", {"none", "paged"}},
            {"overflow-inline", Type::keyword, 0, "scroll", {"none"}},
            {"color-gamut", Type::keyword, 0, "srgb", {"p3", "rec2020"}},
            {"dynamic-range", Type::keyword, 0, "standard", {"high"}},
            {"video-dynamic-range", Type::keyword, 0, "standard", {"high"}},
            {"hover", Type::keyword, 0, "none", {"hover"}},
            {"any-hover", Type::keyword, 0, "none", {"hover"}},
            {"pointer", Type::keyword, 0, "coarse", {"none", "fine"}},
            {"any-pointer", Type::keyword, 0, "coarse", {"none", "fine"}},
            {"scripting", Type::keyword, 0, "none", {"initial-only", "enabled"}},
            {"display-mode", Type::keyword, 0, "browser", {"fullscreen", "standalone", "minimal-ui"}},
            {"environment-blending", Type::keyword, 0, "opaque", {"additive", "subtractive"}},
            {"forced-colors", Type::keyword, 0, "none", {"active"}},
            {"inverted-colors", Type::keyword, 0, "none", {"inverted"}},
            {"prefers-color-scheme", Type::keyword, 0, "light", {"dark"}},
            {"prefers-contrast", Type::keyword, 0, "no-preference", {"more", "less", "custom"}},
            {"prefers-reduced-motion", Type::keyword, 0, "no-preference", {"reduce"}},
            {"prefers-reduced-transparency", Type::keyword, 0, "no-preference", {"reduce"}},
            {"prefers-reduced-data", Type::keyword, 0, "no-preference", {"reduce"}},
        };
        features_.assign(std::begin(table), std::end(table));
    }

    // Any other type is `no` and not unknown, so `not tv` applies.
    Truth hasType(const std::string& type) const {
        return truthOf(type == "all" || (type == "screen" && media_.type == litehtml::media_type_screen));
    }

    /// (name), (name: value) and the comparisons of a range.
    Truth isTrue(const std::string& name) const {
        // A keyword feature is true unless it is `none` or `no-preference`, a numeric one unless
        // it is 0: with this table `(hover)` is no and `(pointer)` is yes. Prefixes are not taken
        // off here, so `(min-width)` without a value is unknown.
        const Feature* feature = find(name);
        if (!feature)
            return Truth::unknown;
        if (feature->type == Type::keyword)
            return truthOf(feature->keyword != "none" && feature->keyword != "no-preference");
        return truthOf(feature->value != 0);
    }

    // An empty comparison stands for the form with a colon. There a min- or max- prefix becomes >=
    // or <=, and without one equality is asked. `name` is taken by value because the prefix is cut
    // out of it. A value that does not suit the feature's type makes the answer unknown.
    Truth compare(std::string name, const Value& value, std::string_view comparison,
                  bool isValueFirst = false) const {
        // Pages still ask for the pixel ratio as WebKit named it, with its prefix before min- or max-.
        constexpr std::string_view kWebKit = "-webkit-";
        // For `-webkit-min-device-pixel-ratio` this is 8, so `min-` is found and erased at 8,
        // which leaves `-webkit-device-pixel-ratio`, a name of the table. For `min-width` it is 0.
        const std::size_t prefix = name.starts_with(kWebKit) ? kWebKit.size() : 0;
        if (comparison.empty() &&
            (name.compare(prefix, 4, "min-") == 0 || name.compare(prefix, 4, "max-") == 0)) {
            // Both bounds are inclusive: a view 600 pixels wide meets `(min-width: 600px)` and
            // `(max-width: 600px)` alike.
            comparison = name.compare(prefix, 4, "min-") == 0 ? ">=" : "<=";
            name.erase(prefix, 4);
            // Keywords have no order, so there is no least or greatest one to ask for.
            if (const Feature* feature = find(name); feature && feature->type == Type::keyword)
                return Truth::unknown;
        }
        const Feature* feature = find(name);
        if (!feature)
            return Truth::unknown;
        if (feature->type == Type::keyword) {
            // The empty slots of `others` match nothing, since an ident has at least one
            // character.
            const bool isKnown =
                value.kind == Kind::ident &&
                (value.text == feature->keyword || std::find(feature->others.begin(), feature->others.end(),
                                                             value.text) != feature->others.end());
            if (!isKnown || !comparison.empty())
                return Truth::unknown;
            return truthOf(value.text == feature->keyword);
        }
        // From here on both sides are in the feature's own unit: `(min-width: 48em)` asks for 48 *
        // 16 = 768 pixels.
        const auto wanted = valueAs(feature->type, value);
        if (!wanted)
            return Truth::unknown;
        const double view = feature->value;
        const double asked = *wanted;
        // As "asked < view" where the value comes first.
        const std::string_view op = isValueFirst ? flipped(comparison) : comparison;
        // Units and ratios go through divisions, so equal measures may differ in their last bits.
        // The tolerance is a billionth of the asked value, but never less than 1e-9, so that it
        // does not vanish when 0 is asked.
        if (op.empty() || op == "=")
            return truthOf(std::abs(view - asked) <= 1e-9 * std::max(1.0, std::abs(asked)));
        if (op == "<")
            return truthOf(view < asked);
        if (op == "<=")
            return truthOf(view <= asked);
        if (op == ">")
            return truthOf(view > asked);
        // Only >= is left, as the tokenizer makes no comparison but these five.
        return truthOf(view >= asked);
    }

    /// A length in CSS pixels; nothing for a unit that is none of a length.
    std::optional<double> pixels(double number, const std::string& unit) const {
        const double width = media_.width;
        const double height = media_.height;
        // The font units have fixed sizes and take nothing from the page's fonts. `q` is in lower
        // case because units arrive lowercased. The quotients need a double in them: 96 / 72 in
        // integers would be 1, and a pt as long as a px.
        const std::pair<std::string_view, double> kPixelsPer[] = {
            {"px", 1},
            {"em", 16},
            {"rem", 16},
            {"ex", 8},
            {"ch", 8},
            {"in", 96},
            {"cm", 96 / 2.54},
            {"mm", 96 / 25.4},
            {"q", 96 / 101.6},
            {"pt", 96.0 / 72},
            {"pc", 16},
            {"vw", width / 100},
            {"vh", height / 100},
            {"vmin", std::min(width, height) / 100},
            {"vmax", std::max(width, height) / 100},
        };
        for (const auto& [name, perUnit] : kPixelsPer)
            if (unit == name)
                return number * perUnit;
        return std::nullopt;
    }

private:
    // The pointer leads into features_, which does not change after the constructor, so it is
    // valid as long as the View is.
    const Feature* find(const std::string& name) const {
        const auto found = std::find_if(features_.begin(), features_.end(),
                                        [&](const Feature& feature) { return feature.name == name; });
        return found == features_.end() ? nullptr : &*found;
    }

    // Swaps the sides of a comparison, as compare() tests with the view on the left: `400px <=
    // width` becomes width >= 400. An equality and the empty comparison read the same both ways.
    static std::string_view flipped(std::string_view comparison) {
        if (comparison == "<")
            return ">";
        if (comparison == "<=")
            return ">=";
        if (comparison == ">")
            return "<";
        if (comparison == ">=")
            return "<=";
        return comparison;
    }

    /// A value in the feature's own unit: CSS pixels, dots a pixel, or a number.
    std::optional<double> valueAs(Type type, const Value& value) const {
        switch (type) {
        case Type::length:
            // A bare 0 is a length without a unit; any other bare number is refused.
            if (value.kind == Kind::number && value.number == 0 && !value.isRatio)
                return 0.0;
            if (value.kind == Kind::dimension)
                return pixels(value.number, value.text);
            return std::nullopt;
        case Type::integer:
            // The value is tested and not its spelling: `(color: 8.0)` asks for 8, while `(color:
            // 8.5)` is unknown.
            if (value.kind == Kind::number && !value.isRatio && value.number == std::floor(value.number))
                return value.number;
            return std::nullopt;
        case Type::number:
            if (value.kind == Kind::number && !value.isRatio)
                return value.number;
            return std::nullopt;
        case Type::resolution:
            if (value.kind != Kind::dimension)
                return std::nullopt;
            // All of these come to dots a pixel: 144dpi is 144 / 96 = 1.5, and 1dpcm is 2.54dpi.
            if (value.text == "dppx" || value.text == "x")
                return value.number;
            if (value.text == "dpi")
                return value.number / 96;
            if (value.text == "dpcm")
                return value.number * 2.54 / 96;
            return std::nullopt;
        case Type::ratio:
            if (value.kind != Kind::number || value.number < 0 || value.denominator < 0)
                return std::nullopt;
            // A denominator of 0 stands for a ratio beyond that of any view, and 1e300 keeps it
            // finite: `(max-aspect-ratio: 1/0)` is yes.
            return value.denominator == 0 ? 1e300 : value.number / value.denominator;
        // compare() has dealt with keywords before it calls this.
        case Type::keyword:
            break;
        }
        return std::nullopt;
    }

    // A reference and not a copy: the caller's features must outlive the View.
    const litehtml::media_features& media_;
    std::vector<Feature> features_;
};

// The grammar of a media query, read as it is evaluated. Nothing where a query cannot be parsed.

class Query {
public:
    // `end` is one past the last token to read, so the same class serves for a slice of the list
    // and for the inside of a pair of brackets.
    Query(const Token* begin, const Token* end, const View& view) : at_(begin), end_(end), view_(view) {}

    std::optional<Truth> read() {
        skipSpace();
        if (at_ == end_)
            return std::nullopt; // an empty query in a list
        std::optional<Truth> truth;
        // `not` has two readings. Before a media type it negates all that follows: `not screen and
        // (color)` is not (screen and color). Before a bracket it belongs to the condition, so at_
        // goes back to it and condition() reads it again. `only` changes nothing before a type,
        // and before anything else leaves the query without a truth.
        if (at_->kind == Kind::ident && (at_->text == "not" || at_->text == "only")) {
            const Token* modifier = at_++;
            skipSpace();
            if (at_ != end_ && at_->kind == Kind::ident) {
                truth = typed();
                if (truth && modifier->text == "not")
                    truth = negation(*truth);
            } else if (modifier->text == "not") {
                at_ = modifier;
                truth = condition(true);
            }
        } else if (at_->kind == Kind::ident) {
            truth = typed();
        } else {
            truth = condition(true);
        }
        skipSpace();
        // Tokens left over void the query even where its beginning gave a truth, as in `(color)
        // screen`.
        if (at_ != end_)
            return std::nullopt;
        return truth;
    }

private:
    /// A media type, and perhaps "and" a condition without "or".
    std::optional<Truth> typed() {
        constexpr std::string_view kReserved[] = {"only", "not", "and", "or", "layer"};
        const std::string& type = at_->text;
        // Taken as a type, a reserved word would merely fail to match, and `not and` would then be
        // negated to yes.
        if (std::find(std::begin(kReserved), std::end(kReserved), type) != std::end(kReserved))
            return std::nullopt;
        ++at_;
        const Truth isType = view_.hasType(type);
        skipSpace();
        if (at_ == end_)
            return isType;
        if (at_->kind != Kind::ident || at_->text != "and")
            return std::nullopt;
        ++at_;
        // No `or` may follow a type: `screen and (color) or (hover)` gives nothing.
        const auto rest = condition(false);
        return rest ? std::optional(conjunction(isType, *rest)) : std::nullopt;
    }

    // Reads `not` with one pair of brackets, or several pairs with the same joiner between them;
    // `(a) and (b) or (c)` needs further brackets to be read. Operands are still parsed once the
    // truth is settled, because an error in a later one voids the query.
    std::optional<Truth> condition(bool mayHaveOr) {
        skipSpace();
        if (at_ != end_ && at_->kind == Kind::ident && at_->text == "not") {
            ++at_;
            skipSpace();
            const auto inner = inParens();
            // Nothing is joined to a negation: `not (a) and (b)` leaves `and (b)` unread, and
            // read() refuses it.
            return inner ? std::optional(negation(*inner)) : std::nullopt;
        }
        auto truth = inParens();
        std::string joiner;
        while (truth) {
            const Token* before = at_;
            skipSpace();
            if (at_ == end_ || at_->kind != Kind::ident || (at_->text != "and" && at_->text != "or")) {
                // Leaves at_ right after the last bracket; the callers skip the blanks themselves.
                at_ = before;
                break;
            }
            if ((!joiner.empty() && joiner != at_->text) || (at_->text == "or" && !mayHaveOr))
                return std::nullopt;
            joiner = at_->text;
            ++at_;
            skipSpace();
            const auto next = inParens();
            if (!next)
                return std::nullopt;
            truth = joiner == "and" ? conjunction(*truth, *next) : disjunction(*truth, *next);
        }
        return truth;
    }

    /// A condition or a feature in brackets, or what Media Queries calls general-enclosed: brackets or a
    /// function around anything, which is unknown.
    std::optional<Truth> inParens() {
        if (at_ == end_ || (at_->kind != Kind::function && !(at_->kind == Kind::open && at_->text == "(")))
            return std::nullopt;
        const bool isFunction = at_->kind == Kind::function;
        const Token* inner = ++at_;
        // A bracket that is not closed voids the whole query, whereas contents that make no sense
        // only become unknown.
        const Token* close = closing(inner);
        if (close == end_)
            return std::nullopt;
        at_ = close + 1;
        if (isFunction)
            return Truth::unknown;
        Query nested(inner, close, view_);
        nested.skipSpace();
        // Contents that start with a bracket or `not` are tried as a condition, which must fill
        // the brackets to the end; failing that they are read as a feature. A function at the
        // start is left to feature() at once, since `(calc(10px * 2) < width)` is a range.
        if (nested.at_ != close && (nested.at_->kind == Kind::open ||
                                    (nested.at_->kind == Kind::ident && nested.at_->text == "not"))) {
            if (const auto truth = nested.condition(true)) {
                nested.skipSpace();
                if (nested.at_ == close)
                    return truth;
            }
        }
        // Here a failed parse turns into unknown and the query goes on: `(foo bar) or (width >
        // 0px)` can still apply.
        return feature(inner, close).value_or(Truth::unknown);
    }

    /// The bracket that closes the block that begins at `from`, or the end.
    const Token* closing(const Token* from) const {
        // Starts at 1 for the bracket just before `from`. All shapes of bracket count towards the
        // depth, and the one that brings it to 0 has to be a round one.
        int open = 1;
        for (const Token* token = from; token != end_; ++token) {
            open += token->kind == Kind::open || token->kind == Kind::function ? 1
                    : token->kind == Kind::close                               ? -1
                                                                               : 0;
            if (open == 0)
                return token->text == ")" ? token : end_;
        }
        return end_;
    }

    /// A number or a length in CSS pixels, the sum that a calc() of them comes to.
    struct Term {
        double value = 0;
        // One flag is all the type a term needs: 2 * 10px is a length, 2 + 10px is refused.
        bool isLength = false;
    };

    /// What a calc() whose bracket opened before `at` comes to, read up to its closing bracket: sums and
    /// products of numbers, lengths and brackets, of matching types. Nothing where it cannot be read.
    std::optional<Value> calculated(const std::vector<const Token*>& parts, std::size_t& at) const {
        const auto isDelim = [&](std::string_view text) {
            return at < parts.size() && parts[at]->kind == Kind::delim && parts[at]->text == text;
        };
        const auto isClose = [&] { return at < parts.size() && parts[at]->kind == Kind::close; };
        // Counts the brackets open at the moment, the calc()'s own being the first. unit() takes
        // one off after each inner sum, so brackets side by side do not add up.
        int depth = 0;
        // A lambda cannot name itself, so it is handed itself as `self`. Each sum is made of
        // products, each product of units, and a unit in brackets is a sum again. That gives * and
        // / their precedence: 400px + 2 * 100px is 600px.
        const auto sum = [&](const auto& self) -> std::optional<Term> {
            // As deep as any sound query nests its brackets, and no deeper than the stack allows.
            if (++depth > kMostCalcNesting)
                return std::nullopt;
            const auto unit = [&]() -> std::optional<Term> {
                if (at >= parts.size())
                    return std::nullopt;
                // Steps past the token before it is known to fit. `at` is not set back on failure,
                // because the callers then give up altogether.
                const Token& token = *parts[at++];
                if (token.kind == Kind::number)
                    return Term{token.number, false};
                if (token.kind == Kind::dimension) {
                    const auto length = view_.pixels(token.number, token.text);
                    return length ? std::optional(Term{*length, true}) : std::nullopt;
                }
                const bool isBracket = token.kind == Kind::open && token.text == "(";
                if (!isBracket && !(token.kind == Kind::function && token.text == "calc"))
                    return std::nullopt;
                auto inner = self(self);
                --depth;
                if (!inner || !isClose())
                    return std::nullopt;
                ++at;
                return inner;
            };
            const auto product = [&]() -> std::optional<Term> {
                auto left = unit();
                while (left && (isDelim("*") || isDelim("/"))) {
                    const bool isDivision = parts[at++]->text == "/";
                    const auto right = unit();
                    // A length times a length is no length, and a division is by a number other than 0.
                    if (!right || (right->isLength && (isDivision || left->isLength)) ||
                        (isDivision && right->value == 0))
                        return std::nullopt;
                    left = Term{isDivision ? left->value / right->value : left->value * right->value,
                                left->isLength || right->isLength};
                }
                return left;
            };
            auto left = product();
            while (left && (isDelim("+") || isDelim("-"))) {
                const bool isMinus = parts[at++]->text == "-";
                const auto right = product();
                if (!right || right->isLength != left->isLength)
                    return std::nullopt;
                left->value += isMinus ? -right->value : right->value;
            }
            return left;
        };
        const auto result = sum(sum);
        // The sum stops at the first token that it cannot use, which must be the calc()'s closing
        // bracket. Each number is bounded, but a product such as 1e300 * 1e300 still overflows, so
        // the result is tested as well.
        if (!result || !isClose() || !std::isfinite(result->value))
            return std::nullopt;
        ++at;
        // Handed back as px, the sum passes through valueAs() like a length that was written out.
        // A plain number does likewise: `(color: calc(4 * 2))` asks for 8.
        if (result->isLength)
            return Value{.kind = Kind::dimension, .number = result->value, .text = "px"};
        return Value{.kind = Kind::number, .number = result->value};
    }

    /// (name), (name: value), (name < value), (value < name), (value < name < value).
    std::optional<Truth> feature(const Token* begin, const Token* end) const {
        // Without the blanks, `16 / 9` and `16/9` are the same three parts. The pointers lead to
        // the tokens themselves, which are not copied.
        std::vector<const Token*> parts;
        for (const Token* token = begin; token != end; ++token)
            if (token->kind != Kind::space)
                parts.push_back(token);
        std::size_t at = 0;
        // name() and comparison() move `at` only if the part fits; null means that nothing was
        // taken.
        const auto name = [&]() -> const std::string* {
            return at < parts.size() && parts[at]->kind == Kind::ident ? &parts[at++]->text : nullptr;
        };
        const auto comparison = [&]() -> const std::string* {
            return at < parts.size() && parts[at]->kind == Kind::comparison ? &parts[at++]->text : nullptr;
        };
        const auto value = [&]() -> std::optional<Value> {
            if (at >= parts.size())
                return std::nullopt;
            const Token& first = *parts[at];
            if (first.kind == Kind::ident)
                return Value{.kind = Kind::ident, .text = parts[at++]->text};
            if (first.kind == Kind::function && first.text == "calc") {
                ++at;
                return calculated(parts, at);
            }
            if (first.kind != Kind::number && first.kind != Kind::dimension)
                return std::nullopt;
            ++at;
            Value read{.kind = first.kind, .number = first.number, .text = first.text};
            // `16/9` is kept as 16 and 9 with isRatio set, so that valueAs() can refuse it for any
            // type but a ratio.
            if (first.kind == Kind::number && at + 1 < parts.size() && parts[at]->kind == Kind::delim &&
                parts[at]->text == "/" && parts[at + 1]->kind == Kind::number) {
                read.denominator = parts[at + 1]->number;
                read.isRatio = true;
                at += 2;
            }
            return read;
        };
        const auto isEnd = [&] { return at == parts.size(); };

        // An ident in front is read as the feature's name, never as a value, so `(portrait =
        // orientation)` asks for a feature called portrait and is unknown.
        if (const std::string* feature = name()) {
            if (isEnd())
                return view_.isTrue(*feature);
            if (parts[at]->kind == Kind::colon) {
                ++at;
                const auto asked = value();
                // The value must be the last part: `(width: 10px 20px)` is refused.
                return asked && isEnd() ? std::optional(view_.compare(*feature, *asked, "")) : std::nullopt;
            }
            const std::string* op = comparison();
            const auto asked = op ? value() : std::nullopt;
            return asked && isEnd() && !isPrefixed(*feature)
                       ? std::optional(view_.compare(*feature, *asked, *op))
                       : std::nullopt;
        }
        // Each step runs only if the one before it found something, so the test of `feature`
        // covers all three.
        const auto low = value();
        const std::string* op = low ? comparison() : nullptr;
        const std::string* feature = op ? name() : nullptr;
        if (!feature || isPrefixed(*feature))
            return std::nullopt;
        Truth truth = view_.compare(*feature, *low, *op, true);
        if (isEnd())
            return truth;
        // For `(400px <= width < 700px)` the first comparison has become width >= 400, and the
        // second is width < 700. Only the first characters have to agree, so < and <= may be
        // mixed.
        const std::string* secondOp = comparison();
        const auto high = secondOp ? value() : std::nullopt;
        // Both comparisons point the same way, and neither is an equality.
        if (!high || !isEnd() || op->front() == '=' || op->front() != secondOp->front())
            return std::nullopt;
        return conjunction(truth, view_.compare(*feature, *high, *secondOp));
    }

    // The prefixes belong to the form with a colon; a range already has its comparison, so
    // `(min-width > 400px)` is unknown.
    static bool isPrefixed(const std::string& name) {
        return name.starts_with("min-") || name.starts_with("max-") || name.starts_with("-webkit-min-") ||
               name.starts_with("-webkit-max-");
    }

    void skipSpace() {
        while (at_ != end_ && at_->kind == Kind::space)
            ++at_;
    }

    const Token* at_;
    const Token* end_;
    const View& view_;
};

} // namespace

// One query that is yes is enough. A query that is unknown or cannot be parsed counts as not
// applying and leaves the others alone: `and, screen` applies on a screen.
bool mediaListApplies(std::string_view list, const litehtml::media_features& features) {
    const std::vector<Token> tokens = tokensOf(list);
    // Also true where there are no tokens at all: an empty list applies to every view.
    if (std::all_of(tokens.begin(), tokens.end(),
                    [](const Token& token) { return token.kind == Kind::space; }))
        return true;
    const View view(features);
    // The list's queries end at its commas, but for those within brackets.
    const Token* start = tokens.data();
    int open = 0;
    for (const Token& token : tokens) {
        open += token.kind == Kind::open || token.kind == Kind::function ? 1
                : token.kind == Kind::close                              ? -1
                                                                         : 0;
        // A stray closing bracket must not take the depth below 0, or the commas after it would no
        // longer split the list: in `), screen` the second query still applies on a screen.
        open = std::max(open, 0);
        if (token.kind == Kind::comma && open == 0) {
            if (Query(start, &token, view).read() == Truth::yes)
                return true;
            // The loop variable has to be a reference, as its address marks the place in the
            // vector. After a trailing comma `start` is one past the last token, and read() finds
            // an empty query.
            start = &token + 1;
        }
    }
    // No comma ends the last query. A bracket left open hides the commas after it, so that query
    // then runs to the end of the list.
    return Query(start, tokens.data() + tokens.size(), view).read() == Truth::yes;
}

} // namespace desktop
