/*
 * Tests the answers window FrmPingXi on the exam-paper fixture. They cover its box-drawing table,
 * its labels' twip positions, the button row, and the added 练习记录 button with its place, tab order
 * and signal. They also cover the message block built from GradeNotes, hover colouring of the
 * rows, which statement the rich text shows, statement pictures, and the refusal to close. Pixel
 * positions are turned into twips by multiplying by 15, so every position check is exact only to a
 * whole pixel.
 */
#include "support/windows/exam_paper_fixture.h"

#include "support/windows/shown_pictures.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QImage>
#include <QTest>

namespace qv::test {
namespace {

using AnswersWindowTest = ExamPaperTest;

int leftTwips(const QWidget* w) {
    return pixelsToTwips(w->x());
}
int topTwips(const QWidget* w) {
    return pixelsToTwips(w->y());
}

// Reads the first line of an item's statement file from the source tree, trimmed and cut to 20
// characters. The set number is zero-padded to two digits, so set 1 gives set01.
QString firstStatementLine(int set, int item) {
    QFile file(QStringLiteral(QV_SOURCE_DIR "/data/bank/set%1/item%2/题面.txt")
                   .arg(set, 2, 10, QChar('0'))
                   .arg(item));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readLine()).trimmed().left(20);
}

TEST_F(AnswersWindowTest, LoadLaysTheTableOutCentredInItsFrame) {
    FrmPingXi& w = Forms::get<FrmPingXi>();
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("Quorvane答案及评析——考生文件夹 C:\\WEXAM\\26010001"));
    EXPECT_EQ(w.LblHeng[0]->text(), QStringLiteral("┏━━━┯━━━┯━━━┯━━━━━┓"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(w.LblHeng[i]->text(), QStringLiteral("┠───┼───┼───┼─────┨"));
    EXPECT_EQ(w.LblHeng[7]->text(), QStringLiteral("┗━━━┷━━━┷━━━┷━━━━━┛"));
    for (const VbLabel* rule : w.LblShu)
        EXPECT_EQ(rule->text(), QStringLiteral("┃　　　│　　　│　　　│　　　　　┃"));
    EXPECT_EQ(w.Label4->text(), QStringLiteral("题号    分值  考生得分  试题类型  "));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("试题一览表"));

    // l0 is the left edge that centres the top rule in ToggleSwitch1's width. The 15-twip
    // tolerance allows one pixel of rounding.
    const int l0 = (w.ToggleSwitch1->Width() - pixelsToTwips(w.LblHeng[0]->width())) / 2;
    EXPECT_NEAR(leftTwips(w.LblHeng[0]), l0, 15);
    EXPECT_EQ(topTwips(w.LblHeng[0]), 360);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(w.LblHeng[i]->x(), w.LblHeng[0]->x()) << i;
        EXPECT_EQ(topTwips(w.LblHeng[i]), 360 + 360 * i) << i;
        EXPECT_EQ(w.LblShu[i - 1]->x(), w.LblHeng[0]->x()) << i;
        // Each vertical-rule label sits half a row, 180 twips, above the horizontal rule of the
        // same index.
        EXPECT_EQ(topTwips(w.LblShu[i - 1]), 360 + 360 * i - 180) << i;
    }
    EXPECT_NEAR(leftTwips(w.Label4), l0 + 270, 15);
    EXPECT_EQ(w.Label4->y(), w.LblShu[0]->y());
    // LblNo[0] shares the last row with LblShu[6], so it is the bottom row, the total; LblNo[i]
    // for i above 0 lines up with LblShu[i].
    EXPECT_EQ(w.LblNo[0]->y(), w.LblShu[6]->y());
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(w.LblNo[i]->x(), w.Label4->x()) << i;
        if (i > 0) {
            EXPECT_EQ(w.LblNo[i]->y(), w.LblShu[i]->y()) << i;
        }
        EXPECT_EQ(w.LblNo[i]->foreColor(), i == 0 ? 0x008000u : 0x0000FFu) << i;
    }
    const QStringList captions{"获得帮助", "返回考试", "生成答案", "重新登录", "退出系统"};
    const QPushButton* buttons[] = {w.Command3, w.Command4, w.Command1, w.Command2, w.Command5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons[i]->text(), captions[i]);
        // Buttons are 1680 twips apart and 1575 wide. For example, Command1, the third, has its
        // left edge at 3360 + 3360 = 6720 twips, which is 448 px.
        EXPECT_EQ(buttons[i]->geometry(), twipsRect(3360 + 1680 * i, 7800, 1575, 375));
    }
    // 练习记录 takes the free place left of the row, at its height and size, and comes last
    // in the tab order, so the row keeps its own.
    EXPECT_EQ(w.CmdRecord->text(), QStringLiteral("练习记录"));
    EXPECT_EQ(w.CmdRecord->geometry(), twipsRect(1680, 7800, 1575, 375));
    // Only direct children of the form are compared with CmdRecord; controls inside containers are
    // not.
    for (const QWidget* other : w.findChildren<QWidget*>()) {
        if (other == w.CmdRecord || other->parentWidget() != &w) continue;
        EXPECT_FALSE(other->geometry().intersects(w.CmdRecord->geometry()))
            << other->metaObject()->className();
    }
    const QWidget* after = w.Command3;
    for (const QPushButton* next : {w.Command4, w.Command1, w.Command2, w.Command5, w.CmdRecord}) {
        // Follows the focus chain from Command3, skipping widgets that take no focus, so CmdRecord
        // must come right after Command5.
        after = after->nextInFocusChain();
        while (after->focusPolicy() == Qt::NoFocus) after = after->nextInFocusChain();
        EXPECT_EQ(after, next) << next->text().toStdString();
    }
    int asked = 0;
    QObject::connect(&w, &FrmPingXi::recordRequested, [&] { ++asked; });
    w.CmdRecord->click();
    EXPECT_EQ(asked, 1);
}

TEST_F(AnswersWindowTest, OnlyItemsWithMessagesGetABlock) {
    struct Case {
        const char* name;
        std::array<QString, 6> notes;
        QString text;
    };
    const QString two = QStringLiteral("\r\n     sjt2.frm 中没有找到 Caption");
    const QString five = QStringLiteral("\r\n     没有找到输出文件 out.txt\r\n     第二条");
    // A note at index 2 and a note at index 5 each get their own header line and a CRLF after
    // them. Empty notes add nothing, so all-empty notes give an empty text.
    const Case cases[] = {
        {"no messages", {}, QString()},
        {"items 2 and 5",
         {QString(), QString(), two, QString(), QString(), five},
         QStringLiteral("\r\n   第一(2)题 信息:\r\n") + two + QStringLiteral("\r\n") +
             QStringLiteral("\r\n   第 三  题 信息:\r\n") + five + QStringLiteral("\r\n")},
    };
    for (const Case& c : cases) {
        ExamState::get().GradeNotes = c.notes;
        const FrmPingXi& w = Forms::get<FrmPingXi>();
        EXPECT_EQ(w.TextErrText(), c.text) << c.name;
        // Unloading between cases makes the next get() build a fresh form that reads the new
        // notes.
        Forms::unload<FrmPingXi>();
    }
}

TEST_F(AnswersWindowTest, HoverTurnsOneRowBlueAndTheTotalRowStaysBlue) {
    FrmPingXi& w = Forms::get<FrmPingXi>();
    w.show();
    QTest::mouseMove(w.LblNo[3]);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(w.LblNo[i]->foreColor(), i == 3 ? 0xFF0000u : 0x0000FFu) << i;
    // Calling the handler directly: hovering 0 and then 2 leaves both coloured, while row 3 goes
    // back to the colour of the other rows.
    w.LblNo_MouseMove(0);
    w.LblNo_MouseMove(2);
    EXPECT_EQ(w.LblNo[0]->foreColor(), 0xFF0000u);
    EXPECT_EQ(w.LblNo[2]->foreColor(), 0xFF0000u);
    EXPECT_EQ(w.LblNo[3]->foreColor(), 0x0000FFu);
}

TEST_F(AnswersWindowTest, ShowsItemOneThenTheClickedRowAndTheTotalRowChangesNothing) {
    FrmPingXi& w = Forms::get<FrmPingXi>();
    EXPECT_TRUE(w.RtbTi->toPlainText().contains(firstStatementLine(1, 1)));
    w.show();
    QTest::mouseClick(w.LblNo[4], Qt::LeftButton);
    const QString item4 = w.RtbTi->toPlainText();
    EXPECT_TRUE(item4.contains(firstStatementLine(1, 4)));
    QTest::mouseClick(w.LblNo[0], Qt::LeftButton);
    // Clicking the total row leaves item 4's statement in place and raises no message box.
    EXPECT_EQ(w.RtbTi->toPlainText(), item4);
    EXPECT_TRUE(dialogs_.dialogs.messages.empty());
}

// The statement of set 9, item 1 shows the finished form as a figure, at the figure's own size.
TEST_F(AnswersWindowTest, ShowsTheFigureOfAStatementAtItsSize) {
    useSet(9);
    const QImage figure(QStringLiteral(QV_BINARY_DIR "/data/figures/fig0901.png"));
    ASSERT_FALSE(figure.isNull());
    const FrmPingXi& w = Forms::get<FrmPingXi>();
    EXPECT_EQ(shownPictures(*w.RtbTi->document()),
              (std::vector<ShownPicture>{{true, figure.size(), figure.size()}}));
}

TEST_F(AnswersWindowTest, HasNoCloseButtonAndRefusesToClose) {
    FrmPingXi& w = Forms::get<FrmPingXi>();
    w.show();
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowSystemMenuHint);
    // close() returns false because the close is refused, and the form stays loaded and visible.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(Forms::isLoaded<FrmPingXi>());
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace qv::test
