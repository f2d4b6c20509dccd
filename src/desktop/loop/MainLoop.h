#pragma once

namespace desktop {

class Host;

/// Sends the start event, plays in the window until it is closed, SIGINT or SIGTERM comes or the program asks
/// to end, and sends the exit event.
void runInWindow(Host& host);

} // namespace desktop
