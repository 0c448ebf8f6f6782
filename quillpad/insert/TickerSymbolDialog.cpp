#include "quillpad/insert/TickerSymbolDialog.h"

#include "platform/Prompter.h"
#include "quillpad/insert/DialogLayout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace quillpad::insert {

TickerSymbolDialog::TickerSymbolDialog(const QList<TickerSymbols::Symbol> &symbols, QWidget *parent)
    : QDialog(parent), m_symbols(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Ticker Symbol"));
    m_symbols->setObjectName(QStringLiteral("symbols"));
    for (const TickerSymbols::Symbol &symbol : symbols)
        m_symbols->addItem(symbol.name, QVariant::fromValue(int(quint8(symbol.label))));
    m_symbols->setCurrentIndex(symbols.isEmpty() ? -1 : 0);
    QDialogButtonBox *buttons = DialogLayout::stack(*this, {DialogLayout::field(QStringLiteral("&Symbol:"), m_symbols)});
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!symbols.isEmpty());
}

std::optional<char> TickerSymbolDialog::chosenLabel() const
{
    if (m_symbols->currentIndex() < 0)
        return std::nullopt;
    return char(m_symbols->currentData().toInt());
}

std::optional<char> TickerSymbolDialog::ask(const QList<TickerSymbols::Symbol> &symbols, platform::Prompter &prompter,
                                            const QString &messageTitle, QWidget *parent)
{
    TickerSymbolDialog dialog(symbols, parent);
    if (symbols.isEmpty())
        prompter.message(noSymbolsText(), platform::Prompter::Buttons::Ok, platform::Prompter::Icon::None, messageTitle);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenLabel();
}

} // namespace quillpad::insert
