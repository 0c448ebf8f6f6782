#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace mimicor::display {

// The simulator's command line as a key table: a parameter that starts with "-" or "/" is a
// key (without the sign), and a plain word right after a key is its value; a key without one
// holds "TRUE". Plain words after a value, and before the first key, are passed over; a key
// given twice keeps its last value. Keys are matched as written.
class SimulatorCommandLine {
public:
    static constexpr char Flag[] = "TRUE";

    SimulatorCommandLine() = default;
    // The parameters as the program is given them (without the program's own name).
    static SimulatorCommandLine parse(const QStringList &parameters);
    // One line of parameters separated by blanks.
    static SimulatorCommandLine parseLine(const QString &line);

    bool contains(const QString &key) const { return m_values.contains(key); }
    std::optional<QString> value(const QString &key) const;

    // A number given on the line: its leading digits (decimal or hexadecimal), 0 when there
    // are none, so a key given as a bare flag counts as 0; nothing when the key is missing.
    std::optional<int> decimal(const QString &key) const;
    std::optional<quint32> hex(const QString &key) const;

private:
    QHash<QString, QString> m_values;
};

} // namespace mimicor::display
