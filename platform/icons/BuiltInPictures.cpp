#include "platform/icons/BuiltInPictures.h"

#include "platform/icons/DrawnIcon.h"
#include "platform/icons/PixelLiterals.h"
#include "platform/icons/ToolOutput.h"

#include <QImage>
#include <QPixmap>

#include <cstdio>

namespace platform::icons {

QIcon BuiltInPictures::of(int commandId) const
{
    const int perPicture = size.width() * size.height();
    for (int i = 0; i < count; ++i) {
        if (commandIds[i] != commandId)
            continue;
        const QImage picture(reinterpret_cast<const uchar *>(pixels + i * perPicture), size.width(), size.height(),
                             size.width() * 4, QImage::Format_ARGB32_Premultiplied);
        return QIcon(QPixmap::fromImage(picture));
    }
    return QIcon();
}

QByteArray builtInPicturesSource(const QByteArray &maker, const QByteArray &nameSpace, QSize size,
                                 const QList<int> &commands, const std::function<bool(QPainter &, int)> &draw)
{
    QByteArray ids;
    QByteArray pixels;
    int count = 0;
    for (int id : commands) {
        bool drawn = false;
        const QIcon icon = drawnIcon(size, [&](QPainter &painter) { drawn = draw(painter, id); });
        if (!drawn)
            continue;
        const QImage picture = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ids += " " + QByteArray::number(id) + ",";
        pixels += "\n    {" + pixelLiterals(picture, "       ") + "},";
        ++count;
    }
    return "// Made by " + maker + " from the toolbar's drawings.\n"
           "namespace " + nameSpace + " {\n"
           "extern const int count = " + QByteArray::number(count) + ";\n"
           "extern const int commandIds[] = {" + ids + "};\n"
           "extern const unsigned int pixels[][" + QByteArray::number(size.width() * size.height()) + "] = {" + pixels
        + "};\n}\n";
}

int writeBuiltInPictures(int argc, char **argv, const QByteArray &maker, const QByteArray &nameSpace, QSize size,
                         const QList<int> &commands, const std::function<bool(QPainter &, int)> &draw)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.cpp>\n", maker.constData());
        return 2;
    }
    return writeToolOutput(QString::fromLocal8Bit(argv[1]), builtInPicturesSource(maker, nameSpace, size, commands, draw))
               ? 0
               : 1;
}

} // namespace platform::icons
