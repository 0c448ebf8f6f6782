#pragma once

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What the user does in the site manager's file dialogs.
namespace file_dialog_hand {

// Types `names` into the file name field and presses Open.
inline void typeAndOpen(QFileDialog &dialog, const QString &names)
{
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(edit && buttons);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, names);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
}

inline void cancel(QFileDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Several names in the file name field, as the dialog takes them: each in quotes.
inline QString quoted(const QStringList &names)
{
    QStringList each;
    for (const QString &name : names)
        each << QLatin1Char('"') + name + QLatin1Char('"');
    return each.join(QLatin1Char(' '));
}

// Empty files of these names in `folder`.
inline void makeFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

} // namespace file_dialog_hand
