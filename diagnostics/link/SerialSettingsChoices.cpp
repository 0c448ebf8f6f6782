#include "diagnostics/link/SerialSettingsChoices.h"

namespace diagnostics::serialchoices {

const QList<DataFormatChoice> &DataFormats()
{
    static const QList<DataFormatChoice> formats = {
        {QStringLiteral("7,E,2"), QStringLiteral("E,7,2")},
        {QStringLiteral("8,N,1"), QStringLiteral("N,8,1")},
        {QStringLiteral("7,E,1"), QStringLiteral("E,7,1")},
    };
    return formats;
}

int DataFormatPosition(const QString &value)
{
    const QList<DataFormatChoice> &formats = DataFormats();
    for (qsizetype position = 0; position < formats.size(); ++position) {
        if (formats[position].value == value)
            return int(position);
    }
    return -1;
}

QString DataFormatAt(int position)
{
    const QList<DataFormatChoice> &formats = DataFormats();
    return position >= 0 && position < formats.size() ? formats[position].value : QString();
}

} // namespace diagnostics::serialchoices
