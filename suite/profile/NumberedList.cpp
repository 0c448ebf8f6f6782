#include "suite/profile/NumberedList.h"

namespace suite::profile {

QString NumberedList::key(int number) const
{
    return QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(number, 3, 10, QLatin1Char('0'));
}

QByteArrayList NumberedList::values(const platform::ProfileFile::Snapshot &file,
                                    std::optional<qsizetype> maxLength) const
{
    QByteArrayList listed;
    for (int number = 1;; ++number) {
        const QByteArray value =
            maxLength ? file.value(section, key(number), {}, *maxLength) : file.value(section, key(number));
        if (value.isEmpty())
            return listed;
        listed.append(value);
    }
}

} // namespace suite::profile
