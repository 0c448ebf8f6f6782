// Stands in for a program of the suite that another one starts: writes what it was started
// with (arguments, show state, working folder) as JSON to the file that
// TARSELINK_PROBE_RECORD names, then ends.
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString record = qEnvironmentVariable("TARSELINK_PROBE_RECORD");
    if (record.isEmpty())
        return 2;
    QJsonObject started;
    started[QStringLiteral("arguments")] = QJsonArray::fromStringList(app.arguments().mid(1));
    started[QStringLiteral("show")] = qEnvironmentVariable("TARSELINK_SHOW_STATE");
    started[QStringLiteral("folder")] = QDir::currentPath();
    QSaveFile file(record);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(started).toJson());
    return file.commit() ? 0 : 1;
}
