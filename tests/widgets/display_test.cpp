/*
 * Checks how the display platform is chosen. An empty choice becomes xcb, and any named one is
 * kept. prepareDisplayPlatform leaves a user's own choice alone and reports nothing, but with no
 * choice it sets xcb and reports an unreachable X display.
 */
#include "widgets/display.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(DisplayPlatform, X11UnlessTheUserChoseAnother) {
    EXPECT_EQ(chosenPlatform(""), "xcb");
    EXPECT_EQ(chosenPlatform("wayland"), "wayland");
    EXPECT_EQ(chosenPlatform("offscreen"), "offscreen");
    EXPECT_EQ(chosenPlatform("xcb"), "xcb");
}

TEST(DisplayPlatform, NoServerBehindADisplayNameIsUnreachable) {
    // The test takes for granted that no X server answers on display 31999.
    EXPECT_FALSE(xDisplayReachable(":31999"));
}

// The user's own choice is kept, and with it no X display is needed.
TEST(DisplayPlatform, AChosenPlatformOtherThanX11NeedsNoDisplay) {
    // Both variables belong to the whole process, so their old values are kept and put back at the
    // end.
    const QByteArray oldPlatform = qgetenv("QT_QPA_PLATFORM"), oldDisplay = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DISPLAY", ":31999");
    EXPECT_TRUE(prepareDisplayPlatform().isEmpty());
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
    // With no choice left, the same unreachable DISPLAY now yields xcb and a message that names
    // it.
    qunsetenv("QT_QPA_PLATFORM");
    const QString told = prepareDisplayPlatform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
    EXPECT_TRUE(told.contains(QStringLiteral("无法连接X显示 :31999"))) << told.toStdString();
    qputenv("QT_QPA_PLATFORM", oldPlatform);
    qputenv("DISPLAY", oldDisplay);
}

}  // namespace
}  // namespace qv::test
