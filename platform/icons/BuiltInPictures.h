#pragma once

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QSize>

#include <functional>

class QPainter;

namespace platform::icons {

// A table of small pictures built into a program as their pixels, one a command: drawn by a
// host tool when the program is built, so that the program shows them without drawing them.
struct BuiltInPictures {
    int count;
    const int *commandIds;
    // `count` pictures one after another, each its rows of premultiplied 32-bit pixels.
    const unsigned int *pixels;
    QSize size;

    // The picture of `commandId`; a null icon for a command without one.
    QIcon of(int commandId) const;
};

// The C++ source of such a table in `nameSpace`, as `count`, `commandIds` and `pixels`: the
// pictures `draw` draws (it answers false for a command without one) of `commands`, `size` each,
// drawn as drawnIcon() draws. `maker` names the tool in the file's first line.
QByteArray builtInPicturesSource(const QByteArray &maker, const QByteArray &nameSpace, QSize size,
                                 const QList<int> &commands, const std::function<bool(QPainter &, int)> &draw);

// The tool's work: writes that source to the file named in its one argument; the exit code.
int writeBuiltInPictures(int argc, char **argv, const QByteArray &maker, const QByteArray &nameSpace, QSize size,
                         const QList<int> &commands, const std::function<bool(QPainter &, int)> &draw);

} // namespace platform::icons
