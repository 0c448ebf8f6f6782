#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

namespace mimicor {

// Picture names to picture ids. Pictures that arrive and picture calls in text share it, so a
// call and its picture meet in whichever order they come. Ids start at 256, above the labels
// of small pictures.
class PictureNames {
public:
    static constexpr qsizetype NameLength = 9;
    static constexpr quint16 FirstId = 256;

    // The id of `name`, a new one when the name is not known yet. Once every id is given out,
    // a new name gets the last one.
    quint16 idFor(QByteArrayView name);

    void clear() { m_ids.clear(); }
    qsizetype size() const { return m_ids.size(); }

private:
    QHash<QByteArray, quint16> m_ids;
};

} // namespace mimicor
