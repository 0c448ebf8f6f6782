#include "mimicor/reader/SignStores.h"

#include <QTest>

using namespace mimicor;

namespace {

TokenList characters(int count, TokenOp end)
{
    TokenList list;
    for (int i = 0; i < count; ++i)
        list.append(TokenOp::Character, quint16('a' + i % 26));
    list.append(end);
    return list;
}

} // namespace

class tst_SignStores : public QObject {
    Q_OBJECT

private slots:
    // A string call shows at most 125 tokens of a string file, then its end.
    void stringCallCap_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("copied");
        QTest::newRow("short") << 3 << 4;
        QTest::newRow("just fits") << 124 << 125;
        QTest::newRow("one too many") << 125 << 125;
        QTest::newRow("200 tokens") << 199 << 125;
    }
    void stringCallCap()
    {
        QFETCH(int, characters);
        QFETCH(int, copied);
        const TokenList stored = ::characters(characters, TokenOp::EndOfStringFile);
        SignStores stores;
        stores.storeStringFile('1', stored);
        QList<Token> buffer;
        QVERIFY(stores.lookUpStringFile('1', buffer));
        QCOMPARE(buffer.size(), copied + 1);
        QCOMPARE(buffer.last(), makeToken(TokenOp::EndOfStringFile, 0));
        QCOMPARE(buffer.first(copied), stored.tokens.first(copied));
    }

    void unknownStringFileIsNotFound()
    {
        SignStores stores;
        QList<Token> buffer{makeToken(TokenOp::Character, 'x')};
        QVERIFY(!stores.lookUpStringFile('9', buffer));
        QCOMPARE(buffer.size(), 1);
    }

    void lowestLabelIsShown()
    {
        SignStores stores;
        QVERIFY(!stores.firstTextFile());
        stores.storeTextFile('B', characters(1, TokenOp::EndOfTextFile));
        stores.storeTextFile('A', characters(2, TokenOp::EndOfTextFile));
        stores.storeTextFile('C', characters(3, TokenOp::EndOfTextFile));
        QCOMPARE(stores.firstTextFile()->size(), 3);
    }

    // The engine may still read a list that a newer file of its label has replaced.
    void heldListOutlivesItsReplacement()
    {
        SignStores stores;
        stores.storeTextFile('A', characters(5, TokenOp::EndOfTextFile));
        const SignStores::SharedTokens held = stores.firstTextFile();
        stores.storeTextFile('A', characters(1, TokenOp::EndOfTextFile));
        stores.clearForReplace();
        QCOMPARE(held->size(), 6);
        QVERIFY(!stores.firstTextFile());
    }

    // Pictures are bounded together, since every new name gets an id of its own.
    void pictureStoreIsBounded()
    {
        const qsizetype fullDisplay = qsizetype(MaxPictureWidth) * MaxPictureHeight;
        const Picture large{MaxPictureWidth, MaxPictureHeight, false, QList<quint16>(fullDisplay, 1)};
        SignStores stores;
        const qsizetype fitting = SignStores::MaxStoredDots / fullDisplay;
        for (qsizetype i = 0; i < fitting; ++i)
            QVERIFY(stores.storePicture(quint16(256 + i), large));
        QVERIFY(!stores.storePicture(quint16(256 + fitting), large));
        QVERIFY(!stores.picture(quint16(256 + fitting)));
        QCOMPARE(stores.pictureCount(), fitting);
        // Replacing a stored picture counts only the difference.
        QVERIFY(stores.storePicture(256, large));
        QVERIFY(stores.storePicture(257, Picture{1, 1, false, {2}}));
        QVERIFY(stores.storePicture(quint16(256 + fitting), Picture{2, 1, false, {3, 4}}));
        stores.clearForReplace();
        QVERIFY(stores.storePicture(256, large));
    }

    void replaceKeepsStringFilesOnly()
    {
        SignStores stores;
        stores.storeTextFile('A', characters(1, TokenOp::EndOfTextFile));
        stores.storeStringFile('1', characters(1, TokenOp::EndOfStringFile));
        stores.storePicture(300, Picture{1, 1, false, {3}});
        stores.pictureNames().idFor("PICTURE01");
        stores.clearForReplace();
        QVERIFY(stores.textFileLabels().isEmpty());
        QCOMPARE(stores.stringFileLabels(), QList<quint8>{'1'});
        QCOMPARE(stores.pictureCount(), 0);
        QCOMPARE(stores.pictureNames().size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_SignStores)
#include "tst_SignStores.moc"
