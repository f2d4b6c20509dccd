// A small program on zqlibrary: touch the water to blow bubbles. It runs in a window until it is closed.

#include "BubbleJar.h"

#include "desktop/Devices.h"
#include "desktop/Host.h"
#include "desktop/loop/MainLoop.h"
#include "zqlibrary/ModuleStack.h"
#include "zqlibrary/ZQLibrary.h"
#include "zqlibrary/ZQLibraryConfig.h"

#include <iostream>

int main() {
    try {
        desktop::Host host({
            .title = "Bubble jar",
            .dataDirectory = desktop::defaultDataDirectory() / "bubble-jar",
            .device = desktop::deviceNamed("desktop"),
        });
        // As it stands, the configuration starts a library that sends nothing anywhere.
        const zq::ZQLibraryConfig config;
        zq::ModuleStack modules(host.engine().display);
        auto& library = modules.make<zq::ZQLibrary>(host.engine(), host.services(), config);

        auto& jar = host.engine().display.stage().insert(std::make_unique<example::BubbleJar>(library));
        jar.gameObject_start();
        desktop::runInWindow(host);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
