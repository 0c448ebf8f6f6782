#include "venuebook/panes/CaptionHeaderItem.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyleOptionHeader>

namespace venuebook::panes {

CaptionHeaderItem::CaptionHeaderItem(const QStringList &captions) : QTreeWidgetItem(captions) {}

QVariant CaptionHeaderItem::data(int column, int role) const
{
    const QVariant given = QTreeWidgetItem::data(column, role);
    if (role != Qt::SizeHintRole || given.isValid() || !treeWidget() || column < 0 || column >= columnCount())
        return given;
    return captionSize(*treeWidget()->header(), column);
}

void CaptionHeaderItem::setData(int column, int role, const QVariant &value)
{
    m_sizes.clear();
    QTreeWidgetItem::setData(column, role, value);
}

// The section's size as the header's own measure gives it, the caption in the header's face.
QSize CaptionHeaderItem::captionSize(const QHeaderView &header, int column) const
{
    header.ensurePolished();
    if (header.font() != m_font || header.logicalDpiY() != m_dpi || header.style() != m_style
        || header.isSortIndicatorShown() != m_sortIndicator || m_sizes.size() != columnCount()) {
        m_font = header.font();
        m_dpi = header.logicalDpiY();
        m_style = header.style();
        m_sortIndicator = header.isSortIndicatorShown();
        m_sizes = QList<QSize>(columnCount());
    }
    QSize &size = m_sizes[column];
    if (size.isValid())
        return size;
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.state = QStyle::State_Raised;
    if (header.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (header.isEnabled())
        option.state |= QStyle::State_Enabled;
    option.orientation = header.orientation();
    option.text = text(column);
    const QVariant picture = QTreeWidgetItem::data(column, Qt::DecorationRole);
    option.icon = picture.value<QIcon>();
    if (option.icon.isNull())
        option.icon = picture.value<QPixmap>();
    if (m_sortIndicator)
        option.sortIndicator = QStyleOptionHeader::SortDown;
    size = header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
    return size;
}

} // namespace venuebook::panes
