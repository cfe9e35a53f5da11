#pragma once

#include <functional>

namespace qv {

// What the program gives back when it ends (its claims and locks), so that the next program,
// here or on another machine, finds them free. The handlers run once each, the latest first,
// when the launcher ends the program or starts a fresh copy of it, and when the system asks
// the program to end (logout, shutdown, Ctrl+C). A crash runs none; what they give back must
// therefore also be recognisable as left behind.
void atProgramEnd(std::function<void()> handler);
void runProgramEndHandlers();

// SIGTERM, SIGHUP and SIGINT run the handlers before the program ends by the signal. Needs the
// application object.
void endOnTerminationSignals();

}  // namespace qv
