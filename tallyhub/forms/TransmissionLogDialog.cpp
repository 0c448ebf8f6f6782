#include "tallyhub/forms/TransmissionLogDialog.h"
#include "tallyhub/forms/DialogUnits.h"
#include "tallyhub/forms/OkButton.h"
#include "tallyhub/forms/TabStopDelegate.h"

#include "tallyhub/log/LogLines.h"
#include "tallyhub/log/TransmissionLog.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyhub::forms {

namespace {

const QList<int> LogTabStops{30, 60, 90, 120};

} // namespace

TransmissionLogDialog::TransmissionLogDialog(platform::Clock &clock, TallyhubState &state,
                                             platform::Prompter &prompter, QString folder, QWidget *parent)
    : QDialog(parent), m_clock(clock), m_state(state), m_prompter(prompter), m_folder(std::move(folder)),
      m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("TransmissionLogDialog"));
    setWindowTitle(QString::fromLatin1(Title));

    m_list->setObjectName(QStringLiteral("logList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new TabStopDelegate(LogTabStops, m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setMinimumSize(DialogUnits::horizontal(fontMetrics(), 240), DialogUnits::vertical(fontMetrics(), 120));

    auto *past = new QPushButton(QStringLiteral("Past Logs..."), this);
    past->setObjectName(QStringLiteral("pastLogsButton"));
    past->setAutoDefault(false);
    connect(past, &QPushButton::clicked, this, &TransmissionLogDialog::pastLogs);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton(*this));
    buttons->addStretch();
    buttons->addWidget(past);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    const QString name = TransmissionLog::fileName(m_clock.now().date());
    if (!load(QDir(m_folder).filePath(name))) {
        const QString chosen = askForLog(QStringLiteral("\"%1\" Does Not Exist").arg(name));
        if (!chosen.isEmpty())
            load(chosen);
    }
}

void TransmissionLogDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_list->scrollToBottom();
}

QString TransmissionLogDialog::askForLog(const QString &title)
{
    return m_prompter.openFileName(title, m_folder, QString::fromLatin1(Filter),
                                   platform::Prompter::MissingFile::Refused);
}

bool TransmissionLogDialog::load(const QString &path)
{
    const std::optional<QList<QByteArray>> lines = LogLines::read(path, m_clock, m_state);
    if (!lines)
        return false;
    m_list->clear();
    for (const QByteArray &line : *lines)
        m_list->addItem(platform::Cp1252::toUnicode(line));
    return true;
}

void TransmissionLogDialog::pastLogs()
{
    const QString chosen = askForLog(QString());
    if (chosen.isEmpty())
        return;
    if (!load(chosen))
        m_list->clear();
    m_list->scrollToTop();
}

} // namespace tallyhub::forms
