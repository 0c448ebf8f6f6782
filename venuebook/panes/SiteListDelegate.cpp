#include "venuebook/panes/SiteListDelegate.h"

#include "venuebook/panes/SiteListPane.h"

#include <QPainter>

namespace venuebook::panes {

SiteListDelegate::SiteListDelegate(SiteListPane &pane) : QStyledItemDelegate(&pane), m_pane(pane) {}

void SiteListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool highlighted = selected;
    const QPalette &palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, highlighted ? palette.highlight() : palette.base());
    const TransparentBitmap &picture = m_pane.pictures().of(m_pane.entrySent(index.row()), selected);
    painter->setPen(highlighted ? palette.highlightedText().color() : palette.text().color());
    painter->setClipRect(option.rect);
    const QRect text = option.rect.adjusted(picture.Width() + 4, 0, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_pane.entryText(index.row()));
    picture.Draw(*painter, option.rect.left() + 2, option.rect.top() + 2);
    if (option.state.testFlag(QStyle::State_HasFocus) && m_pane.hasFocus()) {
        painter->setPen(QPen(palette.text().color(), 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize SiteListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int height = std::max(option.fontMetrics.height(), SitePictures::Size);
    return {QStyledItemDelegate::sizeHint(option, index).width(), height};
}

} // namespace venuebook::panes
