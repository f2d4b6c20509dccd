#include "engine/net/Url.h"

#include "engine/runtime/Ascii.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <memory>

namespace engine {
namespace {

/// Addresses are read by the library that sends the requests, so that a check on one holds for the other.
class UrlParser {
public:
    /// A relative address is read against the one before it.
    bool read(std::string_view address) {
        return address.find('\0') == std::string_view::npos &&
               curl_url_set(url_.get(), CURLUPART_URL, std::string(address).c_str(),
                            CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    }

    std::string part(CURLUPart which, unsigned flags = 0) const {
        char* text = nullptr;
        curl_url_get(url_.get(), which, &text, flags);
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return text ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

/// The parser forgives a slash too many or too few, and would take the path of "http:///a" for a host.
bool namesHost(std::string_view address) {
    const auto colon = address.find(':');
    return colon != std::string_view::npos && address.substr(colon).starts_with("://") &&
           !address.substr(colon).starts_with(":///");
}

bool isSecretName(std::string_view name) {
    constexpr std::array kWords{"token", "secret", "password", "key"};
    const std::string lower = lowerCase(urlUnescape(name));
    return std::ranges::any_of(kWords, [&](const char* word) { return lower.find(word) != lower.npos; });
}

void removeUser(std::string& address) {
    const auto slashes = address.find("://");
    if (slashes == address.npos)
        return;
    const auto start = slashes + 3;
    const auto at = address.rfind('@', address.find_first_of("/?#", start));
    if (at != address.npos && at >= start)
        address.erase(start, at + 1 - start);
}

} // namespace

bool Url::isLoopback() const {
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && ::inet_pton(AF_INET, host.c_str(), &address) == 1);
}

std::optional<Url> parseUrl(std::string_view address) {
    UrlParser parser;
    if (!namesHost(address) || !parser.read(address))
        return std::nullopt;
    Url url{.scheme = lowerCase(parser.part(CURLUPART_SCHEME)),
            .host = lowerCase(parser.part(CURLUPART_HOST)),
            .path = parser.part(CURLUPART_PATH),
            .query = parser.part(CURLUPART_QUERY)};
    const std::string port = parser.part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    std::from_chars(port.data(), port.data() + port.size(), url.port);
    return url.host.empty() ? std::nullopt : std::optional(url);
}

std::optional<std::string> resolveUrl(std::string_view base, std::string_view link) {
    UrlParser parser;
    // An absolute link needs no base, so one that cannot be read is not yet a failure.
    parser.read(base);
    if (!parser.read(link))
        return std::nullopt;
    return parser.part(CURLUPART_URL);
}

std::string withoutSecrets(std::string_view address) {
    std::string shown(address);
    removeUser(shown);
    // A value or a fragment may hold an address of its own, so every "?" starts a parameter.
    for (auto mark = shown.find_first_of("?#"); mark != shown.npos;
         mark = shown.find_first_of("?&#", mark + 1)) {
        const auto equals = shown.find_first_of("=?&#", mark + 1);
        if (equals != shown.npos && shown[equals] == '=' &&
            isSecretName(shown.substr(mark + 1, equals - mark - 1)))
            shown.replace(equals + 1, shown.find_first_of("&#", equals) - equals - 1, "***");
    }
    return shown;
}

std::string urlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string urlUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string encodeQuery(const QueryParameters& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters)
        query += (query.empty() ? "" : "&") + urlEscape(name) + "=" + urlEscape(value);
    return query;
}

std::string base64Encode(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

} // namespace engine
