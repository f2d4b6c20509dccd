/*
 * Reads a sheet's JSON description into a frame list and a map from names to positions, and
 * answers lookups by name. Parsing is all or nothing, so that a position, once handed out, refers
 * to an existing frame of the list. The helpers at the end build on each other: a number format
 * gives names, and names give the positions that a sprite sequence plays.
 */
#include "zqlibrary/media/SheetInfo.h"

#include "engine/runtime/JsonData.h"
#include "zqlibrary/core/Diagnostics.h"

#include <fmt/printf.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

using engine::jsonField;

std::optional<engine::SheetFrame> parseFrame(const Json& frame) {
    const auto number = [&](const char* key) { return jsonField<double>(frame, key); };
    const auto x = number("x"), y = number("y"), width = number("width"), height = number("height");
    // Position and size are required. The source sizes stay empty when absent instead of becoming
    // 0, because their presence is what marks a frame as trimmed.
    if (!x || !y || !width || !height)
        return std::nullopt;
    return engine::SheetFrame{.x = *x,
                              .y = *y,
                              .width = *width,
                              .height = *height,
                              .sourceX = number("sourceX").value_or(0),
                              .sourceY = number("sourceY").value_or(0),
                              .sourceWidth = number("sourceWidth"),
                              .sourceHeight = number("sourceHeight")};
}

} // namespace

std::optional<SheetInfo> SheetInfo::parse(std::string_view json) {
    const auto document = engine::parseJson(json);
    // Each step yields null when the one before it did, so the single test of `names` covers a
    // document that does not parse as well as a missing "sheet", "frames" or "frameIndex".
    const Json* sheet = document ? engine::objectField(*document, "sheet") : nullptr;
    const Json* frames = sheet ? engine::arrayField(*sheet, "frames") : nullptr;
    const Json* names = frames ? engine::objectField(*document, "frameIndex") : nullptr;
    if (!names)
        return std::nullopt;

    SheetInfo info;
    info.sheet.sheetContentWidth = jsonField<double>(*sheet, "sheetContentWidth").value_or(0);
    info.sheet.sheetContentHeight = jsonField<double>(*sheet, "sheetContentHeight").value_or(0);
    for (const Json& entry : *frames) {
        const auto frame = parseFrame(entry);
        if (!frame)
            return std::nullopt;
        info.sheet.frames.push_back(*frame);
    }
    for (const auto& entry : names->items()) {
        // A value that is no integer becomes 0 and is refused like any other position outside the
        // list. With 12 frames, 1 to 12 pass, while 0 and 13 reject the whole description.
        const int index = engine::jsonAs<int>(entry.value()).value_or(0);
        if (index < 1 || index > std::ssize(info.sheet.frames))
            return std::nullopt;
        info.frameIndex.emplace(entry.key(), index);
    }
    return info;
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex.find(name);
    return found == frameIndex.end() ? std::nullopt : std::optional(found->second);
}

std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& info,
                                                  const std::vector<std::string>& names) {
    std::vector<int> indexes;
    // The result keeps the order and the repeats of `names`, so a sequence can show a frame twice.
    for (const std::string& name : names) {
        if (const auto index = info.getFrameIndex(name))
            indexes.push_back(*index);
    }
    return indexes;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& info, std::string_view format, int first,
                                                    int last, int step) {
    return frameIndexesFromImageSheetByName(info, numberedImageNames(format, first, last, step));
}

std::vector<std::string> numberedImageNames(std::string_view format, int first, int last, int step) {
    // A step of zero would never reach the end of the loop.
    if (step == 0)
        fail("ZQUtil", "numberedImageNames", "step is zero");
    std::vector<std::string> names;
    // `last` is included only if the steps land on it: 0 to 5 by 2 gives 0, 2 and 4. A range that
    // runs against the step, such as 3 to 1 by 1, gives no names.
    for (int number = first; step > 0 ? number <= last : number >= last; number += step)
        names.push_back(fmt::sprintf(std::string(format), number));
    return names;
}

} // namespace zq
