#pragma once

#include <QKeyCombination>
#include <QList>

namespace venuebook::app {

struct Accelerator {
    QKeyCombination key;
    int commandId;
};

// The main window's accelerators, those the menu shows and the further ones (the edit keys
// and the previous pane).
namespace AcceleratorTable {

const QList<Accelerator> &all();

} // namespace AcceleratorTable

} // namespace venuebook::app
