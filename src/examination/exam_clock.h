#pragma once

#include "platform/dialogs.h"

#include <cstdint>
#include <optional>

namespace qv {

// The examination's countdown, one tick a second: the time left in the exam state goes down by
// one (staying at the lowest 16-bit count) and is written to the time file. A time file that
// cannot be written never stops the clock: the student is told once per failure, and not again
// while the box telling an earlier one is still open; once the file is written again, a later
// failure is news and is told again.
class ExamClock {
  public:
    // What the bar does after a tick.
    struct Tick {
        int16_t timeLeft = 0;
        bool backToTranslucent = false;  // every fifth second the bar fades again
        bool warn = false;               // the five-minute warning window opens
        bool timeUp = false;             // the time-out
        // A box to show about the time file; once it is answered, failureToldClosed().
        std::optional<MessageRequest> timeFileFailure;
    };

    Tick tick();
    void failureToldClosed() { failureBoxOpen_ = false; }

  private:
    bool timeFileFailed_ = false;
    bool failureBoxOpen_ = false;
};

}  // namespace qv
