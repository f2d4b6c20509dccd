#pragma once

#include <string>

namespace engine {

/// Lowers the ASCII letters, whatever the locale.
inline std::string lowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

} // namespace engine
