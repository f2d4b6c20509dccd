#pragma once

#include "zqlibrary/core/Types.h"

namespace zq {

/// Something that turns the player's input into one position to steer towards. A game that offers a choice of
/// them switches and resets them through this. A control is idle until it is activated.
class SteeringControl : public Owner {
public:
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    /// Puts the position back to what it is before any input.
    virtual void initialize() = 0;
    /// Takes the way in which the device is held now as the rest position.
    virtual void calibrate() = 0;
};

} // namespace zq
