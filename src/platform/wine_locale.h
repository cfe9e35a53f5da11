#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <functional>

namespace qv {

// The IDE is an ANSI program: wine gives a process the code page of that process's own locale
// (a wineserver already running for the prefix under another locale does not change it), and
// maps the font names 宋体 and 黑体 to Chinese fonts only under code page 936. So wine is
// started under a Chinese locale whatever the desktop's locale is.

// The first of the Chinese (code page 936) locales that the test says this machine has; the
// UTF-8 one when it has none, which is the one the set-up generates.
QByteArray pickChineseLocale(const std::function<bool(const QByteArray&)>& available);

// Whether the C library can load the locale.
bool localeAvailable(const QByteArray& name);

// The locale wine is started under on this machine, and whether the machine has it.
QByteArray wineLocale();
bool wineLocaleAvailable();

// The environment wine is started with: base with every locale category set to the Chinese one.
QProcessEnvironment wineEnvironment(QProcessEnvironment base);

}  // namespace qv
