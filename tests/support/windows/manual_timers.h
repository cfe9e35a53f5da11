#pragma once

#include "widgets/vb_timer.h"

namespace qv {

// While one of these lives, enabled timers schedule no real ticks: only fire() ticks them.
class ManualTimers {
  public:
    ManualTimers() {
        if (depth()++ == 0) VbTimer::setRealTicks(false);
    }
    ~ManualTimers() {
        if (--depth() == 0) VbTimer::setRealTicks(true);
    }
    ManualTimers(const ManualTimers&) = delete;
    ManualTimers& operator=(const ManualTimers&) = delete;

  private:
    static int& depth() {
        static int count = 0;
        return count;
    }
};

}  // namespace qv
