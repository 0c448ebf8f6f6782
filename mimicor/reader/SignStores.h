#pragma once

#include "mimicor/reader/DotsPicture.h"
#include "mimicor/reader/PictureNames.h"
#include "mimicor/reader/TokenList.h"

#include <QMutex>

#include <map>
#include <memory>
#include <optional>

namespace mimicor {

// The files and pictures a simulated sign has received. The display engine's thread reads
// them while the window thread stores new ones: one lock guards them all and is held only to
// swap or copy, never while parsing. A list handed out stays valid while it is held, even
// when a newer file of its label replaces it.
class SignStores {
public:
    using SharedTokens = std::shared_ptr<const TokenList>;
    using SharedPicture = std::shared_ptr<const Picture>;

    // The most tokens of a string file that a string call shows.
    static constexpr qsizetype StringCallTokens = 125;
    // The most dots all stored pictures may hold together: a few bytes of a message can ask
    // for a picture of a whole display, and picture names give out thousands of ids.
    static constexpr qsizetype MaxStoredDots = qsizetype(64) * MaxPictureWidth * MaxPictureHeight;

    // A text file of that label is replaced; the old list goes when its last holder lets go.
    void storeTextFile(quint8 label, TokenList tokens);
    void storeStringFile(quint8 label, TokenList tokens);
    // False (and nothing stored) when the pictures would hold more than MaxStoredDots.
    bool storePicture(quint16 key, Picture picture);

    // The text file to show: the lowest label when several are stored; none when none is.
    SharedTokens firstTextFile() const;
    SharedTokens textFile(quint8 label) const;
    SharedTokens stringFile(quint8 label) const;
    SharedPicture picture(quint16 key) const;

    // At most StringCallTokens tokens of the string file, then the end of a string file;
    // false (and `buffer` unchanged) when no string file has that label.
    bool lookUpStringFile(quint8 label, QList<Token> &buffer) const;

    // Before a replace: text files, pictures and picture names go, string files stay.
    void clearForReplace();

    // The picture names, used by the window thread only (while it parses).
    PictureNames &pictureNames() { return m_names; }

    QList<quint8> textFileLabels() const;
    QList<quint8> stringFileLabels() const;
    qsizetype pictureCount() const;

private:
    mutable QMutex m_lock;
    std::map<quint8, SharedTokens> m_textFiles;
    std::map<quint8, SharedTokens> m_stringFiles;
    std::map<quint16, SharedPicture> m_pictures;
    qsizetype m_storedDots = 0;
    PictureNames m_names;
};

} // namespace mimicor
