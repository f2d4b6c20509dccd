/*
 * Alternates waiting for transfers with engine steps until the network is idle or the engine
 * suspended.
 */
#include "support/Rig.h"

namespace support {

void Rig::settle() {
    do {
        engine().network.waitForTransfers();
        step();
    } while (engine().network.isBusy() && !engine().isSuspended());
}

} // namespace support
