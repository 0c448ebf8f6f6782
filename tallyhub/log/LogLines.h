#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace platform {
class Clock;
}

namespace tallyhub {

struct TallyhubState;

// A transmission log as its viewer lists it.
namespace LogLines {

// Every carriage return ends a line (an empty one too), line feeds are dropped, and the text
// after the last carriage return is a last line, empty when the bytes end with one.
QList<QByteArray> split(QByteArrayView bytes);

// The lines of the log file, read while the viewer holds the log (so the writer waits);
// nothing when the file cannot be read.
std::optional<QList<QByteArray>> read(const QString &path, platform::Clock &clock, TallyhubState &state);

} // namespace LogLines

} // namespace tallyhub
