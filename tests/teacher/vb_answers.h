#pragma once

// Visual Basic 6 as the answers of the sample bank use it, and the data files as a program reads
// them: what the programs of bank_answers_*_test.cpp build their output from.
#include "examfiles/builtin_texts.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace qv::vb_answers {

using Numbers = std::vector<long long>;

// ---- Visual Basic 6 as the answers use it ----

// Print and Print # write a number with the place of its sign in front and one blank after it.
inline QString vbNumber(long long n) {
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QStringLiteral(" ");
}

// A value the program keeps in an Integer: beyond 16 bits VB stops with an overflow, so the
// item would not run as its answer expects.
inline long long integer(long long v) {
    if (v < -32768 || v > 32767) ADD_FAILURE() << "Integer overflow: " << v;
    return v;
}

inline long long vbLong(long long v) {
    if (v < INT32_MIN || v > INT32_MAX) ADD_FAILURE() << "Long overflow: " << v;
    return v;
}

// CInt and CLng round halves to the even neighbour.
inline long long cint(double v) {
    const double f = std::floor(v);
    const double d = v - f;
    long long r = static_cast<long long>(f);
    if (d > 0.5 || (d == 0.5 && (r % 2 != 0))) ++r;
    return integer(r);
}

// Mod keeps the sign of the dividend; "\" truncates toward zero.
inline long long vbMod(long long a, long long b) {
    const long long r = std::llabs(a) % b;
    return a < 0 ? -r : r;
}

inline long long vbIntDiv(long long a, long long b) {
    return a / b;
}

inline QString vbStr(long long n) {  // what & and CStr make of a number
    return QString::number(n);
}

// The output file a program writes with Print #: each Print ends its line with CR LF.
struct OutFile {
    QString text;
    void line(const QString& s) { text += s + QStringLiteral("\r\n"); }
    void number(long long n) { line(vbNumber(n)); }
};

// putdata of the default module (tools.bas, mode2.bas): one Print # of a Variant.
inline QString putText(const QString& s) {
    OutFile f;
    f.line(s);
    return f.text;
}
inline QString putNumber(long long n) {
    OutFile f;
    f.number(n);
    return f.text;
}
// putdata of mode1.bas and prog1.bas: Print #1, a(i); for each element, no line end.
inline QString putArray(const Numbers& a) {
    QString s;
    for (long long v : a) s += vbNumber(integer(v));
    return s;
}
// putdata of prog.bas: Print #1, a; of one Integer.
inline QString putInteger(long long n) {
    return vbNumber(integer(n));
}
inline QString printLines(const QStringList& lines) {
    OutFile f;
    for (const QString& l : lines) f.line(l);
    return f.text;
}
inline QString printNumbers(const Numbers& values) {
    OutFile f;
    for (long long v : values) f.number(v);
    return f.text;
}

// ---- The data files, as Input # reads them from the program's own texts ----

inline Numbers readNumbers(const QString& text) {
    Numbers out;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        out.push_back(part.toLongLong());
    }
    return out;
}
inline const Numbers& inTxt() {
    static const Numbers n = readNumbers(qv::dataText(QStringLiteral("in.txt")));
    return n;
}
inline const Numbers& datain1() {
    static const Numbers n = readNumbers(qv::dataText(QStringLiteral("datain1.txt")));
    return n;
}
inline QString in5() {  // Line Input #1, s
    return qv::dataText(QStringLiteral("in5.txt")).section(QStringLiteral("\r\n"), 0, 0);
}
inline Numbers slice(const Numbers& a, size_t from, size_t count) {
    return Numbers(a.begin() + static_cast<long>(from),
                   a.begin() + static_cast<long>(from + count));
}

// ---- Small arithmetic shared by several items ----

inline bool isPrime(long long n) {
    if (n < 2) return false;
    for (long long d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}
inline long long digitSum(long long n) {
    long long s = 0;
    for (; n > 0; n /= 10) s += n % 10;
    return s;
}
inline long long reversed(long long n) {
    long long r = 0;
    for (; n > 0; n /= 10) r = r * 10 + n % 10;
    return r;
}
inline long long properDivisorSum(long long n) {
    long long s = 0;
    for (long long i = 1; i <= n / 2; ++i) {
        if (n % i == 0) s += i;
    }
    return s;
}
inline QString joinNumbers(const Numbers& a, const QString& separator) {
    QStringList parts;
    for (long long v : a) parts.append(vbStr(v));
    return parts.join(separator);
}

// One program per item: the text it leaves in its output file, by key (set × 100 + item).
using Program = std::function<QString()>;
using Programs = std::map<int, Program>;
const Programs& programsOfSets01To10();
const Programs& programsOfSets11To20();
const Programs& programsOfSets21To30();

}  // namespace qv::vb_answers
