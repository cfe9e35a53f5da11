/*
 * The check window lays out a read-only text, a busy row and two buttons. Form_Load and 重新检查 both
 * call runChecks, which shows the quick checks at once and starts a fresh WineProbe. The probe's
 * result is appended to items_ and shown again with a summary, which hides the busy row and
 * enables 重新检查. Closing unloads the form through Forms.
 */
#include "check/windows/frm_check_setup_check.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qv {

FrmCheck::FrmCheck() {
    setWindowTitle(QStringLiteral("环境检查"));
    auto* layout = new QVBoxLayout(this);
    TxtResult = new QPlainTextEdit(this);
    TxtResult->setReadOnly(true);
    TxtResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(TxtResult);
    auto* progressRow = new QHBoxLayout;
    LblProgress = new QLabel(QStringLiteral("正在用wine运行一个32位程序（可能需要几秒）……"), this);
    Progress = new QProgressBar(this);
    // A range of 0 to 0 makes QProgressBar show a busy indicator rather than a percentage.
    Progress->setRange(0, 0);  // busy: how long wine takes is not known beforehand
    progressRow->addWidget(LblProgress);
    progressRow->addWidget(Progress, 1);
    layout->addLayout(progressRow);
    auto* buttons = new QHBoxLayout;
    CmdAgain = new QPushButton(QStringLiteral("重新检查"), this);
    CmdClose = new QPushButton(QStringLiteral("关闭"), this);
    buttons->addStretch(1);
    buttons->addWidget(CmdAgain);
    buttons->addWidget(CmdClose);
    layout->addLayout(buttons);
    connect(CmdAgain, &QPushButton::clicked, this, &FrmCheck::CmdAgain_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmCheck::CmdClose_Click);
    setDefaultButton(CmdClose);
    resize(760, 520);
}

void FrmCheck::Form_Load() {
    runChecks();
}

void FrmCheck::CmdAgain_Click() {
    runChecks();
}

void FrmCheck::CmdClose_Click() {
    Forms::unload(this);
}

void FrmCheck::runChecks() {
    // A second run is ignored while wine still runs; 重新检查 is disabled then anyway.
    if (probe_ && probe_->running()) return;
    const CheckPlaces places = machinePlaces();
    items_ = quickChecks(places);
    present(items_, false);
    // The old probe is replaced only once it has stopped running, since a running one returns
    // above.
    probe_ = std::make_unique<WineProbe>(places);
    // The callback may run inside start itself, when wine or the prefix is missing, so the window
    // can go straight to its finished state.
    probe_->start([this](const CheckItem& item) {
        items_.push_back(item);
        present(items_, true);
    });
}

void FrmCheck::present(const std::vector<CheckItem>& items, bool done) {
    QStringList lines;
    int missing = 0;
    for (const CheckItem& item : items) {
        lines << checkLine(item);
        missing += item.ready ? 0 : 1;
    }
    if (done)
        lines << QString()
              << (missing == 0 ? QStringLiteral("全部就绪。")
                               : QStringLiteral("缺少 %1 项，请按上面的办法补上，再点“重新检查”。")
                                     .arg(missing));
    TxtResult->setPlainText(lines.join(u'\n'));
    LblProgress->setVisible(!done);
    Progress->setVisible(!done);
    // 重新检查 is enabled only once the probe's result has been shown.
    CmdAgain->setEnabled(done);
}

}  // namespace qv
