#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace platform::SettingsIniText {

// The text of a settings file as QSettings writes its INI files, for text values: keys are
// paths ("Section/key", or a bare key for the file's [General] section), sections and keys in
// QSettings' order and escapes, values quoted and escaped as it quotes them, so that QSettings
// reads back every key and value as given. Keys must be non-empty paths without empty parts.
QByteArray text(const QMap<QString, QString> &values);

} // namespace platform::SettingsIniText
