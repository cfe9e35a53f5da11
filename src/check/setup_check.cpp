/*
 * Each check looks at one thing on this machine and turns what it finds into a CheckItem through
 * item(), which drops the remedy of a ready item. quickChecks runs them all in the order a student
 * mends them, and checkLine formats one item for the command line or the check window. The places
 * checked come from machinePlaces, so a test can point the checks elsewhere. The font checks
 * measure glyphs with QFontMetrics, and the bank check opens the bank and counts its sets.
 */
#include "setup_check.h"

#include "exam/question_bank.h"
#include "exam/vocabulary.h"
#include "platform/paths.h"
#include "platform/wine_locale.h"
#include "platform/x_display.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace qv {
namespace {

// Four characters every Chinese font of the examination's texts must draw.
const QString kChineseSample = QStringLiteral("工程设计");

// A ready item always carries an empty remedy, so checkLine never prints a remedy line under it.
CheckItem item(const QString& name, bool ready, const QString& detail, const QString& remedy = {}) {
    return {name, ready, detail, ready ? QString() : remedy};
}

QString setupLocaleCommand() {
    return QStringLiteral(
        "sudo apt-get install locales && sudo sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 "
        "UTF-8/' /etc/locale.gen && sudo locale-gen");
}

// A font Qt knows for Simplified Chinese that draws the sample, or nothing.
QString chineseFontFamily() {
    // A family Qt lists for Simplified Chinese may still lack glyphs, so each one is measured with
    // inFont for all four sample characters; the first that draws them all wins, and an empty
    // string means none does.
    for (const QString& family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        const QFontMetrics metrics{QFont(family)};
        bool all = true;
        for (const QChar c : kChineseSample) all = all && metrics.inFont(c);
        if (all) return family;
    }
    return {};
}

}  // namespace

CheckPlaces machinePlaces() {
    CheckPlaces places;
    // QFileInfo::path drops the last component, so a drive root such as …/prefix/drive_c gives
    // …/prefix as the prefix.
    places.winePrefix = QFileInfo(DrivePaths::driveRoot()).path();
    // Debian's wine32 package, and the builds of WineHQ.
    places.wine32Loaders = {QStringLiteral("/usr/lib/wine/wine"),
                            QStringLiteral("/usr/lib/i386-linux-gnu/wine/wine"),
                            QStringLiteral("/opt/wine-stable/bin/wine")};
    return places;
}

CheckItem checkDisplay() {
    const QString name = QStringLiteral("X显示");
    const QString display = qEnvironmentVariable("DISPLAY");
    // An unset DISPLAY and an unreachable one fail alike; the detail says which it was, and the
    // remedy depends on whether the session is Wayland.
    if (display.isEmpty() || !xDisplayReachable())
        return item(name, false,
                    display.isEmpty() ? QStringLiteral("DISPLAY未设置")
                                      : QStringLiteral("无法连接 %1").arg(display),
                    waylandSession()
                        ? QStringLiteral("Wayland会话需要Xwayland：sudo apt-get install xwayland")
                        : QStringLiteral("在图形桌面（X11，或带Xwayland的Wayland）中运行"));
    return item(name, true,
                waylandSession() ? QStringLiteral("%1（Wayland会话，经由Xwayland）").arg(display)
                                 : display);
}

CheckItem checkWine() {
    // Only finds wine on PATH; whether it can run 32-bit programs is checkWine32's and the probe's
    // question.
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    return item(QStringLiteral("wine"), !wine.isEmpty(),
                wine.isEmpty() ? QStringLiteral("PATH中没有wine") : wine,
                QStringLiteral("sudo apt-get install wine"));
}

CheckItem checkWine32(const CheckPlaces& places) {
    // The first executable loader in list order is reported; none executable makes the item
    // missing.
    for (const QString& loader : places.wine32Loaders) {
        if (QFileInfo(loader).isExecutable())
            return item(QStringLiteral("wine的32位支持"), true, loader);
    }
    return item(QStringLiteral("wine的32位支持"), false,
                QStringLiteral("没有32位的wine（VB6是32位程序）"),
                QStringLiteral("sudo dpkg --add-architecture i386 && sudo apt-get update && "
                               "sudo apt-get install wine32:i386"));
}

CheckItem checkPrefix(const CheckPlaces& places) {
    const QDir prefix(places.winePrefix);
    // The prefix counts as initialised only when both system.reg is a file and drive_c/windows is
    // a folder.
    const bool ready = QFileInfo(prefix.filePath(QStringLiteral("system.reg"))).isFile() &&
                       QFileInfo(prefix.filePath(QStringLiteral("drive_c/windows"))).isDir();
    return item(
        QStringLiteral("wine前缀"), ready,
        ready ? places.winePrefix : QStringLiteral("%1 还没有初始化").arg(places.winePrefix),
        QStringLiteral("WINEPREFIX=%1 wineboot -i（第一次约需半分钟）").arg(places.winePrefix));
}

CheckItem checkVb6(const CheckPlaces& places) {
    const QString host = DrivePaths::toHost(kVb6Exe);
    QFile file(host);
    // Every Windows program starts with the two letters MZ.
    const bool program = file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
    QString detail = host;
    // Tells a file that is there but not a Windows program from one that is not there at all.
    if (!program)
        detail = QFileInfo(host).isFile() ? QStringLiteral("%1 不是Windows程序").arg(host)
                                          : QStringLiteral("没有 %1（%2）").arg(kVb6Exe, host);
    return item(QStringLiteral("Visual Basic 6"), program, detail,
                QStringLiteral("在中文区域设置下把VB6安装到这个前缀：WINEPREFIX=%1 LC_ALL=%2 wine "
                               "安装光盘/SETUP.EXE，装到默认位置")
                    .arg(places.winePrefix, QString::fromLatin1(wineLocale())));
}

CheckItem checkWineLocale() {
    const QString locale = QString::fromLatin1(wineLocale());
    const bool ready = wineLocaleAvailable();
    return item(QStringLiteral("wine的中文区域设置"), ready,
                ready ? QStringLiteral("%1（代码页936）").arg(locale)
                      : QStringLiteral("没有生成 %1，VB6的中文会成为乱码").arg(locale),
                setupLocaleCommand());
}

CheckItem checkWindowFonts() {
    const QString family = chineseFontFamily();
    return item(QStringLiteral("中文字体（程序窗口）"), !family.isEmpty(),
                family.isEmpty() ? QStringLiteral("没有能显示中文的字体") : family,
                QStringLiteral("sudo apt-get install fonts-wqy-microhei"));
}

CheckItem checkWineFonts() {
    // Under code page 936 wine gives the names 宋体 and 黑体 the system's Chinese font.
    const QString family = chineseFontFamily();
    const bool locale = wineLocaleAvailable();
    const bool ready = !family.isEmpty() && locale;
    QString detail = QStringLiteral("宋体、黑体 → %1").arg(family);
    if (family.isEmpty()) detail = QStringLiteral("没有中文字体可给宋体、黑体");
    // Assigned last, so a missing locale gives this detail even when the font is missing too; the
    // remedy, though, asks for the font first whenever no family was found.
    if (!locale) detail = QStringLiteral("没有中文区域设置，wine找不到宋体、黑体");
    return item(QStringLiteral("wine中的宋体、黑体"), ready, detail,
                family.isEmpty() ? QStringLiteral("sudo apt-get install fonts-wqy-microhei")
                                 : setupLocaleCommand());
}

CheckItem checkBank() {
    const QString dataDir = dataDirIn(DrivePaths::systemDirectory());
    const QString remedy =
        QStringLiteral(
            "启动一次quorvane（它会放入示例题库），或由老师用 quorvane-admin bank build "
            "生成后放到 %1")
            .arg(DrivePaths::toHost(dataDir));
    // Any BankError from opening the bank or counting its sets becomes a missing item with that
    // error's message.
    try {
        const auto bank = openBankInDataDir(dataDir);
        const int sets = querySetCount(*bank);
        return item(QStringLiteral("题库"), true,
                    QStringLiteral("%1，%2套题")
                        .arg(DrivePaths::toHost(dataDir + "\\" + kBankFileName))
                        .arg(sets));
    } catch (const BankError& error) {
        return item(QStringLiteral("题库"), false, error.message(), remedy);
    }
}

CheckItem checkExamRoot(const CheckPlaces& places) {
    const QString name = QStringLiteral("考试文件夹 ") + kExamRoot;
    const QString root = DrivePaths::toHost(kExamRoot);
    const QString mend =
        QStringLiteral("让 %1 成为你可写的文件夹：sudo chown -R $USER %1").arg(root);
    // A file standing where the folder should be is reported before any attempt to create the
    // folder.
    if (QFileInfo(root).exists() && !QFileInfo(root).isDir())
        return item(name, false, QStringLiteral("%1 不是文件夹").arg(root), mend);
    // The first draw would make the folder; writing is tried inside it, never beside it.
    QTemporaryFile probe(root + QStringLiteral("/.quorvane-check-XXXXXX"));
    // mkpath makes the folder when it is absent, so the check itself may create it; opening a
    // temporary file inside it proves it writable, and QTemporaryFile removes the file when it
    // goes out of scope.
    if (!QDir().mkpath(root) || !probe.open())
        return item(name, false, QStringLiteral("%1 不可写").arg(root), mend);
    probe.close();
    // Free space is compared with roomForAPaper, 10 << 20 bytes (10 MB) by default; 5 MB free
    // reads "只剩 5120 KB", while 200 MB free passes and reads "剩余 200 MB".
    const qint64 free = QStorageInfo(root).bytesAvailable();
    if (free < places.roomForAPaper)
        return item(name, false, QStringLiteral("%1 只剩 %2 KB").arg(root).arg(free / 1024),
                    QStringLiteral("在 %1 所在的磁盘上腾出空间").arg(root));
    return item(name, true, QStringLiteral("%1（可写，剩余 %2 MB）").arg(root).arg(free >> 20));
}

// A braced list evaluates its elements left to right, so the checks run, and are listed, in this
// order.
std::vector<CheckItem> quickChecks(const CheckPlaces& places) {
    return {checkDisplay(),   checkWine(),          checkWine32(places), checkPrefix(places),
            checkVb6(places), checkWineLocale(),    checkWindowFonts(),  checkWineFonts(),
            checkBank(),      checkExamRoot(places)};
}

// A missing item gets its remedy on a second, indented line, so each item's lines read as one
// block.
QString checkLine(const CheckItem& item) {
    QString line = QStringLiteral("[%1] %2：%3")
                       .arg(item.ready ? QStringLiteral("就绪") : QStringLiteral("缺少"), item.name,
                            item.detail);
    if (!item.ready) line += QStringLiteral("\n        办法：") + item.remedy;
    return line;
}

}  // namespace qv
