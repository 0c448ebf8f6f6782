#pragma once

#include <QByteArrayView>
#include <QString>

namespace quillpad::icons {
class IconLibrary;
}

namespace quillpad::edit {

// Whether the icon library has the tile a code picture is drawn with; without a library every
// code counts as having one.
bool hasCodePictureTile(const icons::IconLibrary *icons, QByteArrayView dataString);

// What the user is told of a code whose tile is missing.
inline QString missingTileText()
{
    return QStringLiteral("Failed to load bitmap.");
}

} // namespace quillpad::edit
