#pragma once

#include <QByteArrayView>
#include <QString>

namespace quillpad::app {

// What the status bar tells of a code picture that is double-clicked: a file call (animation
// frames, picture, message, animated picture) as its file's name, "|" and the folder; any
// other code as its data string without its number.
QString describePicture(QByteArrayView dataString);

} // namespace quillpad::app
