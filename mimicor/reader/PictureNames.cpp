#include "mimicor/reader/PictureNames.h"

namespace mimicor {

quint16 PictureNames::idFor(QByteArrayView name)
{
    const QByteArray key = name.toByteArray();
    if (const auto found = m_ids.constFind(key); found != m_ids.cend())
        return found.value();
    const quint16 id = quint16(qMin<qsizetype>(FirstId + m_ids.size(), 0xFFFF));
    m_ids.insert(key, id);
    return id;
}

} // namespace mimicor
