#include "tallyhub/forms/ColumnHeadings.h"
#include "tallyhub/forms/TabbedColumns.h"

#include <QEvent>
#include <QLabel>
#include <QListView>

namespace tallyhub::forms {

ColumnHeadings::ColumnHeadings(const QStringList &headings, QList<int> tabStops, const QListView &list,
                               QWidget *parent)
    : QWidget(parent), m_tabStops(std::move(tabStops)), m_list(list)
{
    for (const QString &heading : headings)
        m_labels.append(new QLabel(heading, this));
    placeHeadings();
}

QSize ColumnHeadings::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLabel *label : m_labels) {
        width = qMax(width, label->x() + label->sizeHint().width());
        height = qMax(height, label->sizeHint().height());
    }
    return {width, height};
}

void ColumnHeadings::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeHeadings();
}

void ColumnHeadings::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeHeadings();
}

void ColumnHeadings::placeHeadings()
{
    QStringList texts;
    for (const QLabel *label : m_labels)
        texts.append(label->text());
    const QList<int> lefts = TabbedColumns::lefts(texts, m_tabStops, m_list.fontMetrics());
    const int indent = TabbedColumns::textIndent(m_list);
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        QLabel *label = m_labels.at(i);
        label->setGeometry(indent + lefts.at(i), 0, label->sizeHint().width(), label->sizeHint().height());
    }
    updateGeometry();
}

} // namespace tallyhub::forms
