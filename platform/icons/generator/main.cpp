// Draws every program's icon at every size and writes the pictures, with the resource list
// that builds them into the programs, into a folder: platform_icon_generator <folder>.
#include "platform/icons/generator/ProgramArt.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

using namespace platform::icons;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: platform_icon_generator <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/platform/icons\">\n";
    for (Program program : allPrograms()) {
        for (int size : iconSizes()) {
            const QString name = iconFileName(program, size);
            if (!drawProgramIcon(program, size).save(folder.filePath(name), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
                return 1;
            }
            // The programs carry the very pixels the installed file holds, ready to show.
            const QString builtIn = builtInPictureName(program, size);
            const QImage installed =
                QImage(folder.filePath(name), "PNG").convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            const QByteArray pixels(reinterpret_cast<const char *>(installed.constBits()), installed.sizeInBytes());
            QFile picture(folder.filePath(builtIn));
            if (installed.size() != QSize(size, size) || !picture.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                picture.write(pixels) != pixels.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(builtIn)));
                return 1;
            }
            list << "    <file>" << builtIn << "</file>\n";
        }
    }
    list << "  </qresource>\n</RCC>\n";
    list.flush();
    QFile file(folder.filePath(QStringLiteral("program_icons.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(qrc.toUtf8()) != qrc.toUtf8().size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
