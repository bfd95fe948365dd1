/*
 * Checks three things: writing an integer as decimal text, reading text into a 16-bit integer, and
 * adding and subtracting within 16 bits. Slots ending in _data fill a table, and Qt Test runs the
 * slot of the same name once for each row. Reading either yields a rounded value or throws a
 * RunError, whose kind separates text that is no number from a number that does not fit. The tests
 * share no state and need no application object.
 */
#include "core/rules/numbertext.h"

#include <QTest>

using qg::RunError;

Q_DECLARE_METATYPE(RunError::Kind)

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void writesDecimalText_data() {
        QTest::addColumn<long long>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "0";
        QTest::newRow("positive has no sign") << 42LL << "42";
        QTest::newRow("negative") << -2LL << "-2";
        QTest::newRow("16-bit minimum") << -32768LL << "-32768";
        // Writing takes a long long and has no 16-bit limit, unlike reading.
        QTest::newRow("beyond 16 bits") << 70000LL << "70000";
    }
    void writesDecimalText() {
        QFETCH(long long, value);
        QFETCH(QString, text);
        QCOMPARE(qg::numberText(value), text);
    }

    void readsTextsThatConvert_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "12" << 12;
        QTest::newRow("blanks around") << " -2 " << -2;
        QTest::newRow("tab around") << "\t7\t" << 7;
        QTest::newRow("plus sign") << "+3" << 3;
        // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, 3.5 gives 4.
        QTest::newRow("tie rounds down to even") << "2.5" << 2;
        QTest::newRow("tie rounds up to even") << "3.5" << 4;
        QTest::newRow("negative tie") << "-2.5" << -2;
        // A double cannot hold the last digit and would store exactly 2.5, giving 2. The digits
        // themselves have to decide.
        QTest::newRow("just above a tie") << "2.50000000000000000001" << 3;
        QTest::newRow("just below a tie") << "2.49999999999999999999" << 2;
        QTest::newRow("half alone") << ".5" << 0;
        QTest::newRow("trailing point") << "5." << 5;
        QTest::newRow("leading zeros") << "0000000000017" << 17;
        QTest::newRow("maximum") << "32767" << 32767;
        QTest::newRow("minimum") << "-32768" << -32768;
        // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 is
        // a tie that goes to the even 32768 and overflows.
        QTest::newRow("rounds to maximum") << "32767.4" << 32767;
        QTest::newRow("minus zero") << "-0" << 0;
        QTest::newRow("exponent") << "1e2" << 100;
        QTest::newRow("negative exponent") << "25E-1" << 2;
    }
    void readsTextsThatConvert() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(qg::toInt16(text)), value);
    }

    void rejectsTextsThatFail_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RunError::Kind>("kind");
        const auto mismatch = RunError::Kind::TypeMismatch;
        const auto overflow = RunError::Kind::Overflow;
        QTest::newRow("empty") << "" << mismatch;
        QTest::newRow("blanks only") << "   " << mismatch;
        QTest::newRow("letters") << "abc" << mismatch;
        QTest::newRow("number then letters") << "12abc" << mismatch;
        QTest::newRow("double sign") << "--2" << mismatch;
        QTest::newRow("sign alone") << "-" << mismatch;
        QTest::newRow("blank inside") << "1 2" << mismatch;
        QTest::newRow("two points") << "1.2.3" << mismatch;
        // Characters that Unicode counts as digits are still no number here unless they are ASCII.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662") << mismatch;
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF11") << mismatch;
        QTest::newRow("exponent without digits") << "1e" << mismatch;
        QTest::newRow("one above maximum") << "32768" << overflow;
        QTest::newRow("one below minimum") << "-32769" << overflow;
        QTest::newRow("rounds beyond maximum") << "32767.5" << overflow;
        // Well-formed text that is too large is an overflow, not a mismatch, however long it is.
        QTest::newRow("40 digits") << QString(40, u'9') << overflow;
        QTest::newRow("huge exponent") << "1e99999" << overflow;
    }
    void rejectsTextsThatFail() {
        QFETCH(QString, text);
        QFETCH(RunError::Kind, kind);
        try {
            qg::toInt16(text);
            QFAIL("no error");
        } catch (const RunError& e) {
            QCOMPARE(e.kind(), kind);
            QVERIFY2(e.message().contains(text), "the message names the text that failed");
        }
    }

    void arithmeticOverflows() {
        // Both results land exactly on a limit; one step further has to throw instead of wrapping
        // round.
        QCOMPARE(int(qg::add16(32760, 7)), 32767);
        QCOMPARE(int(qg::sub16(-32767, 1)), -32768);
        QVERIFY_THROWS_EXCEPTION(RunError, qg::add16(32767, 1));
        QVERIFY_THROWS_EXCEPTION(RunError, qg::sub16(-32768, 1));
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
