// The bar's starts as the user makes them: real Dockrail processes, run offscreen, against
// each other.
#include "dockrail/forms/DockrailContext.h"

#include "tests/fixtures/SecondStart.h"

#include <QTest>

class tst_DockrailStart : public QObject {
    Q_OBJECT

private slots:
    void secondStartBringsTheFirstForwardAndEnds()
    {
        fixtures::checkSecondStartBringsTheFirstForward(QStringLiteral(DOCKRAIL_PROGRAM),
                                                        dockrail::forms::DockrailContext::instanceName());
    }
};

QTEST_MAIN(tst_DockrailStart)
#include "tst_DockrailStart.moc"
