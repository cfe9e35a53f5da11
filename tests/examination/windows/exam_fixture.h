#pragma once

#include "exam/exam_state.h"
#include "platform/launcher.h"
#include "platform/window_list.h"
#include "support/fake_window_list.h"
#include "support/recording_launcher.h"
#include "support/sample_student.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/windows/exam_road.h"
#include "support/windows/manual_timers.h"
#include "widgets/form.h"
#include "widgets/vb_timer.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace qv::test {

// A drawn examination for one test: a fresh drive with the student folder, an exam state as
// the login leaves it, scripted boxes, a recording launcher, a scripted desktop, timers that
// tick only when the test says so, and the program's road over the windows.
class ExamFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ExamState::reset();
        ExamState& s = ExamState::get();
        loginSampleStudent(s);
        s.TimeLeft = 5400;
        s.QuestionRtf1 = QStringLiteral("{\\rtf1 Question one\\par first}");
        s.QuestionRtf2 = QStringLiteral("{\\rtf1 Question two}");
        s.QuestionRtf3 = QStringLiteral("{\\rtf1 Question three}");
        QDir().mkpath(drive.host(s.StudentDir) + QStringLiteral("/WARN"));
        installWindowList(&desktop);
    }
    void TearDown() override {
        Forms::destroyAll();
        installWindowList(nullptr);
    }
    // Lets deferred deletions and posted events run.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QByteArray timeFileBytes() const {
        return drive.readFile(ExamState::get().StudentDir + QStringLiteral("\\tovo.tim"));
    }
    static TopWindow window(const QString& title, quint32 handle = 1) { return {title, handle}; }

    TempDrive drive;
    ManualTimers manualTimers;
    ScopedScriptedDialogs boxes;
    ScopedRecordingLauncher programs;
    FakeWindowList desktop;
    ScriptedDialogs& dialogs = boxes.dialogs;
    ExamRoad road;
    ExamRoad::Screens& screens = road.screens;
};

}  // namespace qv::test
