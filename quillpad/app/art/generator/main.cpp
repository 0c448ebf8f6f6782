// Draws the toolbar's pictures into a source file, as premultiplied 32-bit pixels, so that the
// editor shows them without drawing them as it starts: quillpad_toolbar_picture_generator <file.cpp>.
#include "quillpad/app/MenuTable.h"
#include "quillpad/app/ToolbarPictures.h"
#include "quillpad/app/art/ToolbarArt.h"

#include "platform/icons/DrawnIcon.h"
#include "platform/icons/PixelLiterals.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

using namespace quillpad::app;

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillpad_toolbar_picture_generator <file.cpp>\n");
        return 2;
    }
    const QSize size(ToolbarPictures::Width, ToolbarPictures::Height);
    QByteArray ids;
    QByteArray pixels;
    int count = 0;
    for (int id : MenuTable::toolbar()) {
        bool drawn = false;
        const QIcon icon = platform::icons::drawnIcon(size, [&](QPainter &painter) {
            drawn = art::drawToolbarPicture(painter, id);
        });
        if (!drawn)
            continue;
        const QImage picture = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ids += " " + QByteArray::number(id) + ",";
        pixels += "\n    {" + platform::icons::pixelLiterals(picture, "       ") + "},";
        ++count;
    }

    const QByteArray source = "// Made by quillpad_toolbar_picture_generator from the toolbar's drawings.\n"
                              "namespace quillpad::app::toolbar_pictures {\n"
                              "extern const int count = " + QByteArray::number(count) + ";\n"
                              "extern const int commandIds[] = {" + ids + "};\n"
                              "extern const unsigned int pixels[][" + QByteArray::number(size.width() * size.height())
        + "] = {" + pixels + "};\n}\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source) != source.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
