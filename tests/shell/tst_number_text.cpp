// Number text and number reading: what the pupil sees in every box.
#include <QTest>
#include <cmath>
#include <limits>
#include <set>

#include "shell/core/number_text.h"
#include "shell/core/shared_random.h"

using namespace soravel;

// Checks numbers turned into text in two forms, text read back into numbers, rounding, and a
// seeded random sequence. Qt Test runs a slot once for each row built by the slot of the same name
// ending in _data, and QFETCH picks the row's values by column name, so column names and types
// must match on both sides. The count of formatted NaNs outlives a single call, so it is checked
// by difference, while the random generators are local to their tests.
class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    // The first character is the sign place: a blank for zero and above, a minus below zero.
    // Negative zero takes the blank too.
    void text_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative zero") << -0.0 << " 0";
        QTest::newRow("quarter, no leading zero") << 0.25 << " .25";
        QTest::newRow("negative half") << -0.5 << "-.5";
        QTest::newRow("ten") << 10.0 << " 10";
        QTest::newRow("one and a half") << 1.5 << " 1.5";
        QTest::newRow("trailing zeros dropped") << 2.50 << " 2.5";
        QTest::newRow("0.1 keeps 15 digits") << 0.1 << " .1";
        // The sum is stored as about 0.30000000000000004. At 15 significant digits that becomes
        // .300000000000000, and dropping the trailing zeros leaves .3.
        QTest::newRow("0.1 + 0.2 rounds at 15 digits") << 0.1 + 0.2 << " .3";
        QTest::newRow("1/3") << 1.0 / 3.0 << " .333333333333333";
        QTest::newRow("-2/3") << -2.0 / 3.0 << "-.666666666666667";
        QTest::newRow("0.0001 stays fixed") << 0.0001 << " .0001";
        QTest::newRow("2e-5 takes the exponent") << 2e-5 << " 2E-05";
        QTest::newRow("negative small") << -1.25e-7 << "-1.25E-07";
        // Fifteen digits is the longest whole number written out. One more, at 1e15, would need a
        // sixteenth digit and goes to the exponent form.
        QTest::newRow("largest fixed") << 999999999999999.0 << " 999999999999999";
        QTest::newRow("1e15 takes the exponent") << 1e15 << " 1E+15";
        QTest::newRow("1.5e20") << 1.5e20 << " 1.5E+20";
        QTest::newRow("rounding carries into the exponent") << 9999999999999999.0 << " 1E+16";
        QTest::newRow("three-digit exponent") << 1e-300 << " 1E-300";
        QTest::newRow("whole 6400000") << 6400000.0 << " 6400000";
    }
    void text()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(numberText(value)), expected);
    }

    // A NaN prints as 0 but is counted; an infinity is a number that prints.
    void notANumberIsCounted()
    {
        // Other rows also format NaN, so only the change from this starting count means anything.
        const int before = notANumberFormatted();
        numberText(std::numeric_limits<double>::infinity());
        regionalDecimalText(-std::numeric_limits<double>::infinity());
        numberText(0.0);
        QCOMPARE(notANumberFormatted(), before);
        QCOMPARE(numberText(std::nan("")), std::string(" 0"));
        regionalDecimalText(std::nan(""));
        // One NaN went through each formatter, so both must add to the same count: before + 1 + 1.
        QCOMPARE(notANumberFormatted(), before + 2);
    }

    // Two blanks follow the equals sign: one from the fixed words, one from the sign place of .25.
    void joinedText()
    {
        // Fixed words joined with a number keep its blank.
        QCOMPARE(" x = " + numberText(0.25) + " m", std::string(" x =  .25 m"));
    }

    // Reading takes the longest usable start of the text and gives 0 when there is none, which
    // still counts as fitting. Only a number too large for a double clears fits.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << "" << 0.0 << true;
        QTest::newRow("letters") << "abc" << 0.0 << true;
        QTest::newRow("plain") << "12" << 12.0 << true;
        QTest::newRow("point first") << ".25" << 0.25 << true;
        QTest::newRow("minus point") << "-.5" << -0.5 << true;
        QTest::newRow("comma ends the number") << "1,5" << 1.0 << true;
        QTest::newRow("blanks skipped anywhere") << " 1 2 . 5 " << 12.5 << true;
        QTest::newRow("blank after sign") << "- 3" << -3.0 << true;
        QTest::newRow("blanks before the sign") << "  -3" << -3.0 << true;
        QTest::newRow("stops at a letter") << "0.2m" << 0.2 << true;
        QTest::newRow("second point ends") << "1.2.3" << 1.2 << true;
        QTest::newRow("exponent") << "1.5E+20" << 1.5e20 << true;
        QTest::newRow("lower-case exponent") << "2e-5" << 2e-5 << true;
        QTest::newRow("exponent without digits ignored") << "3e" << 3.0 << true;
        QTest::newRow("exponent sign alone ignored") << "3e+x" << 3.0 << true;
        QTest::newRow("sign alone") << "-" << 0.0 << true;
        QTest::newRow("point alone") << "." << 0.0 << true;
        QTest::newRow("huge exponent does not fit") << "1e400" << 0.0 << false;
        QTest::newRow("huge negative does not fit") << "-1e400" << 0.0 << false;
        // Too small is treated differently from too large: the nearest double is zero, so the
        // reading still fits.
        QTest::newRow("tiny exponent underflows to zero") << "1e-400" << 0.0 << true;
        // Four hundred nines is close to 1e400, past the double limit of about 1.8e308, so
        // overflow must be noticed without any exponent in the text.
        QTest::newRow("many digits") << QString(400, QLatin1Char('9')) << 0.0 << false;
        // The standard strtod accepts these words, so a reader built on it alone would return an
        // infinity or a NaN here.
        QTest::newRow("infinity word is not a number") << "inf" << 0.0 << true;
        QTest::newRow("nan word is not a number") << "nan" << 0.0 << true;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, fits);
        const NumberReading r = numberReading(text.toStdString());
        QCOMPARE(r.fits, fits);
        QCOMPARE(r.value, value);
        QVERIFY(std::isfinite(r.value));
        // What a check compares: the value, or the largest double of the typed sign.
        const double limit = std::numeric_limits<double>::max();
        // For "-1e400", value is 0 and fits is false, yet valueOrLimit() gives the most negative
        // double, so a comparison still sees a huge negative number and not zero.
        QCOMPARE(r.valueOrLimit(), fits ? value : (text.startsWith(QLatin1Char('-')) ? -limit : limit));
    }

    void roundTrip()
    {
        // What is shown reads back as the same number.
        for (double v : {0.25, -0.5, 1.5e20, 2e-5, 1.0 / 3.0, 123456.789}) {
            const double back = numberReading(numberText(v)).value;
            // The text holds 15 digits, so an exact match can't be asked for. 1/3 comes back as
            // .333333333333333, off by about 1e-15 of its size, inside the 1e-14 allowed.
            QVERIFY2(std::abs(back - v) <= std::abs(v) * 1e-14, numberText(v).c_str());
        }
    }

    // The tied inputs are exact in binary, so they are true halves: 0.125 to two places is 12.5
    // hundredths and goes to the even 12, while 0.375 is 37.5 and goes to 38.
    void halvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.5 -> 0") << 0.5 << 0 << 0.0;
        QTest::newRow("1.5 -> 2") << 1.5 << 0 << 2.0;
        QTest::newRow("2.5 -> 2") << 2.5 << 0 << 2.0;
        QTest::newRow("-2.5 -> -2") << -2.5 << 0 << -2.0;
        QTest::newRow("0.125 -> 0.12") << 0.125 << 2 << 0.12;
        QTest::newRow("0.375 -> 0.38") << 0.375 << 2 << 0.38;
        QTest::newRow("2.6 -> 3") << 2.6 << 0 << 3.0;
    }
    void halvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0 is matched only by
        // zero.
        QCOMPARE(roundHalfEven(value, decimals), expected);
    }

    void wholeRounding()
    {
        QCOMPARE(wholeRound(10.5), 10LL);
        QCOMPARE(wholeRound(11.5), 12LL);
        QCOMPARE(wholeRound(-0.5), 0LL);
        // NaN has no nearest whole number, and converting it straight to an integer is undefined
        // in C++, so 0 is the agreed result.
        QCOMPARE(wholeRound(std::nan("")), 0LL);
        // Beyond what a long long holds: the nearest bound kept, never a wrap.
        QCOMPARE(wholeRound(1e19), 9200000000000000000LL);
        QCOMPARE(wholeRound(-std::numeric_limits<double>::infinity()), -9200000000000000000LL);
    }

    // Unlike the window's text, this form has no blank in the sign place and keeps the zero before
    // the comma.
    void regional_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("fraction keeps the zero") << 0.5 << "0,5";
        QTest::newRow("one decimal") << 12.3 << "12,3";
        QTest::newRow("whole") << 7.0 << "7";
        QTest::newRow("negative") << -1.25 << "-1,25";
        // The same bounds as the window's text, with the comma in the exponent form.
        QTest::newRow("largest fixed") << 999999999999999.0 << "999999999999999";
        QTest::newRow("1e15 takes the exponent") << 1e15 << "1E+15";
        QTest::newRow("smallest fixed") << 0.0001 << "0,0001";
        // Infinity becomes a finite number in text, with the sign kept, so the output still has
        // the shape of a number.
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "1E+308";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-1E+308";
        QTest::newRow("not a number") << std::nan("") << "0";
        QTest::newRow("small takes the exponent") << -0.000025 << "-2,5E-05";
    }
    void regional()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(regionalDecimalText(value)), expected);
    }

    void randomIsReproducible()
    {
        SharedRandom a, b;
        std::set<double> seen;
        for (int i = 0; i < 1000; ++i) {
            const double x = a.next();
            // Both generators must be drawn in step, one call each per turn, or the sequences
            // would no longer line up.
            QCOMPARE(x, b.next());
            QVERIFY(x >= 0.0 && x < 1.0);
            seen.insert(x);
        }
        // The set drops duplicates, so a size of 1000 proves that no value came twice.
        QCOMPARE(seen.size(), size_t(1000));
        // Reseeding with the same value restarts the same sequence.
        a.reseed(43200);
        b.reseed(43200);
        const double first = a.next();
        QCOMPARE(first, b.next());
        // One value has already been drawn since the last reseed, so this shows that reseeding
        // discards the progress made.
        a.reseed(43200);
        QCOMPARE(a.next(), first);
        a.reseed(43201);
        QVERIFY(a.next() != first);
        // Back to the start-of-suite sequence.
        SharedRandom fresh;
        // The generator now carries another seed and has been drawn from; reset() must undo both
        // to match a newly built one.
        a.reset();
        QCOMPARE(a.next(), fresh.next());
    }

    void randomIsUniform()
    {
        SharedRandom r;
        int bins[10] = {};
        const int n = 100000;
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            const double x = r.next();
            sum += x;
            // The index stays within 0 to 9 only because next() returns values from 0 up to but
            // not including 1.
            ++bins[int(x * 10)];
        }
        QVERIFY(std::abs(sum / n - 0.5) < 0.005);
        // Each bin should hold about 10000 draws. Chance alone spreads that by roughly 95, so 500
        // leaves ample room. The default sequence is fixed, so the result doesn't vary from run to
        // run.
        for (int b : bins)
            QVERIFY(std::abs(b - n / 10) < 500);
    }
};

// No application object is created, which suits tests that only call plain functions. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
