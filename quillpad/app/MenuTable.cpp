#include "quillpad/app/MenuTable.h"

#include "quillpad/app/FrameCommandIds.h"

namespace quillpad::app::MenuTable {

namespace {

namespace Id = FrameCommandIds;
using E = MenuEntry;

E viewMenu(bool withCodes)
{
    QList<E> entries{E::command(Id::ViewToolbar, "&Toolbar"), E::command(Id::ViewStatusBar, "&Status Bar")};
    if (withCodes)
        entries.append(E::command(Id::ViewCodes, "&Codes"));
    return E::popup("&View", entries);
}

E helpMenu()
{
    return E::popup("&Help", {E::command(Id::HelpContents, "&Contents"), E::separator(),
                               E::command(Id::About, "&About Quillpad...")});
}

// Commands from `first` on, one id per caption.
QList<E> run(int first, std::initializer_list<const char *> captions)
{
    QList<E> entries;
    int id = first;
    for (const char *caption : captions)
        entries.append(E::command(id++, caption));
    return entries;
}

E modesMenu()
{
    const std::initializer_list<const char *> sides{"&Down", "&In", "&Left", "&Right", "&Out", "&Up"};
    return E::popup("&Modes",
                    {E::command(32776, "&Automode"), E::command(32777, "&Flash"), E::command(32778, "&Hold"),
                     E::command(32779, "&Interlock"), E::popup("&Roll", run(32780, sides)),
                     E::popup("R&otate", {E::command(32786, "&Standard"), E::command(32787, "&Condensed")}),
                     E::command(32788, "S&croll"), E::command(32789, "S&lide"), E::command(32790, "S&now"),
                     E::command(32791, "S&parkle"), E::command(32792, "Spr&ay"), E::command(32793, "S&tarburst"),
                     E::command(32794, "S&witch"), E::command(32795, "T&winkle"), E::popup("Wi&pe", run(32796, sides)),
                     E::separator(), E::command(32802, "C&ycle Color"), E::command(32803, "Cloc&k"),
                     E::command(32804, "&Explode")});
}

E charactersMenu()
{
    const std::initializer_list<const char *> rows{"1&5/16 Row", "T&en Row", "Se&ven Row", "&Five Row"};
    return E::popup(
        "&Characters",
        {E::command(32806, "1&5/16 Row Normal"), E::command(32807, "15/1&6 Row Fancy"), E::command(32808, "T&en Row"),
         E::command(32809, "Seven Row &Normal"), E::command(32810, "&Seven Row Fancy"), E::command(32811, "Fi&ve Row"),
         E::popup("C&ondensed", run(32812, rows)), E::popup("C&ustom", run(32816, rows)), E::separator(),
         E::popup("Co&lor", {E::command(32820, "&Red"), E::command(32821, "&Green"), E::command(32822, "&Amber"),
                             E::command(32823, "&Light Red"), E::command(32824, "L&ight Green"),
                             E::command(32825, "&Brown"), E::command(32826, "&Orange"), E::command(32827, "&Yellow"),
                             E::command(32828, "Rainbow&1"), E::command(32829, "Rainbow&2"), E::command(32830, "&Mix"),
                             E::command(32831, "A&utoColor"), E::command(32832, "R&GB...")}),
         E::separator(), E::command(32833, "No&rmal"), E::command(32834, "&Wide"), E::command(32835, "&Double Wide"),
         E::command(32836, "F&lashing"), E::command(32837, "Double &High"), E::command(32838, "&True Descenders"),
         E::command(32839, "F&ixed Width"), E::command(32840, "S&hadow")});
}

E optionsMenu()
{
    return E::popup(
        "&Options",
        {E::command(32841, "&Time"), E::command(32842, "&Date..."),
         E::popup("Te&mperature", {E::command(32843, "&Fahrenheit"), E::command(32844, "&Celsius")}),
         E::popup("&Speed", {E::command(32845, "Speed &1"), E::command(32846, "Speed &2"), E::command(32847, "Speed &3"),
                             E::command(32848, "Speed &4"), E::command(32849, "Speed &5"),
                             E::command(32850, "&No Hold"), E::command(32851, "&Custom...")}),
         E::separator(), E::command(32852, "New &Line"), E::command(32853, "New &Page"), E::separator(),
         E::popup("&Animation",
                  {E::command(32854, "&Cherry Bomb"), E::command(32855, "&Don't Drink && Drive"),
                   E::command(32856, "&Fireworks"), E::command(32857, "&No Smoking"),
                   E::command(32858, "&Running Animal"), E::command(32859, "&Slot Machine"),
                   E::command(32860, "&Thank You"), E::command(32861, "T&urbo Car"), E::command(32862, "&Welcome")}),
         E::separator(), E::command(32863, "St&ring..."), E::command(32864, "Tic&ker Symbol..."),
         E::command(32865, "&Variable..."),
         E::popup("C&ounter", {E::command(32866, "Counter &1"), E::command(32867, "Counter &2"),
                               E::command(32868, "Counter &3"), E::command(32869, "Counter &4"),
                               E::command(32870, "Counter &5")}),
         E::separator(), E::command(32871, "&Graphic..."), E::command(32872, "&Flick..."), E::command(32873, "G&if..."),
         E::command(32874, "M&essage...")});
}

QList<E> buildNoMessage()
{
    return {E::popup("&File", {E::command(Id::New, "&New"), E::command(Id::Open, "&Open..."), E::separator(),
                               E::command(Id::PrintSetup, "P&rint Setup..."), E::separator(), E::recentFiles(),
                               E::separator(), E::command(Id::Exit, "E&xit")}),
            viewMenu(false), helpMenu()};
}

QList<E> buildMessage()
{
    return {
        E::popup("&File", {E::command(Id::New, "&New"), E::command(Id::Open, "&Open..."), E::command(Id::Close, "&Close"),
                           E::command(Id::Save, "&Save"), E::command(Id::SaveAs, "Save &As..."), E::separator(),
                           E::command(Id::Print, "&Print..."), E::command(Id::PrintPreview, "Print Pre&view"),
                           E::command(Id::PrintSetup, "P&rint Setup..."), E::separator(),
                           E::command(Id::Simulate, "Simulat&e"), E::command(Id::Transmit, "&Transmit..."),
                           E::separator(), E::recentFiles(), E::separator(), E::command(Id::Exit, "E&xit")}),
        E::popup("&Edit", {E::command(Id::Undo, "&Undo"), E::separator(), E::command(Id::Cut, "Cu&t"),
                           E::command(Id::Copy, "&Copy"), E::command(Id::Paste, "&Paste"), E::separator(),
                           E::command(Id::Find, "&Find..."), E::command(Id::FindAgainDown, "Find Again &Down"),
                           E::command(Id::FindAgainUp, "Find &Again Up"), E::command(Id::Replace, "&Replace..."),
                           E::separator(), E::command(Id::SpellCheck, "Spe&ll Check..."), E::separator(),
                           E::command(Id::Customize, "Cu&stomize..."), E::command(Id::SetPassword, "Set Pass&word...")}),
        modesMenu(),
        charactersMenu(),
        optionsMenu(),
        E::popup("&Snippet", {E::command(Id::SnippetCapture, "C&apture..."), E::separator(),
                              E::command(32876, "Snippet &1"), E::command(32877, "Snippet &2"),
                              E::command(32878, "Snippet &3"), E::command(32879, "Snippet &4"),
                              E::command(32880, "Snippet &5")}),
        viewMenu(true),
        E::popup("&Window", {E::command(Id::Cascade, "&Cascade"), E::command(Id::Tile, "&Tile"),
                             E::command(Id::ArrangeIcons, "&Arrange Icons")}),
        helpMenu(),
    };
}

void collect(const QList<E> &entries, QList<int> &ids)
{
    for (const E &entry : entries) {
        if (entry.kind == E::Kind::Command)
            ids.append(entry.commandId);
        else if (entry.kind == E::Kind::Popup)
            collect(entry.entries, ids);
    }
}

} // namespace

const QList<MenuEntry> &noMessage()
{
    static const QList<MenuEntry> bar = buildNoMessage();
    return bar;
}

const QList<MenuEntry> &message()
{
    static const QList<MenuEntry> bar = buildMessage();
    return bar;
}

const QList<int> &toolbar()
{
    static const QList<int> commands{Id::New,   Id::Open,     Id::Save,     0,     Id::Cut,   Id::Copy,  Id::Paste,
                                     0,         Id::Print,    0,            Id::Simulate, Id::Transmit, 0,
                                     32876,     32877,        32878,        32879, 32880, 0,         Id::About};
    return commands;
}

QList<int> commandIds(const QList<MenuEntry> &bar)
{
    QList<int> ids;
    collect(bar, ids);
    return ids;
}

} // namespace quillpad::app::MenuTable
