/*
 * Rewrites CSS declarations so that litehtml reads them much as a browser would. A declaration
 * enters through readDeclaration, which handles the cascade keywords and then sends the value, by
 * property name, to a reader for one colour, a border, border colours or a background; values of
 * other properties are only trimmed. Those readers split the value into words and pass the colour
 * words to readColor, which chooses a function reader, the hex reader or a table of names. A
 * colour, border or background that cannot be read gives nullopt, which travels up to the caller.
 * The tables are constant, so no state is kept between calls.
 */
#include "renderer/CssValues.h"

#include <litehtml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace desktop {
namespace {

constexpr std::string_view kSpaces = " \t\n\r\f";

// The result is a view into `text` and must not outlive it. Text of blanks alone has to return
// early, as substr would throw when started at npos.
std::string_view trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(kSpaces);
    if (start == text.npos)
        return {};
    return text.substr(start, text.find_last_not_of(kSpaces) - start + 1);
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    // The parameter is an unsigned char because std::tolower is undefined for the negative values
    // that a plain char can hold for bytes beyond ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// A property that litehtml reads: whether it is inherited as litehtml reads it, and its initial value as
/// litehtml reads it.
struct Property {
    std::string_view name;
    bool isInherited;
    std::string_view initial;
};

// litehtml draws decorations by inheriting them, so text-decoration is inherited here as it is there.
constexpr Property kProperties[] = {
    {"background", false, "none"},
    {"background-attachment", false, "scroll"},
    {"background-clip", false, "border-box"},
    {"background-color", false, "transparent"},
    {"background-image", false, "none"},
    {"background-origin", false, "padding-box"},
    {"background-position", false, "0% 0%"},
    {"background-repeat", false, "repeat"},
    {"background-size", false, "auto"},
    {"border", false, "medium none currentcolor"},
    {"border-bottom", false, "medium none currentcolor"},
    {"border-bottom-color", false, "currentcolor"},
    {"border-bottom-left-radius", false, "0"},
    {"border-bottom-right-radius", false, "0"},
    {"border-bottom-style", false, "none"},
    {"border-bottom-width", false, "medium"},
    {"border-collapse", true, "separate"},
    {"border-color", false, "currentcolor"},
    {"border-left", false, "medium none currentcolor"},
    {"border-left-color", false, "currentcolor"},
    {"border-left-style", false, "none"},
    {"border-left-width", false, "medium"},
    {"border-radius", false, "0"},
    {"border-right", false, "medium none currentcolor"},
    {"border-right-color", false, "currentcolor"},
    {"border-right-style", false, "none"},
    {"border-right-width", false, "medium"},
    {"border-spacing", true, "0"},
    {"border-style", false, "none"},
    {"border-top", false, "medium none currentcolor"},
    {"border-top-color", false, "currentcolor"},
    {"border-top-left-radius", false, "0"},
    {"border-top-right-radius", false, "0"},
    {"border-top-style", false, "none"},
    {"border-top-width", false, "medium"},
    {"border-width", false, "medium"},
    {"bottom", false, "auto"},
    {"box-sizing", false, "content-box"},
    {"clear", false, "none"},
    {"color", true, "#000"},
    {"content", false, "normal"},
    {"cursor", true, "auto"},
    {"display", false, "inline"},
    {"float", false, "none"},
    {"font-family", true, "sans-serif"},
    {"font-size", true, "medium"},
    {"font-style", true, "normal"},
    {"font-variant", true, "normal"},
    {"font-weight", true, "normal"},
    {"height", false, "auto"},
    {"left", false, "auto"},
    {"line-height", true, "normal"},
    {"list-style-image", true, "none"},
    {"list-style-position", true, "outside"},
    {"list-style-type", true, "disc"},
    {"margin", false, "0"},
    {"margin-bottom", false, "0"},
    {"margin-left", false, "0"},
    {"margin-right", false, "0"},
    {"margin-top", false, "0"},
    {"max-height", false, "none"},
    {"max-width", false, "none"},
    {"min-height", false, "0"},
    {"min-width", false, "0"},
    {"overflow", false, "visible"},
    {"padding", false, "0"},
    {"padding-bottom", false, "0"},
    {"padding-left", false, "0"},
    {"padding-right", false, "0"},
    {"padding-top", false, "0"},
    {"position", false, "static"},
    {"right", false, "auto"},
    {"text-align", true, "left"},
    {"text-decoration", true, "none"},
    {"text-indent", true, "0"},
    {"text-transform", true, "none"},
    {"top", false, "auto"},
    {"vertical-align", false, "baseline"},
    {"visibility", true, "visible"},
    {"white-space", true, "normal"},
    {"width", false, "auto"},
    {"z-index", false, "auto"},
};

/// Shorthands that litehtml reads as setting some of their longhands to values of its own, so that they are
/// reset through their longhands.
constexpr std::pair<std::string_view, std::array<std::string_view, 6>> kResetByLonghands[] = {
    {"font", {"font-style", "font-variant", "font-weight", "font-size", "line-height", "font-family"}},
    {"list-style", {"list-style-type", "list-style-position", "list-style-image"}},
};

// Names are compared exactly, so they have to be in lower case already. The result points into the
// constant table and stays valid for the whole run; an unknown name gives null.
const Property* propertyNamed(std::string_view name) {
    const auto found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                    [&](const Property& property) { return property.name == name; });
    return found == std::end(kProperties) ? nullptr : found;
}

/// The declarations that give a property what `valueOf` says for it, through its longhands where litehtml
/// would read the shorthand otherwise.
template <class ValueOf>
std::vector<CssDeclaration> resetDeclarations(const std::string& name, const ValueOf& valueOf) {
    std::vector<CssDeclaration> declarations;
    const auto reset = [&](std::string_view longhand) {
        // A name that is not in the table adds no declaration, so the list as a whole can come out
        // empty.
        if (const Property* property = propertyNamed(longhand))
            declarations.push_back({std::string(longhand), std::string(valueOf(*property))});
    };
    const auto shorthand = std::find_if(std::begin(kResetByLonghands), std::end(kResetByLonghands),
                                        [&](const auto& entry) { return entry.first == name; });
    // A name listed in kResetByLonghands gives one declaration for each of its longhands, in the
    // table's order. "list-style" has three, and the remaining slots of its array of six are empty
    // and skipped. Any other name is reset directly.
    if (shorthand == std::end(kResetByLonghands))
        reset(name);
    else
        for (const std::string_view longhand : shorthand->second)
            if (!longhand.empty())
                reset(longhand);
    return declarations;
}

std::vector<CssDeclaration> initialDeclarations(const std::string& name) {
    return resetDeclarations(name, [](const Property& property) { return property.initial; });
}

// Colours.

/// CSS's system colours, as a browser shows them in a light scheme.
constexpr std::pair<std::string_view, std::string_view> kSystemColors[] = {
    {"accentcolor", "#0075ff"},
    {"accentcolortext", "#fff"},
    {"activeborder", "#000"},
    {"activecaption", "#fff"},
    {"activetext", "#f00"},
    {"appworkspace", "#fff"},
    {"background", "#fff"},
    {"buttonborder", "#000"},
    {"buttonface", "#efefef"},
    {"buttonhighlight", "#efefef"},
    {"buttonshadow", "#efefef"},
    {"buttontext", "#000"},
    {"canvas", "#fff"},
    {"canvastext", "#000"},
    {"captiontext", "#000"},
    {"field", "#fff"},
    {"fieldtext", "#000"},
    {"graytext", "#808080"},
    {"highlight", "rgba(0,65,198,0.8)"},
    {"highlighttext", "#fff"},
    {"inactiveborder", "#000"},
    {"inactivecaption", "#fff"},
    {"inactivecaptiontext", "#808080"},
    {"infobackground", "#fff"},
    {"infotext", "#000"},
    {"linktext", "#0000ee"},
    {"mark", "#ff0"},
    {"marktext", "#000"},
    {"menu", "#fff"},
    {"menutext", "#000"},
    {"scrollbar", "#fff"},
    {"selecteditem", "#1967d2"},
    {"selecteditemtext", "#fff"},
    {"threeddarkshadow", "#000"},
    {"threedface", "#efefef"},
    {"threedhighlight", "#000"},
    {"threedlightshadow", "#000"},
    {"threedshadow", "#000"},
    {"visitedtext", "#551a8b"},
    {"window", "#fff"},
    {"windowframe", "#000"},
    {"windowtext", "#000"},
    // Named colours that litehtml's table lacks.
    {"indianred", "#cd5c5c"},
    {"indigo", "#4b0082"},
    {"rebeccapurple", "#663399"},
};

/// Colour functions that litehtml cannot read and that are not read here either: they stay a colour, which
/// litehtml draws black.
constexpr std::string_view kOtherColorFunctions[] = {"color", "color-mix", "device-cmyk", "lab",
                                                     "lch",   "oklab",     "oklch"};

/// One number of a colour function, with its unit: "", "%", or an angle's.
struct Component {
    double value = 0;
    std::string unit;
    // With `none` the value stays 0 and the unit empty, so this flag alone tells it from a plain
    // 0.
    bool isNone = false;
};

/// A CSS number and what follows it up to the end of `text`; nothing where `text` is not one.
std::optional<Component> readComponent(std::string_view text) {
    if (lowered(text) == "none")
        return Component{.isNone = true};
    std::size_t at = 0;
    // The sign is set aside and applied at the end, so the digits add up as a positive number:
    // "-12.5%" gathers 12, then 0.5, and becomes -12.5 with the unit "%".
    const bool isNegative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++at;
    double value = 0;
    bool hasDigits = false;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, hasDigits = true)
        value = value * 10 + (text[at] - '0');
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
             ++at, scale /= 10, hasDigits = true)
            value += (text[at] - '0') * scale;
    }
    // Digits on either side of the point are enough, so ".5" is a number, while "", "+" and "."
    // are not.
    if (!hasDigits)
        return std::nullopt;
    // An 'e' begins an exponent only when a digit follows it, directly or after a sign. Otherwise
    // it is left for the unit: "2e3" is 2000, but "2em" is 2 with the unit "em".
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E') &&
        (std::isdigit(static_cast<unsigned char>(text[at + 1])) ||
         (at + 2 < text.size() && (text[at + 1] == '-' || text[at + 1] == '+') &&
          std::isdigit(static_cast<unsigned char>(text[at + 2]))))) {
        std::size_t digits = at + 1;
        const bool isNegativeExponent = text[digits] == '-';
        if (text[digits] == '-' || text[digits] == '+')
            ++digits;
        int exponent = 0;
        // The cap at 400 keeps the int from overflowing on a long run of digits, and still lies
        // well beyond the largest power of ten that a double holds, about 308.
        for (at = digits; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
            exponent = std::min(exponent * 10 + (text[at] - '0'), 400);
        value *= std::pow(10.0, isNegativeExponent ? -exponent : exponent);
    }
    // Whatever follows the number becomes the unit, unchecked. Callers compare it with the units
    // they know, which is how "5x" comes to be refused.
    Component component{.value = isNegative ? -value : value, .unit = lowered(text.substr(at))};
    // Refuses a number too large for a double, such as "1e400". An infinite hue would otherwise
    // become NaN in the fmod of fromHsl.
    if (!std::isfinite(component.value))
        return std::nullopt;
    return component;
}

// Gives an alpha from 0 to 1, clamping what lies outside: "50%" is 0.5 and "1.7" is 1. `none`
// counts as 0, which is fully transparent, and any unit but "%" is refused.
std::optional<double> readAlpha(std::string_view text) {
    const auto alpha = readComponent(text);
    if (!alpha || (!alpha->unit.empty() && alpha->unit != "%"))
        return std::nullopt;
    if (alpha->isNone)
        return 0.0;
    return std::clamp(alpha->unit == "%" ? alpha->value / 100 : alpha->value, 0.0, 1.0);
}

/// The arguments of a colour function, in either of CSS's syntaxes: with commas, or with spaces and a slash
/// before the alpha, which is read.
struct ColorArguments {
    // These are views into the text given to colorArguments, which has to outlive them.
    std::array<std::string_view, 3> channels;
    bool hasCommas = false;
    // Remains 1, opaque, where no alpha is written.
    double alpha = 1;
};

std::optional<ColorArguments> colorArguments(std::string_view inner) {
    std::vector<std::string_view> arguments;
    // A single comma anywhere selects the syntax with commas for the whole text, so "1, 2 3" is
    // refused and not read as a mixture.
    ColorArguments read{.hasCommas = inner.find(',') != inner.npos};
    std::size_t channels = 3;
    if (read.hasCommas) {
        // Each round takes the text up to the next comma or the end. An empty argument is refused,
        // as in "1,,3" or after a trailing comma, and so is one with a blank or a slash inside,
        // which belongs to the other syntax.
        for (std::size_t start = 0;;) {
            const auto comma = inner.find(',', start);
            const auto argument =
                trimmed(inner.substr(start, comma == inner.npos ? inner.npos : comma - start));
            if (argument.empty() || argument.find_first_of(kSpaces) != argument.npos ||
                argument.find('/') != argument.npos)
                return std::nullopt;
            arguments.push_back(argument);
            if (comma == inner.npos)
                break;
            start = comma + 1;
        }
    } else {
        const auto slash = inner.find('/');
        const auto words = [&](std::string_view part) {
            for (std::size_t at = part.find_first_not_of(kSpaces); at != part.npos;
                 at = part.find_first_not_of(kSpaces, at)) {
                // The last word has no blank after it, so the search gives npos, and std::min
                // turns that into the end of the part.
                const auto end = std::min(part.find_first_of(kSpaces, at), part.size());
                arguments.push_back(part.substr(at, end - at));
                at = end;
            }
        };
        // Without a slash this takes the whole text, since substr reads npos as "to the end".
        // Exactly three words must come before a slash and one after it: "1 2 3 / 50%" passes,
        // while "1 2 3 4" and "1 2 3 /" do not.
        words(inner.substr(0, slash));
        if (arguments.size() != channels)
            return std::nullopt;
        if (slash != inner.npos) {
            words(inner.substr(slash + 1));
            if (arguments.size() != channels + 1)
                return std::nullopt;
        }
    }
    // This matters for the syntax with commas, whose arguments have not been counted yet. It also
    // makes the copy of three channels below stay within the list.
    if (arguments.size() != channels && arguments.size() != channels + 1)
        return std::nullopt;
    std::copy_n(arguments.begin(), channels, read.channels.begin());
    if (arguments.size() > channels) {
        const auto alpha = readAlpha(arguments.back());
        if (!alpha)
            return std::nullopt;
        read.alpha = *alpha;
    }
    return read;
}

// Gives degrees that are neither clamped nor wrapped, as fromHsl does the wrapping: "0.5turn" is
// 180 and "100grad" is 90. A unit that is not in the table, "%" included, is refused.
std::optional<double> readHue(std::string_view text) {
    const auto hue = readComponent(text);
    if (!hue)
        return std::nullopt;
    if (hue->isNone)
        return 0.0;
    constexpr std::pair<std::string_view, double> kDegreesPer[] = {
        {"", 1}, {"deg", 1}, {"grad", 0.9}, {"rad", 180 / 3.14159265358979323846}, {"turn", 360}};
    for (const auto& [unit, degrees] : kDegreesPer)
        if (hue->unit == unit)
            return hue->value * degrees;
    return std::nullopt;
}

/// A part of 1 from a percentage, or from a number where `numberScale` gives what a number is out of.
std::optional<double> readPart(std::string_view text, double numberScale, bool mayBeNumber) {
    // With a scale of 255, "51" gives 0.2; "20%" gives 0.2 whatever the scale. Where mayBeNumber
    // is false a number without a unit is refused, but `none` still passes as 0.
    const auto part = readComponent(text);
    if (!part)
        return std::nullopt;
    if (part->isNone)
        return 0.0;
    if (part->unit == "%")
        return std::clamp(part->value / 100, 0.0, 1.0);
    if (part->unit.empty() && mayBeNumber)
        return std::clamp(part->value / numberScale, 0.0, 1.0);
    return std::nullopt;
}

struct Rgba {
    double red = 0; ///< each from 0 to 1
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

std::string litehtmlColor(const Rgba& color) {
    // Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. The clamp keeps small errors
    // of arithmetic from leaving the range of 0 to 255.
    const auto byte = [](double part) {
        return static_cast<int>(std::lround(std::clamp(part, 0.0, 1.0) * 255));
    };
    // Not fmt: its buffers' dynamic types cannot be checked within the renderer's sandbox.
    char text[48];
    // An opaque colour is written without its alpha, and any other with three decimals, so 0.5
    // becomes "0.500". As the channels stop at 255 and the alpha at 1, both forms fit in the
    // buffer.
    if (color.alpha >= 1)
        std::snprintf(text, sizeof text, "rgb(%d,%d,%d)", byte(color.red), byte(color.green),
                      byte(color.blue));
    else
        std::snprintf(text, sizeof text, "rgba(%d,%d,%d,%.3f)", byte(color.red), byte(color.green),
                      byte(color.blue), std::clamp(color.alpha, 0.0, 1.0));
    return text;
}

Rgba fromHsl(double hue, double saturation, double lightness) {
    // std::fmod keeps the sign of its argument, so one call would leave a negative hue negative.
    // Adding 360 and reducing again brings it into range: -90 becomes 270, and 720 becomes 0.
    hue = std::fmod(std::fmod(hue, 360) + 360, 360);
    // The offsets 0, 8 and 4 place red, green and blue around a circle of twelve steps. For hue
    // 120, saturation 1 and lightness 0.5, `a` is 0.5 and `k` is 4 for red, 0 for green and 8 for
    // blue. The inner minimum is then 1, -3 (raised to -1) and 1, which gives 0, 1 and 0: pure
    // green.
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

std::optional<std::string> readRgb(std::string_view inner) {
    const auto arguments = colorArguments(inner);
    if (!arguments)
        return std::nullopt;
    std::array<double, 3> channels{};
    int percentages = 0;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // The channel is read twice: `part` is its value from 0 to 1, and `component` shows how it
        // was written, which the rules for commas need. Testing `part` first also protects the use
        // of `component`, since readPart fails whenever readComponent does.
        const auto part = readPart(arguments->channels[i], 255, true);
        const auto component = readComponent(arguments->channels[i]);
        if (!part || (arguments->hasCommas && component->isNone))
            return std::nullopt;
        channels[i] = *part;
        percentages += component->unit == "%";
    }
    // The syntax with commas takes numbers or percentages, not both.
    if (arguments->hasCommas && percentages != 0 && percentages != 3)
        return std::nullopt;
    return litehtmlColor({channels[0], channels[1], channels[2], arguments->alpha});
}

std::optional<std::string> readHsl(std::string_view inner) {
    const auto arguments = colorArguments(inner);
    if (!arguments)
        return std::nullopt;
    const auto hue = readHue(arguments->channels[0]);
    // With commas, saturation and lightness have to be percentages; with spaces they may also be
    // numbers out of 100, so "hsl(120 100 50)" is the same colour as "hsl(120, 100%, 50%)".
    const auto saturation = readPart(arguments->channels[1], 100, !arguments->hasCommas);
    const auto lightness = readPart(arguments->channels[2], 100, !arguments->hasCommas);
    if (!hue || !saturation || !lightness)
        return std::nullopt;
    Rgba color = fromHsl(*hue, *saturation, *lightness);
    color.alpha = arguments->alpha;
    return litehtmlColor(color);
}

std::optional<std::string> readHwb(std::string_view inner) {
    const auto arguments = colorArguments(inner);
    // CSS has no syntax with commas for hwb(), so one is refused even where its arguments could be
    // read.
    if (!arguments || arguments->hasCommas)
        return std::nullopt;
    const auto hue = readHue(arguments->channels[0]);
    const auto white = readPart(arguments->channels[1], 100, true);
    const auto black = readPart(arguments->channels[2], 100, true);
    if (!hue || !white || !black)
        return std::nullopt;
    // White and black that fill the whole colour leave no room for the hue, and are scaled to add
    // up to 1: 60% of each gives a gray of 0.5. The sum is at least 1 here, so the division is
    // never by zero.
    if (*white + *black >= 1) {
        const double gray = *white / (*white + *black);
        return litehtmlColor({gray, gray, gray, arguments->alpha});
    }
    Rgba color = fromHsl(*hue, 1, 0.5);
    // Squeezes each channel of the pure hue into the range from white to 1 minus black. With white
    // at 0.2 and black at 0.4, a channel of 1 becomes 0.6 and a channel of 0 becomes 0.2.
    for (double* channel : {&color.red, &color.green, &color.blue})
        *channel = *channel * (1 - *white - *black) + *white;
    color.alpha = arguments->alpha;
    return litehtmlColor(color);
}

/// The first argument of light-dark(): the page is shown in a light scheme.
std::optional<std::string> readLightDark(std::string_view inner) {
    // Counts brackets so that commas inside a nested colour do not end the argument: "rgb(1, 2,
    // 3), red" yields "rgb(1, 2, 3)". That goes back through readColor, so one light-dark() may
    // hold another. What follows the comma is not checked, but without a comma nothing is read.
    int open = 0;
    for (std::size_t at = 0; at < inner.size(); ++at) {
        open += inner[at] == '(' ? 1 : inner[at] == ')' ? -1 : 0;
        if (inner[at] == ',' && open == 0)
            return readColor(inner.substr(0, at));
    }
    return std::nullopt;
}

std::optional<std::string> readHex(std::string_view digits) {
    // Besides refusing bad digits, this keeps std::stoi below from throwing on text that is no
    // number. Empty text passes here and is refused by its length.
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    if (digits.size() == 3 || digits.size() == 6)
        return "#" + std::string(digits);
    if (digits.size() != 4 && digits.size() != 8)
        return std::nullopt;
    // Four digits are one each for red, green, blue and alpha, and eight digits are two each. A
    // single digit stands for itself doubled, which multiplying by 17 does: "8" is 0x88, or 136.
    // "#f008" thus becomes "rgba(255,0,0,0.533)".
    const std::size_t width = digits.size() / 4;
    std::array<double, 4> parts{};
    for (std::size_t i = 0; i < 4; ++i) {
        const int value = std::stoi(std::string(digits.substr(i * width, width)), nullptr, 16);
        parts[i] = (width == 1 ? value * 17 : value) / 255.0;
    }
    return litehtmlColor({parts[0], parts[1], parts[2], parts[3]});
}

// Shorthands.

/// The words of a value as litehtml splits a shorthand: at spaces, but not within brackets.
litehtml::string_vector litehtmlWords(std::string_view value) {
    litehtml::string_vector words;
    // Only a space separates words here, so a caller has to turn tabs and line breaks into spaces
    // first, as readDeclaration does. The "(" keeps "rgb(1, 2, 3)" together as one word.
    litehtml::split_string(std::string(value), words, " ", "", "(");
    return words;
}

std::string joined(const litehtml::string_vector& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

/// border-color: one to four colours.
std::optional<std::string> readBorderColors(std::string_view value) {
    litehtml::string_vector words = litehtmlWords(value);
    if (words.empty() || words.size() > 4)
        return std::nullopt;
    // Each colour is replaced in its place, as its position says which side it is for. One that
    // cannot be read refuses the whole value, since leaving it out would shift the others to
    // different sides.
    for (std::string& word : words) {
        const auto color = readColor(word);
        if (!color)
            return std::nullopt;
        word = *color;
    }
    return joined(words);
}

/// border and its sides: litehtml takes a word that is no style and no width for the colour.
std::optional<std::string> readBorder(std::string_view value) {
    litehtml::string_vector words = litehtmlWords(value);
    int colors = 0;
    for (std::string& word : words) {
        // Styles and widths stay as they are written. A word is taken for a width by its first
        // character alone, so its unit is not checked here.
        if (litehtml::value_in_list(word, border_style_strings) ||
            std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '.' ||
            litehtml::value_in_list(word, "thin;medium;thick"))
            continue;
        const auto color = readColor(word);
        // A border has at most one colour: "1px solid red" passes and "1px red blue" is refused. A
        // value with no colour at all is fine.
        if (!color || ++colors > 1)
            return std::nullopt;
        word = *color;
    }
    return joined(words);
}

bool isImageFunction(std::string_view word) {
    const auto open = word.find('(');
    if (open == word.npos || !word.ends_with(')'))
        return false;
    const std::string name = lowered(word.substr(0, open));
    // Gradients are matched by their ending, which covers "linear-gradient",
    // "repeating-radial-gradient" and names with a vendor prefix alike.
    return name.ends_with("gradient") || name.ends_with("image-set") || name == "image" ||
           name == "cross-fade" || name == "element" || name == "paint";
}

/// background: litehtml takes a word that is no picture, repeat, attachment, box or position for the colour,
/// and draws those of CSS that it does not know as black. They are left out, as it draws no gradient and no
/// size from the shorthand in any case.
std::optional<std::string> readBackground(std::string_view value) {
    // Layers but the last have no colour; litehtml draws one picture, and reads the layers as it may.
    int open = 0;
    for (const char c : value) {
        // Only a comma outside brackets separates layers, so the commas of "rgb(1,2,3)" do not
        // make a value layered.
        open += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && open == 0)
            return std::string(value);
    }
    if (value == "none")
        return std::string(value);
    constexpr std::string_view kOtherWords[] = {"none", "space", "round",   "local", "text",
                                                "auto", "cover", "contain", "/"};
    // Takes a length or a percentage for a position by its first character, without reading the
    // number.
    const auto isPosition = [](std::string_view word) {
        return litehtml::value_in_list(std::string(word), "left;right;top;bottom;center") ||
               std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-' || word[0] == '.' ||
               word[0] == '+';
    };
    litehtml::string_vector kept;
    int colors = 0;
    for (std::string word : litehtmlWords(value)) {
        // A position and a size: the size is left out.
        if (const auto slash = word.find('/'); slash != word.npos && word.find('(') == word.npos) {
            // "center/cover" is cut to "center", and a word that begins with the slash has nothing
            // left and is skipped. Words with a bracket are not cut, as the slashes in
            // "url(a/b.png)" belong to the address.
            word.resize(slash);
            if (word.empty())
                continue;
        }
        // A word has one of three fates: it is kept, as it is or as a rewritten colour; it is left
        // out, if it is an image function or one of kOtherWords; or it refuses the whole
        // declaration.
        if (word.starts_with("url") || litehtml::value_in_list(word, background_repeat_strings) ||
            litehtml::value_in_list(word, background_attachment_strings) ||
            litehtml::value_in_list(word, background_box_strings) || isPosition(word)) {
            kept.push_back(std::move(word));
        } else if (const auto color = readColor(word)) {
            if (++colors > 1)
                return std::nullopt;
            kept.push_back(*color);
        } else if (!isImageFunction(word) && std::find(std::begin(kOtherWords), std::end(kOtherWords),
                                                       lowered(word)) == std::end(kOtherWords)) {
            return std::nullopt;
        }
    }
    // When everything was left out, as with a lone gradient, "none" stands in for the empty list,
    // so that the declaration still has a value.
    return kept.empty() ? std::string("none") : joined(kept);
}

// border-color is not among these, since it takes up to four colours and has a reader of its own.
bool takesOneColor(std::string_view name) {
    return name == "color" || name == "background-color" || name == "border-top-color" ||
           name == "border-right-color" || name == "border-bottom-color" || name == "border-left-color";
}

} // namespace

// The name is compared as it stands and has to be in lower case. Nullopt means that the value
// could not be read.
std::optional<std::vector<CssDeclaration>> readDeclaration(const std::string& name, std::string_view text) {
    // The blanks around a value are none of it, as CSS reads values in tokens, and those that a var() leaves
    // would make litehtml read no length, and a colour as black.
    const std::string_view value = trimmed(text);
    const std::string keyword = lowered(value);
    // Passed on for any property, known to the table or not, and always in lower case.
    if (keyword == "inherit")
        return std::vector<CssDeclaration>{{name, "inherit"}};
    // litehtml knows no other keyword for the cascade; `revert` goes back to what a page's styles did not
    // set, which this takes to be unset.
    if (keyword == "initial" && propertyNamed(name))
        return initialDeclarations(name);
    if ((keyword == "unset" || keyword == "revert" || keyword == "revert-layer") && propertyNamed(name))
        return unsetDeclarations(name);

    // litehtml splits shorthands at spaces alone.
    std::string spaced(value);
    std::replace_if(
        spaced.begin(), spaced.end(), [](char c) { return kSpaces.find(c) != kSpaces.npos; }, ' ');
    std::optional<std::string> read;
    // Only the readers of colours, borders and backgrounds get the spaced copy. Other properties
    // keep the trimmed original, so that a tab inside a quoted string of `content`, for instance,
    // is not changed.
    if (takesOneColor(name))
        read = readColor(spaced);
    else if (name == "border-color")
        read = readBorderColors(spaced);
    else if (name == "border" || name == "border-top" || name == "border-right" || name == "border-bottom" ||
             name == "border-left")
        read = readBorder(spaced);
    else if (name == "background")
        read = readBackground(spaced);
    else
        read = std::string(value);
    if (!read)
        return std::nullopt;
    return std::vector<CssDeclaration>{{name, std::move(*read)}};
}

std::vector<CssDeclaration> unsetDeclarations(const std::string& name) {
    return resetDeclarations(name, [](const Property& property) {
        // An inherited property takes its parent's value and any other its initial one: "color"
        // gives "inherit" and "margin-top" gives "0". "list-style" gives three declarations, each
        // of them "inherit".
        return property.isInherited ? std::string_view("inherit") : property.initial;
    });
}

std::optional<std::string> readColor(std::string_view text) {
    const std::string_view color = trimmed(text);
    // The empty case has to leave first, as the next test reads the first character.
    if (color.empty())
        return std::nullopt;
    if (color[0] == '#')
        return readHex(color.substr(1));
    // The lowered copy serves for comparing. It is as long as the original, so a position found in
    // one holds in the other.
    const std::string lower = lowered(color);
    if (const auto open = lower.find('('); open != lower.npos) {
        if (!lower.ends_with(')'))
            return std::nullopt;
        const std::string_view function = std::string_view(lower).substr(0, open);
        // Drops the name, the opening bracket and the last character, known to be ')' by now. For
        // "rgb(1 2 3)" `open` is 3 and the size 10, which leaves the 5 characters from index 4.
        const std::string_view inner = color.substr(open + 1, color.size() - open - 2);
        if (function == "rgb" || function == "rgba")
            return readRgb(inner);
        if (function == "hsl" || function == "hsla")
            return readHsl(inner);
        if (function == "hwb")
            return readHwb(inner);
        if (function == "light-dark")
            return readLightDark(inner);
        if (std::find(std::begin(kOtherColorFunctions), std::end(kOtherColorFunctions), function) !=
            std::end(kOtherColorFunctions))
            return std::string(color);
        // Any other function is no colour. readBackground counts on this answer to go on and test
        // the word for an image function.
        return std::nullopt;
    }
    if (lower == "currentcolor" || lower == "transparent")
        return lower;
    // Searched before litehtml's own names, so a name that is in both tables gets the value given
    // here.
    for (const auto& [name, value] : kSystemColors)
        if (lower == name)
            return std::string(value);
    // An empty answer means that litehtml does not know the name. A known name is returned as a
    // name, in lower case, and not as the value it resolves to.
    if (!litehtml::web_color::resolve_name(lower.c_str(), nullptr).empty())
        return lower;
    return std::nullopt;
}

} // namespace desktop
