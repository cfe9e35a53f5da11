// Paints the figures that statements of the sample bank show: each finished form as it looks
// while the program runs, in the classic Windows look of the examination's time. A statement asks
// for a figure with a line "[图 figNNKK.png]"; the form is read from that item's 答文frm.frm, at
// one pixel per 15 twips, so a figure follows its answer form when the form changes.
//
// Usage: make_form_figures OUTDIR [BANKDIR]   (BANKDIR defaults to the source folder data/bank)

#include "form_file.h"
#include "form_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>
#include <vector>

#ifndef QV_BANK_SOURCE_DIR
#define QV_BANK_SOURCE_DIR "data/bank"
#endif

namespace {

struct FigureRequest {
    QString name;     // figNNKK
    QString frmPath;  // the item's 答文frm.frm
};

// Every "[图 NAME.png]" line of the bank's statements, with the answer form of its item.
std::vector<FigureRequest> figureRequests(const QString& bankDir) {
    std::vector<FigureRequest> requests;
    static const QRegularExpression markup(QStringLiteral("^\\[图 (fig\\d+)\\.png\\]$"));
    const QDir bank(bankDir);
    for (const QString& set : bank.entryList({QStringLiteral("set*")}, QDir::Dirs, QDir::Name)) {
        const QDir setDir(bank.filePath(set));
        for (const QString& item :
             setDir.entryList({QStringLiteral("item*")}, QDir::Dirs, QDir::Name)) {
            const QDir itemDir(setDir.filePath(item));
            QFile statement(itemDir.filePath(QStringLiteral("题面.txt")));
            if (!statement.open(QIODevice::ReadOnly)) continue;
            const QStringList lines =
                QString::fromUtf8(statement.readAll()).split(QLatin1Char('\n'));
            for (QString line : lines) {
                line.remove(QLatin1Char('\r'));
                const auto m = markup.match(line.trimmed());
                if (m.hasMatch()) {
                    requests.push_back(
                        {m.captured(1), itemDir.filePath(QStringLiteral("答文frm.frm"))});
                }
            }
        }
    }
    return requests;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make_form_figures OUTDIR [BANKDIR]\n");
        return 2;
    }
    const QString outDir = args.at(1);
    const QString bankDir = args.size() == 3 ? args.at(2) : QStringLiteral(QV_BANK_SOURCE_DIR);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "make_form_figures: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const std::vector<FigureRequest> requests = figureRequests(bankDir);
    if (requests.empty()) {
        std::fprintf(stderr, "make_form_figures: no figure lines in %s\n", qPrintable(bankDir));
        return 1;
    }
    for (const FigureRequest& request : requests) {
        figures::FormFile form = figures::readForm(request.frmPath);
        if (form.form.type.isEmpty()) {
            std::fprintf(stderr, "make_form_figures: cannot read %s\n",
                         qPrintable(request.frmPath));
            return 1;
        }
        figures::applyLoad(form);
        figures::extraState(request.name, form);
        const QString path = QDir(outDir).filePath(request.name + QStringLiteral(".png"));
        if (!figures::paintForm(form).save(path, "PNG")) {
            std::fprintf(stderr, "make_form_figures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
