#include "venuebook/app/AcceleratorTable.h"

#include "venuebook/app/FrameCommandIds.h"

namespace venuebook::app::AcceleratorTable {

namespace {

namespace Id = FrameCommandIds;

QList<Accelerator> build()
{
    const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifier alt = Qt::AltModifier;
    const Qt::KeyboardModifier shift = Qt::ShiftModifier;
    return {
        {QKeyCombination(ctrl, Qt::Key_N), Id::NewSite},
        {QKeyCombination(ctrl, Qt::Key_O), Id::OpenSite},
        {QKeyCombination(alt, Qt::Key_N), Id::NewGroup},
        {QKeyCombination(alt, Qt::Key_O), Id::OpenGroup},
        {QKeyCombination(Qt::Key_Delete), Id::Remove},
        {QKeyCombination(alt, Qt::Key_T), Id::Transmit},
        {QKeyCombination(alt, Qt::Key_D), Id::ConnectionDevice},
        {QKeyCombination(alt, Qt::Key_C), Id::CounterFile},
        {QKeyCombination(alt, Qt::Key_U), Id::AutomodeFile},
        {QKeyCombination(ctrl, Qt::Key_BracketLeft), Id::SelectAll},
        {QKeyCombination(Qt::Key_BracketLeft), Id::SelectAll},
        {QKeyCombination(ctrl, Qt::Key_BracketRight), Id::DeselectAll},
        {QKeyCombination(Qt::Key_BracketRight), Id::DeselectAll},
        {QKeyCombination(Qt::Key_F6), Id::SwitchPane},
        {QKeyCombination(alt, Qt::Key_P), Id::Preferences},
        {QKeyCombination(ctrl, Qt::Key_A), Id::Add},
        {QKeyCombination(ctrl, Qt::Key_I), Id::Insert},
        {QKeyCombination(ctrl, Qt::Key_R), Id::Replace},
        {QKeyCombination(ctrl, Qt::Key_S), Id::Schedule},
        {QKeyCombination(ctrl, Qt::Key_E), Id::Edit},
        {QKeyCombination(Qt::Key_F1), Id::HelpContents},
        {QKeyCombination(ctrl, Qt::Key_C), Id::Copy},
        {QKeyCombination(ctrl, Qt::Key_Insert), Id::Copy},
        {QKeyCombination(ctrl, Qt::Key_V), Id::Paste},
        {QKeyCombination(shift, Qt::Key_Insert), Id::Paste},
        {QKeyCombination(ctrl, Qt::Key_X), Id::Cut},
        {QKeyCombination(shift, Qt::Key_Delete), Id::Cut},
        {QKeyCombination(ctrl, Qt::Key_Z), Id::Undo},
        {QKeyCombination(alt, Qt::Key_Backspace), Id::Undo},
        {QKeyCombination(shift, Qt::Key_F6), Id::PreviousPane},
    };
}

} // namespace

const QList<Accelerator> &all()
{
    static const QList<Accelerator> table = build();
    return table;
}

} // namespace venuebook::app::AcceleratorTable
