/*
 * Checks the clock text and the one-line time file that a student folder keeps for resuming. Each
 * time-file test works in a TempDrive and names folders in Windows form, such as
 * C:\WEXAM\27010001. Where a link, pipe or folder has to be planted directly, drive.host maps that
 * name to a host path. The tests cover plain writing and reading, what reading must refuse,
 * writing that must not follow a link, and clearing the leftovers of an interrupted rewrite.
 */
#include "exam/exam_state.h"
#include "exam/time_file.h"

#include "platform/file_error.h"
#include "support/hostile_files.h"
#include "support/temp_drive.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

// Minutes are rounded down, and the seconds stay between 0 and 59 even below zero. So -61 is -2
// minutes plus 59 seconds, "-2:59", while -60 is exactly "-1:00". Seconds are padded to two
// digits; minutes are not.
TEST(TimeText, ClockForm) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{5400, "90:00"}, {5399, "89:59"}, {545, "9:05"},  {300, "5:00"},  {9, "0:09"},
                 {0, "0:00"},     {-1, "-1:59"},   {-60, "-1:00"}, {-61, "-2:59"}, {3125, "52:05"}};
    for (const auto& c : cases)
        EXPECT_EQ(timeText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

// A non-negative value gets a blank where a minus would stand, and every value is followed by a
// blank and CR LF. Each written file must also read back as the value that was written.
TEST(TimeFile, BytesAsAPrintStatementWritesThem) {
    test::TempDrive drive;
    const QString dir = QStringLiteral("C:\\WEXAM\\27010001");
    // Writing keep first makes sure the folder exists before writeTimeFile runs.
    drive.writeFile(dir + QStringLiteral("\\keep"), "");
    const struct {
        int16_t seconds;
        QByteArray bytes;
    } cases[] = {
        {5400, QByteArray(" 5400 \r\n")}, {0, QByteArray(" 0 \r\n")}, {-1, QByteArray("-1 \r\n")}};
    for (const auto& c : cases) {
        writeTimeFile(dir, c.seconds);
        EXPECT_EQ(drive.readFile(dir + QStringLiteral("\\tovo.tim")), c.bytes) << c.seconds;
        EXPECT_EQ(readTimeFile(dir), c.seconds);
    }
}

// Leading blanks and a missing line end are accepted. An empty file, text before the digits, a
// folder with no time file and 99999, which lies beyond the int16_t range, all read as no value.
TEST(TimeFile, ReadingSkipsLeadingBlanksAndRefusesWhatIsNoNumber) {
    test::TempDrive drive;
    const QString dir = QStringLiteral("C:\\WEXAM\\27010001");
    const struct {
        QByteArray bytes;
        std::optional<int16_t> value;
    } cases[] = {
        {"   3125 \r\n", 3125}, {"3", 3}, {"-5 ", -5}, {"", std::nullopt}, {"x1", std::nullopt},
        {"99999", std::nullopt}};
    for (const auto& c : cases) {
        drive.writeFile(dir + QStringLiteral("\\tovo.tim"), c.bytes);
        EXPECT_EQ(readTimeFile(dir), c.value) << c.bytes.constData();
    }
    EXPECT_FALSE(readTimeFile(QStringLiteral("C:\\WEXAM\\missing")).has_value());
}

// The time file is one short line. Anything else where it stands is no time to resume with:
// read at most a few hundred bytes, never through a link, never waiting on a pipe.
TEST(TimeFile, AnythingButAShortRegularFileIsUnreadableAtOnce) {
    test::TempDrive drive;
    const QString dir = QStringLiteral("C:\\WEXAM\\27010001");
    // file is the host path, used to plant links, folders and pipes that drive.writeFile cannot
    // make.
    const QString file = drive.host(dir) + QStringLiteral("/tovo.tim");
    // This valid time file lies outside the folder, so the link case shows that even a readable
    // number is refused when it is reached through a link.
    drive.writeFile(QStringLiteral("C:\\elsewhere\\tovo.tim"), " 3125 \r\n");
    const QString outside = drive.host(QStringLiteral("C:\\elsewhere\\tovo.tim"));
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // The 2 GiB sparse file and the 308-byte file both exceed the size limit. The pagemap and
    // /dev/zero targets would never end if they were read through.
    const Case cases[] = {
        {"sparse 2 GiB", [&] { test::makeSparseFile(file, 2LL << 30); }},
        {"a number, then too long",
         [&] {
             drive.writeFile(dir + QStringLiteral("\\tovo.tim"),
                             " 3125 \r\n" + QByteArray(300, ' '));
         }},
        {"link to a time file elsewhere", [&] { QFile::link(outside, file); }},
        {"link to an endless kernel file",
         [&] { QFile::link(QStringLiteral("/proc/self/pagemap"), file); }},
        {"link to a device", [&] { QFile::link(QStringLiteral("/dev/zero"), file); }},
        {"folder", [&] { QDir().mkpath(file); }},
        {"pipe", [&] { test::makeFifo(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so the link, folder or pipe left by the case
        // before cannot stay in place.
        QDir(drive.host(dir)).removeRecursively();
        QDir().mkpath(drive.host(dir));
        c.make();
        // read starts at 1 rather than empty, so the check below proves that readTimeFile ran and
        // returned no value.
        std::optional<int16_t> read = 1;
        EXPECT_TRUE(test::finishesWithoutWaitingOn(file, [&] { read = readTimeFile(dir); }));
        EXPECT_FALSE(read.has_value());
    }
    QFile::remove(file);  // the pipe of the last case
    // The file is padded with blanks to exactly kTimeFileLimit bytes, so the limit itself counts
    // as short, unlike the 308 bytes above.
    drive.writeFile(dir + QStringLiteral("\\tovo.tim"),
                    QByteArray(" 3125 \r\n").leftJustified(kTimeFileLimit, ' '));
    EXPECT_EQ(readTimeFile(dir), 3125);  // the bound itself still reads
}

// tovo.tim is planted as a link to another file. writeTimeFile must throw FileError with problem
// Link and report the path in Windows form, not the host path. The link's target must keep its
// bytes.
TEST(TimeFile, WritingNeverGoesThroughALink) {
    test::TempDrive drive;
    const QString dir = QStringLiteral("C:\\WEXAM\\27010001");
    drive.writeFile(QStringLiteral("C:\\elsewhere\\target.txt"), "keep");
    QDir().mkpath(drive.host(dir));
    ASSERT_TRUE(QFile::link(drive.host(QStringLiteral("C:\\elsewhere\\target.txt")),
                            drive.host(dir) + QStringLiteral("/tovo.tim")));
    try {
        writeTimeFile(dir, 5399);
        FAIL() << "written through a link";
    } catch (const FileError& error) {
        EXPECT_EQ(error.problem(), FileProblem::Link);
        EXPECT_EQ(error.path(), dir + QStringLiteral("\\tovo.tim"));
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("时间文件"))) << error.what();
    }
    EXPECT_EQ(drive.readFile(QStringLiteral("C:\\elsewhere\\target.txt")), "keep");
}

// Only the dot-prefixed temporary name of a rewrite is removed. A student file that merely starts
// with .tovo.tim. stays, as do the form and the time file, which still reads 3125.
TEST(TimeFile, LeftoversOfAnInterruptedRewriteAreRemovedButNothingElse) {
    test::TempDrive drive;
    const QString dir = QStringLiteral("C:\\WEXAM\\27010001");
    drive.writeFile(dir + QStringLiteral("\\sjt1.frm"), "VERSION 5.00");
    writeTimeFile(dir, 3125);
    drive.writeFile(dir + QStringLiteral("\\.tovo.tim.a1B2c3"), " 31");
    drive.writeFile(dir + QStringLiteral("\\.tovo.tim.keep.txt"), "student file");
    removeTimeFileLeftovers(dir);
    EXPECT_FALSE(drive.exists(dir + QStringLiteral("\\.tovo.tim.a1B2c3")));
    EXPECT_TRUE(drive.exists(dir + QStringLiteral("\\sjt1.frm")));
    EXPECT_TRUE(drive.exists(dir + QStringLiteral("\\.tovo.tim.keep.txt")));
    EXPECT_EQ(readTimeFile(dir), 3125);
}

}  // namespace
}  // namespace qv
