/*
 * Checks that the Windows face names kSongFace and kHeiFace, and their other spellings, resolve to
 * the families kSongStandIn and kHeiStandIn, that these two differ, and that calling
 * installFaceAliases again returns true and keeps them working, bold included.
 */
#include "platform/font_faces.h"

#include <QFont>
#include <QFontInfo>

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

TEST(FontFaces, SettingThemUpAgainIsHarmless) {
    EXPECT_TRUE(installFaceAliases());
    QFont font(kHeiFace);
    font.setBold(true);
    EXPECT_EQ(QFontInfo(font).family(), kHeiStandIn);
}

}  // namespace
}  // namespace qv
