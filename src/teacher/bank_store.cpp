/*
 * Writes bank records into a new bank file and swaps it in for the old one. writeBank checks the
 * target's folder, has createBank fill a sibling file ending in ".building", then renames that
 * file over the target. createBank makes one table with the key column and every text field, and
 * inserts all records inside one transaction.
 */
#include "teacher/bank_store.h"

#include "exam/bank_fields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace qv {
namespace {

void createBank(const QString& hostPath, const std::vector<BankRecord>& records) {
    const std::unique_ptr<Connection> file = createBankFile(hostPath);
    Connection& bank = *file;
    QString columns = kKeyField + QStringLiteral(" integer");
    for (const QString& field : bankTextFields())
        columns += QStringLiteral(", ") + field + QStringLiteral(" text");
    bank.execute(QStringLiteral("create table ") + kBankTable + QStringLiteral(" (") + columns +
                 QStringLiteral(")"));
    bank.execute(QStringLiteral("begin"));
    // Numbered placeholders, ?1 for the key and then one per text field: three text fields give
    // "?1, ?2, ?3, ?4", matching the table's column order.
    QString placeholders = QStringLiteral("?1");
    for (qsizetype i = 0; i < bankTextFields().size(); ++i) {
        placeholders += QStringLiteral(", ?") + QString::number(i + 2);
    }
    const QString insert = QStringLiteral("insert into ") + kBankTable +
                           QStringLiteral(" values (") + placeholders + QStringLiteral(")");
    for (const BankRecord& record : records) {
        std::vector<QVariant> values{QVariant(static_cast<qlonglong>(record.key))};
        for (const QString& field : bankTextFields()) {
            const auto it = record.fields.find(field);
            // A field the record lacks, or holds without a value, is stored as NULL.
            values.push_back(it == record.fields.end() || !it->second ? QVariant()
                                                                      : QVariant(*it->second));
        }
        bank.execute(insert, values);
    }
    bank.execute(QStringLiteral("commit"));
}

}  // namespace

void writeBank(const QString& hostPath, const std::vector<BankRecord>& records) {
    const QFileInfo target(hostPath);
    if (!target.absoluteDir().exists()) {
        throw BankError(QStringLiteral("cannot write question bank, no such folder: ") +
                        target.absolutePath());
    }
    if (target.isDir()) {
        throw BankError(QStringLiteral("cannot write question bank over a folder: ") + hostPath);
    }
    // Built beside the target, so that the rename below stays on one file system.
    const QString temporary = hostPath + QStringLiteral(".building");
    // Any leftover file of that name is cleared so that createBank starts from nothing.
    QFile::remove(temporary);
    try {
        createBank(temporary, records);
    } catch (const DatabaseError& error) {
        QFile::remove(temporary);
        throw BankError(QStringLiteral("cannot write question bank ") + hostPath +
                        QStringLiteral(": ") + QString::fromStdString(error.what()));
    }
    // rename(2) replaces the old bank in one step.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(hostPath).constData()) != 0) {
        QFile::remove(temporary);
        throw BankError(QStringLiteral("cannot write question bank: ") + hostPath);
    }
}

}  // namespace qv
