#include "quillpad/edit/CodePictureObject.h"

#include "quillpad/edit/CodePictureFormat.h"
#include "quillpad/icons/IconLibrary.h"
#include "suite/message/ControlCodes.h"

#include <QPaintDevice>
#include <QPainter>

namespace quillpad::edit {

namespace {

// The size of a picture while no icon library is loaded.
constexpr QSizeF PlaceholderSize(16, 16);
// Tiles are drawn for a screen of 96 dots per inch; a printer gets them scaled.
constexpr qreal TileDpi = 96;

} // namespace

CodePictureObject::CodePictureObject(const icons::IconLibrary *icons, QObject *parent)
    : QObject(parent), m_icons(icons)
{
}

QImage CodePictureObject::tileOf(const QTextFormat &format) const
{
    if (!m_icons)
        return {};
    const int number = suite::message::codeNumber(pictureDataString(format));
    return m_icons->image(number > 0 ? suite::message::bitmapId(number) : 0);
}

QSizeF CodePictureObject::intrinsicSize(QTextDocument *document, int positionInDocument, const QTextFormat &format)
{
    if (!m_shown)
        return {0, 0};
    const QImage tile = tileOf(format);
    QSizeF size = tile.isNull() ? PlaceholderSize : QSizeF(tile.size());
    if (QPaintDevice *device = document->documentLayout()->paintDevice())
        size *= device->logicalDpiY() / TileDpi;
    return size;
}

void CodePictureObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                   const QTextFormat &format)
{
    if (!m_shown || rect.isEmpty())
        return;
    const QImage tile = tileOf(format);
    if (!tile.isNull()) {
        painter->drawImage(rect, tile);
        return;
    }
    painter->save();
    painter->setPen(Qt::darkGray);
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->drawText(rect, Qt::AlignCenter, QStringLiteral("?"));
    painter->restore();
}

} // namespace quillpad::edit
