// Links, hard links and pipes a student may leave in the folder: the writers refuse to write
// through them, say so in Chinese with the Windows path, and change nothing outside the folder.
#include "exam_files_fixture.h"
#include "examfiles/answer_writer.h"
#include "examfiles/exam_file_writer.h"
#include "examfiles/paper_folder.h"
#include "support/hostile_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qv::test {
namespace {

using Writer = std::function<void(const ExamFilesContext&, int16_t)>;
const QString kForm = u"VERSION 5.00\r\nBegin VB.Form Form1\r\nEnd"_s;

class WritingThroughLinks : public ExamFilesTest {
  protected:
    void SetUp() override {
        ExamFilesTest::SetUp();
        drive.writeFile(u"C:\\windows\\win.ini"_s, "[windows]");
        writeOutside(u"target.txt"_s, "outside the prefix");
        QDir(outside_.path()).mkdir(u"folder"_s);
        useBank({record(101, {{"frm文件", kForm},
                              {"vbp文件", u"A"_s},
                              {"答文frm", kForm},
                              {"答文out", u"out.txt"_s},
                              {"其它答文", u"42#"_s}}),
                 record(105, {{"frm文件", u"0"_s}, {"答文frm", kForm}})});
    }
    void writeOutside(const QString& name, const QByteArray& bytes) {
        QFile file(outside_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString studentHost(const QString& name) const { return drive.host(kStudentDir) + u'/' + name; }
    // Everything outside the student folder: the rest of drive C and a folder off the prefix.
    QMap<QString, QString> outsideState() const {
        QMap<QString, QString> state = treeState(drive.root());
        state.removeIf([](auto it) { return it.key().startsWith(u"WEXAM/27010001/"_s); });
        state.insert(treeState(outside_.path()));
        return state;
    }
    // Runs a writer that must refuse; returns the error.
    static std::optional<ExamFileError> refusal(const Writer& writer, const ExamFilesContext& c,
                                                int16_t item) {
        try {
            writer(c, item);
        } catch (const ExamFileError& error) {
            return error;
        }
        return std::nullopt;
    }

    QTemporaryDir outside_;
};

TEST_F(WritingThroughLinks, ALinkInPlaceOfAFileIsRefusedAndItsTargetKept) {
    struct Case {
        const char* what;
        Writer writer;
        int16_t item;
        QString link;    // in the student folder
        QString target;  // host path
        QString field;
    };
    const Case cases[] = {
        {"exam form linked to a file of drive C", writeExamFiles, 1, u"sjt1.frm"_s,
         drive.host(u"C:\\windows\\win.ini"_s), u"frm文件"_s},
        {"answer output linked off the prefix", writeAnswerFiles, 1, u"out.txt"_s,
         outside_.filePath(u"target.txt"_s), u"答文out"_s},
        {"answer project linked to a new file elsewhere", writeAnswerFiles, 5, u"sjt5.vbp"_s,
         outside_.filePath(u"folder/sjt5.vbp"_s), u"vbp文件"_s},
        {"backup folder linked elsewhere", writeExamFiles, 1, u"WARN"_s,
         outside_.filePath(u"folder"_s), u"frm文件"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(drive.host(kStudentDir)).removeRecursively();
        QDir().mkpath(drive.host(kStudentDir));
        if (c.link != u"WARN"_s) QDir().mkpath(studentHost(u"WARN"_s));
        ASSERT_TRUE(QFile::link(c.target, studentHost(c.link)));
        const auto before = outsideState();
        const std::optional<ExamFileError> error = refusal(c.writer, context(), c.item);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->problem(), ExamFileProblem::Link);
        EXPECT_EQ(error->field(), c.field);
        const QString message = error->studentMessage();
        EXPECT_TRUE(message.contains(u"链接"_s)) << message.toStdString();
        EXPECT_TRUE(message.contains(kStudentDir + u'\\' + c.link)) << message.toStdString();
        EXPECT_FALSE(message.contains(drive.root())) << message.toStdString();
        EXPECT_EQ(outsideState(), before);
    }
}

TEST_F(WritingThroughLinks, AHardLinkedFileIsReplacedAndTheOtherNameKeepsItsContent) {
    ASSERT_EQ(::link(QFile::encodeName(outside_.filePath(u"target.txt"_s)).constData(),
                     QFile::encodeName(studentHost(u"sjt1.frm"_s)).constData()),
              0);
    const auto before = outsideState();
    writeAnswerFiles(context(), 1);
    EXPECT_EQ(student(u"sjt1.frm"_s), kForm.toLatin1() + "\r\n");
    EXPECT_EQ(outsideState(), before);
}

TEST_F(WritingThroughLinks, PipesAreRefusedWithoutWaiting) {
    ASSERT_TRUE(makeFifo(studentHost(u"out.txt"_s)));
    std::optional<ExamFileError> error;
    EXPECT_TRUE(finishesWithoutWaitingOn(studentHost(u"out.txt"_s),
                                         [&] { error = refusal(writeAnswerFiles, context(), 1); }));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem(), ExamFileProblem::NotAFile);
    // A pipe in the image folder is no picture: refused, not waited on.
    useBank({record(101, {{"图片文件", u"pipe.bmp/p.bmp"_s}})});
    ASSERT_TRUE(makeFifo(drive.host(kImageDir) + u"/pipe.bmp"_s));
    EXPECT_TRUE(finishesWithoutWaitingOn(drive.host(kImageDir) + u"/pipe.bmp"_s,
                                         [&] { error = refusal(writeExamFiles, context(), 1); }));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->problem(), ExamFileProblem::SourceMissing);
}

TEST_F(WritingThroughLinks, TheAdminToolRefusesLinksInTheFolderItIsGiven) {
    const QString folder = drive.host(kStudentDir);
    ASSERT_TRUE(QFile::link(outside_.filePath(u"target.txt"_s), folder + u"/sjt1.frm"_s));
    const auto before = outsideState();
    try {
        writePaperAnswers(*bank, 1, folder, drive.host(kImageDir));
        FAIL() << "written through a link";
    } catch (const ExamFileError& error) {
        EXPECT_EQ(error.problem(), ExamFileProblem::Link);
        EXPECT_TRUE(error.message().startsWith(u"set 1, item 1, field 答文frm"_s)) << error.what();
    }
    EXPECT_EQ(outsideState(), before);
}

}  // namespace
}  // namespace qv::test
