#pragma once

#include "check/setup_check.h"
#include "check/wine_probe.h"
#include "widgets/form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace qv {

// "环境检查": the set-up check as a window. The quick checks show at once; the run of wine
// shows a busy bar meanwhile and never holds up the window (or the examination behind it). The
// text can be selected, so a student can copy a command that mends what is missing.
class FrmCheck : public Form {
    Q_OBJECT
  public:
    FrmCheck();
    void Form_Load() override;

    void CmdAgain_Click();
    void CmdClose_Click();

    QPlainTextEdit* TxtResult;
    QLabel* LblProgress;
    QProgressBar* Progress;
    QPushButton* CmdAgain;
    QPushButton* CmdClose;

  private:
    void runChecks();
    void present(const std::vector<CheckItem>& items, bool done);

    std::vector<CheckItem> items_;
    std::unique_ptr<WineProbe> probe_;
};

}  // namespace qv
