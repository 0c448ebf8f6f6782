#include "quillpad/app/AcceleratorTable.h"

#include "quillpad/app/FrameCommandIds.h"
#include "quillpad/commands/CodeCommandKeys.h"

namespace quillpad::app::AcceleratorTable {

namespace {

namespace Id = FrameCommandIds;

QList<Accelerator> build()
{
    const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifier alt = Qt::AltModifier;
    const Qt::KeyboardModifier shift = Qt::ShiftModifier;
    QList<Accelerator> table{
        {QKeyCombination(ctrl, Qt::Key_N), Id::New},
        {QKeyCombination(ctrl, Qt::Key_O), Id::Open},
        {QKeyCombination(ctrl, Qt::Key_S), Id::Save},
        {QKeyCombination(ctrl, Qt::Key_E), Id::Simulate},
        {QKeyCombination(alt, Qt::Key_T), Id::Transmit},
        {QKeyCombination(ctrl, Qt::Key_A), Id::SnippetCapture},
        {QKeyCombination(alt, Qt::Key_Backspace), Id::Undo},
        {QKeyCombination(shift, Qt::Key_Delete), Id::Cut},
        {QKeyCombination(ctrl, Qt::Key_Insert), Id::Copy},
        {QKeyCombination(shift, Qt::Key_Insert), Id::Paste},
        {QKeyCombination(Qt::Key_F1), Id::HelpContents},
        {QKeyCombination(Qt::Key_F10), Id::Customize},
        {QKeyCombination(Qt::Key_F6), Id::NextPane},
        {QKeyCombination(shift, Qt::Key_F6), Id::PreviousPane},
    };
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int i = 0; i < 5; ++i)
        table.append({QKeyCombination(alt, digits[i]), Id::FirstSnippet + i});
    for (const commands::CodeCommandKey &key : commands::codeCommandKeys())
        table.append({key.key, key.commandId});
    return table;
}

} // namespace

const QList<Accelerator> &all()
{
    static const QList<Accelerator> table = build();
    return table;
}

QList<QKeyCombination> keys()
{
    QList<QKeyCombination> keys;
    for (const Accelerator &accelerator : all())
        keys.append(accelerator.key);
    return keys;
}

} // namespace quillpad::app::AcceleratorTable
