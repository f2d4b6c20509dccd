#pragma once

#include <string_view>

namespace support {
class Rig;
}

namespace fuzz {

/// Ends the process, which libFuzzer takes for a finding, unless the promise holds of the subject.
void expect(bool holds, std::string_view promise, std::string_view subject);

/// Of all that the rig has traced: only web and store addresses were opened, and only web ones requested.
void expectSafeAddresses(const support::Rig& rig);

} // namespace fuzz
