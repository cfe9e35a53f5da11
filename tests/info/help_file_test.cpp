/*
 * Extracts the compiled help file with chmlib's extract_chmLib and checks what a help viewer would
 * read: the contents list, the index keywords, the stored title and the wording of the pages. All
 * text is decoded with the platform's ANSI code-page helpers and must convert back byte for byte.
 * The fixture extracts the file again for each test into its own temporary folder, so the tests
 * share no state.
 */
#include "platform/codepage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qv {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kHelpFile = QStringLiteral(QV_BINARY_DIR "/src/app/Help.CHM");
const QString kTitle = QStringLiteral("Quorvane上机考试系统 帮助");

// A missing or unreadable file gives empty bytes. These convert back without error, so a missing
// file is caught by the callers' content checks.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text that a viewer of a language-0x804 help file reads as code page 936: it must decode, and
// decode to something that encodes back to the same bytes.
QString decoded(const QByteArray& bytes) {
    const QString text = fromAnsi(bytes);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << bytes.left(200).toStdString();
    EXPECT_EQ(toAnsi(text), bytes);
    return text;
}

// The (name, page) pairs of a contents or index file, in order.
std::vector<std::pair<QString, QString>> sitemapEntries(const QString& text) {
    // Static, so it is compiled once. It matches a Name param followed by a Local param with only
    // whitespace between them; entries in any other order are not listed.
    static const QRegularExpression entry(
        QStringLiteral("<param name=\"Name\" value=\"([^\"]*)\">\\s*<param name=\"Local\" "
                       "value=\"([^\"]*)\">"));
    std::vector<std::pair<QString, QString>> entries;
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        entries.emplace_back(match.captured(1), match.captured(2));
    }
    return entries;
}

// The help file as a CHM reader sees it: every file of it, extracted by chmlib's tool.
class CompiledHelp : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(kHelpFile)) << "build the help file first";
        const QString extract = QStandardPaths::findExecutable(QStringLiteral("extract_chmLib"));
        ASSERT_FALSE(extract.isEmpty()) << "extract_chmLib (libchm-bin) is needed";
        QProcess process;
        process.start(extract, {kHelpFile, dir_.path()});
        // Waits up to 60 seconds, so a stuck extractor fails here instead of blocking the run.
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Created with the fixture and removed with it, giving each test a fresh extraction folder.
    QTemporaryDir dir_;
};

TEST_F(CompiledHelp, TheContentsListReadsInChineseEntryByEntry) {
    // Order matters: sitemapEntries keeps the order of the file, and the whole vector is compared.
    const std::vector<std::pair<QString, QString>> expected{
        {u"帮助首页"_s, u"html/index.html"_s},
        {u"考试流程"_s, u"html/exam.html"_s},
        {u"按键与鼠标"_s, u"html/keys.html"_s},
        {u"练习用密码"_s, u"html/passwords.html"_s},
        {u"考生文件夹"_s, u"html/folder.html"_s},
        {u"评分检查什么"_s, u"html/grading.html"_s},
        {u"教师工具 quorvane-admin"_s, u"html/admin.html"_s},
        {u"技术支持"_s, u"html/support.html"_s},
    };
    const QString contents = decoded(fileBytes(path(u"toc.hhc"_s)));
    EXPECT_EQ(sitemapEntries(contents), expected);
    for (const auto& [name, page] : expected) {
        // Each page is in the file, declares the code page it is written in, and has a title.
        const QString html = decoded(fileBytes(path(page)));
        // The page's declared charset must agree with the code page the decoding above accepted.
        EXPECT_TRUE(html.contains(u"charset=gb2312"_s)) << page.toStdString();
        EXPECT_TRUE(html.contains(QRegularExpression(u"<title>[^<]+</title>"_s)))
            << page.toStdString();
    }
}

TEST_F(CompiledHelp, EveryIndexKeywordReadsAndLeadsToAPageOfTheFile) {
    const auto entries = sitemapEntries(decoded(fileBytes(path(u"index.hhk"_s))));
    ASSERT_FALSE(entries.empty());
    QStringList keywords;
    for (const auto& [keyword, page] : entries) {
        keywords << keyword;
        // Pages are looked up in the extracted tree, so a keyword that points to a page outside
        // the file fails here.
        EXPECT_TRUE(QFile::exists(path(page))) << page.toStdString();
    }
    EXPECT_TRUE(keywords.contains(u"考生文件夹"_s)) << keywords.join(u',').toStdString();
    EXPECT_TRUE(keywords.contains(u"交卷"_s)) << keywords.join(u',').toStdString();
}

TEST_F(CompiledHelp, TheTitleIsStoredInTheFilesCodePage) {
    // The title must appear as its code-page bytes, which is how the viewer reads #SYSTEM.
    EXPECT_TRUE(fileBytes(path(u"#SYSTEM"_s)).contains(toAnsi(kTitle)));
}

TEST_F(CompiledHelp, ThePagesNameTheStartButtonAsItReads) {
    for (const QString& page : {u"html/exam.html"_s, u"html/keys.html"_s}) {
        const QString html = decoded(fileBytes(path(page)));
        EXPECT_TRUE(html.contains(u"开始答题并计时"_s)) << page.toStdString();
        // The old wording must not remain alongside the new button name.
        EXPECT_FALSE(html.contains(u"开始考试"_s)) << page.toStdString();
    }
}

}  // namespace
}  // namespace qv
