#pragma once

namespace engine {

class ActivityIndicator;
class Alerts;
class System;

/// What a device offers besides its screen, its speaker and its network. The host owns them all, and they
/// outlive the program that is given this list.
struct Services {
    System& system;
    Alerts& alerts;
    ActivityIndicator& activityIndicator;
};

} // namespace engine
