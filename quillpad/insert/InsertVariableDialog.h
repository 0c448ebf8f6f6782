#pragma once

#include "quillpad/insert/FieldCheck.h"

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace quillpad::insert {

// "Insert Variable": a variable name, typed or taken from the names used last.
class InsertVariableDialog : public QDialog {
    Q_OBJECT

public:
    // The longest name: its Variable code must stay within a code picture's 263 characters.
    static constexpr int MaxNameLength = 263 - 12;

    InsertVariableDialog(const QStringList &recentNames, platform::Prompter &prompter, const QString &messageTitle,
                         QWidget *parent = nullptr);

    // The name accepted with OK.
    const QString &name() const { return m_name; }

    static QString emptyNameText() { return QStringLiteral("You cannot leave the variable name empty."); }

    void accept() override;

private:
    FieldCheck m_check;
    QComboBox *m_names;
    QString m_name;
};

} // namespace quillpad::insert
