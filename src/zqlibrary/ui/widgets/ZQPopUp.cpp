/*
 * Gets a factory from the loader by module path and puts what it makes into a new host group on
 * the stage, above a half-transparent veil. The members are handles that turn null when their
 * objects go, since factories and clean() may open or close pop-ups themselves.
 */
#include "zqlibrary/ui/widgets/ZQPopUp.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

#include <fmt/core.h>

namespace zq {

void ZQPopUp::openPopUp(std::string_view modulePath, const std::any& params) {
    // The second request raises the error that the first only prints.
    const PopUpFactory* found = loader_.require<PopUpFactory>(modulePath);
    const PopUpFactory& make = found ? *found : loader_.oldRequire<PopUpFactory>(modulePath);

    // A pop-up may open another as it is cleaned.
    while (host_)
        closePopUp();
    // The local handle tells whether this very host outlived the factory, even if host_ has
    // changed by then.
    const Handle<Group> host = host_ = addHost();
    auto popUp = make(params);
    if (!host)
        return;
    if (popUp) {
        popUp_ = host->insert(std::move(popUp));
        return;
    }
    display_.runtime().console.print(fmt::format("Module {} must return a table object", modulePath));
    // Takes the veil away again, which would otherwise go on blocking the scenes.
    closePopUp();
}

void ZQPopUp::closePopUp(const std::function<void()>& callback) {
    // Both members are emptied before clean() runs, so that a pop-up opened from there is not
    // removed along with the old host.
    const Handle<Group> host = std::exchange(host_, nullptr);
    if (auto* popUp = dynamic_cast<CleanablePopUp*>(std::exchange(popUp_, nullptr).get()))
        popUp->clean();
    if (host)
        host->removeSelf();
    if (callback)
        callback();
}

Group& ZQPopUp::addHost() {
    auto& host = display_.stage().add<Group>(display_);
    const ZQScreenDimensions screen(display_);
    auto& veil = host.add<engine::Rect>(display_, Bounds::around(screen.center(), screen.size()));
    veil.alpha = 0.5;
    // Returning true marks the event as handled.
    veil.addEventListener(engine::kTouchEvent, veil, [](const TouchEvent&) { return true; });
    veil.addEventListener(engine::kTapEvent, veil, [](const engine::TapEvent&) { return true; });
    return host;
}

} // namespace zq
