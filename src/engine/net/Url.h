#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An absolute address with a host, read as a web request would read it.
struct Url {
    std::string scheme; ///< in lower case
    std::string host;   ///< in lower case
    int port = 0;       ///< the scheme's own when the address names none; 0 when that is unknown
    std::string path;   ///< still escaped, without dot segments, at least "/"
    std::string query;  ///< still escaped, without the "?"

    bool isWeb() const { return scheme == "http" || scheme == "https"; }
    /// Whether the host is this machine, so that what is sent there never leaves it.
    bool isLoopback() const;
    bool hasSameOrigin(const Url& other) const {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
};

/// Nothing for an address that is malformed, relative or without a host.
std::optional<Url> parseUrl(std::string_view address);
/// Where a link on the page at `base` leads.
std::optional<std::string> resolveUrl(std::string_view base, std::string_view link);
/// The address fit for a log: without user and password, and with the value of every parameter that is named
/// like a token, secret, password or key masked.
std::string withoutSecrets(std::string_view address);

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEscape(std::string_view text);
/// The reverse; it also reads "+" as a blank, and keeps a "%" that starts no escape.
std::string urlUnescape(std::string_view text);

using QueryParameters = std::vector<std::pair<std::string, std::string>>;
/// "a=1&b=2" with names and values escaped: a query, or the body of a form.
std::string encodeQuery(const QueryParameters& parameters);

/// In the standard alphabet, padded.
std::string base64Encode(std::string_view bytes);

} // namespace engine
