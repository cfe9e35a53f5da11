/*
 * Builds the record window at fixed positions. showRecord keeps a pointer to the PracticeRecord,
 * shows any earlier problem and calls reload. reload reads the attempts into attempts_, which
 * backs the table, the chart and the export. Table row n is attempts_[n], so the selection handler
 * can load an attempt's notes and detail only when it is first shown. Record failures are shown in
 * LblProblem and the window stays usable.
 */
#include "record/windows/frm_record_practice_record.h"

#include "exam/vocabulary.h"
#include "platform/dialogs.h"
#include "record/practice_record.h"
#include "record/record_views.h"
#include "resources/picture_kit.h"

#include <QDir>
#include <QFontDatabase>
#include <QHeaderView>
#include <QSaveFile>

#include <cstdio>

namespace qv {
namespace {

const QString kRecordTitle = QStringLiteral("练习记录");

// The TypeWriter hint and fixed pitch let Qt fall back to another fixed-width face if the named
// one is missing.
QFont monospacedFont() {
    // The CJK face's own monospaced cut keeps every column of the detail in place.
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace

FrmRecord::FrmRecord() {
    setWindowTitle(kRecordTitle);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(800, 600);
    setFont(pictures::chineseFont(12));

    LblProblem = new VbLabel(this);
    LblProblem->setForeColor(0x0000C0);
    LblProblem->setGeometry(12, 6, 776, 34);
    LblProblem->setWordWrap(true);
    LblProblem->hide();

    TblAttempts = new QTableWidget(0, static_cast<int>(attemptColumns().size()), this);
    TblAttempts->setHorizontalHeaderLabels(attemptColumns());
    TblAttempts->setGeometry(12, 42, 776, 170);
    TblAttempts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TblAttempts->setSelectionBehavior(QAbstractItemView::SelectRows);
    TblAttempts->setSelectionMode(QAbstractItemView::SingleSelection);
    TblAttempts->verticalHeader()->hide();
    TblAttempts->horizontalHeader()->setStretchLastSection(true);
    TblAttempts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Seven widths for eight columns; the last column, 用时, takes the remaining width.
    const int widths[] = {124, 128, 56, 72, 72, 72, 52};
    for (int column = 0; column < 7; ++column) TblAttempts->setColumnWidth(column, widths[column]);

    Chart = new RecordChart(this);
    Chart->setGeometry(12, 218, 776, 150);

    TxtDetail = new QPlainTextEdit(this);
    TxtDetail->setReadOnly(true);
    TxtDetail->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtDetail->setFont(monospacedFont());
    TxtDetail->setGeometry(12, 374, 776, 180);

    CmdExport = new QPushButton(QStringLiteral("导出CSV"), this);
    CmdExport->setGeometry(428, 562, 110, 28);
    CmdDelete = new QPushButton(QStringLiteral("全部删除"), this);
    CmdDelete->setGeometry(553, 562, 110, 28);
    CmdClose = new QPushButton(QStringLiteral("关闭"), this);
    CmdClose->setGeometry(678, 562, 110, 28);

    connect(TblAttempts, &QTableWidget::itemSelectionChanged, this,
            &FrmRecord::TblAttempts_SelectionChanged);
    connect(CmdExport, &QPushButton::clicked, this, &FrmRecord::CmdExport_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmRecord::CmdDelete_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmRecord::CmdClose_Click);
}

void FrmRecord::showRecord(PracticeRecord& record, const QString& problem) {
    record_ = &record;
    sayProblem(problem);
    reload();
    centreOnScreen();
}

// Only the first line is shown, which for a RecordError is its summary; the full text goes in the
// tooltip. An empty problem hides the label.
void FrmRecord::sayProblem(const QString& problem) {
    LblProblem->setText(problem.section(u'\n', 0, 0));
    LblProblem->setToolTip(problem);
    LblProblem->setVisible(!problem.isEmpty());
}

// If reading fails, attempts_ stays empty, the message also goes to stderr, and the table, chart
// and buttons show an empty record.
void FrmRecord::reload() {
    attempts_.clear();
    if (record_ != nullptr) {
        try {
            attempts_ = record_->attempts();
        } catch (const RecordError& error) {
            sayProblem(error.message());
            std::fprintf(stderr, "quorvane: %s\n", error.message().toUtf8().constData());
        }
    }
    TblAttempts->setRowCount(static_cast<int>(attempts_.size()));
    for (size_t row = 0; row < attempts_.size(); ++row) {
        const QStringList cells = attemptRow(attempts_[row]);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns 3 to 6 are the three type sums and the total.
            if (column >= 3 && column <= 6) item->setTextAlignment(Qt::AlignCenter);
            TblAttempts->setItem(static_cast<int>(row), column, item);
        }
    }
    Chart->setSummary(summarize(attempts_));
    CmdExport->setEnabled(!attempts_.empty());
    CmdDelete->setEnabled(!attempts_.empty());
    if (attempts_.empty()) {
        TxtDetail->clear();
    } else {
        // The direct call refreshes the detail view whether or not selecting row 0 emits a
        // selection change.
        TblAttempts->selectRow(0);
        TblAttempts_SelectionChanged();
    }
}

void FrmRecord::TblAttempts_SelectionChanged() {
    const int row = TblAttempts->currentRow();
    if (row < 0 || row >= static_cast<int>(attempts_.size())) return;
    Attempt& attempt = attempts_[static_cast<size_t>(row)];
    // Both fields empty means the detail has not been loaded yet. If loading fails, the problem is
    // shown and the attempt is still displayed from what is in memory.
    if (record_ != nullptr && attempt.grading.notes.isEmpty() && attempt.grading.detail.isEmpty()) {
        try {
            record_->loadDetail(attempt);
        } catch (const RecordError& error) {
            sayProblem(error.message());
        }
    }
    TxtDetail->setPlainText(attemptText(attempt));
}

void FrmRecord::CmdExport_Click() {
    const std::optional<QString> path = dialogs().saveFileBox(
        {QStringLiteral("导出练习记录"), QDir::homePath() + QStringLiteral("/练习记录.csv"),
         QStringLiteral("CSV 文件 (*.csv)")});
    if (!path || path->isEmpty()) return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(recordCsv(attempts_)) < 0 ||
        !file.commit()) {
        dialogs().messageBox(
            {QStringLiteral("无法写入 ") + *path + QStringLiteral("：") + file.errorString(),
             kRecordTitle, MsgButtons::Ok, MsgIcon::Exclamation});
        return;
    }
    dialogs().messageBox({QStringLiteral("练习记录已导出到 ") + *path, kRecordTitle, MsgButtons::Ok,
                          MsgIcon::Information});
}

void FrmRecord::CmdDelete_Click() {
    if (record_ == nullptr) return;
    const MsgResult answer =
        dialogs().messageBox({QStringLiteral("确定要删除全部练习记录吗？删除后不能恢复。"),
                              kRecordTitle, MsgButtons::YesNo, MsgIcon::Question, 2});
    if (answer != MsgResult::Yes) return;
    try {
        record_->deleteAll();
    } catch (const RecordError& error) {
        sayProblem(error.message());
    }
    // Reloads even after a failed delete, so the table shows what the file still holds.
    reload();
}

void FrmRecord::CmdClose_Click() {
    Forms::unload(this);
}

}  // namespace qv
