#pragma once

namespace engine {

/// A spinner that keeps touches and keys from the program while it waits for something. Alerts still work.
class ActivityIndicator {
public:
    virtual ~ActivityIndicator() = default;

    virtual void setVisible(bool isVisible) = 0;
    virtual bool isVisible() const = 0;
};

} // namespace engine
