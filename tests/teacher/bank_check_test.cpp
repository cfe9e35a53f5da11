/*
 * Tests checkBank on a five-item bank that raises no finding, and on copies of it with one thing
 * broken, comparing the finding lines word for word and in order. The fixture makes a temporary
 * img folder of empty picture and icon files. lines() passes that folder to checkBank and turns
 * each BankFinding into its line. goodSet builds the records through makeRecord, and set rewrites
 * one field of a keyed record. Each table case starts from a fresh goodSet, so no change carries
 * into the next case.
 */
#include "teacher/bank_check.h"

#include "support/bank_test_records.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using test::makeRecord;

// Holds \viewkind4 and ends with } then CR LF, which the statement checks below demand, so the
// good set draws no 题面 finding.
const QString kRtf = QStringLiteral("{\\rtf1\\ansi\r\n\\viewkind4\\pard x\\par\r\n}\r\n");
// Serves as both the exam form and the answer form, so 答文frm is never empty in the good set.
const QString kForm = QStringLiteral("VERSION 5.00\r\nBegin VB.Form Form1\r\nEnd");

// One set that passes every check: a design-only item with a picture, a type "T" item with the
// traffic-light icons, a type "C" item with a module, a type "T" item with a data file and a
// two-form item with an answer picture.
std::vector<BankRecord> goodSet() {
    // Every field starts at a default: "0" where no file is named, an empty 类型 for a design-only
    // item, and project code A for one form.
    auto item = [](int key,
                   std::initializer_list<std::pair<QString, std::optional<QString>>> extra) {
        BankRecord r = makeRecord(key, {{QStringLiteral("题面"), kRtf},
                                        {QStringLiteral("类型"), QString()},
                                        {QStringLiteral("vbp文件"), QStringLiteral("A")},
                                        {QStringLiteral("frm文件"), kForm},
                                        {QStringLiteral("bas文件"), QStringLiteral("0")},
                                        {QStringLiteral("in文件"), QStringLiteral("0")},
                                        {QStringLiteral("其它文件"), QStringLiteral("0")},
                                        {QStringLiteral("图片文件"), QStringLiteral("0")},
                                        {QStringLiteral("数据"), QStringLiteral("Form1$")},
                                        {QStringLiteral("答文out"), QStringLiteral("0")},
                                        {QStringLiteral("其它答文"), QStringLiteral("0")},
                                        {QStringLiteral("答文frm"), kForm}});
        // Extra pairs replace defaults by field name. A pair holding nullopt leaves the field
        // present with no value.
        for (const auto& [field, value] : extra) r.fields[field] = value;
        return r;
    };
    // Keys 101 to 105 make one complete set, so the missing-item and set-count checks pass. The
    // checks also accept these details: 102's output has a line of spaces and two closing breaks;
    // 104's has a carriage return with no line feed; 105 names SJT52.FRM in capitals. In 105's
    // 其它答文 a leading pic is a marker: the picture-missing case turns picgone.jpg into gone.jpg.
    return {
        item(101, {{QStringLiteral("图片文件"), QStringLiteral("pic.bmp/p1.bmp")}}),
        item(102, {{QStringLiteral("类型"), QStringLiteral("T")},
                   {QStringLiteral("in文件"), QStringLiteral("红绿灯")},
                   {QStringLiteral("答文out"), QStringLiteral("out2.txt")},
                   {QStringLiteral("其它答文"), QStringLiteral("红\r\n绿\r\n   \r\n黄\r\n\r\n")}}),
        item(103, {{QStringLiteral("类型"), QStringLiteral("C")},
                   {QStringLiteral("bas文件"), QStringLiteral("Tools.bas")},
                   {QStringLiteral("答文out"), QStringLiteral("out.txt")},
                   {QStringLiteral("其它答文"), QStringLiteral(" 5050#5050.0#")}}),
        item(104, {{QStringLiteral("类型"), QStringLiteral("T")},
                   {QStringLiteral("in文件"), QStringLiteral("in.txt")},
                   {QStringLiteral("答文out"), QStringLiteral("out4.txt")},
                   {QStringLiteral("其它答文"), QStringLiteral("1\r2\r\n3")}}),
        item(105, {{QStringLiteral("vbp文件"), QStringLiteral("E")},
                   {QStringLiteral("其它文件"), QStringLiteral("SJT52.FRM\r\nVERSION 5.00")},
                   {QStringLiteral("其它答文"), QStringLiteral("pic pic.bmp/a.bmp")}}),
    };
}

class BankCheckTest : public ::testing::Test {
  protected:
    // Creates empty files for the names the good set needs: pic.bmp for 101 and 105, and the three
    // light icons that 102's 红绿灯 calls for. An ASSERT failure here stops the test before its body
    // runs.
    void SetUp() override {
        QDir(dir_.path()).mkdir(QStringLiteral("img"));
        for (const char* name : {"pic.bmp", "红灯.ico", "绿灯.ico", "黄灯.ico", "cars.ico"}) {
            QFile file(img() + u'/' + QString::fromUtf8(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString img() const { return dir_.filePath(QStringLiteral("img")); }
    // Keeps checkBank's order, so each expected list below must follow the order in which
    // checkBank reports.
    QStringList lines(const std::vector<BankRecord>& records) const {
        QStringList out;
        for (const BankFinding& finding : checkBank(records, img())) out << finding.line();
        return out;
    }
    // Removed with its files when the fixture is destroyed. Each test gets its own fixture, so
    // removing an icon in one test leaves the other tests untouched.
    QTemporaryDir dir_;
};

TEST_F(BankCheckTest, GoodSetHasNoFinding) {
    // The baseline for the table below: any finding here would also show up in every broken case.
    EXPECT_EQ(lines(goodSet()), QStringList());
}

using Records = std::vector<BankRecord>;

// Changes the field in every record with the key, so after a duplicate is inserted both copies
// change. A key not present changes nothing.
void set(Records& r, int key, const char* field, std::optional<QString> value) {
    for (BankRecord& record : r) {
        if (record.key == key) record.fields[QString::fromUtf8(field)] = std::move(value);
    }
}

// Joins 1..count with CR LF and no closing break, so manyLines(3) gives three lines. The cases use
// it to reach the 101-line limit of type T.
QString manyLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QString::number(i);
    return lines.join(QStringLiteral("\r\n"));
}

TEST_F(BankCheckTest, EachBrokenThingIsOneLineWithKeyAndField) {
    struct Case {
        const char* what;
        // Mutates the fresh good set. expected then lists every line in checkBank's order, and is
        // empty when the change is allowed.
        std::function<void(Records&)> breakIt;
        QStringList expected;
    };
    // Each case lists every line its change causes, since one change can trip several checks. A
    // misplaced item also draws the statement finding, and a name with ../ draws three.
    const Case cases[] = {
        {"empty table", [](Records& r) { r.clear(); }, {"bank 试题: holds no record"}},
        {"item missing",
         [](Records& r) { r.erase(r.begin() + 2); },
         {"103 题号: no record: set 1 lacks item 3"}},
        {"gap before last set",
         [](Records& r) {
             // Adding 305 makes set 3 the last one, so every item of sets 2 and 3 up to 304 is
             // reported missing. 305 has only 答文frm set, so it also draws the \viewkind4 finding.
             r.push_back(makeRecord(305, {{QStringLiteral("答文frm"), kForm}}));
         },
         {"201 题号: no record: set 2 lacks item 1", "202 题号: no record: set 2 lacks item 2",
          "203 题号: no record: set 2 lacks item 3", "204 题号: no record: set 2 lacks item 4",
          "205 题号: no record: set 2 lacks item 5", "301 题号: no record: set 3 lacks item 1",
          "302 题号: no record: set 3 lacks item 2", "303 题号: no record: set 3 lacks item 3",
          "304 题号: no record: set 3 lacks item 4", "305 题面: has no \"\\viewkind4\""}},
        {"no viewkind4",
         [](Records& r) { set(r, 104, "题面", QStringLiteral("{\\rtf1 x}\r\n")); },
         {"104 题面: has no \"\\viewkind4\""}},
        {"item 3 not closed",
         [](Records& r) {
             set(r, 103, "题面", QStringLiteral("{\\viewkind4 x}"));
             set(r, 102, "题面", QStringLiteral("{\\viewkind4 x}"));  // item 2 may end so
         },
         {"103 题面: does not end with \"}\" CR LF, which the login drops when it joins items 1 "
          "and 2 or 3 and 4"}},
        {"module without dot",
         [](Records& r) { set(r, 103, "bas文件", QStringLiteral("mode1bas")); },
         {"103 bas文件: file name \"mode1bas\" has no \".\""}},
        {"long extension",
         [](Records& r) { set(r, 103, "答文out", QStringLiteral("out.text")); },
         {"103 答文out: file name \"out.text\" is cut to \"out.tex\" when written"}},
        {"other file one line",
         [](Records& r) { set(r, 101, "其它文件", QStringLiteral("sjt12.frm")); },
         {"101 其它文件: has no line feed (its first line names the file)"}},
        {"other file empty name",
         [](Records& r) { set(r, 101, "其它文件", QStringLiteral("  \r\nVERSION 5.00")); },
         {"101 其它文件: first line is empty (it names the file)"}},
        {"picture without slash",
         [](Records& r) { set(r, 101, "图片文件", QStringLiteral("pic.bmp")); },
         {"101 图片文件: \"pic.bmp\" has no \"/\" between source and destination"}},
        {"picture missing",
         [](Records& r) { set(r, 101, "图片文件", QStringLiteral("gone.bmp/p.bmp")); },
         {"101 图片文件: picture \"gone.bmp\" is missing from the img folder"}},
        {"pic answer without slash",
         [](Records& r) { set(r, 105, "其它答文", QStringLiteral("pic pic.bmp")); },
         {"105 其它答文: \"pic.bmp\" has no \"/\" between source and destination"}},
        {"pic answer missing",
         [](Records& r) { set(r, 105, "其它答文", QStringLiteral("picgone.jpg/a.jpg")); },
         {"105 其它答文: picture \"gone.jpg\" is missing from the img folder"}},
        {"icons missing",
         [](Records& r) { set(r, 101, "in文件", QStringLiteral(" 红绿灯 ")); },
         {}},  // present in the img folder (Cars.ico found whatever its case)
        {"unknown data file",
         [](Records& r) { set(r, 104, "in文件", QStringLiteral("in6.txt")); },
         {"104 in文件: \"in6.txt\" is not one of in.txt, in5.txt, datain1.txt, 红绿灯"}},
        {"C without output",
         [](Records& r) { set(r, 103, "答文out", QStringLiteral(" 0")); },
         {"103 答文out: type C needs the name of its output file"}},
        {"T without output",
         [](Records& r) { set(r, 104, "答文out", std::nullopt); },
         {"104 答文out: type T needs the name of its output file"}},
        {"T 101 lines", [](Records& r) { set(r, 104, "其它答文", manyLines(101)); }, {}},
        {"T 102 lines",
         [](Records& r) { set(r, 104, "其它答文", manyLines(102)); },
         {"104 其它答文: type T expects 102 lines, more than 101"}},
        {"T 101 lines and a final break",
         [](Records& r) { set(r, 104, "其它答文", manyLines(101) + QStringLiteral("\r\n")); },
         {"104 其它答文: type T expects 102 lines, more than 101"}},
        {"T blank line inside",
         [](Records& r) { set(r, 104, "其它答文", QStringLiteral("1\r\n\r\n2")); },
         {"104 其它答文: type T expected output has a blank line inside (line 2), so its own "
          "reference answer does not grade full"}},
        {"T blank first line",
         [](Records& r) { set(r, 104, "其它答文", QStringLiteral("\r\n1")); },
         {"104 其它答文: type T expected output has a blank line inside (line 1), so its own "
          "reference answer does not grade full"}},
        {"T with hash",
         [](Records& r) { set(r, 104, "其它答文", QStringLiteral("1\r\n2#")); },
         {"104 其它答文: type T expected output contains \"#\"; the reference answer writes only "
          "the text before it"}},
        {"T with bare line feed",
         [](Records& r) { set(r, 104, "其它答文", QStringLiteral("1\n2")); },
         {"104 其它答文: type T expected output has a line feed without a carriage return, which "
          "does not end a line"}},
        {"C without hash",
         [](Records& r) { set(r, 103, "其它答文", QStringLiteral("5050")); },
         {"103 其它答文: type C result has no \"#\" after it, so it is never compared"}},
        {"C empty first result",
         [](Records& r) { set(r, 103, "其它答文", QStringLiteral("  #5050#")); },
         {"103 其它答文: type C first result is empty, which never matches"}},
        {"C result over lines",
         [](Records& r) { set(r, 103, "其它答文", QStringLiteral("50\r\n50#")); },
         {"103 其它答文: type C first result has a line break, which is lost when the output file "
          "is read"}},
        {"output with spaces",
         [](Records& r) { set(r, 103, "答文out", QStringLiteral("out.txt ")); },
         {"103 答文out: \"out.txt \" has surrounding spaces (the answer writer trims them, grading "
          "does not)"}},
        {"key above 32767",
         [](Records& r) {
             // A copy of 101 goes to the front as 32801, outside 101..32705. The last record is
             // still 105, so only the range finding appears, not the set-count one.
             r.insert(r.begin(), goodSet().front());
             r.front().key = 32801;
         },
         {"32801 题号: key outside 101..32705 (sets 1 to 327, items 1 to 5)"}},
        {"item outside 1 to 5",
         [](Records& r) {
             // Item 6 of set 1 is out of range. With only 答文frm set, it also lacks \viewkind4.
             r.insert(r.begin(), makeRecord(106, {{QStringLiteral("答文frm"), kForm}}));
         },
         {"106 题号: not set × 100 + item 1 to 5", "106 题面: has no \"\\viewkind4\""}},
        {"duplicate key",
         [](Records& r) { r.insert(r.begin(), goodSet().front()); },
         {"101 题号: key given more than once"}},
        {"path separator",
         [](Records& r) { set(r, 103, "答文out", QStringLiteral("sub\\out.txt")); },
         {"103 答文out: file name \"sub\\out.txt\" contains a path separator"}},
        {"parent folder",
         [](Records& r) { set(r, 101, "其它文件", QStringLiteral("../x.frm\r\nVERSION 5.00")); },
         {"101 其它文件: file name \"../x.frm\" is cut to \"../x\" when written",
          "101 其它文件: file name \"../x.frm\" contains a path separator",
          "101 其它文件: file name \"../x.frm\" contains \"..\""}},
        {"drive in destination",
         [](Records& r) { set(r, 101, "图片文件", QStringLiteral("pic.bmp/C:p.bmp")); },
         {"101 图片文件: file name \"C:p.bmp\" contains \":\""}},
        {"picture out of folder",
         [](Records& r) { set(r, 101, "图片文件", QStringLiteral("pic.bmp/sub/p.bmp")); },
         {"101 图片文件: file name \"sub/p.bmp\" contains a path separator"}},
        {"two forms without second",
         [](Records& r) { set(r, 105, "其它文件", QStringLiteral("0")); },
         {"105 vbp文件: project code E has two forms, but 其它文件 does not carry sjt52.frm"}},
        {"two forms, other name",
         [](Records& r) { set(r, 105, "其它文件", QStringLiteral("sjt51.frm\r\nVERSION 5.00")); },
         {"105 vbp文件: project code E has two forms, but 其它文件 does not carry sjt52.frm",
          "105 其它文件: file name \"sjt51.frm\" overwrites the file item 5 writes from frm文件"}},
        {"spaced code is one form",
         [](Records& r) {
             set(r, 105, "vbp文件", QStringLiteral(" E"));
             set(r, 105, "其它文件", QStringLiteral("0"));
         },
         {}},
        {"empty answer form",
         [](Records& r) { set(r, 102, "答文frm", std::nullopt); },
         {"102 答文frm: is empty (the reference answer writes it as the form)"}},
        // Names of the program's own files, and files that overwrite one another.
        {"module named as the item's form",
         [](Records& r) { set(r, 101, "bas文件", QStringLiteral("sjt1.frm")); },
         {"101 bas文件: file name \"sjt1.frm\" overwrites the file item 1 writes from frm文件"}},
        {"output into the time file",
         [](Records& r) { set(r, 103, "答文out", QStringLiteral("tovo.tim")); },
         {"103 答文out: file name \"tovo.tim\" is the program's time file, which it would "
          "overwrite"}},
        {"picture named as the backup folder",
         [](Records& r) { set(r, 101, "图片文件", QStringLiteral("pic.bmp/warn")); },
         {"101 图片文件: file name \"warn\" has no \".\"",
          "101 图片文件: file name \"warn\" is the name of the program's backup folder"}},
        {"two items write one output file",
         [](Records& r) { set(r, 104, "答文out", QStringLiteral("OUT.TXT")); },
         {"104 答文out: file name \"OUT.TXT\" overwrites the file item 3 writes from 答文out in "
          "its reference answer"}},
        {"output over another item's data file",
         [](Records& r) { set(r, 103, "答文out", QStringLiteral("in.txt")); },
         {"103 答文out: file name \"in.txt\" overwrites the exam file item 4 writes from in文件"}},
        {"further file over another item's form",
         [](Records& r) { set(r, 102, "其它文件", QStringLiteral("SJT1.FRM\r\nVERSION 5.00")); },
         {"102 其它文件: file name \"SJT1.FRM\" overwrites the file item 1 writes from frm文件"}},
        {"answer picture of other content under an exam picture's name",
         [](Records& r) { set(r, 105, "其它答文", QStringLiteral("pic 红灯.ico/p1.bmp")); },
         {"105 其它答文: file name \"p1.bmp\" overwrites the exam file item 1 writes from "
          "图片文件"}},
        {"one data file, module and picture for several items",
         [](Records& r) {
             set(r, 103, "in文件", QStringLiteral("in.txt"));
             set(r, 101, "bas文件", QStringLiteral("TOOLS.BAS"));
             set(r, 101, "其它答文", QStringLiteral("pic pic.bmp/p1.bmp"));
         },
         {}},
        // What grading and the question views bound.
        {"check data with too many segments",
         [](Records& r) { set(r, 101, "数据", QStringLiteral("a#").repeated(50)); },
         {"101 数据: has 51 segments, more than 50 (grading does not search it)"}},
        {"check data too long",
         [](Records& r) { set(r, 101, "数据", QString(4001, u'a')); },
         {"101 数据: is 4001 characters long, more than 4000 (grading does not search it)"}},
        {"statement too long",
         [](Records& r) {
             set(r, 102, "题面", QString(kRtf).insert(kRtf.indexOf(u'x'), QString(100'000, u'x')));
         },
         {"102 题面: is 100039 characters long, more than 100000"}},
        {"last key beyond any set",
         [](Records& r) {
             // The last stored record gives the set count as key / 100. Here 2147483647 / 100 =
             // 21474836, so beside the range finding the login refuses the bank.
             r.push_back(goodSet().front());
             r.back().key = 2147483647;
         },
         {"2147483647 题号: key outside 101..32705 (sets 1 to 327, items 1 to 5)",
          "2147483647 题号: the last stored record gives the set count 21474836, outside 1..327, "
          "so the login refuses the bank"}},
        {"last key of set 328",
         [](Records& r) {
             // 32805 / 100 = 328, one past the largest set 327, so both the range finding and the
             // set-count finding appear.
             r.push_back(goodSet().front());
             r.back().key = 32805;
         },
         {"32805 题号: key outside 101..32705 (sets 1 to 327, items 1 to 5)",
          "32805 题号: the last stored record gives the set count 328, outside 1..327, so the "
          "login "
          "refuses the bank"}},
    };
    // Each case starts from a new goodSet, so no change leaks into the next. Joining the lines
    // with line feeds compares whole lists, so a failure prints every line, labelled with the
    // case's what.
    for (const Case& c : cases) {
        Records records = goodSet();
        c.breakIt(records);
        EXPECT_EQ(lines(records).join(u'\n').toStdString(), c.expected.join(u'\n').toStdString())
            << c.what;
    }
}

// Covers findings outside the table. Removing 绿灯.ico makes 102's 红绿灯 fail. Erasing 数据 from one
// record is reported once for the whole table under bank, ahead of the item findings.
TEST_F(BankCheckTest, MissingIconsAndFieldsAreNamed) {
    QFile::remove(img() + QStringLiteral("/绿灯.ico"));
    Records records = goodSet();
    // erase removes the key entirely. set with nullopt, by contrast, leaves the field present with
    // no value.
    records.front().fields.erase(QStringLiteral("数据"));
    EXPECT_EQ(lines(records),
              (QStringList{"bank 数据: the table has no such field",
                           "102 in文件: picture \"绿灯.ico\" is missing from the img folder"}));
}

}  // namespace
}  // namespace qv
