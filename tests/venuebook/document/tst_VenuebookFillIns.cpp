// The fill-in questions of the site manager's transmissions: one list of answers per run, and
// Abort stops the run as Cancel does.
#include "tests/venuebook/document/DocumentFixture.h"

#include <QTest>

using documenttest::Fixture;
using venuebook::job::FillInAnswer;
using venuebook::document::VenuebookDocument;

namespace {

// A site whose one message asks for the fill-in variable Name.
documenttest::SiteInfo greetingSite(Fixture &f, const QByteArray &siteName)
{
    suite::message::Message message;
    suite::message::MessageLine line;
    for (const char c : QByteArray("Hello "))
        line.cells.append(suite::message::MessageCell::character(quint8(c)));
    line.cells.append(suite::message::MessageCell::picture("640Variable Name"));
    message.lines = {line};
    Fixture::writeFile(QDir(f.messages()).filePath(QStringLiteral("hello.msw")),
                       suite::message::writeMessage(message).bytes);
    documenttest::SiteInfo site = f.site(siteName);
    documenttest::MsgInfo info;
    info.fileName = "hello.msw";
    info.folder = QFile::encodeName(f.messages()) + '/';
    info.sortKey = 1;
    site.insertMessage(info);
    return site;
}

QList<QByteArray> askedSites(const Fixture &f)
{
    QList<QByteArray> sites;
    for (const venuebook::job::FillInQuestion &question : f.fillIns.questions)
        sites.append(question.siteName);
    return sites;
}

} // namespace

class tst_VenuebookFillIns : public QObject {
    Q_OBJECT

private slots:
    void answersLastForTheirRunOnly();
    void abortStopsTheRun();
};

void tst_VenuebookFillIns::answersLastForTheirRunOnly()
{
    Fixture f;
    f.store({greetingSite(f, "A"), greetingSite(f, "B")});
    VenuebookDocument &document = f.make();
    f.fillIns.answers = {FillInAnswer{"Ann", 2}, FillInAnswer{"Bob", 2}};

    document.transmit();
    QCOMPARE(askedSites(f), QList<QByteArray>{"A"});
    QCOMPARE(f.fillIns.questions.first().name, QByteArray("Name"));
    QCOMPARE(f.fillIns.questions.first().messageFileName, QByteArray("hello.msw"));
    QCOMPARE(f.starter.sites(), (QList<QByteArray>{"A", "B"}));

    // The next run asks again, offering what was typed.
    document.transmit();
    QCOMPARE(askedSites(f), (QList<QByteArray>{"A", "A"}));
    QCOMPARE(f.fillIns.questions.last().offered, QByteArray("Ann"));
    QCOMPARE(f.starter.sites(), (QList<QByteArray>{"A", "B", "A", "B"}));
    QVERIFY2(f.warnings().isEmpty(), qPrintable(f.warnings().join(QLatin1Char('\n'))));
}

void tst_VenuebookFillIns::abortStopsTheRun()
{
    Fixture f;
    f.store({greetingSite(f, "A"), greetingSite(f, "B"), greetingSite(f, "C")});
    VenuebookDocument &document = f.make();
    // A only for its own site; Abort at B.
    f.fillIns.answers = {FillInAnswer{"Ann", 1}};

    document.transmit();
    QCOMPARE(askedSites(f), (QList<QByteArray>{"A", "B"}));
    QCOMPARE(f.starter.sites(), QList<QByteArray>{"A"});
    QCOMPARE(f.jobFolders(), QStringList{QStringLiteral("0")}); // B's folder 1 removed
    QVERIFY(!f.progress.shown.contains(QStringLiteral("site C")));
    QCOMPARE(f.progress.shown.last(), QStringLiteral("close"));
    QCOMPARE(f.stored("B").sent, 0);
    QVERIFY(!document.isBusy());

    // The stop is over with its run.
    f.fillIns.answers = {FillInAnswer{"All", 2}};
    document.transmitSites({1, 2});
    QCOMPARE(f.starter.sites(), (QList<QByteArray>{"A", "B", "C"}));
}

QTEST_GUILESS_MAIN(tst_VenuebookFillIns)
#include "tst_VenuebookFillIns.moc"
