/*
 * Checks every record's key in stored order against how the login derives the set count and draws
 * keys. The set count is the last stored record's key divided by 100. One pass counts each key and
 * reports the following: repeats, keys out of range, items other than 1 to 5, and sets above the
 * set count. It also files the first acceptable record of each key into a set → item map. If the
 * set count itself is acceptable, a second pass reports each set × 100 + item key in 1..setCount ×
 * 1..5 that no record has. For example, a last key of 1203 gives 12 sets, and a key 1305 is
 * reported as never drawn.
 */
#include "bank_check_keys.h"

namespace qv {
namespace {

// The keys the program can draw: sets 1 to 327, items 1 to 5.
constexpr int kLowestKey = itemKey(1, 1);
constexpr int kHighestKey = itemKey(kMaxSetCount, kItemCount);

}  // namespace

std::map<int, std::map<int, const BankRecord*>> checkKeys(const std::vector<BankRecord>& records,
                                                          std::vector<BankFinding>& findings) {
    // The set count exactly as the login takes it.
    const int setCount = records.back().key / 100;
    std::map<int, int> seen;
    std::map<int, std::map<int, const BankRecord*>> sets;
    for (const BankRecord& record : records) {
        const QString where = QString::number(record.key);
        auto keyProblem = [&](const QString& problem) {
            findings.push_back({where, kKeyField, problem});
        };
        // A key stored three times is reported once, at its second occurrence.
        const int times = ++seen[record.key];
        if (times == 2) keyProblem(QStringLiteral("key given more than once"));
        // For a key within range, such as 200 or 1206, the remainder is 0 or 6 and fails the item
        // test below.
        const int item = record.key % 100;
        if (record.key < kLowestKey || record.key > kHighestKey) {
            keyProblem(QStringLiteral("key outside %1..%2 (sets 1 to %3, items 1 to 5)")
                           .arg(kLowestKey)
                           .arg(kHighestKey)
                           .arg(kMaxSetCount));
        } else if (item < 1 || item > 5) {
            keyProblem(QStringLiteral("not set × 100 + item 1 to 5"));
        } else if (record.key / 100 > setCount) {
            keyProblem(QStringLiteral("set %1 lies above the set count %2 that the last stored "
                                      "record gives, so it is never drawn")
                           .arg(record.key / 100)
                           .arg(setCount));
        } else if (times == 1) {
            // Only the first occurrence of a key that passed every test is kept, so repeats and
            // faulty keys are never drawn.
            sets[record.key / 100][item] = &record;
        }
    }
    // This test comes after the loop so that each record's own findings are still reported when
    // the whole bank is refused.
    if (setCount < 1 || setCount > kMaxSetCount) {
        // The login refuses the whole bank, so the sets it lacks are no news.
        findings.push_back({QString::number(records.back().key), kKeyField,
                            QStringLiteral("the last stored record gives the set count %1, "
                                           "outside 1..%2, so the login refuses the bank")
                                .arg(setCount)
                                .arg(kMaxSetCount)});
        return sets;
    }
    for (int set = 1; set <= setCount; ++set) {
        for (int item = 1; item <= 5; ++item) {
            const int key = set * 100 + item;
            // The lookup uses seen, so a key that has a record is not reported as missing even if
            // that record was faulty or repeated.
            if (seen.count(key) == 0) {
                findings.push_back(
                    {QString::number(key), kKeyField,
                     QStringLiteral("no record: set %1 lacks item %2").arg(set).arg(item)});
            }
        }
    }
    return sets;
}

}  // namespace qv
