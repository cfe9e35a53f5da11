#include "check/windows/frm_check_setup_check.h"
#include "support/temp_drive.h"

#include <QTest>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The window shows the quick checks at once and the run of wine when it has ended; meanwhile
// its event loop (and the examination's clock with it) runs on.
TEST(CheckWindow, ShowsEveryCheckAndTheBusyBarOnlyWhileWineRuns) {
    TempDrive drive;
    FrmCheck& window = Forms::get<FrmCheck>();
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("环境检查"));
    const QString quick = window.TxtResult->toPlainText();
    EXPECT_TRUE(quick.contains(QStringLiteral("[缺少] Visual Basic 6：")));
    EXPECT_TRUE(quick.contains(QStringLiteral("[缺少] wine前缀：")));
    EXPECT_TRUE(quick.contains(QStringLiteral("] 题库：")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CmdAgain->isEnabled(); }, 30000));
    const QString done = window.TxtResult->toPlainText();
    EXPECT_TRUE(done.contains(QStringLiteral("wine运行32位程序：未检查：wine前缀还没有初始化")))
        << done.toStdString();
    EXPECT_TRUE(done.contains(QStringLiteral("请按上面的办法补上")));
    EXPECT_FALSE(window.Progress->isVisible());
    window.CmdClose->click();
    EXPECT_FALSE(Forms::isLoaded<FrmCheck>());
}

}  // namespace
}  // namespace qv::test
