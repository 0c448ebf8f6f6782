#include "platform/widgets/SuiteStyle.h"
#include "platform/widgets/FusionFramePicture.h"
#include "platform/widgets/FusionLineFrames.h"
#include "platform/widgets/StretchedFrame.h"

#include "platform/icons/PngPicture.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>

#include <cmath>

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

// The most spans a fill of `rect` (in the painter's coordinates) is cut into in one row by the clips
// it is painted under: the paint engine's own (a widget on the screen is painted around the children
// that paint their own ground) and the painter's. Where they cannot be told, four.
int mostSpansInARow(const QPainter &painter, const QRect &rect)
{
    constexpr int Unknown = 4;
    const QTransform &transform = painter.deviceTransform();
    if (!painter.paintEngine() || transform.type() > QTransform::TxTranslate
        || transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy()))
        return Unknown;
    QRegion clip(transform.mapRect(rect));
    const QRegion engineClip = painter.paintEngine()->systemClip();
    if (!engineClip.isEmpty())
        clip &= engineClip;
    if (painter.hasClipping())
        clip &= transform.map(painter.clipRegion());
    // The region's rectangles come in bands of rows, left to right.
    int most = 1;
    int inBand = 0;
    int bandTop = 0;
    for (const QRect &part : clip) {
        inBand = part.top() == bandTop && inBand > 0 ? inBand + 1 : 1;
        bandTop = part.top();
        most = qMax(most, inBand);
    }
    return most;
}

// A piece in which no line, and no row of a filled area, has more spans than are filled inline.
const QSize LinePiece(MostSpansFilledInline, MostSpansFilledInline);

// Whether `painter` lands what it paints as painted: on a plain 32-bit picture, moved by whole
// pixels but not scaled, fully opaque, drawn over what is there.
bool paintsOnPlainPicture(const QPainter &painter)
{
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.deviceTransform().type() > QTransform::TxTranslate || !painter.paintEngine()
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QPointF offset(painter.deviceTransform().dx(), painter.deviceTransform().dy());
    if (offset != offset.toPoint())
        return false;
    const QPaintDevice *target = painter.paintEngine()->paintDevice();
    if (!target || target->devicePixelRatio() != 1.0)
        return false;
    if (target->devType() == QInternal::Image) {
        const QImage::Format format = static_cast<const QImage *>(target)->format();
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    }
    return target->devType() == QInternal::Pixmap && target->depth() == 32;
}

// Fusion frames a scroll bar's groove under a clip of its own, which takes the place of any clip
// set around it, and Qt draws an outline's corners differently where the edge of the picture it
// is painted on cuts the outline's far side away. So a scroll bar is painted into a picture of the
// whole bar (the outlines are worked out on the whole bar) that only one piece at a time may be
// painted on (no clip of Fusion's reaches past that), and the picture is then copied in. That
// gives the same pixels only where the bar covers its place with opaque paint and lands as
// painted: on a plain 32-bit picture, moved but not scaled, fully opaque, drawn over what is there.
bool paintsScrollBarInPlace(const QPainter &painter, const QStyleOptionSlider &bar, const QWidget *widget)
{
    return widget && widget->rect() == bar.rect && bar.palette.button().color().alpha() == 255
        && (bar.subControls & QStyle::SC_ScrollBarGroove) && paintsOnPlainPicture(painter);
}

// Fusion paints a scroll bar's parts one after another: the groove, the handle, the two buttons.
// Each part is painted alone, in that order, in pieces across the stretch of the bar it covers.
// The handle is outlined, and Qt may fill both of an outline's sides along the bar within a piece
// in one go, with a side across it and the corners. The groove is one line along the bar and an
// outline without its side along the bar's far edge, so its pieces may be twice as long. The
// buttons are no longer than the bar is thick, so they are painted at once (on a bar shorter than
// two buttons their arrows reach past their places).
template <typename Paint>
void paintScrollBarInPieces(QPainter *painter, const QStyleOptionComplex &option, const QWidget *widget,
                            const QStyle *style, Paint paint)
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(&option);
    const QRect &rect = option.rect;
    const bool horizontal = bar && bar->orientation == Qt::Horizontal;
    const int thickness = horizontal ? rect.height() : rect.width();
    const int length = horizontal ? rect.width() : rect.height();
    const int groovePieceLength = MostSpansFilledInline - thickness - 4;
    const int pieceLength = groovePieceLength / 2;
    if (!bar || pieceLength <= 0 || length <= pieceLength || !paintsScrollBarInPlace(*painter, *bar, widget)) {
        paint(painter, option);
        return;
    }
    const QRect whole(QPoint(0, 0), rect.size());
    const auto stretch = [&](int from, int to) {
        return horizontal ? QRect(from, 0, to - from, thickness) : QRect(0, from, thickness, to - from);
    };
    QImage picture(whole.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QStyleOptionSlider part = *bar;
    // Paints the parts of `which` the bar has, in pieces `piece` long across `area` (an outline
    // reaches a pixel past its part's place).
    const auto paintPart = [&](QStyle::SubControls which, QRect area, int piece) {
        part.subControls = bar->subControls & which;
        if (!part.subControls)
            return;
        area = area.normalized().translated(-rect.topLeft()).adjusted(-1, -1, 1, 1) & whole;
        if (area.isEmpty())
            area = whole;
        const int from = horizontal ? area.left() : area.top();
        const int to = horizontal ? area.right() + 1 : area.bottom() + 1;
        for (int start = from; start < to; start += piece) {
            picture.paintEngine()->setSystemClip(QRegion(stretch(start, qMin(start + piece, to))));
            QPainter piecePainter(&picture);
            piecePainter.setRenderHints(painter->renderHints());
            piecePainter.setFont(painter->font());
            piecePainter.translate(-rect.topLeft());
            paint(&piecePainter, part);
            piecePainter.end();
            picture.paintEngine()->setSystemClip(QRegion());
        }
    };
    constexpr QStyle::SubControls buttons = QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarAddLine;
    paintPart(~(buttons | QStyle::SC_ScrollBarSlider), rect, groovePieceLength);
    paintPart(QStyle::SC_ScrollBarSlider,
              style->subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarSlider, widget), pieceLength);
    paintPart(buttons, rect, length);
    for (int start = 0; start < length; start += MostSpansFilledInline) {
        const QRect piece = stretch(start, qMin(start + MostSpansFilledInline, length));
        painter->drawImage(piece.topLeft() + rect.topLeft(), picture, piece);
    }
}

// Fusion paints a section into a picture of its own, which no clip reaches; its columns are
// alike but for the two lines at the right edge of a horizontal section and the one of a vertical
// section, so a wide one is drawn as narrower sections side by side, drawn as horizontal sections
// with no edge of their own but for the last, which is drawn as the section.
template <typename Paint>
void paintHeaderSectionInPieces(const QStyleOption &option, Paint paint)
{
    const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(&option);
    if (!header || option.rect.width() <= MostSpansFilledInline) {
        paint(option);
        return;
    }
    QStyleOptionHeaderV2 piece;
    static_cast<QStyleOptionHeader &>(piece) = *header;
    if (const auto *headerV2 = qstyleoption_cast<const QStyleOptionHeaderV2 *>(&option))
        piece = *headerV2;
    const QRect whole = option.rect;
    for (int right = whole.right(); right >= whole.left(); right -= MostSpansFilledInline) {
        const bool last = right == whole.right();
        piece.rect = QRect(QPoint(qMax(whole.left(), right - MostSpansFilledInline + 1), whole.top()),
                           QPoint(right, whole.bottom()));
        piece.position = last ? header->position : QStyleOptionHeader::End;
        piece.orientation = last ? header->orientation : Qt::Horizontal;
        piece.state = last || header->orientation == Qt::Horizontal ? header->state
                                                                     : header->state | QStyle::State_Horizontal;
        paint(piece);
    }
}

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
    if ((element == PE_Frame || element == PE_FrameWindow) && option && isFusion(baseStyle())
        && drawFusionLineFrame(element, *option, *painter, widget))
        return;
    // Fusion's frame, drawn from the same picture; whether this Qt's Fusion frames group boxes
    // with one is asked once.
    static const bool fusionFramesWithPicture = QFile::exists(FusionGroupBoxFrame);
    if (element != PE_FrameGroupBox || !isFusion(baseStyle()) || !fusionFramesWithPicture) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    static const StretchedFrame frameOfGroupBoxes = [] {
        const QPixmap builtIn = fusionGroupBoxFramePicture();
        return StretchedFrame(builtIn.isNull() ? stylePicture(FusionGroupBoxFrame) : builtIn, 6);
    }();
    if (frameOfGroupBoxes.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    int topMargin = FusionGroupBoxTopMargin;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
    // A row of a stretched part of the picture may be more than one span: on the screen a box
    // is painted around the children that paint their own ground.
    const int spans = mostSpansInARow(*painter, frame);
    paintInPieces(painter, frame, QSize(frame.width(), qMax(1, MostSpansFilledInline / spans)),
                  [&] { frameOfGroupBoxes.draw(*painter, frame); });
}

void SuiteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == CE_HeaderSection && isFusion(baseStyle())) {
        paintHeaderSectionInPieces(*option, [&](const QStyleOption &piece) {
            QProxyStyle::drawControl(element, &piece, painter, widget);
        });
        return;
    }
    if (element != CE_ToolBar || !isFusion(baseStyle())) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    paintInPieces(painter, option->rect, LinePiece,
                  [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void SuiteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (control != CC_ScrollBar || !isFusion(baseStyle())) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    paintScrollBarInPieces(painter, *option, widget, this,
                           [&](QPainter *piecePainter, const QStyleOptionComplex &part) {
                               QProxyStyle::drawComplexControl(control, &part, piecePainter, widget);
                           });
}

QRect SuiteStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                 const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || (part != SC_GroupBoxLabel && part != SC_GroupBoxCheckBox) || !box
        || !isFusion(baseStyle()))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QSize textSize = groupBoxTitleSize(box->text, box->fontMetrics);
    const int indicatorWidth = proxy()->pixelMetric(PM_IndicatorWidth, option, widget);
    const int indicatorHeight = proxy()->pixelMetric(PM_IndicatorHeight, option, widget);
    const bool checkable = box->subControls & SC_GroupBoxCheckBox;
    const int width = textSize.width() + (checkable ? indicatorWidth + 5 : 0);
    QRect rect;
    if (box->rect.width() > width) {
        switch (box->textAlignment & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            rect.moveLeft((box->rect.width() - width) / 2);
            break;
        case Qt::AlignRight:
            rect.moveLeft(box->rect.width() - width);
            break;
        }
    }
    if (part == SC_GroupBoxCheckBox) {
        rect.setSize(QSize(indicatorWidth, indicatorHeight));
        rect.moveTop(textSize.height() > indicatorHeight ? (textSize.height() - indicatorHeight) / 2 : 0);
        rect.translate(1, 0);
    } else {
        rect.setSize(textSize);
        rect.moveTop(1);
        if (checkable)
            rect.translate(indicatorWidth + 5, 0);
    }
    return visualRect(box->direction, box->rect, rect);
}

QSize SuiteStyle::groupBoxTitleSize(const QString &title, const QFontMetrics &metrics) const
{
    // The metrics kept keep their font alive, so an equal pair is the same font.
    if (!m_lastTitle || m_lastTitle->title != title || m_lastTitle->metrics != metrics)
        m_lastTitle = MeasuredTitle{title, metrics, metrics.boundingRect(title).size() + QSize(2, 2)};
    return m_lastTitle->size;
}

void SuiteStyle::install()
{
    if (!qobject_cast<SuiteStyle *>(QApplication::style()))
        QApplication::setStyle(new SuiteStyle(QApplication::style()));
}

} // namespace platform
