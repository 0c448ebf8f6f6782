#include "venuebook/scheduleforms/NoneFileDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace venuebook::scheduleforms {

namespace NoneFileChoice = schedules::NoneFileChoice;

NoneFileDialog::NoneFileDialog(const QString &defaultSuffix, const QString &pattern, const QString &filter,
                               QWidget *parent, const QString &folder)
    : QFileDialog(parent)
{
    setObjectName(QStringLiteral("NoneFileDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setDefaultSuffix(defaultSuffix);
    setDirectory(folder);
    const QStringList filters = NoneFileChoice::nameFilters(filter);
    setNameFilters(filters.isEmpty() ? QStringList{pattern} : filters);
    for (const QString &entry : filters) {
        if (entry.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))) {
            selectNameFilter(entry);
            break;
        }
    }
    placeNoneButton();
}

NoneFileDialog::NoneFileDialog(const NoneFileChoice::Kind &kind, QWidget *parent, const QString &folder)
    : NoneFileDialog(kind.defaultSuffix, kind.pattern, kind.filter, parent, folder)
{
}

// Below Cancel, as wide, with its font; the dialog's own buttons come first in the Tab order.
void NoneFileDialog::placeNoneButton()
{
    m_none = new QPushButton(QStringLiteral("None"), this);
    m_none->setObjectName(QStringLiteral("noneButton"));
    m_none->setAutoDefault(false);
    connect(m_none, &QPushButton::clicked, this, [this] {
        m_noneChosen = true;
        reject();
    });

    auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    auto *grid = qobject_cast<QGridLayout *>(layout());
    const int at = grid && buttons ? grid->indexOf(buttons) : -1;
    if (at < 0) {
        if (layout())
            layout()->addWidget(m_none);
        return;
    }
    int height = m_none->sizeHint().height();
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel)) {
        m_none->setFont(cancel->font());
        height = cancel->sizeHint().height();
        m_none->setFixedHeight(height);
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    // A gap of one button's height between Cancel and None, the grid's spacing included.
    auto *place = new QVBoxLayout;
    place->setContentsMargins(0, std::max(0, height - std::max(0, grid->verticalSpacing())), 0, 0);
    place->addWidget(m_none);
    grid->addLayout(place, row + rowSpan, column, 1, columnSpan, Qt::AlignTop);
}

NoneFileChoice::Outcome NoneFileDialog::outcome() const
{
    if (m_noneChosen)
        return NoneFileChoice::Outcome::NoneChosen;
    return result() == QDialog::Accepted ? NoneFileChoice::Outcome::Chosen : NoneFileChoice::Outcome::Cancelled;
}

std::optional<QByteArray> NoneFileDialog::chooseField(const NoneFileChoice::Kind &kind, QWidget *parent,
                                                      const QString &folder)
{
    NoneFileDialog dialog(kind, parent, folder);
    dialog.exec();
    return NoneFileChoice::fieldAfter(dialog.outcome(), dialog.chosenFile());
}

} // namespace venuebook::scheduleforms
