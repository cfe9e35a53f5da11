/*
 * WineProbe runs the prefix's 32-bit cmd.exe through wine with "/c exit" and turns how that ends
 * into one CheckItem. The constructor wires three endings to finish: the time limit, a failure to
 * start and the process finishing, whose stderr and exit code are judged. start either reports at
 * once or starts the timer and the process. finish stops the timer and calls the callback at most
 * once per start.
 */
#include "wine_probe.h"

#include "platform/wine_locale.h"
#include "platform/wine_start.h"

#include <QDir>
#include <QStandardPaths>

namespace qv {
namespace {

const QString kName = QStringLiteral("wine运行32位程序");

}  // namespace

WineProbe::WineProbe(CheckPlaces places) : places_(std::move(places)) {
    // Single-shot, so the run is bounded once by kLimitMs (120000 ms, reported as 120 seconds).
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, [this] {
        // Killing still ends in finished, but finish has already emptied done_ by then, so that
        // later report is dropped.
        process_.kill();
        finish({kName, false, QStringLiteral("wine在%1秒内没有结束").arg(kLimitMs / 1000),
                QStringLiteral("结束其它wine程序（wineserver -k）后再检查")});
    });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failure to start is reported here; a crash still ends in finished, and a hang
        // ends with the timer.
        if (error == QProcess::FailedToStart)
            finish({kName, false, QStringLiteral("wine不能启动"),
                    QStringLiteral("sudo apt-get install wine")});
    });
    connect(&process_, &QProcess::finished, this, [this](int status) {
        const QByteArray errors = process_.readAllStandardError();
        // wine says 0 also when it could not load the program; its complaints tell.
        if (classifyWineFailure(errors) == StartFailure::NoWine32) {
            finish({kName, false, QStringLiteral("wine不能运行32位程序"),
                    QStringLiteral("sudo dpkg --add-architecture i386 && sudo apt-get update && "
                                   "sudo apt-get install wine32:i386")});
        } else if (status != 0) {
            // Only the first line of stderr goes into the detail, to keep the line short.
            const QString first = QString::fromLocal8Bit(errors).section(u'\n', 0, 0);
            finish({kName, false, QStringLiteral("wine失败（%1）：%2").arg(status).arg(first),
                    QStringLiteral("WINEPREFIX=%1 wineboot -u").arg(places_.winePrefix)});
        } else {
            finish({kName, true, QStringLiteral("32位的cmd.exe正常结束"), QString()});
        }
    });
}

void WineProbe::start(std::function<void(const CheckItem&)> done) {
    done_ = std::move(done);
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
        finish({kName, false, QStringLiteral("未检查：没有wine"),
                QStringLiteral("sudo apt-get install wine")});
        return;
    }
    const QDir prefix(places_.winePrefix);
    if (!QFileInfo(prefix.filePath(QStringLiteral("system.reg"))).isFile()) {
        finish({kName, false, QStringLiteral("未检查：wine前缀还没有初始化"),
                QStringLiteral("WINEPREFIX=%1 wineboot -i").arg(places_.winePrefix)});
        return;
    }
    // A 64-bit prefix keeps its 32-bit programs in syswow64, a 32-bit one in system32.
    const bool wow64 =
        QFileInfo(prefix.filePath(QStringLiteral("drive_c/windows/syswow64"))).isDir();
    const QString cmd = wow64 ? QStringLiteral("C:\\windows\\syswow64\\cmd.exe")
                              : QStringLiteral("C:\\windows\\system32\\cmd.exe");
    QProcessEnvironment environment = wineEnvironment(QProcessEnvironment::systemEnvironment());
    environment.insert(QStringLiteral("WINEPREFIX"), places_.winePrefix);
    process_.setProcessEnvironment(environment);
    // Input and output go to the null device; only stderr is kept, for classifyWineFailure.
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setStandardOutputFile(QProcess::nullDevice());
    // The timer starts before the process, so a start that hangs is bounded too.
    limit_.start(kLimitMs);
    process_.start(wine, {cmd, QStringLiteral("/c"), QStringLiteral("exit")});
}

void WineProbe::finish(const CheckItem& result) {
    limit_.stop();
    if (!done_) return;
    // Told once, whatever comes after.
    const auto done = std::move(done_);
    done_ = nullptr;
    done(result);
}

}  // namespace qv
