#include "venuebook/sites/AdvancedRows.h"

#include "venuebook/schedules/ScheduleLists.h"
#include "venuebook/sites/SiteTexts.h"

namespace venuebook::sites::AdvancedRows {

namespace Slots = schedules::ScheduleLists;

const QStringList &timeZones()
{
    static const QStringList rows = [] {
        QStringList list;
        for (int offset = -12; offset <= 12; ++offset) {
            const QString hours = QStringLiteral("%1:00").arg(qAbs(offset), 2, 10, QLatin1Char('0'));
            list.append(offset < 0 ? QLatin1Char('-') + hours : offset > 0 ? QLatin1Char('+') + hours : hours);
        }
        return list;
    }();
    return rows;
}

const QStringList &temperatures()
{
    static const QStringList rows = [] {
        QStringList list{SiteTexts::NotApplicable};
        for (int offset = -9; offset <= -1; ++offset)
            list.append(QString::number(offset));
        for (int offset = 0; offset <= 9; ++offset)
            list.append(QLatin1Char('+') + QString::number(offset));
        return list;
    }();
    return rows;
}

const QStringList &hours()
{
    static const QStringList rows = [] {
        QStringList list;
        for (int slot = 0; slot < Slots::SlotCount; slot += 6)
            list.append(Slots::clockTimes().at(slot));
        return list;
    }();
    return rows;
}

const QStringList &brightness()
{
    static const QStringList rows{QStringLiteral("0"),  QStringLiteral("12.5"), QStringLiteral("25"),
                                  QStringLiteral("37.5"), QStringLiteral("50"), QStringLiteral("62.5"),
                                  QStringLiteral("75"), QStringLiteral("87.5"), QStringLiteral("100")};
    return rows;
}

const QStringList &dimTimes()
{
    static const QStringList rows = Slots::clockTimes() + QStringList{SiteTexts::Never};
    return rows;
}

} // namespace venuebook::sites::AdvancedRows
