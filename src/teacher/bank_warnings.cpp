#include "bank_warnings.h"

#include "exam/bank_fields.h"
#include "platform/text_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace qv {
namespace {

// The last expected line of a type "T" item: the text after the last line break, untrimmed,
// since grading cuts the student's last line to its length.
QString lastExpectedLine(const QString& expected) {
    const qsizetype lineBreak = std::max(expected.lastIndexOf(u'\r'), expected.lastIndexOf(u'\n'));
    return expected.mid(lineBreak + 1);
}

// A number alone is what a program most often writes last, with Print #1, n: a blank (or the
// sign), the digits and a blank. Cut to the expected length, that must still be the number.
bool printedNumberSurvivesCut(const QString& last) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString value = trimSpaces(last);
    if (!number.match(value).hasMatch()) return true;
    const QString printed =
        (value.startsWith(u'-') ? value : QStringLiteral(" ") + value) + QStringLiteral(" ");
    return trimSpaces(printed.left(last.size())) == value;
}

}  // namespace

std::vector<BankFinding> bankWarnings(const std::vector<BankRecord>& records) {
    std::vector<BankFinding> warnings;
    for (const BankRecord& record : records) {
        if (record.text(field::kType) != QStringLiteral("T")) continue;
        const QString last = lastExpectedLine(record.text(field::kOtherAnswer));
        if (printedNumberSurvivesCut(last)) continue;
        const QString value = trimSpaces(last);
        warnings.push_back(
            {QString::number(record.key), field::kOtherAnswer,
             QStringLiteral("type T last expected line \"%1\" is compared cut to %2 characters, "
                            "so a program that writes it with Print #1 (\" %3 \") loses that "
                            "line; write it as \" %3\"")
                 .arg(last)
                 .arg(last.size())
                 .arg(value)});
    }
    return warnings;
}

}  // namespace qv
