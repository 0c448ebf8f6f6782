// Build step: compiles one text-art glyph table into the font table file the simulator loads.
// Usage: CharsetArtCompiler <art file> <table file>
#include "mimicor/fonts/compiler/CharsetArt.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {
int fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return fail(QStringLiteral("usage: CharsetArtCompiler <art file> <table file>"));
    const QString artPath = QString::fromLocal8Bit(argv[1]);
    const QString tablePath = QString::fromLocal8Bit(argv[2]);
    QFile artFile(artPath);
    if (!artFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: cannot read: %2").arg(artPath, artFile.errorString()));
    const mimicor::fonts::CharsetArt art = mimicor::fonts::CharsetArt::compile(artFile.readAll());
    if (!art.isValid())
        return fail(QStringLiteral("%1:%2: error: %3").arg(artPath).arg(art.errorLine()).arg(art.errorMessage()));
    QFile table(tablePath);
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate) || table.write(art.charset()) != art.charset().size()
        || !table.flush()) {
        const QString reason = table.errorString();
        table.remove();
        return fail(QStringLiteral("%1: cannot write: %2").arg(tablePath, reason));
    }
    return 0;
}
