#pragma once

#include "quillpad/insert/TickerSymbols.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;

namespace platform {
class Prompter;
}

namespace quillpad::insert {

// "Ticker Symbol": one of the string files the ticker program offers. Without any the dialog
// can only be cancelled.
class TickerSymbolDialog : public QDialog {
    Q_OBJECT

public:
    explicit TickerSymbolDialog(const QList<TickerSymbols::Symbol> &symbols, QWidget *parent = nullptr);

    // The chosen symbol's label.
    std::optional<char> chosenLabel() const;

    static QString noSymbolsText()
    {
        return QStringLiteral("You must select symbols in Tarselink Quotewire before using this option.");
    }

    // Shows the dialog, after telling the user when there is nothing to choose; nothing on
    // Cancel.
    static std::optional<char> ask(const QList<TickerSymbols::Symbol> &symbols, platform::Prompter &prompter,
                                   const QString &messageTitle, QWidget *parent);

private:
    QComboBox *m_symbols;
};

} // namespace quillpad::insert
