/*
 * Opens the question bank file and answers the queries the examination makes of it. openBankFile
 * checks in turn for a missing file, an unreadable one, a wrong key or foreign file and a missing
 * table, throwing a distinct Bank error for each. Queries are written in the old dialect, passed
 * through translateQuery, and database errors are mapped to Bank errors by runQuery. An item's key
 * is set × 100 + item, so set 3 item 2 is 302; requireRecord turns an empty result into
 * RecordMissingError. readAllRecords copies every record's text fields into BankRecord maps.
 */
#include "question_bank.h"

#include "bank_fields.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace qv {
namespace {

// The database password held in the program.
const QString kBankPassword = QStringLiteral("tovirk");

// The queries in the original dialect ("... where 题号\100=3 and 题号 MOD 100=2"); runQuery
// translates them.
QString selectFrom(const QString& what) {
    return QStringLiteral("select ") + what + QStringLiteral(" from ") + kBankTable;
}
// For set 3, item 2 this builds " where …\100=3 and … MOD 100=2", which translateQuery turns into
// "/100=3" and "% 100=2"; with an integer key SQLite's / divides without remainder, so 302
// matches.
QString byParts(int set, int item) {
    return QStringLiteral(" where ") + kKeyField + QStringLiteral("\\100=") + QString::number(set) +
           QStringLiteral(" and ") + kKeyField + QStringLiteral(" MOD 100=") +
           QString::number(item);
}

QString keyText(int key) {
    return QString::number(key);
}

QString byKey(int key) {
    return QStringLiteral(" where ") + kKeyField + QChar('=') + keyText(key);
}

// The message splits the key back into set and item: 302 reads set 3, item 2.
RecordSet requireRecord(RecordSet records, int key) {
    if (records.isEmpty()) {
        throw RecordMissingError(
            QStringLiteral("question bank has no record with 题号 %1 (set %2, item %3)")
                .arg(key)
                .arg(key / 100)
                .arg(key % 100),
            key);
    }
    return records;
}

// DatabaseError is mapped by its text: "no such table" becomes BankTableMissingError, "no such
// column" BankUnreadableError naming a missing field, and any other failure a general
// BankUnreadableError.
RecordSet runQuery(Connection& bank, const QString& jetSql) {
    try {
        return bank.query(translateQuery(jetSql));
    } catch (const DatabaseError& error) {
        const QString message = QString::fromStdString(error.what());
        if (message.contains(QStringLiteral("no such table"))) {
            throw BankTableMissingError(QStringLiteral("question bank has no table ") + kBankTable);
        }
        if (message.contains(QStringLiteral("no such column"))) {
            throw BankUnreadableError(QStringLiteral("question bank table ") + kBankTable +
                                      QStringLiteral(" lacks a field: ") + message);
        }
        throw BankUnreadableError(QStringLiteral("question bank query failed: ") + message);
    }
}

// Queries sqlite_master straight through bank.query, with no translation and no error mapping.
bool hasBankTable(Connection& bank) {
    RecordSet tables =
        bank.query(QStringLiteral("select name from sqlite_master where type='table' and name='") +
                   kBankTable + QStringLiteral("'"));
    return !tables.isEmpty();
}

}  // namespace

// Fixed order of the text fields; readAllRecords reads only those the table actually has.
const QStringList& bankTextFields() {
    static const QStringList fields = {field::kStatement, field::kType,        field::kProject,
                                       field::kForm,      field::kModule,      field::kData,
                                       field::kOther,     field::kPicture,     field::kCheckData,
                                       field::kOutput,    field::kOtherAnswer, field::kAnswerForm};
    return fields;
}

QString translateQuery(const QString& jetSql) {
    QString sql = jetSql;
    sql.replace(QStringLiteral("\\"), QStringLiteral("/"));
    sql.replace(QStringLiteral(" MOD "), QStringLiteral(" % "));
    return sql;
}

std::unique_ptr<Connection> openBankFile(const QString& hostPath) {
    if (!QFileInfo(hostPath).isFile()) {
        throw BankMissingError(QStringLiteral("question bank not found: ") + hostPath);
    }
    // The engine reports any file it cannot open as "not a database"; say what really failed.
    if (QFile probe(hostPath); !probe.open(QIODevice::ReadOnly)) {
        throw BankUnreadableError(QStringLiteral("question bank cannot be opened (") +
                                  probe.errorString() + QStringLiteral("): ") + hostPath);
    }
    auto bank = std::make_unique<Connection>();
    try {
        bank->open(hostPath, kBankPassword);
        bank->verify();
    } catch (const DatabaseError&) {
        throw BankUnreadableError(QStringLiteral("question bank cannot be read (not a bank, or a "
                                                 "wrong key): ") +
                                  hostPath);
    }
    if (!hasBankTable(*bank)) {
        throw BankTableMissingError(QStringLiteral("question bank has no table ") + kBankTable +
                                    QStringLiteral(": ") + hostPath);
    }
    return bank;
}

std::unique_ptr<Connection> openBankInDataDir(const QString& dataDirWindows) {
    return openBankFile(DrivePaths::toHost(dataDirWindows + QChar('\\') + kBankFileName));
}

// The count comes from the last record in stored order, not the highest key: a last key of 1510
// gives 15 sets, whatever earlier rows hold.
int querySetCount(Connection& bank) {
    // The last record in stored order names the highest set; only it is fetched, since this runs
    // at every ticket check.
    RecordSet records =
        runQuery(bank, QStringLiteral("select ") + kKeyField + QStringLiteral(" from ") +
                           kBankTable + QStringLiteral(" order by rowid desc limit 1"));
    if (records.isEmpty()) {
        throw BankEmptyError(QStringLiteral("question bank table ") + kBankTable +
                             QStringLiteral(" holds no record"));
    }
    records.moveLast();
    const qlonglong sets = records.value(kKeyField).toLongLong() / 100;
    // The key is read as 64-bit, so the quotient is clamped into int's range rather than wrapped.
    return static_cast<int>(std::clamp<qlonglong>(sets, INT_MIN, INT_MAX));
}

QString queryQuestionText(Connection& bank, int key) {
    RecordSet records =
        requireRecord(runQuery(bank, selectFrom(field::kStatement) + byKey(key)), key);
    return records.text(field::kStatement);
}

RecordSet queryItem(Connection& bank, int key) {
    return requireRecord(runQuery(bank, selectFrom(QStringLiteral("*")) + byKey(key)), key);
}

RecordSet queryItemByParts(Connection& bank, int set, int item) {
    return requireRecord(runQuery(bank, selectFrom(QStringLiteral("*")) + byParts(set, item)),
                         itemKey(set, item));
}

QString queryQuestionTextByParts(Connection& bank, int set, int item) {
    RecordSet records = requireRecord(
        runQuery(bank, selectFrom(field::kStatement) + byParts(set, item)), itemKey(set, item));
    return records.text(field::kStatement);
}

// Unlike openBankFile, nothing here checks that the file or the table exists.
std::unique_ptr<Connection> createBankFile(const QString& hostPath) {
    auto bank = std::make_unique<Connection>();
    bank->open(hostPath, kBankPassword, true);
    return bank;
}

std::vector<BankRecord> readAllRecords(Connection& bank) {
    RecordSet records = runQuery(
        bank, QStringLiteral("select * from ") + kBankTable + QStringLiteral(" order by rowid"));
    std::vector<BankRecord> result;
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        BankRecord record;
        // The key is read as 64-bit and narrowed to int.
        record.key = static_cast<int>(records.value(kKeyField).toLongLong());
        for (const QString& field : bankTextFields()) {
            if (!records.hasField(field)) continue;
            const QVariant v = records.value(field);
            // A stored NULL becomes nullopt and a field the table lacks stays out of the map;
            // text() returns an empty string for both, and isNull() is true for both.
            record.fields[field] = v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
        }
        result.push_back(std::move(record));
    }
    return result;
}

QString BankRecord::text(const QString& field) const {
    const auto it = fields.find(field);
    return it == fields.end() || !it->second ? QString() : *it->second;
}

bool BankRecord::isNull(const QString& field) const {
    const auto it = fields.find(field);
    return it == fields.end() || !it->second;
}

}  // namespace qv
