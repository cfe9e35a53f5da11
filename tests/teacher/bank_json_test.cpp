/*
 * Tests the JSON dump of bank records: recordsToJson writes a vector of BankRecord as a UTF-8 JSON
 * array, and recordsFromJson reads it back or throws a BankSourceError whose message names the
 * failing record. The round trip is checked on its own and also through a bank file, written by
 * writeBank and read back with openBankFile and readAllRecords. That second path shows a dump of a
 * built bank rebuilds the same bank. Records are made with makeRecord from the shared test
 * support.
 */
#include "teacher/bank_json.h"

#include "support/bank_test_records.h"
#include "teacher/bank_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::makeRecord;

// Records that stress the escaping: quotes, backslashes, line ends, control characters,
// characters outside the basic plane, empty texts next to fields without value; keys out of
// order.
std::vector<BankRecord> awkwardRecords() {
    return {
        makeRecord(2305, {{QStringLiteral("题面"), QStringLiteral("{\\rtf1 \\'cb\\'ce}\r\n")},
                          {QStringLiteral("类型"), QString()},
                          {QStringLiteral("数据"), QStringLiteral("Caption = \"确定\"$x#")},
                          {QStringLiteral("其它答文"), QStringLiteral("1\r\n2\t3\x01\n😀")}}),
        makeRecord(101, {{QStringLiteral("答文frm"), QStringLiteral("VERSION 5.00\r\n")}}),
        makeRecord(-7),
    };
}

// Vector equality checks the records and their order too: 2305, 101 and -7 are not sorted by key
// and must come back that way. An empty vector must also come back empty.
TEST(BankJsonTest, RoundTripKeepsRecordsAndOrder) {
    const std::vector<BankRecord> records = awkwardRecords();
    EXPECT_EQ(recordsFromJson(recordsToJson(records)), records);
    EXPECT_TRUE(recordsFromJson(recordsToJson({})).empty());

    // And through a bank file: what is dumped from a built bank builds the same bank again.
    QTemporaryDir dir;
    // The bank file lives in a QTemporaryDir, which is removed when the test ends.
    const QString path = dir.filePath(kBankFileName);
    writeBank(path, records);
    // Bytes are compared here, not records, so the dump of the read-back bank must match the
    // input's dump exactly, including which fields are null and which are empty strings.
    const QByteArray dumped = recordsToJson(readAllRecords(*openBankFile(path)));
    EXPECT_EQ(dumped, recordsToJson(records));
    writeBank(path, recordsFromJson(dumped));
    EXPECT_EQ(readAllRecords(*openBankFile(path)), records);
}

TEST(BankJsonTest, OutputIsUtf8ArrayWithEveryFieldKeyFirst) {
    const QByteArray json = recordsToJson(awkwardRecords());
    // 题号 is written first in each object, members are indented four spaces one per line, and 题面
    // comes right after 题号.
    EXPECT_TRUE(json.contains("\"题号\": 2305,\n    \"题面\": "));
    EXPECT_TRUE(json.contains("确定"));  // raw UTF-8, not \u escapes
    EXPECT_TRUE(json.contains("\\u0001"));
    const QJsonDocument document = QJsonDocument::fromJson(json);
    ASSERT_TRUE(document.isArray());
    const QJsonObject first = document.array().at(0).toObject();
    // Every text field is written, plus 题号, even when it has no value: vbp文件 was not given to
    // makeRecord and comes out as null, while the empty QString given for 类型 stays an empty
    // string.
    EXPECT_EQ(first.size(), 1 + bankTextFields().size());
    EXPECT_TRUE(first.value(QStringLiteral("vbp文件")).isNull());
    EXPECT_EQ(first.value(QStringLiteral("类型")).toString(), QString());
    EXPECT_TRUE(first.value(QStringLiteral("类型")).isString());
    EXPECT_EQ(document.array().at(1).toObject().value(QStringLiteral("题号")).toInt(), 101);
}

TEST(BankJsonTest, MissingKeyCountsAsNull) {
    // Only 题号 is required. An absent text field reads as null, just as makeRecord leaves it.
    const auto records = recordsFromJson(R"([{"题号": 101, "类型": "C"}, {"题号": 102}])");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], makeRecord(101, {{QStringLiteral("类型"), QStringLiteral("C")}}));
    EXPECT_EQ(records[1], makeRecord(102));
}

TEST(BankJsonTest, MalformedInputIsRefusedNamingTheRecord) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each case pairs an input with a substring the message must contain. Records count from 1,
    // and the message also names 题号 once it is known. A string, 101.5 and 1e12 are all refused as
    // integers. The 0xff byte, which is not valid UTF-8, is reported as invalid JSON.
    const Case cases[] = {
        {R"([{"题号": 101},)", "not valid JSON"},
        {R"({"题号": 101})", "not an array"},
        {R"([{"题号": 101}, 5])", "record 2 is not a JSON object"},
        {R"([{"类型": "C"}])", "record 1 has no \"题号\""},
        {R"([{"题号": "101"}])", "record 1: \"题号\" must be an integer"},
        {R"([{"题号": 101.5}])", "record 1: \"题号\" must be an integer"},
        {R"([{"题号": 1e12}])", "record 1: \"题号\" must be an integer"},
        {R"([{"题号": 101}, {"题号": 102, "其他答文": "0"}])",
         "record 2 (题号 102): unknown field \"其他答文\""},
        {R"([{"题号": 101, "数据": 5}])", "record 1 (题号 101): \"数据\" must be a string or null"},
        {R"([{"题号": 101, "数据": ["a"]}])", "\"数据\" must be a string or null"},
        {"[{\"题号\": 101, \"数据\": \"\xff\"}]", "not valid JSON"},
    };
    // A case that does not throw is recorded as a failure without stopping the loop, and any
    // exception other than BankSourceError escapes and fails the test.
    for (const Case& c : cases) {
        try {
            recordsFromJson(QByteArray(c.json));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const BankSourceError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message)))
                << c.json << " -> " << error.what();
        }
    }
}

}  // namespace
}  // namespace qv
