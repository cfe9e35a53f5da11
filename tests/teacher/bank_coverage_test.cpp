// The table of data/bank/README.md that names each item's topic must list exactly the items of
// data/bank, with the type and the two-form code their item.json gives, so a teacher reading it
// finds every item where it is.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

using ItemKey = std::pair<QString, QString>;  // set folder, item number
using Types = std::map<ItemKey, QString>;     // the type column: 类型 or "—", then the code

const QString kBank = QStringLiteral(QV_SOURCE_DIR "/data/bank");

QString typeColumn(const QJsonObject& item) {
    const QString type = item.value(QStringLiteral("类型")).toString();
    const QString project = item.value(QStringLiteral("vbp文件")).toString();
    QString column = type.isEmpty() ? QStringLiteral("—") : type;
    static const QStringList twoForms = {QStringLiteral("D"), QStringLiteral("E"),
                                         QStringLiteral("F"), QStringLiteral("G")};
    if (twoForms.contains(project)) column += u' ' + project;
    return column;
}

Types itemsOfTheBank() {
    Types items;
    const QDir bank(kBank);
    for (const QString& set : bank.entryList({QStringLiteral("set*")}, QDir::Dirs)) {
        const QDir setDir(bank.filePath(set));
        for (const QString& item : setDir.entryList({QStringLiteral("item*")}, QDir::Dirs)) {
            QFile json(QDir(setDir.filePath(item)).filePath(QStringLiteral("item.json")));
            EXPECT_TRUE(json.open(QIODevice::ReadOnly)) << json.fileName().toStdString();
            items[{set, item.mid(4)}] =
                typeColumn(QJsonDocument::fromJson(json.readAll()).object());
        }
    }
    return items;
}

// The rows of the table under "| set | item | type | topic |"; a row without a topic counts as
// no row.
Types rowsOfTheTable(const QString& readme) {
    Types rows;
    static const QRegularExpression row(
        QStringLiteral("^\\| (set\\d+) \\| (\\d) \\| ([^|]+?) \\| (.*\\S) \\|$"),
        QRegularExpression::MultilineOption);
    const qsizetype table = readme.indexOf(QStringLiteral("| set | item | type | topic |"));
    EXPECT_GE(table, 0) << "no table of the sets";
    for (auto it = row.globalMatch(readme, std::max<qsizetype>(table, 0)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const ItemKey key{match.captured(1), match.captured(2)};
        EXPECT_EQ(rows.count(key), 0u)
            << "listed twice: " << key.first.toStdString() << " item " << key.second.toStdString();
        rows[key] = match.captured(3);
    }
    return rows;
}

TEST(BankCoverageTest, TheReadmeListsEveryItemWithItsType) {
    QFile readme(kBank + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const Types rows = rowsOfTheTable(QString::fromUtf8(readme.readAll()));
    const Types items = itemsOfTheBank();
    ASSERT_FALSE(items.empty());
    for (const auto& [key, type] : items) {
        const auto row = rows.find(key);
        if (row == rows.end()) {
            ADD_FAILURE() << "not listed: " << key.first.toStdString() << " item "
                          << key.second.toStdString();
        } else {
            EXPECT_EQ(row->second.toStdString(), type.toStdString())
                << key.first.toStdString() << " item " << key.second.toStdString();
        }
    }
    for (const auto& [key, type] : rows) {
        EXPECT_EQ(items.count(key), 1u)
            << "listed but not in data/bank: " << key.first.toStdString() << " item "
            << key.second.toStdString();
    }
}

}  // namespace
