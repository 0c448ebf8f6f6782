#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QListView;

namespace tallyhub::forms {

// The headings over a tabbed list, each over its column. Placed directly above the list, with
// the same left edge.
class ColumnHeadings : public QWidget {
    Q_OBJECT
public:
    ColumnHeadings(const QStringList &headings, QList<int> tabStops, const QListView &list, QWidget *parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeHeadings();

    QList<QLabel *> m_labels;
    QList<int> m_tabStops;
    const QListView &m_list;
};

} // namespace tallyhub::forms
