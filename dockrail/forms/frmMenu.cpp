#include "dockrail/forms/frmMenu.h"

namespace dockrail::forms {

frmMenu::frmMenu(QObject *parent) : QObject(parent), m_file(QStringLiteral("&File"))
{
    m_file.setObjectName(QStringLiteral("mnuFile"));
    m_topAlways = m_file.addAction(QStringLiteral("&Always on Top"));
    m_topAlways->setObjectName(QStringLiteral("mnuTopAlways"));
    m_topAlways->setCheckable(true);
    m_changeSkin = m_file.addAction(QStringLiteral("&Change Skin..."));
    m_changeSkin->setObjectName(QStringLiteral("mnuChangeSkin"));
    m_exit = m_file.addAction(QStringLiteral("&Exit"));
    m_exit->setObjectName(QStringLiteral("mnuExit"));
}

} // namespace dockrail::forms
