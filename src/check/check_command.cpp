/*
 * Prints each quick check as it is made, then runs the wine probe and waits for it in a local
 * event loop, prints its line and a count of what is missing, and returns 0 only when every item,
 * the probe's included, is ready.
 */
#include "check_command.h"

#include "setup_check.h"
#include "wine_probe.h"

#include <QEventLoop>

#include <cstdio>

namespace qv {
namespace {

void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

int runCheckCommand() {
    const CheckPlaces places = machinePlaces();
    std::vector<CheckItem> items = quickChecks(places);
    for (const CheckItem& item : items) print(checkLine(item) + QLatin1Char('\n'));
    print(QStringLiteral("正在用wine运行一个32位程序（可能需要几秒）……\n"));
    WineProbe probe(places);
    QEventLoop loop;
    probe.start([&](const CheckItem& item) {
        items.push_back(item);
        loop.quit();
    });
    // When wine or the prefix is missing, start reports at once and quit() comes before any
    // exec(), so the loop is entered only while the process really runs; either way the probe's
    // item is then the last in items.
    if (probe.running()) loop.exec();
    print(checkLine(items.back()) + QLatin1Char('\n'));
    int missing = 0;
    for (const CheckItem& item : items) missing += item.ready ? 0 : 1;
    print(missing == 0 ? QStringLiteral("全部就绪。\n")
                       : QStringLiteral("缺少 %1 项，请按上面的办法补上。\n").arg(missing));
    return missing == 0 ? 0 : 1;
}

}  // namespace qv
