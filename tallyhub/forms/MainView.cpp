#include "tallyhub/forms/MainView.h"
#include "tallyhub/forms/ColumnHeadings.h"
#include "tallyhub/forms/DialogUnits.h"
#include "tallyhub/forms/JobViewDialog.h"
#include "tallyhub/forms/MessageWindow.h"
#include "tallyhub/forms/RemoveJobsDialog.h"
#include "tallyhub/forms/TabStopDelegate.h"

#include "tallyhub/queue/JobsDocument.h"
#include "tallyhub/queue/TallyhubOptions.h"

#include "platform/Cp1252.h"
#include "platform/Prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tallyhub::forms {

namespace {

// Where the site and the phone number of a job line begin.
const QList<int> JobListTabStops{16, 76};

// The bytes of a line, which its shown text (Windows-1252) may not give back whole.
constexpr int LineBytesRole = Qt::UserRole;

} // namespace

MainView::MainView(platform::Prompter &prompter, QWidget *parent) : QWidget(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("MainView"));
    const QFontMetrics metrics = fontMetrics();

    auto *jobsGroup = new QGroupBox(QStringLiteral("Present Job List"), this);
    jobsGroup->setObjectName(QStringLiteral("presentJobList"));
    m_jobList = new QListWidget(jobsGroup);
    m_jobList->setObjectName(QStringLiteral("jobList"));
    m_jobList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_jobList->setItemDelegate(new TabStopDelegate(JobListTabStops, m_jobList));
    m_jobList->setFixedSize(DialogUnits::horizontal(metrics, 230), DialogUnits::vertical(metrics, 70));
    connect(m_jobList, &QListWidget::itemDoubleClicked, this, [this] {
        // Posted, as a menu command is: the click has been handled when the view opens.
        QMetaObject::invokeMethod(this, &MainView::viewJob, Qt::QueuedConnection);
    });
    auto *headings = new ColumnHeadings({QStringLiteral("Job #"), QStringLiteral("Site"), QStringLiteral("Phone Number")},
                                        JobListTabStops, *m_jobList, jobsGroup);
    auto *jobsLayout = new QVBoxLayout(jobsGroup);
    jobsLayout->setSpacing(DialogUnits::vertical(metrics, 1));
    jobsLayout->addWidget(headings);
    jobsLayout->addWidget(m_jobList);

    auto *activeGroup = new QGroupBox(QStringLiteral("Active Job"), this);
    activeGroup->setObjectName(QStringLiteral("activeJob"));
    auto *activeLayout = new QGridLayout(activeGroup);
    auto addField = [&](ActiveJobField field, const QString &caption, const char *name, int row, int column,
                        int columnSpan) {
        auto *value = new QLabel(activeGroup);
        value->setObjectName(QString::fromLatin1(name));
        value->setMinimumWidth(DialogUnits::horizontal(metrics, 60));
        activeLayout->addWidget(new QLabel(caption, activeGroup), row, column * 2);
        activeLayout->addWidget(value, row, column * 2 + 1, 1, columnSpan);
        fieldLabel(field) = value;
    };
    addField(ActiveJobField::JobNumber, QStringLiteral("Job #:"), "activeJobNumber", 0, 0, 1);
    addField(ActiveJobField::File, QStringLiteral("File:"), "activeFile", 1, 0, 1);
    addField(ActiveJobField::BytesSent, QStringLiteral("Bytes Sent:"), "bytesSent", 2, 0, 1);
    addField(ActiveJobField::ElapsedTime, QStringLiteral("Elapsed Time:"), "elapsedTime", 3, 0, 1);
    addField(ActiveJobField::PercentComplete, QStringLiteral("% Complete:"), "percentComplete", 0, 1, 1);
    addField(ActiveJobField::FileSize, QStringLiteral("File Size:"), "fileSize", 1, 1, 1);
    addField(ActiveJobField::Status, QStringLiteral("Status:"), "status", 4, 0, 3);
    activeLayout->setColumnStretch(1, 1);
    activeLayout->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(jobsGroup);
    layout->addWidget(activeGroup);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setStatusText(QString::fromLatin1(Idle));
}

QLabel *&MainView::fieldLabel(ActiveJobField field)
{
    return m_fields[static_cast<int>(field)];
}

QLabel *MainView::fieldLabel(ActiveJobField field) const
{
    return m_fields[static_cast<int>(field)];
}

void MainView::setActiveJobField(ActiveJobField field, const QString &text)
{
    fieldLabel(field)->setText(text);
}

QString MainView::activeJobField(ActiveJobField field) const
{
    return fieldLabel(field)->text();
}

void MainView::showActiveJobField(EngineView::Field field, const QString &text)
{
    setActiveJobField(field, text);
}

bool MainView::mainWindowMinimised() const
{
    return window()->isMinimized();
}

void MainView::postExitCommand()
{
    QMetaObject::invokeMethod(window(), &QWidget::close, Qt::QueuedConnection);
}

void MainView::addJobLine(const QByteArray &line)
{
    auto *item = new QListWidgetItem(platform::Cp1252::toUnicode(line));
    item->setData(LineBytesRole, line);
    m_jobList->addItem(item);
}

void MainView::removeJobLine(int index)
{
    delete m_jobList->takeItem(index);
}

int MainView::jobLineCount() const
{
    return m_jobList->count();
}

QByteArray MainView::jobLine(int index) const
{
    const QListWidgetItem *item = m_jobList->item(index);
    return item ? item->data(LineBytesRole).toByteArray() : QByteArray();
}

QList<int> MainView::selectedJobLines() const
{
    QList<int> lines;
    for (int i = 0; i < m_jobList->count(); ++i) {
        if (m_jobList->item(i)->isSelected())
            lines.append(i);
    }
    return lines;
}

void MainView::selectAllJobLines()
{
    m_jobList->selectAll();
}

void MainView::setStatusText(const QString &text)
{
    setActiveJobField(ActiveJobField::Status, text);
}

void MainView::ShowMessage(const QString &text)
{
    MessageWindow::open(text, window());
}

void MainView::ConfirmRemoval(const QString &text)
{
    RemoveJobsDialog::open(
        text,
        [this] {
            if (m_document)
                m_document->removeConfirmed();
        },
        [this] {
            if (m_document)
                m_document->removalDeclined();
        },
        window());
}

void MainView::ShowJobView(int jobNumber)
{
    if (m_document)
        JobViewDialog::open(m_document->queue(), jobNumber, window());
}

void MainView::ReportPortOpenError(int portCode)
{
    m_prompter.message(portOpenErrorText(portCode), platform::Prompter::Buttons::Ok,
                       platform::Prompter::Icon::Exclamation, QString::fromLatin1(TallyhubOptions::Application));
}

void MainView::viewJob()
{
    if (m_document)
        m_document->viewJob();
}

} // namespace tallyhub::forms
