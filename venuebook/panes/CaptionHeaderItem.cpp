#include "venuebook/panes/CaptionHeaderItem.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyleOptionHeader>

namespace venuebook::panes {

namespace {

// The section's size as the header's own measure gives it, the caption in the header's face.
QSize captionSize(const QHeaderView &header, const QString &caption, const QIcon &picture)
{
    header.ensurePolished();
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.state = QStyle::State_Raised;
    if (header.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (header.isEnabled())
        option.state |= QStyle::State_Enabled;
    option.orientation = header.orientation();
    option.text = caption;
    option.icon = picture;
    if (header.isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
}

} // namespace

CaptionHeaderItem::CaptionHeaderItem(const QStringList &captions) : QTreeWidgetItem(captions) {}

QVariant CaptionHeaderItem::data(int column, int role) const
{
    const QVariant given = QTreeWidgetItem::data(column, role);
    if (role != Qt::SizeHintRole || given.isValid() || !treeWidget() || column < 0 || column >= columnCount())
        return given;
    const QVariant picture = QTreeWidgetItem::data(column, Qt::DecorationRole);
    QIcon icon = picture.value<QIcon>();
    if (icon.isNull())
        icon = picture.value<QPixmap>();
    return captionSize(*treeWidget()->header(), text(column), icon);
}

} // namespace venuebook::panes
