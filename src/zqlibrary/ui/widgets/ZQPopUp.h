#pragma once

#include "zqlibrary/core/Types.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace zq {

class ZQRequire;

/// A pop-up module, as the loader holds it.
using PopUpFactory = std::function<std::unique_ptr<DisplayObject>(const std::any& params)>;

/// A mix-in for a pop-up that has something to do just before it is closed.
class CleanablePopUp {
public:
    virtual void clean() = 0;

protected:
    ~CleanablePopUp() = default;
};

/// Shows one pop-up at a time in front of the scenes, over a veil that keeps every touch from them. The
/// pop-up is closed when its host ends.
class ZQPopUp {
public:
    ZQPopUp(Display& display, ZQRequire& loader) : display_(display), loader_(loader) {}
    ZQPopUp(const ZQPopUp&) = delete;
    ZQPopUp& operator=(const ZQPopUp&) = delete;
    ~ZQPopUp() { closePopUp(); }

    /// Closes the pop-up that is shown first. A module that cannot be loaded is an error.
    void openPopUp(std::string_view modulePath, const std::any& params = {});
    /// Calls the callback at once, also when nothing is open.
    void closePopUp(const std::function<void()>& callback = {});

private:
    Group& addHost();

    Display& display_;
    ZQRequire& loader_;
    Handle<Group> host_;
    Handle<DisplayObject> popUp_;
};

} // namespace zq
