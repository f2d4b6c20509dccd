#pragma once

namespace engine {

class ActivityIndicator;
class Alerts;
class Analytics;
class GameNetwork;
class Notifications;
class RatingPopup;
class SocialNetwork;
class System;

/// What a device offers besides its screen, its speaker and its network. The host owns them all, and they
/// outlive the program that is given this list.
struct Services {
    System& system;
    Alerts& alerts;
    ActivityIndicator& activityIndicator;
    Analytics& analytics;
    Notifications& notifications;
    RatingPopup& ratingPopup;
    GameNetwork& gameNetwork;
    SocialNetwork& socialNetwork;
};

} // namespace engine
