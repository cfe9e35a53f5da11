#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qv {

// One thing a student needs to sit the examination on this machine.
struct CheckItem {
    QString name;  // what is checked ("wine前缀")
    bool ready = false;
    QString detail;  // what was found, or what is missing
    QString remedy;  // the exact command or step that mends a missing one
};

// Where the checks look; the real machine's places unless a test gives others.
struct CheckPlaces {
    QString winePrefix;               // $WINEPREFIX, or ~/.wine
    QStringList wine32Loaders;        // where a 32-bit wine loader may be installed
    qint64 roomForAPaper = 10 << 20;  // bytes C:\WEXAM needs free
};
CheckPlaces machinePlaces();

// The checks that take no time, in the order a student mends them. The 32-bit run of wine is
// slower (wine sets up a fresh prefix first) and comes from WineProbe.
CheckItem checkDisplay();
CheckItem checkWine();
CheckItem checkWine32(const CheckPlaces& places);
CheckItem checkPrefix(const CheckPlaces& places);
CheckItem checkVb6(const CheckPlaces& places);
CheckItem checkWineLocale();
CheckItem checkWindowFonts();  // needs a QGuiApplication
CheckItem checkWineFonts();    // needs a QGuiApplication
CheckItem checkBank();
CheckItem checkExamRoot(const CheckPlaces& places);

std::vector<CheckItem> quickChecks(const CheckPlaces& places);

// "[就绪] name：detail" or "[缺少] name：detail\n        办法：remedy".
QString checkLine(const CheckItem& item);

}  // namespace qv
