#pragma once

#include "support/LibraryRig.h"
#include "support/Server.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/ads/ZQAds.h"

namespace support {

/// A library whose ad configuration comes from a loopback server, which also serves the sample site.
class AdsRig : public LibraryRig {
public:
    static constexpr const char* kNoAdsCredit = "noAds";

    explicit AdsRig(RigOptions options = {});

    /// Starts the library on that document and lets it arrive.
    void load(const std::string& document);
    /// The same for a document of these entries. `rest` holds its further members, each after a comma.
    void loadNetworks(std::string_view entries, std::string_view rest = "");

    zq::ZQAds& ads() { return library().ads; }

    /// Taps a word of a web page, and waits for what a link there brings about.
    void follow(std::string_view text, int nth = 1);
    /// How many web views are shown.
    int webViews();

    Server server;
    /// The system events and the interstitials' clicks and closes, in order.
    std::vector<std::string> events;
};

} // namespace support
