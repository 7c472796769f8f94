/*
 * Checks card codes and five-card hand classification. Suit, rank and face value come from a code
 * running from 1 to 52. classifyHand and classifyHandStepwise must agree on every ordering of the
 * chosen hands and on all 2,598,960 five-card hands. Their category counts must match the standard
 * poker frequencies.
 */
#include "rules/cards.h"

#include <QTest>
#include <algorithm>
#include <array>

using namespace quintara;

class TestHands : public QObject
{
    Q_OBJECT

private slots:
    void derivedValues_data();
    void derivedValues();
    void category_data();
    void category();
    void everyHand();
};

void TestHands::derivedValues_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("face");
    // Codes 1 to 13 are clubs from two to ace, 14 to 26 the next suit, and so on. Face value runs
    // from 2 to 14 with the ace high.
    QTest::newRow("two of clubs") << 1 << 1 << kTwo << 2;
    QTest::newRow("ace of clubs") << 13 << 1 << kAce << 14;
    QTest::newRow("two of diamonds") << 14 << 2 << kTwo << 2;
    QTest::newRow("ten of diamonds") << 22 << 2 << kTen << 10;
    QTest::newRow("king of hearts") << 38 << 3 << kKing << 13;
    QTest::newRow("ace of spades") << 52 << 4 << kAce << 14;
    // Out-of-range codes still yield a suit and a rank rather than an error value: 0 reads as the
    // ace of suit 1 and 53 as its two.
    QTest::newRow("no card") << 0 << 1 << kAce << 14;
    QTest::newRow("beyond the deck") << 53 << 1 << kTwo << 2;
}

void TestHands::derivedValues()
{
    QFETCH(int, code);
    QFETCH(int, suit);
    QCOMPARE(suitNumber(code), suit);
    QFETCH(int, rank);
    QCOMPARE(rankOf(code), rank);
    QFETCH(int, face);
    QCOMPARE(faceValue(rankOf(code)), face);
}

using Hand = std::array<int, 5>;

void TestHands::category_data()
{
    QTest::addColumn<Hand>("hand");
    QTest::addColumn<int>("expected");
    QTest::newRow("royal flush diamonds") << Hand{26, 25, 24, 23, 22} << int(RoyalFlush);
    QTest::newRow("royal flush clubs") << Hand{9, 10, 11, 12, 13} << int(RoyalFlush);
    QTest::newRow("royal flush hearts") << Hand{35, 36, 37, 38, 39} << int(RoyalFlush);
    QTest::newRow("royal flush spades") << Hand{52, 48, 49, 50, 51} << int(RoyalFlush);
    // Ace, two, three, four and five of hearts: the ace plays low, so this is a straight flush but
    // not a royal one.
    QTest::newRow("wheel flush is no royal") << Hand{27, 28, 29, 30, 39} << int(StraightFlush);
    QTest::newRow("nine-high straight flush") << Hand{44, 45, 46, 47, 48} << int(StraightFlush);
    QTest::newRow("king-high straight flush") << Hand{8, 9, 10, 11, 12} << int(StraightFlush);
    QTest::newRow("wheel mixed suits") << Hand{1, 15, 3, 30, 52} << int(Straight);
    QTest::newRow("ten to ace mixed") << Hand{9, 23, 37, 51, 13} << int(Straight);
    // Queen, king, ace, two, three: a straight may not wrap past the ace, so this hand is Nothing.
    QTest::newRow("no wrap-around") << Hand{11, 25, 39, 1, 15} << int(Nothing);
    QTest::newRow("kings full of fours") << Hand{12, 25, 38, 3, 16} << int(FullHouse);
    QTest::newRow("fours full of kings") << Hand{3, 12, 16, 25, 29} << int(FullHouse);
    QTest::newRow("four aces") << Hand{13, 26, 39, 52, 7} << int(FourOfAKind);
    QTest::newRow("four aces, odd card first") << Hand{7, 13, 26, 39, 52} << int(FourOfAKind);
    QTest::newRow("flush") << Hand{1, 3, 5, 7, 9} << int(Flush);
    QTest::newRow("flush with ace and king, no straight") << Hand{1, 5, 7, 12, 13} << int(Flush);
    QTest::newRow("three of a kind") << Hand{5, 18, 31, 2, 40} << int(ThreeOfAKind);
    QTest::newRow("aces and kings") << Hand{13, 26, 12, 25, 6} << int(TwoPair);
    QTest::newRow("two pair, odd card first") << Hand{6, 13, 12, 26, 25} << int(TwoPair);
    QTest::newRow("two pair, pairs apart") << Hand{13, 6, 12, 26, 25} << int(TwoPair);
    QTest::newRow("pair of aces") << Hand{13, 26, 2, 4, 8} << int(Pair);
    QTest::newRow("pair at the end") << Hand{2, 4, 8, 13, 26} << int(Pair);
    QTest::newRow("nothing") << Hand{1, 16, 31, 46, 9} << int(Nothing);
}

void TestHands::category()
{
    QFETCH(Hand, hand);
    QFETCH(int, expected);
    // The order of the line must not matter: try every permutation on both classifiers.
    std::sort(hand.begin(), hand.end());
    do {
        const int fast = classifyHand(hand[0], hand[1], hand[2], hand[3], hand[4]);
        const int stepwise = classifyHandStepwise(hand[0], hand[1], hand[2], hand[3], hand[4]);
        // The message reports the hand in its current order along with both results, so the
        // failing permutation can be reproduced.
        if (fast != expected || stepwise != expected)
            QFAIL(qPrintable(QStringLiteral("%1 %2 %3 %4 %5: fast %6, stepwise %7, expected %8")
                                 .arg(hand[0])
                                 .arg(hand[1])
                                 .arg(hand[2])
                                 .arg(hand[3])
                                 .arg(hand[4])
                                 .arg(fast)
                                 .arg(stepwise)
                                 .arg(expected)));
    } while (std::next_permutation(hand.begin(), hand.end()));
}

void TestHands::everyHand()
{
    // Every five-card hand: the fast classifier agrees with the rules written out step by step,
    // and both give the standard frequencies.
    std::array<long, 10> counts{};
    long hands = 0;
    long disagreements = 0;
    // The strictly rising a < b < c < d < e visits each five-card subset of 52 exactly once; the
    // upper bounds of 48 to 52 leave room for the cards after.
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 49; ++b)
            for (int c = b + 1; c <= 50; ++c)
                for (int d = c + 1; d <= 51; ++d)
                    for (int e = d + 1; e <= 52; ++e) {
                        const int cat = classifyHand(a, b, c, d, e);
                        // Categories run from 0 to 9 and index the counts directly.
                        QVERIFY(cat >= 0 && cat <= 9);
                        ++counts[static_cast<unsigned>(cat)];
                        if (cat != classifyHandStepwise(a, b, c, d, e))
                            ++disagreements;
                        ++hands;
                    }
    // 52 choose 5.
    QCOMPARE(hands, 2598960L);
    QCOMPARE(disagreements, 0L);
    // Counts run from Nothing at index 0 up to RoyalFlush at index 9, for example 4 royal flushes
    // and 36 other straight flushes.
    const std::array<long, 10> expected{1302540, 1098240, 123552, 54912, 10200,
                                        5108,    3744,    624,    36,    4};
    for (int cat = 0; cat <= 9; ++cat)
        QCOMPARE(counts[static_cast<unsigned>(cat)], expected[static_cast<unsigned>(cat)]);
}

QTEST_APPLESS_MAIN(TestHands)
#include "test_hands.moc"
