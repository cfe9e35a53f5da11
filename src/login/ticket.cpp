/*
 * Checks an admission ticket against the number of paper sets and derives the student folder,
 * display name and identity-card number from the ticket and its set number. checkTicket first
 * reads the set number from the ticket's last three characters, then checks the folder name with
 * isSafeFolderTicket. studentDirFor builds that folder from the same first four and last four
 * characters.
 */
#include "ticket.h"

#include "exam/vocabulary.h"
#include "platform/text_rules.h"

namespace qv {

bool isSafeFolderTicket(const QString& ticket) {
    // The characters tested are the ones studentDirFor puts into the folder name, so a ticket that
    // passes can only produce an ASCII letters-and-digits folder.
    const QString part = leftChars(ticket, 4) + rightChars(ticket, 4);
    if (part.isEmpty()) return false;
    for (const QChar c : part) {
        const char16_t u = c.unicode();
        const bool asciiAlnum =
            (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (!asciiAlnum) return false;
    }
    return true;
}

TicketCheck checkTicket(const QString& ticket, int setCount) {
    TicketCheck check;
    if (ticket.isEmpty()) return check;
    // For a ticket ending in "012" and a setCount of 20, the value is 12, which passes the range
    // test below and gives setNo 12.
    const double value = numberValue(rightChars(ticket, 3));
    if (value < 1 || value > setCount) {
        check.outcome = TicketCheck::Outcome::OutOfRange;
        return check;
    }
    if (!isSafeFolderTicket(ticket)) {
        check.outcome = TicketCheck::Outcome::BadFolder;
        return check;
    }
    check.outcome = TicketCheck::Outcome::Passes;
    check.setNo = static_cast<int16_t>(roundHalfEven(value));
    return check;
}

QString studentDirFor(const QString& ticket) {
    return kExamRoot + QChar('\\') + leftChars(ticket, 4) + rightChars(ticket, 4);
}

QString studentNameFor(int setNo) {
    return QStringLiteral("模拟") + QString::number(setNo);
}

QString identityCardNumber(int currentYear, int setNo) {
    // One more zero for a one-digit set keeps the number at 18 digits.
    const QString middle = setNo < 10 ? QStringLiteral("1231000") : QStringLiteral("123100");
    // With a four-digit year, the digits add up to 18: 6 + 4 + 7 + 1 for set 7, and 6 + 4 + 6 + 2
    // for set 12.
    return QStringLiteral("111234") + QString::number(currentYear - 20) + middle +
           QString::number(setNo);
}

}  // namespace qv
