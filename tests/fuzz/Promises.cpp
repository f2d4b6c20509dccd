/*
 * Ends the process with a message at the first broken promise, and holds the addresses that a rig
 * has traced to their allowed schemes.
 */
#include "fuzz/Promises.h"

#include "support/Rig.h"
#include "zqlibrary/core/Strings.h"

#include <fmt/core.h>

namespace fuzz {
namespace {

std::string schemeOf(const std::string& address) {
    // Without "://" the whole address comes back, so "mailto:x" matches no scheme in the lists and
    // fails.
    return zq::lowerCase(address.substr(0, address.find("://")));
}

} // namespace

void expect(bool holds, std::string_view promise, std::string_view subject) {
    if (holds)
        return;
    fmt::print(stderr, "Broken promise: {}: {}\n", promise, subject);
    std::abort();
}

void expectSafeAddresses(const support::Rig& rig) {
    const std::set<std::string> web{"http", "https"};
    const std::set<std::string> stores{"market", "itms-apps"};
    for (const std::string& address : rig.traced("open")) {
        expect(web.contains(schemeOf(address)) || stores.contains(schemeOf(address)),
               "only web and store addresses are opened", address);
        // As a signed char, a byte of 0x80 or more would be negative and count as a control
        // character.
        expect(std::ranges::none_of(address, [](unsigned char c) { return c < ' ' || c == 0x7F; }),
               "what is opened holds no control characters", address);
    }
    for (const std::string& address : rig.traced("request"))
        expect(web.contains(schemeOf(address)), "only web addresses are requested", address);
}

} // namespace fuzz
