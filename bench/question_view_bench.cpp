// How long the window thread is held by a question text: the start of the examination (notice
// window's start button: main window, exam bar and question 1) and the three question buttons,
// for a sample-sized statement and for the pathological ones of a hostile bank. For each step
// it prints the time the click held the thread, then the longest gap between the beats of a
// 10 ms timer in the following second (the layout that runs on in the background), and at the
// end how many seconds the exam bar's clock took off against the seconds that passed.
//   question_view_bench [CASE...]   cases: sample, paragraph, huge, paragraphs, pictures
//                                   (default: all)
#include "exam/exam_state.h"
#include "examination/windows/form3_notice.h"
#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"
#include "login/question_texts.h"
#include "support/sample_student.h"
#include "teacher/bank_source.h"
#include "widgets/form.h"

#include "widgets/rich_text.h"
#include "widgets/rich_text_box.h"
#include "widgets/rich_text_picture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace qv;

// One statement as the bank source writes it (one line a paragraph), with the folder of its
// figures.
struct Case {
    const char* name;
    QString markup;
    QString figures;
};

// A figure at the caps the view decodes: kMaxPictureSide pixels square, its PNG just within
// kMaxPictureBytes (noise in the upper rows, which no compression shrinks). Returns its name.
QString writeFigureAtTheCaps(const QString& folder) {
    QImage image(kMaxPictureSide, kMaxPictureSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRandomGenerator noise(7);
    const QString path = QDir(folder).filePath(QStringLiteral("caps.png"));
    // A pixel of noise costs its three bytes; start a little above what fits and step down.
    const int fitting = static_cast<int>(kMaxPictureBytes / (3 * kMaxPictureSide));
    for (int rows = fitting + 10; rows > 0; rows -= 5) {
        for (int y = 0; y < kMaxPictureSide; ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < kMaxPictureSide; ++x)
                line[x] = y < rows ? noise.generate() | 0xff000000u : 0xffffffffu;
        }
        if (image.save(path, "PNG") && QFileInfo(path).size() <= kMaxPictureBytes) break;
    }
    return QFileInfo(path).fileName();
}

QString sampleMarkup() {
    return QStringLiteral("在名称为Form1的窗体上画一个命令按钮，名称为Command1，标题为“确定”。\n")
        .repeated(12);
}

Case makeCase(const QString& name, const QString& scratch) {
    if (name == u"paragraph") {
        // 200,000 characters in one paragraph, in runs of one character, bold and plain.
        return {"paragraph", QStringLiteral("**考**试").repeated(100'000), QString()};
    }
    if (name == u"huge") {
        // About 10 MB of RTF: a line of 40 characters, each a \'hh pair, per paragraph.
        return {"huge", (QStringLiteral("考").repeated(40) + u'\n').repeated(30'000), QString()};
    }
    if (name == u"paragraphs")
        return {"paragraphs", QStringLiteral("x\n").repeated(50'000), QString()};
    if (name == u"pictures") {
        // The sample statement and six figures at the caps: the view decodes as many as its
        // pixels allow (four), the rest are read through and shown as placeholders.
        const QString figure = QStringLiteral("[图 %1]\n").arg(writeFigureAtTheCaps(scratch));
        return {"pictures", sampleMarkup() + figure.repeated(6), scratch};
    }
    return {"sample", sampleMarkup(), QString()};
}

// The longest gap between beats of a 10 ms timer while `ms` milliseconds of events run.
qint64 longestGapWhileRunning(int ms) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start(10);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return std::max(longest, clock.elapsed() - last);
}

// How the view shows the pictures of its document: decoded, or as placeholders.
void printPictures(const QTextDocument& doc) {
    int images = 0;
    int placeholders = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) images += it.fragment().length();
            if (format.objectType() == kPicturePlaceholderObject)
                placeholders += it.fragment().length();
        }
    }
    if (images + placeholders > 0)
        std::printf("  question 1 shows %d pictures decoded, %d as placeholders\n", images,
                    placeholders);
}

void measure(const char* step, const std::function<void()>& click) {
    QElapsedTimer held;
    held.start();
    click();
    const qint64 clickMs = held.elapsed();
    const qint64 gapMs = longestGapWhileRunning(1000);
    std::printf("  %-12s held %5lld ms, then longest gap %4lld ms\n", step,
                static_cast<long long>(clickMs), static_cast<long long>(gapMs));
    std::fflush(stdout);
}

void run(const Case& c) {
    ExamState::reset();
    ExamState& s = ExamState::get();
    test::loginSampleStudent(s);
    s.TimeLeft = 5400;
    const QString hostile = statementToRtf(c.markup, {c.figures});
    const QString sample = statementToRtf(sampleMarkup());
    // The hostile statement is item 1 (question 1, shown at the start) and item 5 (question 3).
    const QuestionTexts texts =
        assembleQuestionTexts(s.StudentDir, {hostile, sample, sample, sample, hostile}, 1);
    s.QuestionRtf1 = texts.rtf1;
    s.QuestionRtf2 = texts.rtf2;
    s.QuestionRtf3 = texts.rtf3;
    std::printf("%s: statement of %lld characters of RTF\n", c.name,
                static_cast<long long>(hostile.size()));
    Forms::get<Form3>().show();
    longestGapWhileRunning(200);
    QElapsedTimer wall;
    wall.start();
    measure("start", [] { Forms::get<Form3>().Command1_Click(); });
    Form4& main = Forms::get<Form4>();
    measure("question 3", [&] { main.Command3_Click(); });
    measure("question 2", [&] { main.Command2_Click(); });
    measure("question 1", [&] { main.Command1_Click(); });
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    printPictures(*main.RTB1->document());
    std::printf("  clock: %d seconds taken off in %.1f seconds\n", 5400 - s.TimeLeft, seconds);
    Forms::destroyAll();
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir drive;
    QDir(drive.path()).mkpath(QStringLiteral("drive_c/WEXAM/27010001/WARN"));
    qputenv("WINEPREFIX", drive.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(drive.path()).filePath(QStringLiteral("xdg")).toLocal8Bit());
    QApplication app(argc, argv);
    QStringList names = QApplication::arguments().mid(1);
    if (names.isEmpty()) names = {"sample", "paragraph", "huge", "paragraphs", "pictures"};
    const QTemporaryDir scratch;
    for (const QString& name : names) run(makeCase(name, scratch.path()));
    return 0;
}
