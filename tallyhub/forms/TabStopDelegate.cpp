#include "tallyhub/forms/TabStopDelegate.h"
#include "tallyhub/forms/TabbedColumns.h"

#include <QApplication>
#include <QPainter>

namespace tallyhub::forms {

TabStopDelegate::TabStopDelegate(QList<int> tabStops, QObject *parent)
    : QStyledItemDelegate(parent), m_tabStops(std::move(tabStops))
{
}

void TabStopDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStringList items = item.text.split(QLatin1Char('\t'));
    item.text.clear();
    const QWidget *list = item.widget;
    QStyle *style = list ? list->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, list);

    const int indent = list ? TabbedColumns::itemTextMargin(*list) : 0;
    const QList<int> lefts = TabbedColumns::lefts(items, m_tabStops, item.fontMetrics);
    const QPalette::ColorRole role =
        item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(role));
    for (qsizetype i = 0; i < items.size(); ++i) {
        QRect cell = item.rect;
        cell.setLeft(item.rect.left() + indent + lefts.at(i));
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, items.at(i));
    }
    painter->restore();
}

} // namespace tallyhub::forms
