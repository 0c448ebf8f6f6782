#pragma once

class QWidget;

namespace platform {
class Prompter;
}

namespace tickerbox {

// One run of the counter editor over `owner`: the counter file is chosen or named, its
// settings edited in the counter sheet, and written on OK. True when the editor ran to its
// end, also after Cancel; false when the chosen file could not be read or written, which
// the user has been told.
bool editCounterFile(QWidget *owner, platform::Prompter &prompter);

} // namespace tickerbox
