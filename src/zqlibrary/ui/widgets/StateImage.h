#pragma once

#include "engine/display/Sprite.h"
#include "zqlibrary/media/ImageDescription.h"

#include <map>

namespace zq {

struct LoadedSheet;

/// A sprite that shows one frame for each of its named states.
class StateImage : public engine::Sprite {
public:
    /// `states` gives each state's frame name.
    StateImage(Display& display, const LoadedSheet& sheet, const std::map<std::string, std::string>& states);

    /// A state that it does not have is an error.
    void setImageState(std::string_view state) { setSequence(state); }
    const std::string& imageState() const { return sequence(); }
};

} // namespace zq
