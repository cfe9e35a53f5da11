/*
 * Counts the examination down by one second per tick, writes the new time left to the time file,
 * and reports what the bar should do.
 */
#include "exam_clock.h"

#include "exam/exam_state.h"
#include "exam/time_file.h"
#include "exam/vocabulary.h"
#include "platform/file_error.h"

namespace qv {

ExamClock::Tick ExamClock::tick() {
    ExamState& state = ExamState::get();
    const int16_t t =
        state.TimeLeft == INT16_MIN ? INT16_MIN : static_cast<int16_t>(state.TimeLeft - 1);
    state.TimeLeft = t;
    Tick result;
    result.timeLeft = t;
    // Negative counts fade as well, since -5 % 5 is 0.
    result.backToTranslucent = t % 5 == 0;
    result.warn = t == kWarningSeconds;
    result.timeUp = t == 0;
    try {
        writeTimeFile(state.StudentDir, t);
        timeFileFailed_ = false;
    } catch (const FileError& error) {
        // A repeated failure, or one while the earlier box is still open, is only recorded and
        // asks for no box.
        if (timeFileFailed_ || failureBoxOpen_) {
            timeFileFailed_ = true;
            return result;
        }
        timeFileFailed_ = true;
        failureBoxOpen_ = true;
        result.timeFileFailure =
            MessageRequest{QStringLiteral("无法保存剩余考试时间。") + error.message() +
                               QStringLiteral("\r考试继续计时,请检查磁盘空间和考生文件夹。"),
                           kInfoTitle, MsgButtons::Ok, MsgIcon::Exclamation, 1};
    }
    return result;
}

}  // namespace qv
