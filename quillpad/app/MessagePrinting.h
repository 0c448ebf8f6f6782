#pragma once

class QTextEdit;
class QWidget;

namespace quillpad::app {

// Printing a message: on the printer in use (the print dialog chooses one when none is set up),
// in a preview, and the page setup of the printer in use. It lives in a module of its own that
// the editor loads when it first prints, so that a start does not load the print system.
class MessagePrinting {
public:
    virtual ~MessagePrinting() = default;
    virtual void print(const QTextEdit &message, QWidget &parent) = 0;
    virtual void preview(const QTextEdit &message, QWidget &parent) = 0;
    virtual void pageSetup(QWidget &parent) = 0;
};

// The module's one entry point, by this name: a new printing that the caller owns.
using MessagePrintingMaker = MessagePrinting *(*)();
inline constexpr char MessagePrintingEntry[] = "quillpadMessagePrinting";

} // namespace quillpad::app
