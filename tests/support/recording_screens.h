/*
 * Each override appends a short line to calls, so a test compares the order of screens the flow
 * asked for. A few keep more: showNotice stores the paper in lastPaper, vbIdeOpen answers from the
 * ideOpen script, and showGrading runs whileGrading so a test can act while grading is on screen.
 */
#pragma once

#include "flow/exam_screens.h"

#include <QStringList>

#include <functional>

namespace qv::test {

// Test double of the screens: records each call as a short line ("showTime 89:59") and answers
// whether the development environment is open from a script.
class RecordingScreens : public ExamScreens {
  public:
    void showStartScreen() override { calls << QStringLiteral("showStartScreen"); }
    void showLogin() override { calls << QStringLiteral("showLogin"); }
    void showNotice(const PaperView& paper) override {
        calls << QStringLiteral("showNotice");
        lastPaper = paper;
    }
    void closeNotice() override { calls << QStringLiteral("closeNotice"); }
    void showExamWindows(const BarView& bar, const QString& firstQuestion) override {
        // The bar's line, the bar's time and the first question are joined with bars: line "A",
        // time "89:59" and question "Q1" give "showExamWindows A|89:59|Q1".
        calls << QStringLiteral("showExamWindows %1|%2|%3").arg(bar.line, bar.time, firstQuestion);
    }
    void showTime(const QString& time) override { calls << QStringLiteral("showTime ") + time; }
    void makeBarTranslucent() override { calls << QStringLiteral("makeBarTranslucent"); }
    void showWarning() override { calls << QStringLiteral("showWarning"); }
    void hideMainWindow() override { calls << QStringLiteral("hideMainWindow"); }
    void showMainWindow() override { calls << QStringLiteral("showMainWindow"); }
    void showMainWindowToggle(bool shown) override {
        // Records e.g. "showMainWindowToggle hidden" for false.
        calls << QStringLiteral("showMainWindowToggle ") + (shown ? "shown" : "hidden");
    }
    void raiseMainWindowForDelay() override { calls << QStringLiteral("raiseMainWindowForDelay"); }
    bool vbIdeOpen() override {
        calls << QStringLiteral("vbIdeOpen");
        // With no script set the environment counts as closed; the call is recorded either way.
        return ideOpen ? ideOpen() : false;
    }
    void openSetupCheck() override { calls << QStringLiteral("openSetupCheck"); }
    void showEndOfExam() override { calls << QStringLiteral("showEndOfExam"); }
    void closeExamWindows() override { calls << QStringLiteral("closeExamWindows"); }
    void closeEndOfExam() override { calls << QStringLiteral("closeEndOfExam"); }
    void showGrading() override {
        calls << QStringLiteral("showGrading");
        // The line is recorded first, so calls already ends with showGrading when whileGrading
        // looks.
        if (whileGrading) whileGrading();
    }
    void fillAnswers(const std::array<QString, 6>& rows) override {
        // Only the first of the six rows is recorded.
        calls << QStringLiteral("fillAnswers ") + rows[0];
    }
    void closeGrading() override { calls << QStringLiteral("closeGrading"); }
    void showAnswers() override { calls << QStringLiteral("showAnswers"); }
    void closeAnswers() override { calls << QStringLiteral("closeAnswers"); }
    void showRecord(PracticeRecord&, const QString& problem) override {
        // Only the problem's first line is kept, so "P1\nmore" records as "showRecord P1"; the
        // record itself is not looked at.
        calls << QStringLiteral("showRecord ") + problem.section(u'\n', 0, 0);
    }

    QStringList calls;
    PaperView lastPaper;
    std::function<bool()> ideOpen;
    std::function<void()> whileGrading;
};

}  // namespace qv::test
