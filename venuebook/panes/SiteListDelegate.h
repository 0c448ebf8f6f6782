#pragma once

#include <QStyledItemDelegate>

namespace venuebook::panes {

class SiteListPane;

// Draws one entry of the site list: its picture at the left, its text after it, in the
// highlight colours while it is selected.
class SiteListDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SiteListDelegate(SiteListPane &pane);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    SiteListPane &m_pane;
};

} // namespace venuebook::panes
