#include "platform/icons/ProgramIcon.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace platform::icons;

Q_DECLARE_METATYPE(platform::icons::Program)

class tst_ProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void everyProgramHasItsIconAtEverySize_data();
    void everyProgramHasItsIconAtEverySize();
    void eachProgramsIconIsItsOwn();
};

void tst_ProgramIcon::everyProgramHasItsIconAtEverySize_data()
{
    QTest::addColumn<Program>("program");
    for (Program program : allPrograms())
        QTest::newRow(qPrintable(iconName(program))) << program;
}

void tst_ProgramIcon::everyProgramHasItsIconAtEverySize()
{
    QFETCH(Program, program);
    const QIcon icon = programIcon(program);
    QVERIFY(!icon.isNull());
    QList<QSize> expected;
    for (int size : iconSizes())
        expected << QSize(size, size);
    QCOMPARE(icon.availableSizes(), expected);
    QCOMPARE(iconSizes().first(), 16);
    QCOMPARE(iconSizes().last(), 256);
    for (int size : iconSizes()) {
        // Each size is a picture of its own, drawn for it, not another size scaled: the one a
        // desktop shows from the installed icon theme.
        const QImage picture(QStringLiteral(INSTALLED_ICON_THEME "/%1x%1/apps/%2.png").arg(size).arg(iconName(program)));
        QCOMPARE(picture.size(), QSize(size, size));
        QCOMPARE(icon.pixmap(size, size).toImage().convertToFormat(picture.format()), picture);
        // Drawn on a clear ground: the corners show through.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    }
}

void tst_ProgramIcon::eachProgramsIconIsItsOwn()
{
    QList<QImage> seen;
    for (Program program : allPrograms()) {
        const QImage picture = programIcon(program).pixmap(32, 32).toImage();
        QVERIFY2(!seen.contains(picture), qPrintable(iconName(program)));
        seen << picture;
    }
}

QTEST_MAIN(tst_ProgramIcon)
#include "tst_ProgramIcon.moc"
