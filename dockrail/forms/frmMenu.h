#pragma once

#include <QMenu>

namespace dockrail::forms {

// The bar's popup menu "&File".
class frmMenu final : public QObject {
    Q_OBJECT
public:
    explicit frmMenu(QObject *parent = nullptr);

    QMenu &mnuFile() { return m_file; }
    QAction &mnuTopAlways() { return *m_topAlways; }
    QAction &mnuChangeSkin() { return *m_changeSkin; }
    QAction &mnuExit() { return *m_exit; }

private:
    QMenu m_file;
    QAction *m_topAlways;
    QAction *m_changeSkin;
    QAction *m_exit;
};

} // namespace dockrail::forms
