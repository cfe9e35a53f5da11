// Every stored expected output of the sample bank, worked out again from the item's own data.
//
// Grading compares the student's output file with the stored 其它答文 and nothing else, so a wrong
// stored output would teach a wrong answer and no other test would notice. Here each item with an
// output has a small program of its own that writes what a correct Visual Basic 6 program writes
// (Print's number format, Integer limits, CInt's rounding, Mod's sign), and the result must pass
// the comparison the grader makes with the stored text.
#include "examfiles/builtin_texts.h"
#include "grading/file_lines.h"
#include "grading/output_match.h"
#include "platform/codepage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

using Numbers = std::vector<long long>;

// ---- Visual Basic 6 as the answers use it ----

// Print and Print # write a number with the place of its sign in front and one blank after it.
QString vbNumber(long long n) {
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QStringLiteral(" ");
}

// A value the program keeps in an Integer: beyond 16 bits VB stops with an overflow, so the
// item would not run as its answer expects.
long long integer(long long v) {
    if (v < -32768 || v > 32767) ADD_FAILURE() << "Integer overflow: " << v;
    return v;
}

long long vbLong(long long v) {
    if (v < INT32_MIN || v > INT32_MAX) ADD_FAILURE() << "Long overflow: " << v;
    return v;
}

// CInt and CLng round halves to the even neighbour.
long long cint(double v) {
    const double f = std::floor(v);
    const double d = v - f;
    long long r = static_cast<long long>(f);
    if (d > 0.5 || (d == 0.5 && (r % 2 != 0))) ++r;
    return integer(r);
}

// Mod keeps the sign of the dividend; "\" truncates toward zero.
long long vbMod(long long a, long long b) {
    const long long r = std::llabs(a) % b;
    return a < 0 ? -r : r;
}

long long vbIntDiv(long long a, long long b) {
    return a / b;
}

QString vbStr(long long n) {  // what & and CStr make of a number
    return QString::number(n);
}

// The output file a program writes with Print #: each Print ends its line with CR LF.
struct OutFile {
    QString text;
    void line(const QString& s) { text += s + QStringLiteral("\r\n"); }
    void number(long long n) { line(vbNumber(n)); }
};

// putdata of the default module (tools.bas, mode2.bas): one Print # of a Variant.
QString putText(const QString& s) {
    OutFile f;
    f.line(s);
    return f.text;
}
QString putNumber(long long n) {
    OutFile f;
    f.number(n);
    return f.text;
}
// putdata of mode1.bas and prog1.bas: Print #1, a(i); for each element, no line end.
QString putArray(const Numbers& a) {
    QString s;
    for (long long v : a) s += vbNumber(integer(v));
    return s;
}
// putdata of prog.bas: Print #1, a; of one Integer.
QString putInteger(long long n) {
    return vbNumber(integer(n));
}
QString printLines(const QStringList& lines) {
    OutFile f;
    for (const QString& l : lines) f.line(l);
    return f.text;
}
QString printNumbers(const Numbers& values) {
    OutFile f;
    for (long long v : values) f.number(v);
    return f.text;
}

// ---- The data files, as Input # reads them from the program's own texts ----

Numbers readNumbers(const QString& text) {
    Numbers out;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        out.push_back(part.toLongLong());
    }
    return out;
}
const Numbers& inTxt() {
    static const Numbers n = readNumbers(qv::dataText(QStringLiteral("in.txt")));
    return n;
}
const Numbers& datain1() {
    static const Numbers n = readNumbers(qv::dataText(QStringLiteral("datain1.txt")));
    return n;
}
QString in5() {  // Line Input #1, s
    return qv::dataText(QStringLiteral("in5.txt")).section(QStringLiteral("\r\n"), 0, 0);
}
Numbers slice(const Numbers& a, size_t from, size_t count) {
    return Numbers(a.begin() + static_cast<long>(from),
                   a.begin() + static_cast<long>(from + count));
}

// ---- Small arithmetic shared by several items ----

bool isPrime(long long n) {
    if (n < 2) return false;
    for (long long d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}
long long digitSum(long long n) {
    long long s = 0;
    for (; n > 0; n /= 10) s += n % 10;
    return s;
}
long long reversed(long long n) {
    long long r = 0;
    for (; n > 0; n /= 10) r = r * 10 + n % 10;
    return r;
}
long long properDivisorSum(long long n) {
    long long s = 0;
    for (long long i = 1; i <= n / 2; ++i) {
        if (n % i == 0) s += i;
    }
    return s;
}
QString joinNumbers(const Numbers& a, const QString& separator) {
    QStringList parts;
    for (long long v : a) parts.append(vbStr(v));
    return parts.join(separator);
}

// ---- One program per item: the text it leaves in its output file ----

using Program = std::function<QString()>;

const std::map<int, Program>& programs() {
    static const std::map<int, Program> table = {
        {103,
         [] {
             long long s = 0;
             for (int i = 100; i <= 200; ++i) {
                 if (isPrime(i)) s = integer(s + i);
             }
             return putNumber(s);
         }},
        {104,
         [] {
             Numbers maxima;
             for (int row = 0; row < 5; ++row) {
                 const Numbers line = slice(inTxt(), row * 20, 20);
                 maxima.push_back(*std::max_element(line.begin(), line.end()));
             }
             return printNumbers(maxima);
         }},
        {203,
         [] {
             Numbers a;
             for (int i = 1; i <= 200; ++i) {
                 if (i % 7 == 0 && i % 3 != 0) a.push_back(i);
             }
             return putArray(a);
         }},
        {204,
         [] {
             const QString s = in5();
             QString t;
             for (qsizetype i = s.size() - 1; i >= 0; --i) {
                 const QChar c = s.at(i);
                 t += c.isUpper() ? c.toLower() : c.isLower() ? c.toUpper() : c;
             }
             return putText(t);
         }},
        {205,
         [] {
             Numbers c(10, 0);
             for (long long x : inTxt()) ++c[static_cast<size_t>(x / 100)];
             return printNumbers(c);
         }},
        {303,
         [] {
             const long long sum = std::accumulate(inTxt().begin(), inTxt().end(), 0LL);
             const double mean = static_cast<double>(sum) / 100.0;
             return putInteger(std::count_if(inTxt().begin(), inTxt().end(),
                                             [&](long long x) { return x > mean; }));
         }},
        {304,
         [] {
             Numbers a = datain1();
             std::sort(a.begin(), a.end(), std::greater<>());
             return putArray(slice(a, 0, 10));
         }},
        {403,
         [] {
             Numbers sums;
             for (int g = 0; g < 10; ++g) {
                 const Numbers group = slice(datain1(), g * 10, 10);
                 sums.push_back(integer(std::accumulate(group.begin(), group.end(), 0LL)));
             }
             return printNumbers(sums);
         }},
        {404,
         [] {
             long long s = 0;
             long long n = 0;
             while (s <= 8000) s = integer(s + ++n);
             return printNumbers({n});
         }},
        {503,
         [] {
             long long s = 0;
             for (long long x : inTxt()) {
                 if (x % 10 == 3 || x % 10 == 7) s = integer(s + x);
             }
             return putNumber(s);
         }},
        {504,
         [] {
             Numbers found;
             for (int i = 100; i <= 999; ++i) {
                 const int a = i / 100, b = i / 10 % 10, c = i % 10;
                 if (a * a * a + b * b * b + c * c * c == i) found.push_back(i);
             }
             return printNumbers(found);
         }},
        {603,
         [] {
             const auto at = std::max_element(inTxt().begin(), inTxt().end());
             return putText(vbStr(*at) + QStringLiteral(",") + vbStr(at - inTxt().begin() + 1));
         }},
        {604,
         [] {
             Numbers a;
             for (int i = 3; a.size() < 10; ++i) {
                 if (i % 10 == 3 && isPrime(i)) a.push_back(i);
             }
             return putArray(a);
         }},
        {703,
         [] {
             Numbers a = inTxt();
             std::sort(a.begin(), a.end());
             return printNumbers(a);
         }},
        {704,
         [] {
             long long maxEven = -1;
             long long minOdd = 1000;
             for (long long x : inTxt()) {
                 if (x % 2 == 0) maxEven = std::max(maxEven, x);
                 if (x % 2 == 1) minOdd = std::min(minOdd, x);
             }
             return putInteger(maxEven - minOdd);
         }},
        {705,
         [] {
             Numbers b;
             for (long long x : datain1()) {
                 if (isPrime(x)) b.push_back(x);
             }
             return putArray(b);
         }},
        {803,
         [] {
             const QString s = in5();
             QStringList lines;
             for (qsizetype i = 0; i < s.size(); ++i) lines.append(s.mid(i));
             return printLines(lines);
         }},
        {804,
         [] {
             Numbers a;
             for (long long x : slice(inTxt(), 0, 40)) {
                 if (x > 800) a.push_back(x);
             }
             return putArray(a);
         }},
        {805,
         [] {
             long long s = 0;
             for (long long x : inTxt()) {
                 if (isPrime(x)) s = integer(s + x);
             }
             return putNumber(s);
         }},
        {903,
         [] {
             return putInteger(std::count_if(inTxt().begin(), inTxt().end(),
                                             [](long long x) { return digitSum(x) % 7 == 0; }));
         }},
        {904,
         [] {
             Numbers f = {1, 1};
             while (f.size() < 25) f.push_back(vbLong(f[f.size() - 1] + f[f.size() - 2]));
             return printNumbers(f);
         }},
        {1003,
         [] {
             long long s = 0;
             long long p = 1;
             for (int i = 1; i <= 10; ++i) {
                 p = vbLong(p * i);
                 s = vbLong(s + p);
             }
             return putNumber(s);
         }},
        {1004,
         [] {
             const std::set<long long> values(datain1().begin(), datain1().end());
             return printNumbers({static_cast<long long>(values.size())});
         }},
        {1005,
         [] {
             Numbers sums;
             for (int column = 0; column < 10; ++column) {
                 long long s = 0;
                 for (int row = 0; row < 10; ++row) s = integer(s + inTxt()[row * 10 + column]);
                 sums.push_back(s);
             }
             return printNumbers(sums);
         }},
        {1103,
         [] {
             long long m = 1260, n = 1980;
             while (m % n != 0) {
                 const long long r = m % n;
                 m = n;
                 n = r;
             }
             return putText(vbStr(n) + QStringLiteral(",") + vbStr(vbLong(1260LL * 1980 / n)));
         }},
        {1104,
         [] {
             Numbers perfect;
             for (long long n = 2; n <= 9999; ++n) {
                 if (properDivisorSum(n) == n) perfect.push_back(n);
             }
             return printNumbers(perfect);
         }},
        {1105,
         [] {
             QString t;
             for (const QChar c : in5()) {
                 const char16_t u = c.unicode();
                 if (u >= u'a' && u <= u'z') {
                     t += QChar(u'a' + (u - u'a' + 3) % 26);
                 } else if (u >= u'A' && u <= u'Z') {
                     t += QChar(u'A' + (u - u'A' + 3) % 26);
                 } else {
                     t += c;
                 }
             }
             return putText(t);
         }},
        {1203,
         [] {
             return printNumbers({std::count_if(inTxt().begin(), inTxt().end(),
                                                [](long long x) { return reversed(x) == x; })});
         }},
        {1204,
         [] {
             Numbers a = slice(inTxt(), 40, 20);
             std::sort(a.begin(), a.end());
             return printNumbers(a);
         }},
        {1303,
         [] {
             long long n = 27, steps = 0;
             while (n != 1) {
                 n = integer(n % 2 == 0 ? n / 2 : 3 * n + 1);
                 ++steps;
             }
             return putNumber(steps);
         }},
        {1304,
         [] {
             QStringList lines;
             for (int cock = 0; cock <= 20; ++cock) {
                 for (int hen = 0; hen <= 33; ++hen) {
                     const int chick = 100 - cock - hen;
                     if (chick % 3 == 0 && 5 * cock + 3 * hen + chick / 3 == 100) {
                         lines.append(QStringLiteral("%1,%2,%3").arg(cock).arg(hen).arg(chick));
                     }
                 }
             }
             return printLines(lines);
         }},
        {1305,
         [] {
             Numbers a = datain1();
             std::reverse(a.begin(), a.end());
             return putArray(slice(a, 0, 10));
         }},
        {1403,
         [] {
             long long n = 0;
             for (int y = 1900; y <= 2100; ++y) {
                 if ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ++n;
             }
             return putInteger(n);
         }},
        {1404,
         [] {
             Numbers found;
             for (long long n = 1; n <= 999; ++n) {
                 const long long p = n < 10 ? 10 : n < 100 ? 100 : 1000;
                 if (vbLong(n * n) % p == n) found.push_back(n);
             }
             return printNumbers(found);
         }},
        {1503,
         [] {
             long long odd = 0, even = 0;
             for (size_t i = 0; i < inTxt().size(); ++i) (i % 2 == 0 ? odd : even) += inTxt()[i];
             return putText(vbStr(odd - even));
         }},
        {1504,
         [] {
             QStringList lines;
             for (long long n : {360, 1001, 2310, 4096, 9997}) {
                 QStringList factors;
                 long long rest = n;
                 for (long long k = 2; rest > 1;) {
                     if (rest % k == 0) {
                         factors.append(vbStr(k));
                         rest /= k;
                     } else {
                         ++k;
                     }
                 }
                 lines.append(vbStr(n) + QStringLiteral("=") + factors.join(QStringLiteral("*")));
             }
             return printLines(lines);
         }},
        {1505,
         [] {
             QStringList lines;
             for (int row = 0; row < 5; ++row) {
                 const Numbers line = slice(inTxt(), row * 20, 20);
                 const long long sum = std::accumulate(line.begin(), line.end(), 0LL);
                 const long long mean = cint(static_cast<double>(sum) / 20.0);
                 const long long above =
                     std::count_if(line.begin(), line.end(), [&](long long x) { return x > mean; });
                 lines.append(vbStr(mean) + QStringLiteral(",") + vbStr(above));
             }
             return printLines(lines);
         }},
        {1603,
         [] {
             long long pairs = 0;
             for (int p = 3; p <= 197; p += 2) {
                 if (isPrime(p) && isPrime(p + 2)) ++pairs;
             }
             return putNumber(pairs);
         }},
        {1604,
         [] {
             QStringList lines;
             for (int a = 1; a <= 30; ++a) {
                 for (int b = a + 1; b <= 30; ++b) {
                     for (int c = b + 1; c <= 30; ++c) {
                         if (a * a + b * b == c * c) {
                             lines.append(QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(c));
                         }
                     }
                 }
             }
             return printLines(lines);
         }},
        {1703,
         [] {
             const QStringList words =
                 QStringLiteral("Practice makes perfect and knowledge is power")
                     .split(QLatin1Char(' '));
             QString longest;
             for (const QString& w : words) {
                 if (w.size() > longest.size()) longest = w;
             }
             return putText(vbStr(words.size()) + QStringLiteral(",") + longest);
         }},
        {1704,
         [] {
             QStringList lines;
             for (long long x : slice(inTxt(), 0, 5)) {
                 lines.append(vbStr(x) + QStringLiteral("：") + QString::number(x, 2));
             }
             return printLines(lines);
         }},
        {1705,
         [] {
             Numbers a;
             for (long long x : inTxt()) {
                 if (x % 9 == 0) a.push_back(x);
             }
             return putArray(a);
         }},
        {1803,
         [] {
             Numbers a = inTxt();
             std::sort(a.begin(), a.end());
             const auto at = std::lower_bound(a.begin(), a.end(), 647);
             return putNumber(at != a.end() && *at == 647 ? at - a.begin() + 1 : 0);
         }},
        {1804,
         [] {
             QStringList lines;
             for (int n = 80; n <= 100; n += 2) {
                 int p = 2;
                 while (!(isPrime(p) && isPrime(n - p))) ++p;
                 lines.append(QStringLiteral("%1=%2+%3").arg(n).arg(p).arg(n - p));
             }
             return printLines(lines);
         }},
        {1903,
         [] {
             std::map<long long, long long> count;
             for (long long x : datain1()) ++count[x];
             long long best = count.begin()->first;
             for (const auto& [value, times] : count) {
                 if (times > count[best]) best = value;
             }
             return printLines({vbStr(best) + QStringLiteral(",") + vbStr(count[best])});
         }},
        {1904,
         [] {
             QStringList lines;
             Numbers row;
             for (int i = 0; i < 10; ++i) {
                 Numbers next = {1};
                 for (size_t j = 1; j < row.size(); ++j)
                     next.push_back(vbLong(row[j - 1] + row[j]));
                 if (!row.empty()) next.push_back(1);
                 row = next;
                 lines.append(joinNumbers(row, QStringLiteral(" ")));
             }
             return printLines(lines);
         }},
        {1905,
         [] {
             const QString s = QStringLiteral("the cat sat on the mat with the hat");
             OutFile f;
             long long n = 0;
             for (qsizetype at = s.indexOf(QStringLiteral("at")); at >= 0;
                  at = s.indexOf(QStringLiteral("at"), at + 1)) {
                 f.number(at + 1);
                 ++n;
             }
             f.line(QStringLiteral("共") + vbStr(n) + QStringLiteral("处"));
             return f.text;
         }},
        {2003,
         [] {
             return putNumber(std::count_if(inTxt().begin(), inTxt().end(),
                                            [](long long x) { return x < reversed(x); }));
         }},
        {2004,
         [] {
             Numbers found;
             for (long long n = 1000; n <= 9999; ++n) {
                 const long long half = n / 100 + n % 100;
                 if (vbLong(half * half) == n) found.push_back(n);
             }
             return printNumbers(found);
         }},
        {2103,
         [] {
             double s = 0;
             int sign = 1;
             for (int k = 1; k <= 1000; ++k) {
                 s += sign / static_cast<double>(2 * k - 1);
                 sign = -sign;
             }
             return putText(QString::number(4 * s, 'f', 4));
         }},
        {2104,
         [] {
             QStringList lines;
             for (const QString& w : {QStringLiteral("计算机"), QStringLiteral("程序设计"),
                                      QStringLiteral("中华人民共和国"), QStringLiteral("VB语言"),
                                      QStringLiteral("等级考试")}) {
                 lines.append(w + QStringLiteral("：") + vbStr(w.size()));  // Len counts characters
             }
             return printLines(lines);
         }},
        {2105,
         [] {
             const QString s = QStringLiteral("计算机等级考试Visual Basic 6.0");
             long long chinese = 0, letters = 0, digits = 0;
             for (const QChar c : s) {
                 // A double-byte character of code page 936 has a negative Asc.
                 if (c.unicode() > 0x7F) {
                     ++chinese;
                 } else if (c.isLetter()) {
                     ++letters;
                 } else if (c.isDigit()) {
                     ++digits;
                 }
             }
             return printLines({QStringLiteral("%1,%2,%3").arg(chinese).arg(letters).arg(digits)});
         }},
        {2203,
         [] {
             long long s = 0;
             for (long long a = 2; a <= 1999; ++a) {
                 const long long b = properDivisorSum(a);
                 if (b > a && b < 2000 && properDivisorSum(b) == a) s = integer(s + a + b);
             }
             return putNumber(s);
         }},
        {2204,
         [] {
             Numbers found;
             for (long long x : inTxt()) {
                 const QString d = vbStr(x);
                 bool rising = true;
                 for (qsizetype i = 0; i + 1 < d.size(); ++i) rising = rising && d[i] < d[i + 1];
                 if (rising) found.push_back(x);
             }
             return printNumbers(found);
         }},
        {2303,
         [] {
             long long s = 0;
             for (long long x : inTxt()) s = integer(s + vbMod(x - 500, 7));
             return putNumber(s);
         }},
        {2304,
         [] {
             QStringList w = {QStringLiteral("pear"),   QStringLiteral("apple"),
                              QStringLiteral("orange"), QStringLiteral("banana"),
                              QStringLiteral("grape"),  QStringLiteral("cherry"),
                              QStringLiteral("lemon"),  QStringLiteral("mango")};
             std::sort(w.begin(), w.end());
             return printLines(w);
         }},
        {2403,
         [] {
             long long s = 0;
             for (long long x : inTxt()) s = integer(s + cint(static_cast<double>(x) / 4.0));
             return putInteger(s);
         }},
        {2404,
         [] {
             Numbers found;
             for (long long n = 100; n <= 200; ++n) {
                 if (isPrime(n) && isPrime(reversed(n))) found.push_back(n);
             }
             return printNumbers(found);
         }},
        {2405,
         [] {
             Numbers c(10, 0);
             for (long long x : inTxt()) {
                 for (; x > 0; x = vbIntDiv(x, 10)) ++c[static_cast<size_t>(x % 10)];
             }
             QStringList lines;
             for (int k = 0; k < 10; ++k)
                 lines.append(vbStr(k) + QStringLiteral("：") + vbStr(c[k]));
             return printLines(lines);
         }},
        {2503,
         [] {
             long long m = 0;
             for (long long n = 1; n <= 1000; ++n) {
                 long long divisors = 0;
                 for (long long i = 1; i <= n; ++i) divisors += n % i == 0 ? 1 : 0;
                 if (divisors == 3) ++m;
             }
             return putNumber(m);
         }},
        {2504,
         [] {
             QStringList lines;
             double m = 10000;
             for (int y = 1; y <= 10; ++y) {
                 m = m * (1 + 0.05);
                 lines.append(vbStr(y) + QStringLiteral(",") + QString::number(m, 'f', 2));
             }
             return printLines(lines);
         }},
        {2505,
         [] {
             const Numbers& a = inTxt();
             size_t best = 1, bestStart = 1, run = 1, start = 1;
             for (size_t i = 1; i < a.size(); ++i) {
                 if (a[i] > a[i - 1]) {
                     ++run;
                 } else {
                     run = 1;
                     start = i + 1;
                 }
                 if (run > best) {
                     best = run;
                     bestStart = start;
                 }
             }
             return printLines({QStringLiteral("%1,%2").arg(best).arg(bestStart)});
         }},
        {2603,
         [] {
             long long p = 1;
             for (int i = 0; i < 30; ++i) p = vbLong(p * 2);
             return putNumber(digitSum(p));
         }},
        {2604,
         [] {
             QString s = in5();
             std::sort(s.begin(), s.end(),
                       [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
             return printLines({s});
         }},
        {2703,
         [] {
             return putNumber(std::count_if(inTxt().begin(), inTxt().end(),
                                            [](long long x) { return x % digitSum(x) == 0; }));
         }},
        {2704,
         [] {
             Numbers a = slice(inTxt(), 0, 20);
             Numbers b = slice(inTxt(), 20, 20);
             std::sort(a.begin(), a.end());
             std::sort(b.begin(), b.end());
             Numbers c;
             std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(c));
             return printNumbers(c);
         }},
        {2803,
         [] {
             long long ways = 0;
             for (int five = 0; five <= 20; ++five) {
                 for (int two = 0; 5 * five + 2 * two <= 100; ++two) ++ways;
             }
             return putNumber(ways);
         }},
        {2804,
         [] {
             QStringList lines;
             for (const QString& verse :
                  {QStringLiteral("春眠不觉晓"), QStringLiteral("处处闻啼鸟"),
                   QStringLiteral("夜来风雨声"), QStringLiteral("花落知多少")}) {
                 QString line = verse;
                 std::reverse(line.begin(), line.end());
                 lines.append(line);
             }
             return printLines(lines);
         }},
        {2805,
         [] {
             const Numbers& a = inTxt();
             size_t at = 0;
             for (size_t i = 1; i + 1 < a.size(); ++i) {
                 if (std::llabs(a[i + 1] - a[i]) > std::llabs(a[at + 1] - a[at])) at = i;
             }
             return printLines({vbStr(a[at]) + QStringLiteral(",") + vbStr(a[at + 1])});
         }},
        {2903,
         [] {
             long long happy = 0;
             for (long long n = 1; n <= 100; ++n) {
                 long long v = n;
                 while (v != 1 && v != 4) {
                     long long s = 0;
                     for (; v > 0; v /= 10) s += (v % 10) * (v % 10);
                     v = s;
                 }
                 if (v == 1) ++happy;
             }
             return putNumber(happy);
         }},
        {2904,
         [] {
             const std::vector<std::pair<int, const char*>> numerals = {
                 {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                 {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                 {5, "V"},    {4, "IV"},   {1, "I"}};
             QStringList lines;
             for (int year : {1949, 1998, 2008, 2024, 3888}) {
                 QString roman;
                 for (const auto& [value, letters] : numerals) {
                     for (; year >= value; year -= value) roman += QLatin1String(letters);
                 }
                 lines.append(roman);
             }
             return printLines(lines);
         }},
        {2905,
         [] {
             // The student enters 100 on Form2, as the statement tells.
             long long s = 0;
             for (long long i = 1; i <= 100; ++i) s = vbLong(s + i * i);
             return printNumbers({s});
         }},
        {3003,
         [] {
             return putNumber(std::count_if(inTxt().begin(), inTxt().end(), [](long long x) {
                 const auto r = static_cast<long long>(std::sqrt(static_cast<double>(x)));
                 return r * r == x;
             }));
         }},
        {3004,
         [] {
             QStringList lines;
             for (long long x : slice(inTxt(), 0, 20)) {
                 lines.append(vbStr(x) + QStringLiteral("=") + QString::number(x, 16).toUpper());
             }
             return printLines(lines);
         }},
        {3005,
         [] {
             const Numbers row = slice(inTxt(), 0, 20);
             QStringList lines;
             for (long long x : row) {
                 const long long rank =
                     1 + std::count_if(row.begin(), row.end(), [&](long long y) { return y > x; });
                 lines.append(vbStr(x) + QStringLiteral(",") + vbStr(rank));
             }
             return printLines(lines);
         }},
    };
    return table;
}

// ---- The bank's items and the grader's comparison ----

struct BankItem {
    int key = 0;  // set × 100 + item
    QString type;
    QString outputFile;
    QString expected;  // 其它答文 as the builder stores it
};

QString bankDir() {
    return QStringLiteral(QV_SOURCE_DIR "/data/bank");
}

// The builder turns LF into CR LF and drops one final line end.
QString storedField(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

std::vector<BankItem> itemsWithOutput() {
    std::vector<BankItem> items;
    const QDir bank(bankDir());
    static const QRegularExpression setName(QStringLiteral("^set(\\d\\d)$"));
    static const QRegularExpression itemName(QStringLiteral("^item(\\d)$"));
    for (const QString& set : bank.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto setMatch = setName.match(set);
        if (!setMatch.hasMatch()) continue;
        const QDir setDir(bank.filePath(set));
        for (const QString& item :
             setDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const auto itemMatch = itemName.match(item);
            if (!itemMatch.hasMatch()) continue;
            const QDir itemDir(setDir.filePath(item));
            QFile json(itemDir.filePath(QStringLiteral("item.json")));
            if (!json.open(QIODevice::ReadOnly)) continue;
            const QJsonObject fields = QJsonDocument::fromJson(json.readAll()).object();
            BankItem b;
            b.key = setMatch.captured(1).toInt() * 100 + itemMatch.captured(1).toInt();
            b.type = fields.value(QStringLiteral("类型")).toString().trimmed();
            b.outputFile =
                fields.value(QStringLiteral("答文out")).toString(QStringLiteral("0")).trimmed();
            b.expected = storedField(itemDir.filePath(QStringLiteral("其它答文.txt")));
            if (b.type == QStringLiteral("C") || b.type == QStringLiteral("T") ||
                (!b.outputFile.isEmpty() && b.outputFile != QStringLiteral("0"))) {
                items.push_back(b);
            }
        }
    }
    return items;
}

// "C": the grader's comparison of the lines joined with the results ended by "#".
::testing::AssertionResult acceptedAsC(const QString& expected, const QString& output) {
    const QString written = qv::joinAnsiLines(qv::toAnsi(output));
    if (qv::singleResultMatches(written, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program writes \"" << written.toStdString() << "\", the bank accepts \""
           << expected.toStdString() << "\"";
}

// "T": the grader's credit of the written lines must be the whole output share.
::testing::AssertionResult acceptedAsT(const QString& expected, const QString& output) {
    constexpr int16_t kItemMax = 20;  // output share 12
    const QStringList want = qv::expectedLines(expected);
    const QStringList got = qv::firstAnsiLines(qv::toAnsi(output), want.size());
    if (qv::multiResultCredit(want, got, kItemMax) >= kItemMax * 3 / 5.0 - 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program writes \"" << got.join(u'|').toStdString() << "\", the bank expects \""
           << want.join(u'|').toStdString() << "\"";
}

class BankAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Nothing here writes settings, but keep any library from the user's folders.
        qputenv("XDG_DATA_HOME", QDir::tempPath().toUtf8() + "/qv_bank_answers_xdg");
        qputenv("WINEPREFIX", QDir::tempPath().toUtf8() + "/qv_bank_answers_wine");
    }
};

TEST_F(BankAnswersTest, EveryItemWithAnOutputHasItsOwnProgram) {
    std::set<int> keys;
    for (const BankItem& item : itemsWithOutput()) {
        keys.insert(item.key);
        EXPECT_TRUE(programs().count(item.key) == 1)
            << "题号 " << item.key << " has an output and no program here to check it";
    }
    for (const auto& entry : programs()) {
        EXPECT_TRUE(keys.count(entry.first) == 1)
            << "题号 " << entry.first << " has a program here but no output in the bank";
    }
}

TEST_F(BankAnswersTest, EveryStoredOutputIsWhatTheProgramWrites) {
    for (const BankItem& item : itemsWithOutput()) {
        const auto program = programs().find(item.key);
        if (program == programs().end()) continue;  // reported by the test above
        SCOPED_TRACE(::testing::Message() << "题号 " << item.key);
        const QString output = program->second();
        if (item.type == QStringLiteral("C")) {
            EXPECT_TRUE(acceptedAsC(item.expected, output));
        } else if (item.type == QStringLiteral("T")) {
            EXPECT_TRUE(acceptedAsT(item.expected, output));
        } else {
            ADD_FAILURE() << "an output file without type C or T";
        }
    }
}

// The comparison itself, on the cases that decide whether a right program is accepted.
struct ComparisonCase {
    const char* name;
    char type;
    const char* expected;
    const char* output;
    bool accepted;
};

class ComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonTest, AcceptsAsTheGraderDoes) {
    const ComparisonCase& c = GetParam();
    const QString expected = QString::fromUtf8(c.expected);
    const QString output = QString::fromUtf8(c.output);
    const bool accepted =
        c.type == 'C' ? bool(acceptedAsC(expected, output)) : bool(acceptedAsT(expected, output));
    EXPECT_EQ(accepted, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComparisonTest,
    ::testing::Values(
        ComparisonCase{"CNumberAsPrintWritesIt", 'C', "979#", " 979 \r\n", true},
        ComparisonCase{"CWrongNumber", 'C', "979#", " 978 \r\n", false},
        ComparisonCase{"CSecondResultAccepted", 'C', "12#13#", "13\r\n", true},
        ComparisonCase{"CLinesJoinedWithoutSeparator", 'C', "1  2#", " 1 \r\n 2 ", true},
        ComparisonCase{"CLineEndsDoNotSeparate", 'C', "1 2#", " 1\r\n2", false},
        ComparisonCase{"CArrayOnOneLine", 'C', "7  14#", " 7  14 ", true},
        ComparisonCase{"CCaseCounts", 'C', "Abc#", "abc\r\n", false},
        ComparisonCase{"TLinesTrimmed", 'T', "1\r\n 2", " 1 \r\n 2 \r\n", true},
        ComparisonCase{"TLastNumberWithoutBlankIsCut", 'T', "1\r\n2", " 1 \r\n 2 \r\n", false},
        ComparisonCase{"TMissingLine", 'T', "a\r\nb\r\nc", "a\r\nb\r\n", false},
        ComparisonCase{"TLastLineMayBeFollowed", 'T', "a\r\nbc", "a\r\nbcd\r\n", true}),
    [](const ::testing::TestParamInfo<ComparisonCase>& info) { return info.param.name; });

// Visual Basic's own arithmetic, where items depend on it.
TEST(VisualBasicRules, PrintCIntModAndInput) {
    EXPECT_EQ(vbNumber(979), QStringLiteral(" 979 "));
    EXPECT_EQ(vbNumber(-17), QStringLiteral("-17 "));
    EXPECT_EQ(cint(2.5), 2);
    EXPECT_EQ(cint(3.5), 4);
    EXPECT_EQ(cint(-2.5), -2);
    EXPECT_EQ(cint(558.15), 558);
    EXPECT_EQ(vbMod(-9, 7), -2);
    EXPECT_EQ(vbMod(9, 7), 2);
    EXPECT_EQ(vbIntDiv(-9, 7), -1);
    EXPECT_EQ(inTxt().size(), 100u);
    EXPECT_EQ(datain1().size(), 100u);
    EXPECT_EQ(datain1().front(), inTxt().front() / 10);
    EXPECT_EQ(in5(), QStringLiteral("VisualBasic"));
}

}  // namespace
