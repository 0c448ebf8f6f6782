#pragma once

#include "quillpad/icons/IconStyle.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// The code pictures of one icon style, from its resource bundle: a tile per bitmap id, and the
// fallback tile for an id the bundle has no tile for.
namespace quillpad::icons {

class IconLibrary {
public:
    IconLibrary() = default;
    IconLibrary(const IconLibrary &) = delete;
    IconLibrary &operator=(const IconLibrary &) = delete;
    ~IconLibrary();

    // Registers the style's bundle from the folder (the program folder) in place of the one
    // loaded before. False when the bundle is missing or is not a bundle of tiles; the bundle
    // loaded before then stays in use.
    bool load(const QString &folder, IconStyle style);

    // What to tell the user when the bundle of the style could not be loaded.
    static QString loadFailureText(IconStyle style);

    bool isLoaded() const { return !m_bundlePath.isEmpty(); }
    IconStyle style() const { return m_style; }
    QString bundlePath() const { return m_bundlePath; }

    // Whether the bundle has a tile of its own for the id.
    bool hasTile(int bitmapId) const;

    // The tile of the id, else the fallback tile; a null image while no bundle is loaded.
    QImage image(int bitmapId) const;
    QPixmap pixmap(int bitmapId) const;

private:
    QString resourcePath(const QString &fileName) const;
    void unload();

    QString m_bundlePath;
    QString m_mapRoot;
    IconStyle m_style = IconStyle::Pictures;
    mutable QHash<int, QImage> m_images; // tiles already read, by the id asked for
};

} // namespace quillpad::icons
