// The site manager's toolbar pictures as it shows them, built in as pixels, against their drawings.
#include "venuebook/app/FrameCommandIds.h"
#include "venuebook/app/MenuTable.h"
#include "venuebook/app/ToolbarIcons.h"
#include "venuebook/app/art/ToolbarArt.h"

#include "tests/fixtures/BuiltInPictureCheck.h"

#include <QTest>

using namespace venuebook::app;

class tst_VenuebookToolbarIcons : public QObject {
    Q_OBJECT

private slots:
    void builtInPicturesAreTheDrawings_data();
    void builtInPicturesAreTheDrawings();
    void aCommandOffTheToolbarHasNone();
};

void tst_VenuebookToolbarIcons::builtInPicturesAreTheDrawings_data()
{
    QTest::addColumn<int>("id");
    for (int id : MenuTable::toolbar())
        if (id != 0)
            QTest::newRow(qPrintable(QString::number(id))) << id;
}

void tst_VenuebookToolbarIcons::builtInPicturesAreTheDrawings()
{
    QFETCH(int, id);
    fixtures::verifyBuiltInPictureIsTheDrawing(ToolbarIcons::of(id), QSize(ToolbarIcons::Width, ToolbarIcons::Height),
                                               [id](QPainter &painter) { return art::drawToolbarPicture(painter, id); });
}

void tst_VenuebookToolbarIcons::aCommandOffTheToolbarHasNone()
{
    QVERIFY(ToolbarIcons::of(FrameCommandIds::Exit).isNull());
}

QTEST_MAIN(tst_VenuebookToolbarIcons)
#include "tst_VenuebookToolbarIcons.moc"
