#include "tickerbox/TargetFilesPage.h"

#include "tickerbox/FileChoice.h"
#include "tickerbox/TickerboxTexts.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tickerbox {

TargetFilesPage::TargetFilesPage(platform::Prompter &prompter, QWidget *parent)
    : QWidget(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("targetFilesPage"));
    auto *layout = new QVBoxLayout(this);
    for (int file = 0; file < suite::counter::TargetFileCount; ++file) {
        auto *group = new QGroupBox(TickerboxTexts::TargetFileGroup.arg(file + 1));
        auto *box = new QLineEdit;
        box->setObjectName(QStringLiteral("targetPath%1").arg(file + 1));
        box->setReadOnly(true);
        auto *browseButton = new QPushButton(QStringLiteral("Browse"));
        browseButton->setObjectName(QStringLiteral("browse%1").arg(file + 1));
        auto *row = new QHBoxLayout(group);
        row->addWidget(box);
        row->addWidget(browseButton);
        layout->addWidget(group);
        m_pathBoxes[file] = box;
        connect(browseButton, &QPushButton::clicked, this, [this, file] { browse(file); });
    }
}

void TargetFilesPage::showPaths(const Paths &paths)
{
    m_paths = paths;
    for (int file = 0; file < suite::counter::TargetFileCount; ++file)
        m_pathBoxes[file]->setText(QFile::decodeName(m_paths[file]));
}

void TargetFilesPage::browse(int file)
{
    const QString chosen = FileChoice::choose(m_prompter, TickerboxTexts::TargetFileGroup.arg(file + 1), QString(),
                                              TickerboxTexts::MessageFilter, QStringLiteral("msw"));
    if (chosen.isEmpty())
        return;
    m_paths[file] = QFile::encodeName(chosen);
    m_pathBoxes[file]->setText(chosen);
}

} // namespace tickerbox
