/*
 * Loads the networks that have a wall of games, draws one by weight when the wall is wanted, and
 * turns each network's closing into a library notification.
 */
#include "zqlibrary/ads/ZQAdsMoreGames.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/MoreGamesNotifications.h"
#include "zqlibrary/ads/NetworkCatalogue.h"

namespace zq {

void ZQAdsMoreGames::addNetwork(const NetworkEntry& entry) {
    auto* const network = startAdNetwork<MoreGamesNetwork>(context_, entry, AdRole::moreGames);
    if (!network)
        return;
    network->registerMoreGamesClosedListener(
        {*this, [this] { notification_.notify(kMoreGamesClosedNotification); }});
    networks_.add({entry.name, network, {.weight = entry.moreGamesWeight}});
}

bool ZQAdsMoreGames::hasMoreGamesNetwork() const {
    // The same condition as in draw(), so true means that showMoreGames() will find a network. One
    // with weight 0 is loaded but never drawn.
    return std::ranges::any_of(networks_, [](const auto& loaded) { return loaded.rank.weight > 0; });
}

void ZQAdsMoreGames::showMoreGames() {
    if (const auto* const chosen = networks_.draw(context_.runtime.random, networks_.keys()))
        chosen->network->showMoreGames();
}

} // namespace zq
