#pragma once

#include <QList>
#include <QStyledItemDelegate>

namespace tallyhub::forms {

// Draws a list line's TAB-separated items in columns at the list's tab stops (dialog units).
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TabStopDelegate(QList<int> tabStops, QObject *parent);

    const QList<int> &tabStops() const { return m_tabStops; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QList<int> m_tabStops;
};

} // namespace tallyhub::forms
