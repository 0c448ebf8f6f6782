#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/link/ResultsBox.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

using namespace diagnostics;
using diagnostics::forms::ResultsBoxView;

namespace {

// The caret stands at the end at once; the view scrolls there when the events run.
bool showsItsEnd(const ResultsBoxView &view)
{
    if (!view.textCursor().atEnd())
        return false;
    QCoreApplication::processEvents();
    return view.verticalScrollBar()->value() == view.verticalScrollBar()->maximum();
}

} // namespace

class tst_ResultsBoxView : public QObject {
    Q_OBJECT
private slots:
    void showsWhatTheBoxHolds_data();
    void showsWhatTheBoxHolds();
    void manyAppendsKeepTheExactText();
};

void tst_ResultsBoxView::showsWhatTheBoxHolds_data()
{
    // What happens to the box, in order: an append, or with "=" in front, a new text.
    QTest::addColumn<QByteArrayList>("steps");
    QTest::addColumn<QString>("shown");
    QTest::newRow("control bytes") << QByteArrayList{QByteArray("AB\0C", 4), "\x01\x7f\x81\x8d", "\t\x80 end"}
                                   << u"AB\u2400C\u2401\u2421\ufffd\ufffd\t\u20ac end"_qs;
    QTest::newRow("line breaks across appends") << QByteArrayList{"one\r", "\ntwo\r", "\r", "\nthree\n", "\rfour\r"}
                                                << u"one\ntwo\n\nthree\n\nfour\n"_qs;
    QTest::newRow("a lone CR before a CR LF") << QByteArrayList{"a\r\r\nb"} << u"a\n\nb"_qs;
    QTest::newRow("new text, then appends") << QByteArrayList{"old\r\n", "=new\r", "\nline", "=", "x\x02"}
                                            << u"x\u2402"_qs;
}

void tst_ResultsBoxView::showsWhatTheBoxHolds()
{
    QFETCH(QByteArrayList, steps);
    QFETCH(QString, shown);
    ResultsBox box;
    ResultsBoxView view(box);
    view.resize(400, 60);
    view.show();
    for (const QByteArray &step : steps) {
        if (step.startsWith('='))
            box.setText(step.mid(1));
        else
            box.append(step);
    }
    QCOMPARE(view.toPlainText(), shown);
    QVERIFY(showsItsEnd(view));
    QCOMPARE(ResultsBoxView(box).toPlainText(), shown);
}

void tst_ResultsBoxView::manyAppendsKeepTheExactText()
{
    ResultsBox box;
    ResultsBoxView view(box);
    view.resize(400, 200);
    view.show();
    QByteArray bytes;
    QString shown;
    for (int i = 0; i < 2000; ++i) {
        const QByteArray number = QByteArray::number(i % 256).rightJustified(2, '0');
        const QByteArray reply = "Response From Address " + number + ":\r\n" + QByteArray("AB\0CD\x01\x7f\x81\tEF\r", 12);
        // Cut where the CR LF falls apart, among other places.
        const qsizetype cut = 25 + i % 8;
        box.append(QByteArrayView(reply).first(cut));
        box.append(QByteArrayView(reply).sliced(cut));
        bytes += reply;
        shown += u"Response From Address "_qs + QString::fromLatin1(number) + u":\nAB\u2400CD\u2401\u2421\ufffd\tEF\n"_qs;
    }
    QCOMPARE(box.text(), bytes);
    QCOMPARE(view.toPlainText(), shown);
    QVERIFY(showsItsEnd(view));
}

QTEST_MAIN(tst_ResultsBoxView)
#include "tst_ResultsBoxView.moc"
