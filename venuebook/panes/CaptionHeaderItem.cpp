#include "venuebook/panes/CaptionHeader.h"

#include <QIcon>
#include <QStyleOptionHeader>

namespace venuebook::panes {

CaptionHeader::CaptionHeader(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent) {}

QSize CaptionHeader::sectionSizeFromContents(int logicalIndex) const
{
    ensurePolished();
    if (!model())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant given = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
    if (given.isValid())
        return given.toSize();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant picture = model()->headerData(logicalIndex, orientation(), Qt::DecorationRole);
    option.icon = picture.value<QIcon>();
    if (option.icon.isNull())
        option.icon = picture.value<QPixmap>();
    if (isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

} // namespace venuebook::panes
