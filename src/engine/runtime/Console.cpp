#include "engine/runtime/Console.h"

#include <cstdio>

namespace engine {

void Console::print(std::string_view line) const {
    if (sink_) {
        sink_(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace engine
