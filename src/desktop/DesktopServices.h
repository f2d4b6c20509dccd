/*
 * Gathers the desktop's concrete services in one object and offers them to a program through one
 * engine::Services. Whoever holds the object can reach the concrete types, while the program works
 * with the interfaces.
 */
#pragma once

#include "desktop/dialogs/WindowActivityIndicator.h"
#include "desktop/dialogs/WindowAlerts.h"
#include "desktop/dialogs/WindowTextBoxes.h"
#include "desktop/standins/DesktopSystem.h"
#include "desktop/standins/LocalGameNetwork.h"
#include "desktop/standins/LocalSocialNetwork.h"
#include "desktop/standins/RecordingServices.h"
#include "desktop/standins/ServiceLog.h"
#include "desktop/standins/StandInAmazonPurchasing.h"
#include "desktop/standins/StandInStore.h"
#include "desktop/web/WindowWebViews.h"
#include "engine/services/Services.h"

namespace engine {
class Engine;
}

namespace desktop {

struct HostOptions;

/// The desktop's implementation of every service. Each may use those before it.
struct DesktopServices {
    DesktopServices(engine::Engine& engine, const HostOptions& options);

    ServiceLog log;
    DesktopSystem system;
    // The game network, the social network and the store are constructed with this, so it has to
    // be declared above them: the order here decides, not that of the constructor's initializer
    // list.
    WindowAlerts alerts;
    WindowActivityIndicator activityIndicator;
    WindowWebViews webViews;
    WindowTextBoxes textBoxes;
    RecordingAnalytics analytics;
    RecordingNotifications notifications;
    RecordingRatingPopup ratingPopup;
    LocalGameNetwork gameNetwork;
    LocalSocialNetwork socialNetwork;
    StandInStore store;
    // Takes the store, and so has to stay below it.
    StandInAmazonPurchasing amazonPurchasing{store};

    // Comes last, because it is filled in from the members above.
    engine::Services interfaces{
        .system = system,
        .alerts = alerts,
        .activityIndicator = activityIndicator,
        .webViews = webViews,
        .textBoxes = textBoxes,
        .analytics = analytics,
        .notifications = notifications,
        .ratingPopup = ratingPopup,
        .gameNetwork = gameNetwork,
        .socialNetwork = socialNetwork,
        .store = store,
        .amazonPurchasing = &amazonPurchasing,
    };
};

} // namespace desktop
