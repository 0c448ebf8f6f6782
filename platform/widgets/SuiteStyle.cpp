#include "platform/widgets/SuiteStyle.h"
#include "platform/widgets/FusionFramePicture.h"

#include "platform/icons/PngPicture.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

namespace platform {

namespace {

const QString FusionGroupBoxFrame = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
// The large picture of Fusion's sub-window menu icon; its small one is drawn from memory.
const QString FusionMenuPicture = QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png");
// The space Fusion leaves above a group box's frame, beside its title.
constexpr int FusionGroupBoxTopMargin = 3;

bool isFusion(const QStyle *style)
{
    return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Qt's raster engine hands a fill of 96 spans or more (the rows of a filled area, the pixels of a
// thin line) to helper threads and waits for them; for the few hundred translucent pixels of a
// tool bar's edge, waking the threads costs fifty times the fill. Painting the control once for
// each piece of `rect`, clipped to the piece, keeps every fill under that count and draws the
// same pixels, for a control that sets no clip of its own.
constexpr int MostSpansFilledInline = 95;

template <typename Paint>
void paintInPieces(QPainter *painter, const QRect &rect, QSize piece, Paint paint)
{
    if (rect.width() <= piece.width() && rect.height() <= piece.height()) {
        paint();
        return;
    }
    for (int top = rect.top(); top <= rect.bottom(); top += piece.height()) {
        for (int left = rect.left(); left <= rect.right(); left += piece.width()) {
            painter->save();
            painter->setClipRect(QRect(QPoint(left, top), piece) & rect, Qt::IntersectClip);
            paint();
            painter->restore();
        }
    }
}

// A piece in which no line, and no row of a filled area, has more spans than are filled inline.
const QSize LinePiece(MostSpansFilledInline, MostSpansFilledInline);

// A PNG picture of the style's resources, read as one, kept once read.
QPixmap stylePicture(const QString &path)
{
    QPixmap picture;
    const QString key = QStringLiteral("platform::SuiteStyle:") + path;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(icons::readPngPicture(path));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

// Fusion's sub-window menu icon is a small picture drawn from memory and a large one read as the
// PNG it is. The small one alone answers for sizes it covers, so that a sub-window, which asks for
// its 16 x 16 picture as it is made, reads no file.
constexpr int FusionMenuSmallSide = 16;

QIcon fusionMenuSmallIcon(QStyle *style, const QStyleOption &option)
{
    QIcon icon;
    icon.addPixmap(style->standardPixmap(QStyle::SP_TitleBarMenuButton, &option));
    return icon;
}

QIcon fusionMenuIcon(QStyle *style, const QStyleOption &option)
{
    const QPixmap large = stylePicture(FusionMenuPicture);
    if (large.isNull())
        return style->standardIcon(QStyle::SP_TitleBarMenuButton, &option);
    QIcon icon = fusionMenuSmallIcon(style, option);
    icon.addPixmap(large);
    return icon;
}

// Stands for the icon `style` gives for `which`, and asks the style for it only when the icon
// is first drawn or measured.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(QStyle *style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which), m_direction(direction)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1;
        iconFor(rect.size() * scale, scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size, 1).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size, 1).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return iconFor(size, scale).pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return iconFor(QSize(1, 1), 1).isNull(); }
    QString key() const override { return QStringLiteral("platform::DeferredStandardIcon"); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(*this); }

private:
    bool isFusionMenu() const { return m_which == QStyle::SP_TitleBarMenuButton && isFusion(m_style); }

    // The icon that draws `size` (in device pixels) at `scale` as the whole icon would: for
    // Fusion's menu icon at its small size or below, its small picture alone (the whole icon
    // picks that one there).
    const QIcon &iconFor(const QSize &size, qreal scale)
    {
        if (m_read || !isFusionMenu() || scale != 1 || size.width() > FusionMenuSmallSide ||
            size.height() > FusionMenuSmallSide)
            return icon();
        if (m_smallIcon.isNull() && m_style) {
            QStyleOption option;
            option.direction = m_direction;
            m_smallIcon = fusionMenuSmallIcon(m_style, option);
        }
        return m_smallIcon;
    }

    const QIcon &icon()
    {
        if (!m_read) {
            m_read = true;
            if (m_style) {
                QStyleOption option;
                option.direction = m_direction;
                m_icon = isFusionMenu() ? fusionMenuIcon(m_style, option) : m_style->standardIcon(m_which, &option);
            }
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    bool m_read = false;
    QIcon m_icon;
    QIcon m_smallIcon;
};

} // namespace

SuiteStyle::SuiteStyle(QStyle *base) : QProxyStyle(base) {}

QIcon SuiteStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    if (option)
        direction = option->direction;
    else if (widget)
        direction = widget->layoutDirection();
    return QIcon(new DeferredStandardIcon(baseStyle(), which, direction));
}

void SuiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || !isFusion(baseStyle()) || !QFile::exists(FusionGroupBoxFrame)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame, drawn from the same picture.
    int topMargin = FusionGroupBoxTopMargin;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
    QPixmap picture = fusionGroupBoxFramePicture();
    if (picture.isNull())
        picture = stylePicture(FusionGroupBoxFrame);
    // A row of a stretched part of the picture may be more than one span.
    paintInPieces(painter, frame, QSize(frame.width(), MostSpansFilledInline / 4),
                  [&] { qDrawBorderPixmap(painter, frame, QMargins(6, 6, 6, 6), picture); });
}

void SuiteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element != CE_ToolBar || !isFusion(baseStyle())) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    paintInPieces(painter, option->rect, LinePiece,
                  [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void SuiteStyle::install()
{
    if (!qobject_cast<SuiteStyle *>(QApplication::style()))
        QApplication::setStyle(new SuiteStyle(QApplication::style()));
}

} // namespace platform
