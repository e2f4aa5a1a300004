#pragma once
// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal) close
// the window as its close box does, so that the settings are saved and the
// game's own service is stopped instead of being left running.

namespace quor {

// Installs the handlers; the closing runs in the event loop, not in the handler.
void CloseWindowsOnSignal();

} // namespace quor
