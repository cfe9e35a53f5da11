// The output of every item with one in sets 01 to 10 of the sample bank, worked out by a program
// of its own (bank_answers_test.cpp compares it with the stored expected output).
#include "vb_answers.h"

namespace qv::vb_answers {

// Maps each item key to a function returning that item's expected output text. Keys read as set
// times 100 plus item, so 1005 is set 10, item 5. The table is a function-local static, built once
// on the first call.
const Programs& programsOfSets01To10() {
    static const Programs table = {
        {103,
         [] {
             long long s = 0;
             for (int i = 100; i <= 200; ++i) {
                 // The primes from 101 to 199 add up to 3167. Each running sum goes through
                 // integer().
                 if (isPrime(i)) s = integer(s + i);
             }
             return putNumber(s);
         }},
        {104,
         [] {
             Numbers maxima;
             // Five rows of 20 values, taking the largest of each. Every slice must be non-empty,
             // because max_element's result is dereferenced.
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
                 // Multiples of 7 that are not multiples of 21: the 28 multiples of 7 up to 200,
                 // less the 9 multiples of 21, leave 19 values, starting 7, 14, 28.
                 if (i % 7 == 0 && i % 3 != 0) a.push_back(i);
             }
             return putArray(a);
         }},
        {204,
         [] {
             const QString s = in5();
             QString t;
             // Reads the text backwards and swaps the case of letters, leaving other characters as
             // they are: "aB1" gives "1bA".
             for (qsizetype i = s.size() - 1; i >= 0; --i) {
                 const QChar c = s.at(i);
                 t += c.isUpper() ? c.toLower() : c.isLower() ? c.toUpper() : c;
             }
             return putText(t);
         }},
        {205,
         [] {
             Numbers c(10, 0);
             // Buckets by hundreds, so 457 counts in c[4]. Values must lie in 0..999 to stay
             // inside the ten buckets.
             for (long long x : inTxt()) ++c[static_cast<size_t>(x / 100)];
             return printNumbers(c);
         }},
        {303,
         [] {
             const long long sum = std::accumulate(inTxt().begin(), inTxt().end(), 0LL);
             // The mean divides by 100, the count of values the data is taken to hold. The count
             // is of values strictly above it.
             const double mean = static_cast<double>(sum) / 100.0;
             return putInteger(std::count_if(inTxt().begin(), inTxt().end(),
                                             [&](long long x) { return x > mean; }));
         }},
        {304,
         [] {
             Numbers a = datain1();
             // Descending sort, so the first ten are the ten largest.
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
             // Adds 1, 2, 3, … until the sum passes 8000. Since 1+…+125 = 7875 and 1+…+126 = 8001,
             // n ends at 126.
             long long s = 0;
             long long n = 0;
             while (s <= 8000) s = integer(s + ++n);
             return printNumbers({n});
         }},
        {503,
         [] {
             long long s = 0;
             for (long long x : inTxt()) {
                 // Values whose last digit is 3 or 7.
                 if (x % 10 == 3 || x % 10 == 7) s = integer(s + x);
             }
             return putNumber(s);
         }},
        {504,
         [] {
             Numbers found;
             for (int i = 100; i <= 999; ++i) {
                 const int a = i / 100, b = i / 10 % 10, c = i % 10;
                 // Three-digit numbers equal to the sum of their digits' cubes: 153, 370, 371 and
                 // 407.
                 if (a * a * a + b * b * b + c * c * c == i) found.push_back(i);
             }
             return printNumbers(found);
         }},
        {603,
         [] {
             // max_element picks the first of equal maxima. Its position is printed 1-based.
             const auto at = std::max_element(inTxt().begin(), inTxt().end());
             return putText(vbStr(*at) + QStringLiteral(",") + vbStr(at - inTxt().begin() + 1));
         }},
        {604,
         [] {
             Numbers a;
             // The first ten primes ending in 3: 3, 13, 23, 43, 53, 73, 83, 103, 113, 163.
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
             // The sentinels assume values from 0 to 999: -1 is below any even value and 1000
             // above any odd one.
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
                 // Primes are kept in their input order.
                 if (isPrime(x)) b.push_back(x);
             }
             return putArray(b);
         }},
        {803,
         [] {
             const QString s = in5();
             QStringList lines;
             // Every suffix, longest first: "abc" gives "abc", "bc", "c".
             for (qsizetype i = 0; i < s.size(); ++i) lines.append(s.mid(i));
             return printLines(lines);
         }},
        {804,
         [] {
             Numbers a;
             // Only the first 40 values are searched.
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
             // Counts values whose digit sum is a multiple of 7.
             return putInteger(std::count_if(inTxt().begin(), inTxt().end(),
                                             [](long long x) { return digitSum(x) % 7 == 0; }));
         }},
        {904,
         [] {
             // 25 Fibonacci terms starting 1, 1. The last is 75025.
             Numbers f = {1, 1};
             while (f.size() < 25) f.push_back(vbLong(f[f.size() - 1] + f[f.size() - 2]));
             return printNumbers(f);
         }},
        {1003,
         [] {
             long long s = 0;
             long long p = 1;
             // Running factorial and running sum: 1! + … + 10! = 4037913.
             for (int i = 1; i <= 10; ++i) {
                 p = vbLong(p * i);
                 s = vbLong(s + p);
             }
             return putNumber(s);
         }},
        {1004,
         [] {
             // The set keeps one copy of each value, so its size is the number of distinct values.
             const std::set<long long> values(datain1().begin(), datain1().end());
             return printNumbers({static_cast<long long>(values.size())});
         }},
        {1005,
         [] {
             Numbers sums;
             for (int column = 0; column < 10; ++column) {
                 long long s = 0;
                 // The data is read as a 10 by 10 grid stored row by row. Element row*10+column is
                 // summed down each column.
                 for (int row = 0; row < 10; ++row) s = integer(s + inTxt()[row * 10 + column]);
                 sums.push_back(s);
             }
             return printNumbers(sums);
         }},
    };
    return table;
}

}  // namespace qv::vb_answers
