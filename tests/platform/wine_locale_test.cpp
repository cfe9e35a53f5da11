/*
 * Tests how a Chinese locale is chosen for wine and put into the environment wine is started with.
 */
#include "platform/wine_locale.h"

#include <gtest/gtest.h>

#include <set>

namespace qv::test {
namespace {

// The predicate says which locales exist; the cases show the order of preference: zh_CN.UTF-8,
// then zh_CN.utf8, then zh_CN.GBK, then bare zh_CN, and zh_CN.UTF-8 again when none of them
// exists.
TEST(WineLocale, TakesTheFirstChineseLocaleTheMachineHas) {
    struct Case {
        std::set<QByteArray> machineHas;
        QByteArray expected;
    };
    const std::vector<Case> cases = {
        {{"C", "C.utf8", "zh_CN.UTF-8", "zh_CN.GBK"}, "zh_CN.UTF-8"},
        {{"C.utf8", "zh_CN.utf8"}, "zh_CN.utf8"},
        {{"en_US.UTF-8", "zh_CN.GBK", "zh_CN"}, "zh_CN.GBK"},
        {{"zh_TW.UTF-8", "zh_CN"}, "zh_CN"},
        // None: the one the set-up generates, so that the check can name what is missing.
        {{"C.utf8", "zh_TW.UTF-8", "ja_JP.UTF-8"}, "zh_CN.UTF-8"},
        {{}, "zh_CN.UTF-8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            pickChineseLocale([&](const QByteArray& name) { return c.machineHas.count(name) > 0; }),
            c.expected)
            << c.expected.constData();
    }
}

// The desktop's LC_ALL is replaced by wineLocale(), which beats LANG and every LC_ category; other
// variables such as WINEPREFIX pass through.
TEST(WineLocale, EnvironmentOverridesEveryCategory) {
    QProcessEnvironment desktop;
    desktop.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    desktop.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    desktop.insert(QStringLiteral("WINEPREFIX"), QStringLiteral("/home/student/.wine"));
    const QProcessEnvironment wine = wineEnvironment(desktop);
    EXPECT_EQ(wine.value(QStringLiteral("LC_ALL")).toLatin1(), wineLocale());
    EXPECT_TRUE(wine.value(QStringLiteral("LC_ALL")).startsWith(QStringLiteral("zh_CN")));
    EXPECT_EQ(wine.value(QStringLiteral("WINEPREFIX")), QStringLiteral("/home/student/.wine"));
}

// localeAvailable asks the C library, so C and POSIX always exist and a made-up name does not.
TEST(WineLocale, TheCLibraryTellsWhichLocalesExist) {
    EXPECT_TRUE(localeAvailable("C"));
    EXPECT_TRUE(localeAvailable("POSIX"));
    EXPECT_FALSE(localeAvailable("xx_NOWHERE.UTF-8"));
}

}  // namespace
}  // namespace qv::test
