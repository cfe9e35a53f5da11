#include "widgets/font_faces.h"
#include "widgets/rich_text_box.h"

#include <QFont>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::Literals::StringLiterals;

// The test program sets the aliases up as the examination does (tests/support).
TEST(FontFaces, TheWindowsNamesDrawInTheirPackagedStandIns) {
    const std::pair<QString, QString> cases[] = {
        {kSongFace, kSongStandIn},    {u"SimSun"_s, kSongStandIn}, {u"新宋体"_s, kSongStandIn},
        {u"NSimSun"_s, kSongStandIn}, {kHeiFace, kHeiStandIn},     {u"SimHei"_s, kHeiStandIn},
    };
    for (const auto& [name, standIn] : cases) {
        QFont font(name);
        font.setPixelSize(12);
        EXPECT_EQ(QFontInfo(font).family(), standIn) << name.toStdString();
    }
    EXPECT_NE(kSongStandIn, kHeiStandIn);
}

// The question texts name 宋体 in their font tables; the box draws them in it.
TEST(FontFaces, QuestionTextsAreDrawnInTheSongFace) {
    RichTextBox box;
    box.setTextRTF(
        QStringLiteral("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 "
                       "\\'cb\\'ce\\'cc\\'e5;}}\\f0\\fs24 \\'bf\\'bc\\par }"));
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(box.document()->toPlainText().left(1), u"考"_s);
    EXPECT_EQ(QFontInfo(cursor.charFormat().font()).family(), kSongStandIn);
}

TEST(FontFaces, SettingThemUpAgainIsHarmless) {
    EXPECT_TRUE(installFaceAliases());
    QFont font(kHeiFace);
    font.setBold(true);
    EXPECT_EQ(QFontInfo(font).family(), kHeiStandIn);
}

}  // namespace
}  // namespace qv
