#pragma once

#include "setup_check.h"

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <functional>

namespace qv {

// Runs a 32-bit Windows program (the prefix's own 32-bit cmd.exe) through wine under the
// Chinese locale, as the IDE will be run: the one check that takes seconds (a cold wineserver
// starts first). Never blocks: the result comes from the event loop.
class WineProbe : public QObject {
  public:
    explicit WineProbe(CheckPlaces places);
    // Tries it, or reports at once why it cannot be tried (no wine, no prefix yet).
    void start(std::function<void(const CheckItem&)> done);
    bool running() const { return process_.state() != QProcess::NotRunning; }

    static constexpr int kLimitMs = 120000;

  private:
    void finish(const CheckItem& result);

    CheckPlaces places_;
    std::function<void(const CheckItem&)> done_;
    QProcess process_;
    QTimer limit_;
};

}  // namespace qv
