/*
 * Chooses the locale wine starts under: pickChineseLocale tests fixed Chinese names in order and
 * falls back to the UTF-8 name, wineLocale tests them with the C library's loader, and
 * wineEnvironment sets the result as LC_ALL.
 */
#include "wine_locale.h"

#include <clocale>
#include <initializer_list>

namespace qv {
namespace {

const QByteArray kGeneratedLocale = "zh_CN.UTF-8";

}  // namespace

QByteArray pickChineseLocale(const std::function<bool(const QByteArray&)>& available) {
    for (const char* name : {"zh_CN.UTF-8", "zh_CN.utf8", "zh_CN.GB18030", "zh_CN.GBK", "zh_CN"}) {
        if (available(name)) return name;
    }
    return kGeneratedLocale;
}

bool localeAvailable(const QByteArray& name) {
    const locale_t locale = ::newlocale(LC_ALL_MASK, name.constData(), locale_t(nullptr));
    // A null locale means the C library cannot load that name; one that loads is freed at once, as
    // only the answer is kept.
    if (locale == locale_t(nullptr)) return false;
    ::freelocale(locale);
    return true;
}

QByteArray wineLocale() {
    return pickChineseLocale(localeAvailable);
}

bool wineLocaleAvailable() {
    return localeAvailable(wineLocale());
}

QProcessEnvironment wineEnvironment(QProcessEnvironment base) {
    // LC_ALL outranks whatever LANG or LC_CTYPE the desktop has set.
    base.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(wineLocale()));
    return base;
}

}  // namespace qv
