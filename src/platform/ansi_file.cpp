/*
 * Converts between text and code-page bytes with CR LF line ends, and reads a leading integer from
 * raw bytes. Writing appends CR LF after the converted text. Splitting accepts CR or CR LF.
 */
#include "ansi_file.h"

#include "codepage.h"

namespace qv {

QByteArray ansiTextBytes(const QString& text) {
    return toAnsi(text) + QByteArrayLiteral("\r\n");
}

QStringList splitAnsiLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Only CR ends a line, and a bare LF stays inside it. "a\r\nb\rc" gives "a", "b" and "c",
        // and a final "\r" adds no empty line.
        if (bytes.at(i) == '\r') {
            lines.append(fromAnsi(bytes.mid(start, i - start)));
            if (i + 1 < n && bytes.at(i + 1) == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.append(fromAnsi(bytes.mid(start)));
    return lines;
}

std::optional<long long> parseFirstNumber(const QByteArray& bytes) {
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n && bytes.at(i) == ' ') ++i;
    bool negative = false;
    if (i < n && bytes.at(i) == '-') {
        negative = true;
        ++i;
    }
    long long value = 0;
    bool digits = false;
    while (i < n && bytes.at(i) >= '0' && bytes.at(i) <= '9') {
        value = value * 10 + (bytes.at(i) - '0');
        // Stopping just above a billion keeps value * 10 far from long long overflow, so longer
        // digit runs give no number.
        if (value > 1'000'000'000LL) return std::nullopt;
        digits = true;
        ++i;
    }
    if (!digits) return std::nullopt;
    // "  -5 " gives -5 and "12," gives 12, but "12x" and "-" give no number.
    if (i < n && bytes.at(i) != ' ' && bytes.at(i) != ',' && bytes.at(i) != '\r' &&
        bytes.at(i) != '\n') {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace qv
