// The output of every item with one in sets 21 to 30 of the sample bank, worked out by a program
// of its own (bank_answers_test.cpp compares it with the stored expected output).
#include "vb_answers.h"

namespace qv::vb_answers {

// Builds the table of sets 21 to 30 once, as a function-local static, and returns the same object
// on every later call. Each entry pairs a key of set × 100 + item with a lambda that returns what
// a correct program writes.
const Programs& programsOfSets21To30() {
    static const Programs table = {
        {2103,
         [] {
             // Sums 1000 terms of 1 − 1/3 + 1/5 − …, which tends to π/4. With this many terms, 4 ×
             // s lies about 1/1000 below π, so the text is 3.1406.
             double s = 0;
             int sign = 1;
             for (int k = 1; k <= 1000; ++k) {
                 // The cast makes the division floating-point. With int division, every term after
                 // k = 1 would be 0.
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
                 // QString::size counts UTF-16 units. For these words that equals the character
                 // count, since none needs a surrogate pair: 中华人民共和国 gives 7 and VB语言 gives 4.
                 lines.append(w + QStringLiteral("：") + vbStr(w.size()));  // Len counts characters
             }
             return printLines(lines);
         }},
        {2105,
         [] {
             const QString s = QStringLiteral("计算机等级考试Visual Basic 6.0");
             long long chinese = 0, letters = 0, digits = 0;
             // The Chinese test must come before isLetter, which is also true for ideographs.
             // Traced on this string it finds 7 Chinese characters, 11 letters and 2 digits, and
             // the space and dot fall in no group, so the line is 7,11,2.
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
             // Each pair is added once, from its smaller member. b > a skips a number whose sum is
             // itself, and stops the pair being added again when a reaches the larger member. b <
             // 2000 keeps both members in range.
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
                 // Strict < makes a repeated digit, as in 122, break the rise. Text shorter than
                 // two characters has no pair to compare, so it counts as rising.
                 for (qsizetype i = 0; i + 1 < d.size(); ++i) rising = rising && d[i] < d[i + 1];
                 if (rising) found.push_back(x);
             }
             return printNumbers(found);
         }},
        {2303,
         [] {
             long long s = 0;
             // vbMod keeps the dividend's sign (vbMod(-9, 7) is -2), so values below 500 add
             // negative remainders: 491 adds -2 and 509 adds 2.
             for (long long x : inTxt()) s = integer(s + vbMod(x - 500, 7));
             return putNumber(s);
         }},
        {2304,
         [] {
             QStringList w = {QStringLiteral("pear"),   QStringLiteral("apple"),
                              QStringLiteral("orange"), QStringLiteral("banana"),
                              QStringLiteral("grape"),  QStringLiteral("cherry"),
                              QStringLiteral("lemon"),  QStringLiteral("mango")};
             // QString's operator< compares UTF-16 units, so the order is case-sensitive. On these
             // lowercase words it gives apple, banana, cherry, grape, lemon, mango, orange, pear.
             std::sort(w.begin(), w.end());
             return printLines(w);
         }},
        {2403,
         [] {
             long long s = 0;
             // cint rounds halves to even: 10 / 4 = 2.5 adds 2, while 14 / 4 = 3.5 adds 4.
             for (long long x : inTxt()) s = integer(s + cint(static_cast<double>(x) / 4.0));
             return putInteger(s);
         }},
        {2404,
         [] {
             Numbers found;
             for (long long n = 100; n <= 200; ++n) {
                 // n rises, so the list comes out in ascending order.
                 if (isPrime(n) && isPrime(reversed(n))) found.push_back(n);
             }
             return printNumbers(found);
         }},
        {2405,
         [] {
             Numbers c(10, 0);
             for (long long x : inTxt()) {
                 // Peels the last digit until x is 0, so 305 adds one to c[5], c[0] and c[3]. A
                 // value of 0 or below adds nothing, and x % 10 stays in 0..9, inside the ten
                 // counters.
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
                 // Exactly three divisors occur only for squares of primes. So m counts the primes
                 // 2, 3, 5, … 31, whose squares are at most 1000, and ends at 11.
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
                 // The balance keeps full precision and is rounded only for display: year 1 shows
                 // 10500.00 and year 2 shows 11025.00.
                 m = m * (1 + 0.05);
                 lines.append(vbStr(y) + QStringLiteral(",") + QString::number(m, 'f', 2));
             }
             return printLines(lines);
         }},
        {2505,
         [] {
             const Numbers& a = inTxt();
             // Positions are 1-based. run and start describe the rise ending at a[i], and best and
             // bestStart the longest rise so far. With 0 or 1 values the loop is skipped and the
             // line is 1,1.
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
             // p ends at 2^30 = 1073741824, below the Long limit of 2147483647.
             for (int i = 0; i < 30; ++i) p = vbLong(p * 2);
             return putNumber(digitSum(p));
         }},
        {2604,
         [] {
             QString s = in5();
             // Orders by UTF-16 code, so capitals come first: VisualBasic, the value the rules
             // test gives for in5(), becomes BVaaciilssu.
             std::sort(s.begin(), s.end(),
                       [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
             return printLines({s});
         }},
        {2703,
         [] {
             // 18 counts because its digit sum 9 divides it; 19 does not, since 10 does not divide
             // it.
             return putNumber(std::count_if(inTxt().begin(), inTxt().end(),
                                            [](long long x) { return x % digitSum(x) == 0; }));
         }},
        {2704,
         [] {
             Numbers a = slice(inTxt(), 0, 20);
             Numbers b = slice(inTxt(), 20, 20);
             // std::merge needs both ranges sorted. After these sorts it yields all 40 values in
             // ascending order, duplicates kept.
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
                 // For each count of fives, two runs from 0 to ⌊(100 − 5·five)/2⌋. So five = 0
                 // adds 51, five = 20 adds 1, and ways ends at 541.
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
                 // Each verse character is a single UTF-16 unit, so reversing units reverses
                 // characters: 春眠不觉晓 becomes 晓觉不眠春.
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
                 // at moves only on a strictly larger gap, so a tie keeps the earlier pair. For 3,
                 // 10, 4 the gaps are 7 and 6, so the line is 3 and 10.
                 if (std::llabs(a[i + 1] - a[i]) > std::llabs(a[at + 1] - a[at])) at = i;
             }
             return printLines({vbStr(a[at]) + QStringLiteral(",") + vbStr(a[at + 1])});
         }},
        {2903,
         [] {
             long long happy = 0;
             for (long long n = 1; n <= 100; ++n) {
                 long long v = n;
                 // Every unhappy start falls into the cycle through 4, so each chain ends. 7 goes
                 // 49, 97, 130, 10, 1 and counts, while 2 stops at 4. From 1 to 100, twenty
                 // numbers reach 1.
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
                     // The pairs run from large to small with the subtractive ones between, so the
                     // greedy loop takes CM before D. 1949 becomes MCMXLIX and 3888 becomes
                     // MMMDCCCLXXXVIII.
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
             // The loop ends at 100 · 101 · 201 / 6 = 338350.
             for (long long i = 1; i <= 100; ++i) s = vbLong(s + i * i);
             return printNumbers({s});
         }},
        {3003,
         [] {
             return putNumber(std::count_if(inTxt().begin(), inTxt().end(), [](long long x) {
                 // Truncating the root and squaring back matches only exact squares: 49 gives 7
                 // and then 49, while 50 gives 7 and then 49.
                 const auto r = static_cast<long long>(std::sqrt(static_cast<double>(x)));
                 return r * r == x;
             }));
         }},
        {3004,
         [] {
             QStringList lines;
             for (long long x : slice(inTxt(), 0, 20)) {
                 // QString::number writes hex digits in lowercase, so toUpper makes 255 read
                 // 255=FF.
                 lines.append(vbStr(x) + QStringLiteral("=") + QString::number(x, 16).toUpper());
             }
             return printLines(lines);
         }},
        {3005,
         [] {
             const Numbers row = slice(inTxt(), 0, 20);
             QStringList lines;
             for (long long x : row) {
                 // Rank is one more than the count of strictly larger values, so ties share a rank
                 // and the next rank skips: 9, 7, 9 rank 1, 3, 1.
                 const long long rank =
                     1 + std::count_if(row.begin(), row.end(), [&](long long y) { return y > x; });
                 lines.append(vbStr(x) + QStringLiteral(",") + vbStr(rank));
             }
             return printLines(lines);
         }},
    };
    return table;
}

}  // namespace qv::vb_answers
