/*
 * Builds BankRecord values for tests.
 */
#pragma once

#include "exam/question_bank.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace qv::test {

// A record with the given fields; every other text field is without value.
inline BankRecord makeRecord(
    int key, std::initializer_list<std::pair<QString, std::optional<QString>>> fields = {}) {
    BankRecord record;
    record.key = key;
    // Sets every known text field to no value first, so fields not given are present but empty
    // rather than missing. Given fields then override them.
    for (const QString& field : bankTextFields()) record.fields[field] = std::nullopt;
    for (const auto& [field, value] : fields) record.fields[field] = value;
    return record;
}

inline std::vector<BankRecord> recordsWithKeys(std::initializer_list<int> keys) {
    std::vector<BankRecord> records;
    for (const int key : keys) {
        // Each record's 题面 is its key written as text, so a test can tell records apart by
        // content.
        records.push_back(makeRecord(key, {{QStringLiteral("题面"), QString::number(key)}}));
    }
    return records;
}

}  // namespace qv::test
