#include "tallyhub/forms/TabbedColumns.h"
#include "tallyhub/forms/DialogUnits.h"

#include <QFontMetrics>
#include <QFrame>
#include <QStyle>

namespace tallyhub::forms::TabbedColumns {

QList<int> lefts(const QStringList &items, const QList<int> &tabStops, const QFontMetrics &metrics)
{
    QList<int> result;
    int end = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        int left = 0;
        if (i > 0) {
            left = end + metrics.horizontalAdvance(QLatin1Char(' '));
            if (i - 1 < tabStops.size())
                left = qMax(left, DialogUnits::horizontal(metrics, tabStops.at(i - 1)));
        }
        result.append(left);
        end = left + metrics.horizontalAdvance(items.at(i));
    }
    return result;
}

int itemTextMargin(const QWidget &list)
{
    return list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
}

int textIndent(const QWidget &list)
{
    const auto *frame = qobject_cast<const QFrame *>(&list);
    return (frame ? frame->frameWidth() : 0) + itemTextMargin(list);
}

} // namespace tallyhub::forms::TabbedColumns
