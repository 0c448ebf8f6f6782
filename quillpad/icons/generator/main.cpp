// Draws the tiles of one icon style from the code table and writes them, with the resource
// list that bundles them, into a folder: quillpad_icon_generator <style 1|2> <folder>.
#include "quillpad/icons/generator/IconTile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

using namespace quillpad::icons;

namespace {

bool writeTile(const QDir &folder, const QString &name, const QImage &tile, QTextStream &list)
{
    if (!tile.save(folder.filePath(name), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
        return false;
    }
    list << "    <file>" << name << "</file>\n";
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int style = arguments.size() == 3 ? arguments[1].toInt() : 0;
    if (style != int(IconStyle::Pictures) && style != int(IconStyle::Text)) {
        std::fprintf(stderr, "usage: quillpad_icon_generator <1|2> <folder>\n");
        return 2;
    }
    QDir folder(arguments[2]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(arguments[2]));
        return 1;
    }

    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    const IconStyle iconStyle = IconStyle(style);
    for (const suite::message::ControlCode &code : suite::message::controlCodes()) {
        if (!writeTile(folder, tileFileName(code.bitmapId), drawCodeTile(code, iconStyle), list))
            return 1;
    }
    if (!writeTile(folder, QString::fromLatin1(FallbackTileFileName), drawFallbackTile(iconStyle), list))
        return 1;
    list << "  </qresource>\n</RCC>\n";
    list.flush();

    QFile file(folder.filePath(QStringLiteral("glyphs.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(qrc.toUtf8()) != qrc.toUtf8().size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
