// Copies the picture Fusion frames a group box with out of Qt's resources into a source file,
// as premultiplied 32-bit pixels, so that the suite's style draws the frame without reading a
// PNG picture: platform_style_picture_generator <file.cpp>. With no such picture in Qt, the
// copy is empty and the style reads the picture where Qt keeps it.
#include "platform/icons/PixelLiterals.h"
#include "platform/icons/ToolOutput.h"

#include <QImage>
#include <QImageReader>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: platform_style_picture_generator <file.cpp>\n");
        return 2;
    }
    // Qt's widget resources are registered as the widgets library is loaded: something of it is used.
    if (QStyleFactory::keys().isEmpty())
        std::fprintf(stderr, "Qt has no widget styles\n");
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        std::fprintf(stderr, "no group box frame in Qt's resources: the style will read it where Qt keeps it\n");

    QByteArray source = "// Made by platform_style_picture_generator from Qt's Fusion group box frame.\n"
                        "namespace platform::style_pictures {\n";
    source += "extern const int groupBoxFrameWidth = " + QByteArray::number(picture.width()) + ";\n";
    source += "extern const int groupBoxFrameHeight = " + QByteArray::number(picture.height()) + ";\n";
    source += "extern const unsigned int groupBoxFramePixels[] = {";
    source += platform::icons::pixelLiterals(picture, "   ");
    source += "\n    0u};\n}\n";

    return platform::icons::writeToolOutput(QString::fromLocal8Bit(argv[1]), source) ? 0 : 1;
}
