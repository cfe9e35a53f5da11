// The output of every item with one in sets 11 to 20 of the sample bank, worked out by a program
// of its own (bank_answers_test.cpp compares it with the stored expected output).
#include "vb_answers.h"

namespace qv::vb_answers {

// Same layout as the sets 01 to 10 table: item key to a function returning its expected output,
// built once on the first call.
const Programs& programsOfSets11To20() {
    static const Programs table = {
        {1103,
         [] {
             long long m = 1260, n = 1980;
             // Euclid's algorithm. The first pass swaps 1260 and 1980, then the remainders 720,
             // 540 and 180 leave n = 180. The lcm is 1260 × 1980 / 180 = 13860, printed as
             // "180,13860".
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
                 // Perfect numbers up to 9999: 6, 28, 496 and 8128.
                 if (properDivisorSum(n) == n) perfect.push_back(n);
             }
             return printNumbers(perfect);
         }},
        {1105,
         [] {
             QString t;
             for (const QChar c : in5()) {
                 const char16_t u = c.unicode();
                 // Shifts ASCII letters three places with wrap-around, keeping case: 'x' gives 'a'
                 // and 'Z' gives 'C'. Everything else is copied.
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
             // Counts values equal to their digit reversal.
             return printNumbers({std::count_if(inTxt().begin(), inTxt().end(),
                                                [](long long x) { return reversed(x) == x; })});
         }},
        {1204,
         [] {
             // The 41st to 60th values, sorted ascending.
             Numbers a = slice(inTxt(), 40, 20);
             std::sort(a.begin(), a.end());
             return printNumbers(a);
         }},
        {1303,
         [] {
             long long n = 27, steps = 0;
             // Collatz steps from 27, which reaches 1 after 111 steps. Each term passes through
             // integer().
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
                     // Cocks cost 5, hens 3 and three chicks 1. The loop bounds 20 and 33 are
                     // 100/5 and 100/3. The four answers are 0,25,75; 4,18,78; 8,11,81; and
                     // 12,4,84.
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
             // After reversing, the first ten are the input's last ten, last first.
             std::reverse(a.begin(), a.end());
             return putArray(slice(a, 0, 10));
         }},
        {1403,
         [] {
             long long n = 0;
             for (int y = 1900; y <= 2100; ++y) {
                 // Gregorian leap rule: the 51 multiples of 4 from 1900 to 2100, less 1900 and
                 // 2100, give 49.
                 if ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ++n;
             }
             return putInteger(n);
         }},
        {1404,
         [] {
             Numbers found;
             for (long long n = 1; n <= 999; ++n) {
                 // p is the power of ten with as many zeros as n has digits, so n*n % p is the
                 // tail of the square: 76 × 76 = 5776 ends in 76. The numbers found are 1, 5, 6,
                 // 25, 76, 376 and 625.
                 const long long p = n < 10 ? 10 : n < 100 ? 100 : 1000;
                 if (vbLong(n * n) % p == n) found.push_back(n);
             }
             return printNumbers(found);
         }},
        {1503,
         [] {
             long long odd = 0, even = 0;
             // Alternating sum. The 1st, 3rd, 5th … values (0-based even i) go to odd, and the
             // 2nd, 4th … values go to even.
             for (size_t i = 0; i < inTxt().size(); ++i) (i % 2 == 0 ? odd : even) += inTxt()[i];
             return putText(vbStr(odd - even));
         }},
        {1504,
         [] {
             QStringList lines;
             for (long long n : {360, 1001, 2310, 4096, 9997}) {
                 QStringList factors;
                 long long rest = n;
                 // Trial division in which k grows only when it no longer divides, so repeated
                 // factors are listed each time: 360=2*2*2*3*3*5 and 9997=13*769.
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
                 // The count compares against the mean after cint, not against the exact quotient.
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
             // Twin primes whose smaller member runs from 3 to 197, so (197,199) is the last
             // candidate. There are 15 pairs, from (3,5) to (197,199).
             for (int p = 3; p <= 197; p += 2) {
                 if (isPrime(p) && isPrime(p + 2)) ++pairs;
             }
             return putNumber(pairs);
         }},
        {1604,
         [] {
             QStringList lines;
             for (int a = 1; a <= 30; ++a) {
                 // Keeping a < b < c lists each triple once, ordered by a then b. There are 11
                 // lines, starting 3,4,5.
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
                 // Strict > keeps the first of equally long words, so the result is "7,knowledge".
                 if (w.size() > longest.size()) longest = w;
             }
             return putText(vbStr(words.size()) + QStringLiteral(",") + longest);
         }},
        {1704,
         [] {
             QStringList lines;
             for (long long x : slice(inTxt(), 0, 5)) {
                 // Each of the first five values, then a full-width colon, then the value in base
                 // 2.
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
             // lower_bound finds the first 647 in sorted order. Its 1-based position is printed,
             // or 0 when 647 is absent.
             const auto at = std::lower_bound(a.begin(), a.end(), 647);
             return putNumber(at != a.end() && *at == 647 ? at - a.begin() + 1 : 0);
         }},
        {1804,
         [] {
             QStringList lines;
             for (int n = 80; n <= 100; n += 2) {
                 // The smallest prime p such that n − p is also prime: 80=7+73 and 98=19+79.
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
             // The map iterates in ascending order and the test is strict, so the smallest of
             // equally frequent values wins. The data must be non-empty for begin() to be valid.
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
                 // Each row starts with 1, adds neighbouring pairs of the previous row, and ends
                 // with 1 once the previous row is non-empty: {} → {1} → {1,1} → {1,2,1}. The
                 // tenth row is 1 9 36 84 126 126 84 36 9 1.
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
             // Searching again from at + 1 finds each "at" in turn, at 1-based positions 6, 10, 21
             // and 34. The closing line is "共4处".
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
             // Counts values smaller than their digit reversal.
             return putNumber(std::count_if(inTxt().begin(), inTxt().end(),
                                            [](long long x) { return x < reversed(x); }));
         }},
        {2004,
         [] {
             Numbers found;
             for (long long n = 1000; n <= 9999; ++n) {
                 // Four-digit n equal to the square of the sum of its two halves: 2025 (45²), 3025
                 // (55²) and 9801 (99²).
                 const long long half = n / 100 + n % 100;
                 if (vbLong(half * half) == n) found.push_back(n);
             }
             return printNumbers(found);
         }},
    };
    return table;
}

}  // namespace qv::vb_answers
