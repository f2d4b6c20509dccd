#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How the stores know the program.
struct StoreListing {
    std::string appstoreID;
    std::optional<std::string> nookAppEAN;
    std::string androidBundle;
    std::vector<std::string> supportedAndroidStores; ///< "google", "amazon"
};

/// The store's page on which a player rates the program.
class RatingPopup {
public:
    virtual ~RatingPopup() = default;

    /// Says whether the page could be opened.
    virtual bool show(const StoreListing& listing) = 0;
};

} // namespace engine
