#pragma once

#include "venuebook/tables/TableKind.h"

class QWidget;

namespace platform {
class Prompter;
}

namespace venuebook::tables {

// Creates or edits an automode or tune file: an open-file dialog (a new name will do), the
// table of the chosen file, and on OK the file written anew. Nothing is written on Cancel.
// A file whose table is too long to be read back is refused with "Error reading %1"; a failed
// write says "Error writing %1". True when the file was written.
bool EditTableFile(TableKind kind, platform::Prompter &prompter, QWidget *owner);

} // namespace venuebook::tables
