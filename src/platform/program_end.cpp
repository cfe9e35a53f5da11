/*
 * Keeps a list of end-of-program handlers and runs it at most once, latest first. Termination
 * signals are turned into one byte each on a pipe; the event loop reads the byte, runs the
 * handlers, then ends the program by that same signal.
 */
#include "program_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

#include <vector>

namespace qv {
namespace {

std::vector<std::function<void()>>& handlers() {
    static std::vector<std::function<void()>> list;
    return list;
}

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the signal is handled in the event loop.
void onSignal(int signal) {
    const unsigned char number = static_cast<unsigned char>(signal);
    // The pipe is non-blocking, so a full pipe drops the byte rather than blocking inside the
    // signal handler.
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &number, 1);
}

}  // namespace

void atProgramEnd(std::function<void()> handler) {
    handlers().push_back(std::move(handler));
}

void runProgramEndHandlers() {
    std::vector<std::function<void()>> pending;
    // Swapping empties the list before any handler runs, so a second call runs nothing again, and
    // a handler added meanwhile waits for a later call.
    pending.swap(handlers());
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) (*it)();
}

void endOnTerminationSignals() {
    if (signalPipe[0] >= 0) return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char number = 0;
        // Nothing to read on the non-blocking pipe returns at once.
        if (::read(signalPipe[0], &number, 1) != 1) return;
        runProgramEndHandlers();
        // Ends by the signal itself, so whoever sent it sees the usual status.
        std::signal(number, SIG_DFL);
        std::raise(number);
    });
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace qv
