#include "venuebook/app/MenuTable.h"

#include "venuebook/app/FrameCommandIds.h"

namespace venuebook::app::MenuTable {

namespace {

namespace Id = FrameCommandIds;

} // namespace

const QList<MenuPopup> &menuBar()
{
    static const QList<MenuPopup> bar{
        {QStringLiteral("&File"),
         {Id::NewSite, Id::OpenSite, Id::NewGroup, Id::OpenGroup, Id::Remove, Id::Transmit, 0, Id::Exit}},
        {QStringLiteral("&Edit"),
         {Id::ConnectionDevice, Id::CounterFile, Id::NewsFile, Id::AutomodeFile, Id::TuneFile, Id::SelectAll,
          Id::DeselectAll, Id::SwitchPane, Id::Preferences, Id::SetPassword}},
        {QStringLiteral("&Messages"), {Id::Add, Id::Insert, Id::Replace, Id::Schedule, Id::Edit}},
        {QStringLiteral("&View"), {Id::ViewToolbar, Id::ViewStatusBar}},
        {QStringLiteral("&Help"), {Id::HelpContents, 0, Id::About}},
    };
    return bar;
}

const QList<int> &toolbar()
{
    static const QList<int> buttons{Id::NewSite, Id::OpenSite, 0,           Id::NewGroup, Id::OpenGroup,
                                    0,           Id::Remove,   0,           Id::Add,      Id::Insert,
                                    Id::Replace, Id::Schedule, Id::Edit,    0,            Id::Transmit,
                                    0,           Id::About};
    return buttons;
}

} // namespace venuebook::app::MenuTable
