#pragma once

#include <string_view>

namespace engine {

/// Whether the byte continues a UTF-8 character, so that a text must not be cut in front of it.
constexpr bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// The longest start of the text that has at most `maxBytes` bytes and ends with a whole character.
constexpr std::string_view wholeCharacters(std::string_view text, std::size_t maxBytes) {
    while (maxBytes > 0 && maxBytes < text.size() && continuesCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

} // namespace engine
