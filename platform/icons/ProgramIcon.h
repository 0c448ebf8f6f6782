#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace platform::icons {

// The suite's programs that open windows, each with an icon of its own.
enum class Program { Diagnostics, Quillpad, Venuebook, Tallyhub, Mimicor, Kickstand, Dockrail };

inline const QList<Program> &allPrograms()
{
    static const QList<Program> programs{Program::Diagnostics, Program::Quillpad, Program::Venuebook,
                                         Program::Tallyhub,    Program::Mimicor,  Program::Kickstand,
                                         Program::Dockrail};
    return programs;
}

// The sizes each icon is drawn at, the ones desktops ask for.
inline const QList<int> &iconSizes()
{
    static const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

// The name an icon's files go by: the program's own name in lower case.
QString iconName(Program program);

// The picture of one size as it is installed for desktops: "<name>-<size>.png".
QString iconFileName(Program program, int size);

// The same picture as it lies in the program's resources, "<name>-<size>.rgba": its pixels,
// premultiplied, in the bytes red, green, blue and alpha, row after row, ready to show without a
// picture decoder.
QString builtInPictureName(Program program, int size);

// The program's icon, from the pictures built into the program; a picture is read when a
// window first shows it at its size.
QIcon programIcon(Program program);

} // namespace platform::icons
