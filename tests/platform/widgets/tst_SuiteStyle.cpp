#include "platform/widgets/SuiteStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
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

// A titled group box of `size`; with text panes inside it side by side, which paint their own
// ground, the frame is painted around the panes, so a row of the frame is one span more than
// there are panes.
Window groupBoxWindow(QSize size, int textPanes = 0)
{
    return [=] {
        auto window = std::make_unique<QGroupBox>(QStringLiteral("Communication"));
        if (textPanes > 0) {
            auto *row = new QHBoxLayout(window.get());
            for (int i = 0; i < textPanes; ++i)
                row->addWidget(new QPlainTextEdit);
        }
        window->resize(size);
        return std::unique_ptr<QWidget>(std::move(window));
    };
}

// A text pane of `size`, in its sunken frame.
Window textPaneWindow(QSize size)
{
    return [=] {
        auto pane = std::make_unique<QTextEdit>();
        pane->resize(size);
        return std::unique_ptr<QWidget>(std::move(pane));
    };
}

// An area with two framed sub-windows of `size`, the second one active, the first one not.
Window subWindowsWindow(QSize size)
{
    return [=] {
        auto area = std::make_unique<QMdiArea>();
        for (int i = 0; i < 2; ++i) {
            QMdiSubWindow *window = area->addSubWindow(new QTextEdit);
            window->setWindowTitle(QStringLiteral("Message %1").arg(i + 1));
            window->setGeometry(QRect(QPoint(i * 30, i * 30), size));
            window->show();
            area->setActiveSubWindow(window);
        }
        area->resize(size + QSize(60, 60));
        return std::unique_ptr<QWidget>(std::move(area));
    };
}

// A bar `length` long, with a handle to move when `range` is more than none; as thick as the
// style makes it unless `thickness` is given.
Window scrollBarWindow(Qt::Orientation orientation, int length, int range, bool enabled, int thickness = 0)
{
    return [=] {
        auto bar = std::make_unique<QScrollBar>(orientation);
        bar->setRange(0, range);
        bar->setValue(range / 3);
        bar->setEnabled(enabled);
        const int across = thickness ? thickness : bar->sizeHint().boundedTo(bar->sizeHint().transposed()).width();
        bar->resize(orientation == Qt::Horizontal ? QSize(length, across) : QSize(across, length));
        return std::unique_ptr<QWidget>(std::move(bar));
    };
}

// A header with a section for each width, the last stretched to the header's end when `stretch`.
Window headerWindow(Qt::Orientation orientation, QList<int> widths, bool stretch)
{
    return [=] {
        auto holder = std::make_unique<QWidget>();
        auto *model = new QStandardItemModel(holder.get());
        const int sections = int(widths.size());
        if (orientation == Qt::Horizontal)
            model->setColumnCount(sections);
        else
            model->setRowCount(sections);
        for (int i = 0; i < sections; ++i)
            model->setHeaderData(i, orientation, QStringLiteral("Column %1").arg(i + 1));
        auto *header = new QHeaderView(orientation, holder.get());
        header->setModel(model);
        header->setStretchLastSection(stretch);
        header->setSortIndicatorShown(true);
        header->setSortIndicator(0, Qt::AscendingOrder);
        int length = 0;
        for (int i = 0; i < sections; ++i) {
            header->resizeSection(i, widths.at(i));
            length += widths.at(i);
        }
        const QSize hint = header->sizeHint();
        const QSize size = orientation == Qt::Horizontal ? QSize(length + 40, hint.height())
                                                         : QSize(160, length + 40);
        header->resize(size);
        holder->resize(size);
        return holder;
    };
}

// A list in its frame, of `size`; a frame of its own when `list` is false. `window` is the colour
// the frame's line is worked out from, when given.
Window framedWindow(QSize size, bool list, bool enabled = true, QColor window = QColor())
{
    return [=] {
        std::unique_ptr<QFrame> frame;
        if (list) {
            frame = std::make_unique<QListWidget>();
        } else {
            frame = std::make_unique<QFrame>();
            frame->setFrameShape(QFrame::StyledPanel);
        }
        if (window.isValid()) {
            QPalette palette = frame->palette();
            palette.setColor(QPalette::Window, window);
            frame->setPalette(palette);
        }
        frame->setEnabled(enabled);
        frame->resize(size);
        return std::unique_ptr<QWidget>(std::move(frame));
    };
}

// The window, every widget in it drawn with `style`.
std::unique_ptr<QWidget> madeWith(const Window &make, QStyle *style)
{
    std::unique_ptr<QWidget> window = make();
    window->setStyle(style);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->setStyle(style);
    return window;
}

// The window's picture, every widget in it drawn with `style`.
QImage paintedWith(const Window &make, QStyle *style)
{
    return madeWith(make, style)->grab().toImage();
}

// Shows the window, every widget in it drawn with `style`, and paints it on the screen, where a
// widget is painted around the children that paint their own ground.
void shownWith(const Window &make, QStyle *style)
{
    const std::unique_ptr<QWidget> window = madeWith(make, style);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->repaint();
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

void addScrollBarRows(Qt::Orientation orientation)
{
    const QString way = orientation == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
    for (int length : {60, 95, 96, 190, 191, 517}) {
        for (int range : {0, 10, 1000}) {
            for (bool enabled : {true, false}) {
                const QString name = QStringLiteral("%1 scroll bar %2 long, range %3%4")
                                         .arg(way).arg(length).arg(range)
                                         .arg(enabled ? QString() : QStringLiteral(", disabled"));
                QTest::newRow(qPrintable(name)) << scrollBarWindow(orientation, length, range, enabled);
            }
        }
    }
    // Its buttons take more than the whole bar, and its handle has no place of its own.
    QTest::newRow(qPrintable(QStringLiteral("%1 scroll bar 20 long, 26 thick").arg(way)))
        << scrollBarWindow(orientation, 20, 0, true, 26);
}

void addWindowRows()
{
    QTest::addColumn<Window>("make");
    QTest::newRow("tool bar") << Window(toolBarWindow);
    for (const QSize size : {QSize(600, 400), QSize(120, 130), QSize(700, 131), QSize(97, 777), QSize(686, 257), QSize(40, 30)})
        QTest::newRow(qPrintable(QStringLiteral("group box %1 x %2").arg(size.width()).arg(size.height())))
            << groupBoxWindow(size);
    for (const QSize size : {QSize(500, 420), QSize(686, 257)})
        QTest::newRow(qPrintable(QStringLiteral("group box %1 x %2 around a text pane").arg(size.width()).arg(size.height())))
            << groupBoxWindow(size, 1);
    QTest::newRow("group box around five text panes side by side") << groupBoxWindow(QSize(700, 420), 5);
    for (const QSize size : {QSize(525, 434), QSize(3, 3), QSize(2, 40), QSize(97, 1)})
        QTest::newRow(qPrintable(QStringLiteral("text pane %1 x %2").arg(size.width()).arg(size.height())))
            << textPaneWindow(size);
    for (const QSize size : {QSize(533, 462), QSize(160, 90), QSize(40, 30)})
        QTest::newRow(qPrintable(QStringLiteral("sub-windows %1 x %2").arg(size.width()).arg(size.height())))
            << subWindowsWindow(size);
    addScrollBarRows(Qt::Horizontal);
    addScrollBarRows(Qt::Vertical);
    for (const QSize size : {QSize(300, 489), QSize(97, 777), QSize(800, 40)})
        QTest::newRow(qPrintable(QStringLiteral("list %1 x %2").arg(size.width()).arg(size.height())))
            << framedWindow(size, true);
    QTest::newRow("list, disabled") << framedWindow(QSize(150, 300), true, false);
    QTest::newRow("frame 3 x 3") << framedWindow(QSize(3, 3), false);
    QTest::newRow("frame 2 x 200") << framedWindow(QSize(2, 200), false);
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QString way = orientation == Qt::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
        QTest::newRow(qPrintable(way + QStringLiteral(" header"))) << headerWindow(orientation, {96, 40, 250}, false);
        QTest::newRow(qPrintable(way + QStringLiteral(" header, last stretched")))
            << headerWindow(orientation, {95, 191, 120}, true);
        QTest::newRow(qPrintable(way + QStringLiteral(" header, one section")))
            << headerWindow(orientation, {300}, false);
    }
}

} // namespace

Q_DECLARE_METATYPE(Window)

class tst_SuiteStyle : public QObject {
    Q_OBJECT
private slots:
    // Before any picture is read the plain way, which loads every image format there is.
    void drawsTheSubWindowMenuWithoutTheImageFormats();
    void paintsOnThePaintingThread_data() { addWindowRows(); }
    void paintsOnThePaintingThread();
    void paintsWhatItsBaseStyleDraws_data();
    void paintsWhatItsBaseStyleDraws();
    void drawsWhatItsBaseStyleDraws_data();
    void drawsWhatItsBaseStyleDraws();
    void framesAGroupBoxAsItsBaseStyleDoes_data();
    void framesAGroupBoxAsItsBaseStyleDoes();
    void drawsPlainFramesAsItsBaseStyleDoes_data();
    void drawsPlainFramesAsItsBaseStyleDoes();
    void placesAGroupBoxTitleAsItsBaseStyleDoes_data();
    void placesAGroupBoxTitleAsItsBaseStyleDoes();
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

void tst_SuiteStyle::drawsPlainFramesAsItsBaseStyleDoes_data()
{
    QTest::addColumn<QStyle::PrimitiveElement>("element");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<bool>("smooth");
    for (QStyle::PrimitiveElement element : {QStyle::PE_Frame, QStyle::PE_FrameWindow}) {
        const QString name = element == QStyle::PE_Frame ? QStringLiteral("pane") : QStringLiteral("sub-window");
        QTest::newRow(qPrintable(name)) << element << 1.0 << 0.0 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", moved by whole pixels"))) << element << 1.0 << 3.0 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", moved by half a pixel"))) << element << 1.0 << 0.5 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", smoothed"))) << element << 1.0 << 0.0 << true;
        QTest::newRow(qPrintable(name + QStringLiteral(", on a screen scaled 1.5"))) << element << 1.5 << 0.0 << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", on a screen scaled 2"))) << element << 2.0 << 0.0 << false;
    }
}

void tst_SuiteStyle::drawsPlainFramesAsItsBaseStyleDoes()
{
    QFETCH(QStyle::PrimitiveElement, element);
    QFETCH(qreal, scale);
    QFETCH(qreal, offset);
    QFETCH(bool, smooth);
    const auto framed = [&](QStyle *style) {
        QImage image(QSize(90, 60) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        painter.translate(offset, offset);
        QStyleOptionFrame option;
        option.rect = QRect(2, 3, 80, 50);
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.lineWidth = 1;
        style->drawPrimitive(element, &option, &painter, nullptr);
        return image;
    };
    std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    SuiteStyle suiteStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(framed(&suiteStyle), framed(reference.get()));
}

void tst_SuiteStyle::placesAGroupBoxTitleAsItsBaseStyleDoes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QRect>("rect");
    const QRect wide(0, 0, 200, 90);
    QTest::newRow("titled") << QStringLiteral("Communications") << false << int(Qt::AlignLeft) << Qt::LeftToRight
                            << wide;
    QTest::newRow("with a mnemonic, checkable")
        << QStringLiteral("Set&up") << true << int(Qt::AlignLeft) << Qt::LeftToRight << wide;
    QTest::newRow("untitled, checkable") << QString() << true << int(Qt::AlignLeft) << Qt::LeftToRight << wide;
    QTest::newRow("centred") << QStringLiteral("Actions") << false << int(Qt::AlignHCenter) << Qt::LeftToRight
                             << wide;
    QTest::newRow("right, checkable") << QStringLiteral("Actions") << true << int(Qt::AlignRight | Qt::AlignTop)
                                      << Qt::LeftToRight << wide;
    QTest::newRow("right to left, checkable")
        << QStringLiteral("Results") << true << int(Qt::AlignLeft) << Qt::RightToLeft << wide;
    QTest::newRow("narrower than its title, centred")
        << QStringLiteral("Communications") << true << int(Qt::AlignHCenter) << Qt::LeftToRight
        << QRect(0, 0, 30, 40);
    QTest::newRow("away from the origin, right to left")
        << QStringLiteral("Results") << false << int(Qt::AlignRight) << Qt::RightToLeft << QRect(15, 25, 180, 60);
}

void tst_SuiteStyle::placesAGroupBoxTitleAsItsBaseStyleDoes()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(int, alignment);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QRect, rect);
    std::unique_ptr<QStyle> reference(QStyleFactory::create(QStringLiteral("Fusion")));
    SuiteStyle suiteStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionGroupBox option;
    option.text = title;
    option.textAlignment = Qt::Alignment(alignment);
    option.direction = direction;
    option.rect = rect;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (checkable)
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    // One style asked in turn about the title, a longer title and the title in a larger face.
    QStyleOptionGroupBox longer = option;
    longer.text += QStringLiteral(" and more");
    QStyleOptionGroupBox larger = option;
    QFont largerFont;
    largerFont.setPixelSize(24);
    larger.fontMetrics = QFontMetrics(largerFont);
    for (const QStyleOptionGroupBox *asked : {&option, &longer, &larger, &option}) {
        for (QStyle::SubControl part : {QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox,
                                        QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxContents}) {
            QCOMPARE(suiteStyle.subControlRect(QStyle::CC_GroupBox, asked, part),
                     reference->subControlRect(QStyle::CC_GroupBox, asked, part));
        }
    }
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
    // Helper threads an earlier row started would hide this row's.
    QThreadPool::globalInstance()->waitForDone();
    const int before = threadsRunning();
    paintedWith(make, &suiteStyle);
    shownWith(make, &suiteStyle);
    QCOMPARE(threadsRunning(), before);
}

void tst_SuiteStyle::paintsWhatItsBaseStyleDraws_data()
{
    addWindowRows();
    // Fusion strokes a translucent frame itself; its blending fills may go to the helper threads.
    QTest::newRow("frame, translucent window colour") << framedWindow(QSize(200, 300), false, true, QColor(40, 90, 200, 120));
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
