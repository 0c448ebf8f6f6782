#include "tallyhub/forms/ErrorLogDialog.h"
#include "tallyhub/forms/FailedJobDialog.h"
#include "tallyhub/forms/DialogUnits.h"
#include "tallyhub/forms/RemoveJobsDialog.h"
#include "tallyhub/forms/TabStopDelegate.h"

#include "tallyhub/log/FailedJobDetails.h"
#include "tallyhub/log/ResubmitFile.h"
#include "tallyhub/queue/JobListView.h"
#include "tallyhub/queue/TallyhubState.h"

#include "platform/Cp1252.h"
#include "platform/ProfileFile.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyhub::forms {

namespace {

// A list box's default tab stops: every eight average characters.
const QList<int> LineTabStops{32, 64, 96, 128, 160, 192};
constexpr int HorizontalExtent = 600;

} // namespace

ErrorLogDialog::ErrorLogDialog(ResubmitFile &file, const ErrorLog::Queueing &queueing, platform::Prompter &prompter,
                               QWidget *parent)
    : QDialog(parent), m_file(file), m_queueing(queueing), m_log(file, prompter), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ErrorLogDialog"));
    setWindowTitle(QString::fromLatin1(Title));

    m_list->setObjectName(QStringLiteral("errorList"));
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setItemDelegate(new TabStopDelegate(LineTabStops, m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setMinimumSize(DialogUnits::horizontal(fontMetrics(), 240), DialogUnits::vertical(fontMetrics(), 80));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ErrorLogDialog::resubmit);

    auto button = [this](const QString &text, const char *name, void (ErrorLogDialog::*handler)()) {
        auto *pushButton = new QPushButton(text, this);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, handler);
        return pushButton;
    };
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button(QStringLiteral("Resubmit"), "resubmitButton", &ErrorLogDialog::resubmit));
    buttons->addWidget(button(QStringLiteral("Details"), "detailsButton", &ErrorLogDialog::details));
    buttons->addWidget(button(QStringLiteral("Delete"), "deleteButton", &ErrorLogDialog::remove));
    buttons->addStretch();
    buttons->addWidget(button(QStringLiteral("Close"), "closeButton", &ErrorLogDialog::reject));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    m_log.load();
    showLines();
}

void ErrorLogDialog::showLines()
{
    m_list->clear();
    int widest = 0;
    for (const QByteArray &line : m_log.lines()) {
        m_list->addItem(platform::Cp1252::toUnicode(line));
        widest = std::max(widest, m_list->sizeHintForColumn(0));
    }
    m_list->setMinimumWidth(std::min(std::max(widest, m_list->minimumWidth()), HorizontalExtent));
}

QList<int> ErrorLogDialog::selectedLines() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ErrorLogDialog::resubmit()
{
    m_log.resubmit(selectedLines(), m_queueing);
    accept();
}

void ErrorLogDialog::details()
{
    const QList<int> selected = selectedLines();
    const QByteArray job = selected.isEmpty() ? QByteArray() : m_log.jobNumberText(selected.first());
    FailedJobDialog dialog(FailedJobDetails::of(platform::ProfileFile(m_file.path()).read(), job), this);
    dialog.exec();
}

void ErrorLogDialog::remove()
{
    if (selectedLines().isEmpty()) {
        m_queueing.jobList.ShowMessage(QString::fromLatin1(ErrorLog::NoErrorSelected));
        return;
    }
    TallyhubState &state = m_queueing.state;
    RemoveJobsDialog::open(
        QString::fromLatin1(ErrorLog::RemovalQuestion),
        [this] {
            m_log.remove(selectedLines());
            showLines();
        },
        [&state] { state.exitWhenIdleState = false; }, this);
}

} // namespace tallyhub::forms
