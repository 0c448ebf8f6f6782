// The words around a fill-in variable that its dialog shows.
#include "venuebook/job/FillInContext.h"

#include <QTest>

using venuebook::job::JobState;

namespace {

// A message as the reader leaves it: "$" is the variable (code 640), "#" a position holding
// another code, and a zero byte ends the text.
JobState messageJob(const QByteArray &text)
{
    JobState job;
    job.textBuffer = text + '\0';
    for (const char c : job.textBuffer)
        job.codeBuffer.append(c == '$' ? 640 : c == '#' ? 502 : 0);
    return job;
}

} // namespace

class tst_FillInContext : public QObject {
    Q_OBJECT

private slots:
    void wordsAroundTheVariable_data();
    void wordsAroundTheVariable();
};

void tst_FillInContext::wordsAroundTheVariable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("context");

    QTest::addRow("alone") << QByteArray("$") << QByteArray("Price");
    QTest::addRow("words on both sides") << QByteArray("Now only $ a pound") << QByteArray("Now only Price a pound");
    QTest::addRow("codes are passed over") << QByteArray("Now# only$#!") << QByteArray("Now onlyPrice!");
    // Each blank and line end counts, the one that ends the count included.
    QTest::addRow("ten words back, ten on")
        << QByteArray("0 1 2 3 4 5 6 7 8 9 10 11 $ a b c d e f g h i j k l")
        << QByteArray(" 3 4 5 6 7 8 9 10 11 Price a b c d e f g h i ");
    QTest::addRow("a line end reads as a blank")
        << QByteArray("one\r\ntwo $ three\r\nfour") << QByteArray("one two Price three four");
    QTest::addRow("a paragraph mark's line end breaks the line")
        << QByteArray("one\xB6\r\ntwo $ three\xB6\r\nfour") << QByteArray("one\r\ntwo Price three\r\nfour");
    QTest::addRow("a line end counts as a word")
        << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\n$")
        << QByteArray(" c d e f g h i j k Price");
    QTest::addRow("the text ends at its zero byte") << QByteArray("x $ y\0z", 7) << QByteArray("x Price y");
}

void tst_FillInContext::wordsAroundTheVariable()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, context);
    const JobState job = messageJob(text);
    QCOMPARE(venuebook::job::fillInContext(job, text.indexOf('$'), "Price"), context);
}

QTEST_GUILESS_MAIN(tst_FillInContext)
#include "tst_FillInContext.moc"
