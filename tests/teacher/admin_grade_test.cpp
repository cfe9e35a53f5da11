/*
 * Tests the grade and grade-all commands of quorvane-admin on top of the GradingTest fixture,
 * which supplies the student folder, the drive root, writeStudentFile and useBank. SetUp installs
 * a five-item bank for set 1. Single-folder tests write answer files and run grade in plain and
 * --json form. Lab tests lay out several folders with writeLab and run grade-all, whose JSON lines
 * must be each folder's grade --json report with a folder key put in front. Errors must give exit
 * 1, an empty stdout and one stderr line.
 */
#include "support/admin_process.h"
#include "support/grading_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv::test {
namespace {

class AdminGradeTest : public GradingTest {
  protected:
    void SetUp() override {
        // A missing binary stops each test here, naming the path that was looked for.
        ASSERT_TRUE(QFileInfo(adminProgram()).isExecutable())
            << "build quorvane-admin first: " << adminProgram().toStdString();
        // Set 1: item 1 wants a form with "caption", item 3 a result "6".
        useBank({{.item = 1, .checkData = "caption$"},
                 {.item = 2},
                 {.item = 3, .type = "C", .expected = "6#"},
                 {.item = 4},
                 {.item = 5, .type = "T", .expected = "a\r\nb"}});
        // Every test passes this path as --bank.
        bankPath_ = drive_.root() + QStringLiteral("/vb9708.mdb");
    }

    // Root for grade-all. Its direct children are the candidate student folders.
    QString labRoot() const { return drive_.root() + QStringLiteral("/lab"); }

    void writeLabFile(const QString& path, const QByteArray& bytes) const {
        const QString full = labRoot() + QChar('/') + path;
        // Parent folders are made first, so a path such as "27010001/sjt1.frm" creates the student
        // folder too.
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        // An ASSERT in a void helper only leaves the helper. The calling test goes on, and its
        // later expectations report the missing file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Two student folders of set 1 ("," sorts before the digits) and what is not one.
    void writeLab() const {
        writeLabFile("27010001/sjt1.frm", "caption");
        writeLabFile("27010001/sjt2.frm", "x");
        writeLabFile("2701,9001/sjt2.frm", "x");
        writeLabFile("notes/sjt2.frm", "x");
        writeLabFile("28000001.txt", "not a folder");
    }

    QString bankPath_;
};

TEST_F(AdminGradeTest, PlainOutputIsTheRowsThenTheMessages) {
    // "Caption x" meets item 1's "caption" despite the case, so item 1 scores its full 15.
    writeStudentFile(QStringLiteral("sjt1.frm"), "Caption x");
    writeStudentFile(QStringLiteral("sjt2.frm"), "x");
    writeStudentFile(QStringLiteral("sjt3.frm"), "x");
    // out.txt holding "6" satisfies item 3. Item 5 reads the same file but wants the two lines a
    // and b, so it scores 0.
    writeStudentFile(QStringLiteral("out.txt"), "6");
    const AdminRun run = runAdmin({"grade", "--bank", bankPath_, "--set", "1", "--dir", folder()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Rows end in LF, while the message blocks after them keep CRLF. Only items 4 and 5, both at
    // 0, have messages here. Total 50 = 15 + 15 + 20.
    EXPECT_EQ(run.out,
              QStringLiteral("一、1   15      15      基本操作\n"
                             "一、2   15      15      基本操作\n"
                             "二、1   20      20      简单应用\n"
                             "二、2   20       0      简单应用\n"
                             "三、1   30       0      综合应用\n"
                             "总分   100      50      第1套题\n"
                             "\r\n   第二(2)题 信息:\r\n\r\n     考生没有生成文件sjt4.frm!\r\n"
                             "\r\n   第 三  题 信息:\r\n\r\n     out.txt程序结果有错误!"
                             "\r\n     考生没有生成文件sjt5.frm!\r\n"));
}

TEST_F(AdminGradeTest, JsonCarriesScoresMaximaNotesAndRows) {
    // The form holds only "Begin", so item 1 gets partial credit and every other item scores 0,
    // making the total 8.
    writeStudentFile(QStringLiteral("sjt1.frm"), "Begin");
    const AdminRun run =
        runAdmin({"grade", "--bank", bankPath_, "--set", "1", "--dir", folder(), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(report.value("set").toInt(), 1);
    EXPECT_EQ(report.value("total").toInt(), 8);
    const QJsonArray items = report.value("items").toArray();
    ASSERT_EQ(items.size(), 5);
    // Points per item. Their sum is the 100 shown on the total row.
    const int maxima[] = {15, 15, 20, 20, 30};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i].toObject().value("item").toInt(), i + 1);
        EXPECT_EQ(items[i].toObject().value("max").toInt(), maxima[i]);
    }
    // "caption" missing, the empty final segment found: half of 15, rounded to the even 8.
    EXPECT_EQ(items[0].toObject().value("score").toInt(), 8);
    EXPECT_EQ(items[0].toObject().value("notes").toString(),
              QStringLiteral("\r\n     文件sjt1.frm设计有误或者还有其它答案(供参考)!"
                             "\r\n     题目要求...caption..."));
    // Item 3 notes both the missing output file and its missing form.
    EXPECT_EQ(items[2].toObject().value("notes").toString(),
              QStringLiteral("\r\n     未生成文件 out.txt!\r\n     考生没有生成文件sjt3.frm!"));
    const QJsonArray rows = report.value("rows").toArray();
    // Five item rows plus the total row.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].toString(), QStringLiteral("一、1   15       8      基本操作"));
    EXPECT_EQ(rows[5].toString(), QStringLiteral("总分   100       8      第1套题"));
}

TEST_F(AdminGradeTest, JsonEndsWithTheDetailOfEachItem) {
    // "Caption" stands on the form's second line, after "Begin", which is the line the first
    // segment reports.
    writeStudentFile(QStringLiteral("sjt1.frm"), "Begin\r\n   Caption = \"x\"\r\n");
    writeStudentFile(QStringLiteral("out.txt"), "a\r\n");
    const AdminRun run =
        runAdmin({"grade", "--bank", bankPath_, "--set", "1", "--dir", folder(), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The keys the report had, then the new one last.
    const qsizetype rows = run.out.indexOf(QStringLiteral("], \"rows\": ["));
    const qsizetype detailAt = run.out.indexOf(QStringLiteral("], \"detail\": [{\"item\": 1, "));
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("{\"set\": 1, \"total\": ")));
    EXPECT_GT(rows, 0);
    EXPECT_GT(detailAt, rows);
    const QJsonArray detail =
        QJsonDocument::fromJson(run.out.toUtf8()).object().value("detail").toArray();
    ASSERT_EQ(detail.size(), 5);

    const QJsonObject design = detail[0].toObject().value("design").toObject();
    EXPECT_EQ(design.value("file").toString(), QStringLiteral("sjt1.frm"));
    EXPECT_EQ(design.value("status").toString(), QStringLiteral("read"));
    // Both segments of "caption$" match: the word and the empty final segment.
    EXPECT_EQ(design.value("matched").toInt(), 2);
    EXPECT_EQ(design.value("runCounter").toInt(), 2);
    const QJsonArray segments = design.value("segments").toArray();
    // checkData "caption$" splits at the dollar sign into "caption" and an empty last segment.
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0].toObject(), (QJsonObject{{"wanted", "caption"},
                                                   {"found", true},
                                                   {"ordered", false},
                                                   {"last", false},
                                                   {"place", "found"},
                                                   {"text", "Caption"},
                                                   {"line", 2}}));
    EXPECT_TRUE(segments[1].toObject().value("last").toBool());
    // Item 1 has no expected result, so its output detail is null.
    EXPECT_TRUE(detail[0].toObject().value("output").isNull());

    // Item 2 has no form; out.txt holds one line, the wrong result for item 3 and one of the
    // two lines item 5 wants.
    EXPECT_EQ(detail[1].toObject().value("design").toObject().value("status").toString(),
              QStringLiteral("missing"));
    // got is the first line of out.txt. The accepted list shows "6" without the "#" that ends it
    // in the bank.
    EXPECT_EQ(detail[2].toObject().value("output").toObject(),
              (QJsonObject{{"kind", "C"},
                           {"file", "out.txt"},
                           {"status", "read"},
                           {"got", "a"},
                           {"accepted", QJsonArray{"6"}},
                           {"matched", false}}));
    const QJsonObject multi = detail[4].toObject().value("output").toObject();
    EXPECT_EQ(multi.value("kind").toString(), QStringLiteral("T"));
    EXPECT_EQ(multi.value("file").toString(), QStringLiteral("out.txt"));
    const QJsonArray lines = multi.value("lines").toArray();
    ASSERT_EQ(lines.size(), 2);
    // Item 5 is compared line by line with its expected "a\r\nb". out.txt has one line, so the
    // second is absent and unmatched.
    EXPECT_EQ(lines[0].toObject(),
              (QJsonObject{{"expected", "a"}, {"got", "a"}, {"present", true}, {"matched", true}}));
    EXPECT_EQ(
        lines[1].toObject(),
        (QJsonObject{{"expected", "b"}, {"got", ""}, {"present", false}, {"matched", false}}));
    EXPECT_EQ(detail[4].toObject().value("type").toString(), QStringLiteral("T"));
    EXPECT_TRUE(detail[4].toObject().value("record").toBool());
}

TEST_F(AdminGradeTest, GradeAllJsonIsOneReportPerFolderAndLine) {
    writeLab();
    const QString root = labRoot();
    const AdminRun run = runAdmin({"grade-all", "--bank", bankPath_, "--root", root, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Splitting on LF leaves an empty last piece when the output ends in a newline, so three
    // pieces mean exactly two reports, with notes and 28000001.txt skipped.
    const QStringList lines = run.out.split(QChar('\n'));
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines[2], QString()) << "every report ends its line";
    // "2701,9001" has only sjt2.frm, giving 15. "27010001" also has sjt1.frm holding "caption",
    // giving 30.
    const std::pair<const char*, int> folders[] = {{"2701,9001", 15}, {"27010001", 30}};
    for (qsizetype i = 0; i < 2; ++i) {
        const auto& [name, total] = folders[i];
        // The folder first, then what grade --json prints for it.
        const AdminRun one = runAdmin({"grade", "--bank", bankPath_, "--set", "1", "--dir",
                                       root + QChar('/') + name, "--json"});
        // grade --json output ends in a newline. Its text after the opening brace must follow the
        // folder key unchanged.
        EXPECT_EQ(lines[i] + QChar('\n'),
                  QStringLiteral("{\"folder\": \"%1\", ").arg(name) + one.out.mid(1))
            << name;
        const QJsonObject report = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        EXPECT_EQ(report.value("folder").toString(), QString::fromUtf8(name));
        EXPECT_EQ(report.value("total").toInt(), total) << name;
        const QJsonArray items = report.value("items").toArray();
        ASSERT_EQ(items.size(), 5);
        EXPECT_TRUE(items[0].toObject().contains("notes"));
        EXPECT_EQ(report.value("detail").toArray().size(), 5);
    }
}

TEST_F(AdminGradeTest, GradeAllListsEveryFolderEndingInASetNumber) {
    writeLab();
    const QString root = labRoot();
    // Folders come in name order.
    const AdminRun run = runAdmin({"grade-all", "--bank", bankPath_, "--root", root});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // CSV output: the folder name holding a comma is quoted, and both folders are read as set 1.
    EXPECT_EQ(run.out, QStringLiteral("folder,set,item1,item2,item3,item4,item5,total\n"
                                      "\"2701,9001\",1,0,15,0,0,0,15\n"
                                      "27010001,1,15,15,0,0,0,30\n"));

    // A folder of a set the bank lacks is no paper of zero points: the run fails, naming it.
    writeLabFile("27012002/sjt2.frm", "x");
    // 27012002 is read as set 2, which the one-set bank lacks.
    const AdminRun stray = runAdmin({"grade-all", "--bank", bankPath_, "--root", root});
    EXPECT_EQ(stray.exitCode, 1);
    // Nothing is printed even for the folders that would grade, because the run fails as a whole.
    EXPECT_EQ(stray.out, QString());
    EXPECT_EQ(stray.err, QStringLiteral("quorvane-admin: grade-all: 27012002: the question bank "
                                        "has no set 2 (it holds sets 1 to 1)\n"));
}

TEST_F(AdminGradeTest, BadArgumentsFailWithOneLine) {
    // Each message must be a prefix of the stderr line, and cases ending in ": " go on with a
    // path. The bank and set cases pass an existing folder, the drive root, as --dir.
    const std::pair<QStringList, const char*> cases[] = {
        {{"grade", "--bank", bankPath_, "--dir", folder()}, "grade: missing --set"},
        {{"grade", "--bank", bankPath_, "--set", "x", "--dir", folder()},
         "grade: --set needs a set number from 1 to 32767"},
        {{"grade", "--bank", bankPath_, "--set", "1", "--dir", folder() + "/none"},
         "grade: no such folder: "},
        {{"grade", "--bank", folder() + "/none.mdb", "--set", "1", "--dir", drive_.root()},
         "grade: question bank not found: "},
        {{"grade", "--bank", bankPath_, "--set", "2", "--dir", drive_.root()},
         "grade: the question bank has no set 2 (it holds sets 1 to 1)"},
        {{"grade", "--bank", bankPath_, "--set", "1", "--set", "1", "--dir", folder()},
         "grade: --set given more than once"},
        {{"grade", "--bank", bankPath_, "--set", "1", "--dir", folder(), "extra"},
         "grade: unexpected argument: extra"},
        {{"grade-all", "--bank", bankPath_, "--root", folder(), "--xml"},
         "grade-all: Unknown option 'xml'."},
        {{"grade-all", "--bank", bankPath_, "--root"}, "grade-all: Missing value after '--root'."},
    };
    for (const auto& [args, message] : cases) {
        const AdminRun run = runAdmin(args);
        EXPECT_EQ(run.exitCode, 1) << message;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("quorvane-admin: ") + message))
            << run.err.toStdString();
        EXPECT_EQ(run.err.count(QChar('\n')), 1) << run.err.toStdString();
        EXPECT_EQ(run.out, QString()) << message;
    }
}

}  // namespace
}  // namespace qv::test
