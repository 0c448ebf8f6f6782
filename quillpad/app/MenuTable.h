#pragma once

#include <QList>
#include <QString>

namespace quillpad::app {

// One entry of a menu bar: a command, a separator, a pop-up with entries of its own, or the
// place where the recent files are listed.
struct MenuEntry {
    enum class Kind { Command, Separator, Popup, RecentFiles };

    Kind kind = Kind::Command;
    int commandId = 0;
    QString caption;
    QList<MenuEntry> entries;

    static MenuEntry command(int id, const char *caption) { return {Kind::Command, id, QString::fromUtf8(caption), {}}; }
    static MenuEntry separator() { return {Kind::Separator, 0, {}, {}}; }
    static MenuEntry popup(const char *caption, QList<MenuEntry> entries)
    {
        return {Kind::Popup, 0, QString::fromUtf8(caption), std::move(entries)};
    }
    static MenuEntry recentFiles() { return {Kind::RecentFiles, 0, {}, {}}; }
};

namespace MenuTable {

// The menu bar while no message is open: File, View, Help.
const QList<MenuEntry> &noMessage();
// The menu bar of a message window: File, Edit, Modes, Characters, Options, Snippet, View,
// Window, Help.
const QList<MenuEntry> &message();

// The pop-up whose opening reads the codes in force at the caret, by its place in the bar.
inline constexpr int CharactersPopup = 3;

// The toolbar's commands in order; 0 is a gap between groups.
const QList<int> &toolbar();

// Every command id of a menu bar, pop-ups included.
QList<int> commandIds(const QList<MenuEntry> &bar);

} // namespace MenuTable

} // namespace quillpad::app
