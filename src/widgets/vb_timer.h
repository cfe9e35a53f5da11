#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace qv {

// A timer control: Enabled, Interval and a Timer event. Ticks are laid out against a
// monotonic clock from the moment the timer was enabled (tick n is due at start + n * interval),
// so a tick a little late does not push the later ones back and a long countdown keeps to real
// time. A tick that comes a whole interval or more late means the window thread was blocked:
// the ticks missed meanwhile are dropped, not run in a burst, and the schedule goes on from that
// tick. So the countdown takes one second per tick it runs, and a blocked thread costs the
// student at most the one tick that comes after it. The next tick is armed before the Timer
// event runs, so ticks keep coming while a handler waits in a modal box.
class VbTimer : public QObject {
    Q_OBJECT
  public:
    explicit VbTimer(QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    // Enabling starts the schedule afresh; disabling drops any pending tick.
    void setEnabled(bool on);
    int Interval() const { return interval_; }
    void setInterval(int milliseconds);

    // Runs one tick now, exactly as the schedule would. Tests drive the clock by this.
    void fire();

    // Whether enabled timers schedule real ticks (they do unless turned off). Off, only fire()
    // ticks a timer, so a test can drive a clock one tick at a time.
    static void setRealTicks(bool on);

    // Milliseconds from `elapsed` (time since the start) until tick number `next` (1-based) is
    // due; 0 when it is overdue.
    static qint64 delayUntilTick(qint64 elapsed, qint64 next, int interval);

    // The start of the schedule after tick number `tick` (1-based) ran at `now` (both measured
    // on the timer's clock): unchanged when the tick was less than an interval late, otherwise
    // moved on so that this tick counts as on time.
    static qint64 startAfterTick(qint64 start, qint64 now, qint64 tick, int interval);

  signals:
    void Timer();

  private:
    void arm();
    void onDue();

    bool enabled_ = false;
    int interval_ = 0;
    qint64 ticksDone_ = 0;
    qint64 start_ = 0;  // on clock_, where tick 0 of the schedule lies
    QElapsedTimer clock_;
    QTimer shot_;
};

}  // namespace qv
