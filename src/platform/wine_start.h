#pragma once

#include "platform/launcher.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace qv {

// One run of wine: the wine command, its arguments (the Windows program first), the host
// folder it starts in and its environment.
struct WineCommand {
    QString wine;
    QStringList arguments;
    QString hostWorkDir;
    QProcessEnvironment environment;
};

// Starts the program through wine and watches it from the event loop, never blocking it: the
// start has succeeded once a window of the process shows, and has failed when the process ends
// before that (wine's exit status says nothing: it is 0 also when it could not load the
// program). The failure, told by what wine wrote to its error output, goes to onFailure.
void startThroughWine(const WineCommand& command, const StartFailureHandler& onFailure);

// What wine's error output says about a start that ended before the program showed a window.
StartFailure classifyWineFailure(const QByteArray& errorOutput);

// The starts of this program right now: those still watched (no window yet, not ended), and
// those whose wine has not ended.
struct WineStartCounts {
    int watched = 0;
    int running = 0;
};
WineStartCounts wineStartCounts();

}  // namespace qv
