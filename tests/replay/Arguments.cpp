/*
 * Takes a script line apart from the front: each reader removes what it reads from rest_ and
 * leaves the remainder trimmed. rest_ is a view, so the line must outlive the Arguments.
 */
#include "replay/Arguments.h"

#include "engine/runtime/Error.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace replay {
namespace {

// "\r" counts as a blank, so a line that ends in "\r\n" reads like any other.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e9;

std::string_view trimmed(std::string_view text) {
    // For a line of blanks the search gives npos, which min() cuts to the size; below, npos + 1
    // wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
Number parse(const std::string& word, double least, std::string_view expected) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "1x" fails. The range check is negated so that NaN fails
    // too.
    if (error != std::errc() || end != word.data() + word.size() ||
        !(number >= least && number <= kLargestNumber))
        throw engine::Error(fmt::format("\"{}\" is not {}", word, expected));
    return number;
}

} // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

void Arguments::expectEnd() const {
    if (!isAtEnd())
        throw engine::Error(fmt::format("\"{}\" is more than the command takes", rest_));
}

std::string Arguments::word() {
    const std::string_view line = rest_;
    // text() empties rest_ and throws when nothing is left, so the copy in line supplies the
    // remainder.
    std::string first = text().substr(0, line.find_first_of(kBlanks));
    rest_ = trimmed(line.substr(first.size()));
    return first;
}

std::string Arguments::text() {
    if (rest_.empty())
        throw engine::Error("an argument is missing");
    return std::string(std::exchange(rest_, {}));
}

engine::Point Arguments::position() {
    const auto coordinate = [this] { return parse<double>(word(), -kLargestNumber, "a coordinate"); };
    // Braces evaluate from left to right, so x is read before y.
    return {coordinate(), coordinate()};
}

engine::Millis Arguments::time() {
    return engine::Millis(parse<double>(word(), 0, "a time in milliseconds"));
}

int Arguments::ordinal() {
    return parse<int>(word(), 1, "a whole number from 1");
}

} // namespace replay
