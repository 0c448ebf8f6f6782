#pragma once

#include <QKeyCombination>
#include <QList>

namespace quillpad::app {

struct Accelerator {
    QKeyCombination key;
    int commandId;
};

// The editor's accelerators: the main window's own and the code commands'. They win over
// the text control's own keys.
namespace AcceleratorTable {

const QList<Accelerator> &all();

// The keys of the accelerators, for the text control to leave alone.
QList<QKeyCombination> keys();

} // namespace AcceleratorTable

} // namespace quillpad::app
