// FrmRecord, the practice record window (练习记录): every graded attempt and its detail.
#pragma once

#include "record/practice_record.h"
#include "record/windows/record_chart.h"
#include "widgets/controls.h"
#include "widgets/form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

namespace qv {

// The practice record: a table of the attempts (newest first), the charts, the whole of the
// chosen attempt in a monospaced view, and the actions to export the record as CSV or delete
// it. A problem with the record file is said at the top; the window still opens.
class FrmRecord : public Form {
    Q_OBJECT
  public:
    FrmRecord();

    // Reads the record and shows it; problem is what went wrong earlier (empty when nothing).
    void showRecord(PracticeRecord& record, const QString& problem);

    void TblAttempts_SelectionChanged();
    void CmdExport_Click();
    void CmdDelete_Click();
    void CmdClose_Click();

    VbLabel* LblProblem;
    QTableWidget* TblAttempts;
    RecordChart* Chart;
    QPlainTextEdit* TxtDetail;
    QPushButton* CmdExport;
    QPushButton* CmdDelete;
    QPushButton* CmdClose;

  private:
    void reload();
    void sayProblem(const QString& problem);
    PracticeRecord* record_ = nullptr;
    std::vector<Attempt> attempts_;
};

}  // namespace qv
