#pragma once

#include <QList>
#include <QtGlobal>

namespace mimicor::display {

// The modes automode cycles through: from a fixed order of modes, those the mode word allows
// (some more than once).
class AutomodeList {
public:
    explicit AutomodeList(quint32 modeMask = 0);

    // The next mode, the cursor moving on and wrapping after the last; hold when the list is
    // empty.
    int next();
    // The next mode is the first again.
    void restart() { m_cursor = 0; }

    const QList<quint8> &modes() const { return m_modes; }

private:
    QList<quint8> m_modes;
    qsizetype m_cursor = 0;
};

} // namespace mimicor::display
