/*
 * Splits a text into named files at its heading lines and joins them again.
 */
#include "fuzz/Bundle.h"

#include <fmt/core.h>

namespace fuzz {
namespace {

constexpr std::string_view kHeading = "\n=== ";

} // namespace

Bundle readBundle(std::string_view text) {
    // The added newline lets a heading on the very first line match kHeading. The one dropped at
    // the end is what writeBundle puts after the last content, so "=== a\nx\n" gives "a" the
    // content "x".
    const std::string all = "\n" + std::string(text.substr(0, text.size() - text.ends_with('\n')));
    Bundle bundle;
    for (auto heading = all.find(kHeading); heading != all.npos;) {
        const auto start = heading + kHeading.size();
        heading = all.find(kHeading, start);
        const std::string file = all.substr(start, heading - start);
        const auto lineEnd = file.find('\n');
        // A name that comes twice keeps its last content.
        bundle[file.substr(0, lineEnd)] = lineEnd == file.npos ? "" : file.substr(lineEnd + 1);
    }
    return bundle;
}

std::string writeBundle(const Bundle& bundle) {
    std::string text;
    for (const auto& [name, content] : bundle)
        text += fmt::format("{}{}\n{}\n", kHeading.substr(1), name, content);
    return text;
}

} // namespace fuzz
