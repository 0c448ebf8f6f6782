#include "platform/widgets/SuiteStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

using platform::SuiteStyle;

namespace {

using Window = std::function<std::unique_ptr<QWidget>()>;

// Wide and tall controls, each a window of its own.
std::unique_ptr<QWidget> toolBarWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Open"));
    window->resize(800, 300);
    return window;
}

std::unique_ptr<QWidget> groupBoxWindow()
{
    auto window = std::make_unique<QGroupBox>(QStringLiteral("Communication"));
    window->resize(600, 400);
    return window;
}

// The window's picture, every widget in it drawn with `style`.
QImage paintedWith(const Window &make, QStyle *style)
{
    const std::unique_ptr<QWidget> window = make();
    window->setStyle(style);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->setStyle(style);
    return window->grab().toImage();
}

bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

int threadsRunning()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void addWindowRows()
{
    QTest::addColumn<Window>("make");
    QTest::newRow("tool bar") << Window(toolBarWindow);
    QTest::newRow("group box") << Window(groupBoxWindow);
}

} // namespace

Q_DECLARE_METATYPE(Window)

class tst_SuiteStyle : public QObject {
    Q_OBJECT
private slots:
    // Before any picture is read the plain way, which loads every image format there is.
    void drawsTheSubWindowMenuWithoutTheImageFormats();
    // First: a window painted before by the plain style would have started the helper threads.
    void paintsOnThePaintingThread_data() { addWindowRows(); }
    void paintsOnThePaintingThread();
    void paintsWhatItsBaseStyleDraws_data() { addWindowRows(); }
    void paintsWhatItsBaseStyleDraws();
    void drawsWhatItsBaseStyleDraws_data();
    void drawsWhatItsBaseStyleDraws();
    void framesAGroupBoxAsItsBaseStyleDoes_data();
    void framesAGroupBoxAsItsBaseStyleDoes();
};

void tst_SuiteStyle::drawsWhatItsBaseStyleDraws_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("toolbar extension") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
    QTest::newRow("toolbar extension, right to left")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
    QTest::newRow("sub-window menu") << QStyle::SP_TitleBarMenuButton << Qt::LeftToRight;
    QTest::newRow("sub-window maximise") << QStyle::SP_TitleBarMaxButton << Qt::LeftToRight;
    QTest::newRow("arrow back, right to left") << QStyle::SP_ArrowBack << Qt::RightToLeft;
}

void tst_SuiteStyle::drawsWhatItsBaseStyleDraws()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(Qt::LayoutDirection, direction);
    std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    SuiteStyle suiteStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    option.direction = direction;

    const QIcon expected = reference->standardIcon(which, &option);
    const QIcon icon = suiteStyle.standardIcon(which, &option);
    QCOMPARE(icon.isNull(), expected.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    for (int side : {8, 16, 20, 32, 64, 100}) {
        const QSize size(side, side);
        QCOMPARE(icon.actualSize(size), expected.actualSize(size));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            QCOMPARE(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
    }
}

void tst_SuiteStyle::framesAGroupBoxAsItsBaseStyleDoes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("titled") << QStringLiteral("Communication") << false;
    QTest::newRow("untitled") << QString() << false;
    QTest::newRow("untitled, checkable") << QString() << true;
    QTest::newRow("titled, checkable") << QStringLiteral("Log") << true;
}

void tst_SuiteStyle::framesAGroupBoxAsItsBaseStyleDoes()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    const auto framed = [&](QStyle *style) {
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.setStyle(style);
        box.resize(160, 90);
        return box.grab().toImage();
    };
    std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    SuiteStyle suiteStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(framed(&suiteStyle), framed(reference.get()));
}

void tst_SuiteStyle::drawsTheSubWindowMenuWithoutTheImageFormats()
{
    SuiteStyle suiteStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(!imageFormatPluginLoaded());
    QVERIFY(!suiteStyle.standardIcon(QStyle::SP_TitleBarMenuButton).pixmap(QSize(16, 16)).isNull());
    QVERIFY(!imageFormatPluginLoaded());
}

void tst_SuiteStyle::paintsOnThePaintingThread()
{
    QFETCH(Window, make);
    SuiteStyle suiteStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const int before = threadsRunning();
    paintedWith(make, &suiteStyle);
    QCOMPARE(threadsRunning(), before);
}

void tst_SuiteStyle::paintsWhatItsBaseStyleDraws()
{
    QFETCH(Window, make);
    std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    SuiteStyle suiteStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(paintedWith(make, &suiteStyle), paintedWith(make, reference.get()));
}

QTEST_MAIN(tst_SuiteStyle)
#include "tst_SuiteStyle.moc"
