// The toolbar's pictures as the editor shows them, built in as pixels, against their drawings.
#include "quillpad/app/FrameCommandIds.h"
#include "quillpad/app/MenuTable.h"
#include "quillpad/app/ToolbarPictures.h"
#include "quillpad/app/art/ToolbarArt.h"

#include "tests/fixtures/BuiltInPictureCheck.h"

#include <QTest>

using namespace quillpad::app;

class tst_ToolbarPictures : public QObject {
    Q_OBJECT

private slots:
    void builtInPicturesAreTheDrawings_data();
    void builtInPicturesAreTheDrawings();
    void aCommandOffTheToolbarHasNone();
};

void tst_ToolbarPictures::builtInPicturesAreTheDrawings_data()
{
    QTest::addColumn<int>("id");
    for (int id : MenuTable::toolbar())
        if (id != 0)
            QTest::newRow(qPrintable(QString::number(id))) << id;
}

void tst_ToolbarPictures::builtInPicturesAreTheDrawings()
{
    QFETCH(int, id);
    fixtures::verifyBuiltInPictureIsTheDrawing(ToolbarPictures::of(id), QSize(ToolbarPictures::Width, ToolbarPictures::Height),
                                               [id](QPainter &painter) { return art::drawToolbarPicture(painter, id); });
}

void tst_ToolbarPictures::aCommandOffTheToolbarHasNone()
{
    QVERIFY(ToolbarPictures::of(FrameCommandIds::Exit).isNull());
}

QTEST_MAIN(tst_ToolbarPictures)
#include "tst_ToolbarPictures.moc"
