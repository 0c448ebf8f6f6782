// The site manager's starts as the user and the message editor make them: real Venuebook
// processes, run offscreen, against each other. The first as the message editor starts it:
// minimised, without the focus.
#include "venuebook/app/VenuebookContext.h"

#include "tests/fixtures/SecondStart.h"

#include <QTest>

class tst_VenuebookStart : public QObject {
    Q_OBJECT

private slots:
    void secondStartRaisesTheFirstAndEnds()
    {
        fixtures::checkSecondStartBringsTheFirstForward(QStringLiteral(VENUEBOOK_PROGRAM),
                                                        venuebook::app::VenuebookContext::InstanceName);
    }
};

QTEST_MAIN(tst_VenuebookStart)
#include "tst_VenuebookStart.moc"
