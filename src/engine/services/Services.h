#pragma once

namespace engine {

class ActivityIndicator;
class Alerts;
class AmazonPurchasing;
class Analytics;
class GameNetwork;
class Notifications;
class RatingPopup;
class SocialNetwork;
class Store;
class System;
class TextBoxes;
class WebViews;

/// What a device offers besides its screen, its speaker and its network. The host owns them all, and they
/// outlive the program that is given this list.
struct Services {
    System& system;
    Alerts& alerts;
    ActivityIndicator& activityIndicator;
    WebViews& webViews;
    TextBoxes& textBoxes;
    Analytics& analytics;
    Notifications& notifications;
    RatingPopup& ratingPopup;
    GameNetwork& gameNetwork;
    SocialNetwork& socialNetwork;
    Store& store;
    AmazonPurchasing* amazonPurchasing; ///< null on a device without that extension
};

} // namespace engine
