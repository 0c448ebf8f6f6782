#include "diagnostics/forms/link/frmAutoDetectNewAdrs.h"

#include "diagnostics/link/DiagnosticsContext.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostics::forms {

namespace {

// Lets through the hexadecimal digits in upper case and Backspace; every other typed
// character, control characters such as the paste shortcut included, is dropped. Enter
// still reaches the default button and Tab still moves on.
class AddressKeys final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        const QString typed = key->text();
        if (typed.isEmpty())
            return false; // types nothing: arrows, Home, End
        return !(typed.size() == 1 && isAddressCharacter(typed.front()));
    }

private:
    static bool isAddressCharacter(QChar c)
    {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
    }
};

} // namespace

frmAutoDetectNewAdrs::frmAutoDetectNewAdrs(DiagnosticsContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_context(context)
{
    setObjectName(QStringLiteral("frmAutoDetectNewAdrs"));
    setWindowTitle(QString());

    lblQuestion = new QLabel(QStringLiteral("What sign address would you like to try to retrieve the settings of?"), this);
    lblQuestion->setWordWrap(true);
    txtAdrs = new QLineEdit(QStringLiteral("01"), this);
    txtAdrs->setObjectName(QStringLiteral("txtAdrs"));
    txtAdrs->setMaxLength(2);
    txtAdrs->setAlignment(Qt::AlignRight);
    txtAdrs->setMaximumWidth(txtAdrs->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
    // Pasting and dropping would get past the key filter.
    txtAdrs->setContextMenuPolicy(Qt::NoContextMenu);
    txtAdrs->setDragEnabled(false);
    txtAdrs->setAcceptDrops(false);
    txtAdrs->installEventFilter(new AddressKeys(txtAdrs));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto *answer = new QHBoxLayout;
    answer->addStretch();
    answer->addWidget(txtAdrs);
    answer->addWidget(cmdOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblQuestion);
    layout->addLayout(answer);
    setMinimumWidth(300);

    connect(cmdOK, &QPushButton::clicked, this, &frmAutoDetectNewAdrs::cmdOK_Click);

    Form_Load();
}

void frmAutoDetectNewAdrs::Form_Load()
{
    m_context.globals.gAutoDetectAdrsEntered = false;
}

void frmAutoDetectNewAdrs::cmdOK_Click()
{
    m_context.globals.gAutoDetectAdrs = txtAdrs->text();
    m_context.globals.gAutoDetectAdrsEntered = true;
    m_closing = true;
    accept();
}

void frmAutoDetectNewAdrs::reject() {}

void frmAutoDetectNewAdrs::closeEvent(QCloseEvent *event)
{
    if (!m_closing)
        event->ignore();
}

} // namespace diagnostics::forms
