#include "venuebook/sites/CompatibilityRows.h"

#include <QFile>

// The library is static, so its resource has to be pulled in by name.
static void initCompatibilityRowsResource()
{
    Q_INIT_RESOURCE(CompatibilityRows);
}

namespace venuebook::sites::CompatibilityRows {

QStringList captionsOf(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    QStringList rows;
    for (int level = 0; level < LevelCount; ++level) {
        const QString caption = level < lines.size() ? QString::fromUtf8(lines[level]).trimmed() : QString();
        rows.append(caption.isEmpty() ? QString::number(level) : caption);
    }
    return rows;
}

QStringList captions()
{
    initCompatibilityRowsResource();
    QFile file(QStringLiteral(":/venuebook/sites/CompatibilityRows.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return captionsOf({});
    return captionsOf(file.readAll());
}

} // namespace venuebook::sites::CompatibilityRows
