#pragma once

class QWidget;

namespace platform {
class Prompter;
}

namespace tickerbox {

// One run of the news editor over `owner`: the news file is chosen or named,
// its settings edited in the news dialog, and written on OK. True when the
// editor ran to its end, also after Cancel; false when the chosen file could
// not be written, which the user has been told.
bool editNewsFile(QWidget *owner, platform::Prompter &prompter);

} // namespace tickerbox
