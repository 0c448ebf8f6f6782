// Draws every program's icon at every size and writes the pictures, with the resource list
// that builds them into the programs, into a folder: platform_icon_generator <folder>.
#include "platform/icons/ToolOutput.h"
#include "platform/icons/generator/ProgramArt.h"

#include <QDir>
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
            if (installed.size() != QSize(size, size)) {
                std::fprintf(stderr, "cannot read back %s\n", qPrintable(folder.filePath(name)));
                return 1;
            }
            if (!writeToolOutput(folder.filePath(builtIn), pixels))
                return 1;
            list << "    <file>" << builtIn << "</file>\n";
        }
    }
    list << "  </qresource>\n</RCC>\n";
    list.flush();
    return writeToolOutput(folder.filePath(QStringLiteral("program_icons.qrc")), qrc.toUtf8()) ? 0 : 1;
}
