/*
 * Runs VbTimer's drift-free schedule. A single-shot precise QTimer is re-armed after each tick for
 * the delay until the next tick is due on clock_. start_ moves forward only when a tick arrives a
 * whole interval or more late. A switch shared by the whole file can stop real arming, so that
 * tests step ticks through fire().
 */
#include "vb_timer.h"

#include <algorithm>

namespace qv {
namespace {

bool realTicks = true;

}  // namespace

void VbTimer::setRealTicks(bool on) {
    realTicks = on;
}

VbTimer::VbTimer(QObject* parent) : QObject(parent) {
    shot_.setSingleShot(true);
    shot_.setTimerType(Qt::PreciseTimer);
    connect(&shot_, &QTimer::timeout, this, &VbTimer::onDue);
}

void VbTimer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    shot_.stop();
    if (!on) return;
    ticksDone_ = 0;
    start_ = 0;
    clock_.start();
    arm();
}

void VbTimer::setInterval(int milliseconds) {
    interval_ = std::max(0, milliseconds);
    if (!enabled_) return;
    // A new interval starts a new schedule, as re-enabling would.
    shot_.stop();
    ticksDone_ = 0;
    start_ = 0;
    clock_.start();
    arm();
}

qint64 VbTimer::delayUntilTick(qint64 elapsed, qint64 next, int interval) {
    return std::max<qint64>(0, next * interval - elapsed);
}

// Example with interval 1000 and start 0: tick 3 arriving at 3400 is 400 late, so start stays 0.
// Arriving at 4200 it is 1200 late, so start becomes 1200 and tick 4 is due at 5200.
qint64 VbTimer::startAfterTick(qint64 start, qint64 now, qint64 tick, int interval) {
    const qint64 due = start + tick * interval;
    return now - due >= interval ? now - tick * interval : start;
}

void VbTimer::arm() {
    if (!enabled_ || interval_ <= 0 || !realTicks) return;
    const qint64 delay = delayUntilTick(clock_.elapsed() - start_, ticksDone_ + 1, interval_);
    shot_.start(static_cast<int>(std::min<qint64>(delay, 1 << 30)));
}

void VbTimer::onDue() {
    if (!enabled_) return;
    ++ticksDone_;
    start_ = startAfterTick(start_, clock_.elapsed(), ticksDone_, interval_);
    arm();
    emit Timer();
}

void VbTimer::fire() {
    if (!enabled_) return;
    ++ticksDone_;
    emit Timer();
}

}  // namespace qv
