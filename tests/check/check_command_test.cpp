#include "support/temp_drive.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace qv::test {
namespace {

// Runs the built `quorvane --check` with extra environment; gives its exit status and output.
std::pair<int, QString> runCheck(const QProcessEnvironment& extra) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    QProcess check;
    check.setProcessEnvironment(environment);
    check.start(QStringLiteral(QV_BINARY_DIR) + u"/src/app/quorvane"_s, {u"--check"_s});
    if (!check.waitForFinished(60000)) return {-1, {}};
    return {check.exitCode(), QString::fromUtf8(check.readAllStandardOutput())};
}

// A machine without Chinese fonts (fontconfig knows no font at all) and without the Chinese
// locale (glibc looks for locales in an empty folder only): both are told, each with its remedy.
TEST(CheckCommand, NoChineseFontsAndNoChineseLocale) {
    TempDrive drive;
    QTemporaryDir empty;
    QFile config(empty.path() + u"/fonts.conf"_s);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    config.close();
    QProcessEnvironment bare;
    bare.insert(u"FONTCONFIG_FILE"_s, config.fileName());
    bare.insert(u"LOCPATH"_s, empty.path());
    const auto [status, text] = runCheck(bare);
    EXPECT_EQ(status, 1) << text.toStdString();
    EXPECT_TRUE(
        text.contains(u"[缺少] 中文字体（程序窗口）：没有能显示中文的字体\n        办法：sudo "
                      u"apt-get install fonts-wqy-microhei"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"[缺少] wine的中文区域设置：没有生成 zh_CN.UTF-8"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"[缺少] wine中的宋体、黑体："_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"locale-gen"_s));

    // The same machine as it is: the fonts and the locale the set-up installs are found.
    const auto [readyStatus, readyText] = runCheck({});
    EXPECT_EQ(readyStatus, 1);  // the empty drive has no prefix, VB6 or bank
    EXPECT_TRUE(readyText.contains(u"[就绪] 中文字体（程序窗口）："_s)) << readyText.toStdString();
    EXPECT_TRUE(readyText.contains(u"[就绪] wine的中文区域设置：zh_CN"_s))
        << readyText.toStdString();
    EXPECT_TRUE(readyText.contains(u"[缺少] 题库："_s));
    EXPECT_TRUE(readyText.endsWith(u"请按上面的办法补上。\n"_s)) << readyText.toStdString();
}

}  // namespace
}  // namespace qv::test
