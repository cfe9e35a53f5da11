#include "examination/exam_clock.h"

#include "exam/exam_state.h"
#include "support/sample_student.h"
#include "support/temp_drive.h"

#include <QDir>

#include <gtest/gtest.h>

#include <climits>

namespace qv::test {
namespace {

// The clock alone: no window, no timer; the test ticks it.
class ExamClockRule : public ::testing::Test {
  protected:
    void SetUp() override {
        ExamState::reset();
        loginSampleStudent(ExamState::get());
        QDir().mkpath(folder());
    }
    QString folder() const { return drive.host(ExamState::get().StudentDir); }
    QByteArray timeFile() const {
        return drive.readFile(ExamState::get().StudentDir + QStringLiteral("\\tovo.tim"));
    }
    ExamClock::Tick tickFrom(int16_t timeLeft) {
        ExamState::get().TimeLeft = timeLeft;
        return clock.tick();
    }

    TempDrive drive;
    ExamClock clock;
};

TEST_F(ExamClockRule, EachTickCountsDownWritesTheFileAndSaysWhatTheBarDoes) {
    struct Case {
        int16_t before;
        int16_t after;
        bool translucent;
        bool warn;
        bool timeUp;
    };
    const Case cases[] = {
        {5400, 5399, false, false, false},
        {5396, 5395, true, false, false},
        {301, 300, true, true, false},
        {300, 299, false, false, false},
        {1, 0, true, false, true},
        {0, -1, false, false, false},
        {-4, -5, true, false, false},
        {INT16_MIN, INT16_MIN, false, false, false},
        {INT16_MIN + 1, INT16_MIN, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const ExamClock::Tick tick = tickFrom(c.before);
        EXPECT_EQ(ExamState::get().TimeLeft, c.after);
        EXPECT_EQ(tick.timeLeft, c.after);
        EXPECT_EQ(tick.backToTranslucent, c.translucent);
        EXPECT_EQ(tick.warn, c.warn);
        EXPECT_EQ(tick.timeUp, c.timeUp);
        EXPECT_FALSE(tick.timeFileFailure.has_value());
        // As a print statement writes a number: a blank in the place of a plus sign.
        EXPECT_EQ(timeFile(), (c.after < 0 ? "" : " ") + QByteArray::number(c.after) + " \r\n");
    }
}

// A failure is told once; while its box is open nothing more is told; once the file is written
// again, a later failure is news.
TEST_F(ExamClockRule, TimeFileFailuresAreToldOnceEachAndNeverStacked) {
    struct Step {
        bool writable;
        bool closeBox;  // the box told at this step is answered at once
        bool told;
    };
    const Step steps[] = {
        {false, false, true},   // the first failure: told, box stays open
        {false, false, false},  // the same failure goes on
        {true, false, false},   // written again while the box is open
        {false, false, false},  // failing again: the first box is still open
        {true, false, false},   //
        {false, true, true},    // news once the first box was closed
        {false, false, false},  //
    };
    ExamState::get().TimeLeft = 1000;
    bool boxOpen = false;
    int number = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(++number);
        if (step.writable) {
            QDir().mkpath(folder());
        } else {
            QDir(folder()).removeRecursively();
        }
        if (step.closeBox && boxOpen) {
            clock.failureToldClosed();
            boxOpen = false;
        }
        const ExamClock::Tick tick = clock.tick();
        EXPECT_EQ(tick.timeFileFailure.has_value(), step.told);
        if (tick.timeFileFailure) boxOpen = true;
    }
    EXPECT_EQ(ExamState::get().TimeLeft, 1000 - 7);
}

TEST_F(ExamClockRule, TheFailureNamesTheWindowsPathInChinese) {
    QDir(folder()).removeRecursively();
    const ExamClock::Tick tick = tickFrom(5400);
    ASSERT_TRUE(tick.timeFileFailure.has_value());
    const MessageRequest& box = *tick.timeFileFailure;
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("无法保存剩余考试时间。")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("C:\\WEXAM\\27010001\\tovo.tim")));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("\r考试继续计时,请检查磁盘空间和考生文件夹。")));
    EXPECT_FALSE(box.text.contains(drive.root()));
    EXPECT_EQ(box.title, QStringLiteral("Quorvane_信息提示"));
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
}

}  // namespace
}  // namespace qv::test
