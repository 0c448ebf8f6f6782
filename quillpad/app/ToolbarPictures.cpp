#include "quillpad/app/ToolbarPictures.h"

#include <QImage>
#include <QPixmap>

namespace quillpad::app {

// Drawn when the editor is built (art/ToolbarArt.cpp), one picture a command.
namespace toolbar_pictures {
extern const int count;
extern const int commandIds[];
extern const unsigned int pixels[][ToolbarPictures::Width * ToolbarPictures::Height];
} // namespace toolbar_pictures

namespace ToolbarPictures {

QIcon of(int commandId)
{
    for (int i = 0; i < toolbar_pictures::count; ++i) {
        if (toolbar_pictures::commandIds[i] != commandId)
            continue;
        const QImage picture(reinterpret_cast<const uchar *>(toolbar_pictures::pixels[i]), Width, Height,
                             Width * 4, QImage::Format_ARGB32_Premultiplied);
        return QIcon(QPixmap::fromImage(picture));
    }
    return QIcon();
}

} // namespace ToolbarPictures

} // namespace quillpad::app
