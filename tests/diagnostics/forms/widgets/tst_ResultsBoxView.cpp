#include "diagnostics/forms/widgets/ResultsBoxView.h"
#include "diagnostics/link/ResultsBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <optional>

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

// What a view paints: the text area's paints and the region they cover, and the paints of
// every other widget (the view's frame, its scroll bar's surroundings).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(ResultsBoxView &view) : m_view(view) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    int textPaints = 0;
    int otherPaints = 0;
    QRegion textPainted;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (receiver == m_view.viewport()) {
            ++textPaints;
            textPainted += static_cast<QPaintEvent *>(event)->region();
        } else if (receiver != m_view.verticalScrollBar()) {
            ++otherPaints;
        }
        return false;
    }

private:
    ResultsBoxView &m_view;
};

// A view shown with `lines` lines in its box, once it has shown them and has nothing left to
// paint; then what it paints is watched.
struct FilledView {
    ResultsBox box;
    ResultsBoxView view{box};
    std::optional<PaintWatch> watch;

    explicit FilledView(const QByteArray &lines)
    {
        view.resize(400, 200);
        view.show();
        box.setText(lines);
        QTRY_VERIFY(view.textCursor().atEnd() && view.toPlainText().size() >= box.text().count('\n'));
        QTest::qWait(100);
        watch.emplace(view);
    }
};

double frameMs(const ResultsBoxView &view)
{
    const qreal rate = view.screen() && view.screen()->refreshRate() > 0 ? view.screen()->refreshRate() : 60;
    return 1000 / rate;
}

} // namespace

class tst_ResultsBoxView : public QObject {
    Q_OBJECT
private slots:
    void showsWhatTheBoxHolds_data();
    void showsWhatTheBoxHolds();
    void manyAppendsKeepTheExactText();
    void appendsOfARunArePaintedOnceAFrame();
    void aFewLinesRepaintOnlyThemselves();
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
    QTRY_COMPARE(view.toPlainText(), shown); // once the frame is shown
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
    QTRY_COMPARE(view.toPlainText(), shown);
    QVERIFY(showsItsEnd(view));
}

// Every append followed by a pass of the events, as a run's exchanges go: the box is painted
// once per display frame, and nothing around it is.
void tst_ResultsBoxView::appendsOfARunArePaintedOnceAFrame()
{
    FilledView filled(QByteArray("before\r\n").repeated(50));
    ResultsBox &box = filled.box;
    ResultsBoxView &view = filled.view;
    const PaintWatch &watch = *filled.watch;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < 300; ++i) {
        box.append("\r\nResponse From Address 01:\r\nNO serial error\r\n");
        QCoreApplication::processEvents();
    }
    const double frames = elapsed.elapsed() / frameMs(view);
    QTRY_VERIFY(view.toPlainText().endsWith(u"NO serial error\n"_qs));
    QTest::qWait(100);
    QVERIFY2(watch.textPaints >= 1 && watch.textPaints <= int(frames) + 2,
             qPrintable(QStringLiteral("%1 paints in %2 frames").arg(watch.textPaints).arg(frames)));
    QCOMPARE(watch.otherPaints, 0);
}

// A full view at its end, given one more line: the lines shown scroll up, and only the new
// one is painted.
void tst_ResultsBoxView::aFewLinesRepaintOnlyThemselves()
{
    FilledView filled(QByteArray("line\r\n").repeated(100));
    ResultsBoxView &view = filled.view;
    const PaintWatch &watch = *filled.watch;
    filled.box.append("one more line\r\n");
    QTRY_VERIFY(watch.textPaints > 0);
    QTest::qWait(100);
    // The line that took the text, and below it only the new line and the margin.
    QTextCursor taken(view.document()->lastBlock().previous());
    const int takenTop = view.cursorRect(taken).top();
    QVERIFY(takenTop > view.viewport()->height() / 2);
    QVERIFY2(watch.textPainted.boundingRect().top() >= takenTop - 1,
             qPrintable(QStringLiteral("painted from %1 px, the new text stands at %2 px")
                            .arg(watch.textPainted.boundingRect().top())
                            .arg(takenTop)));
    QCOMPARE(watch.otherPaints, 0);
}

QTEST_MAIN(tst_ResultsBoxView)
#include "tst_ResultsBoxView.moc"
