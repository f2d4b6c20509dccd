#pragma once

#include "engine/display/ImageSheet.h"
#include "zqlibrary/core/Types.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// The description of a packed picture: where its frames lie and what they are called.
struct SheetInfo {
    engine::SheetLayout sheet;
    std::map<std::string, int, std::less<>> frameIndex; ///< positions in the frame list, from 1

    /// Nothing for a document that is not a whole description: without one frame, all later ones would shift.
    static std::optional<SheetInfo> parse(std::string_view json);

    const engine::SheetLayout& getSheet() const { return sheet; }
    std::optional<int> getFrameIndex(std::string_view name) const;
};

/// The positions of the frames, for a sprite's sequence. A name that the sheet lacks adds nothing.
std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& info,
                                                  const std::vector<std::string>& names);
std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& info, std::string_view format, int first,
                                                    int last, int step = 1);

/// "coin_%02d" from 0 to 2 gives coin_00, coin_01 and coin_02. A negative step counts down.
std::vector<std::string> numberedImageNames(std::string_view format, int first, int last, int step = 1);

} // namespace zq
