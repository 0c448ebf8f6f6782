#pragma once

#include "diagnostics/forms/widgets/ActionWindow.h"
#include "diagnostics/forms/widgets/FramePacer.h"
#include "diagnostics/link/ResultsBox.h"
#include "diagnostics/read/ReadDispatcher.h"

#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace diagnostics::forms {

class ResultsBoxView;

// "Read Information from Sign": the read commands as check boxes on four tabs, of which
// only the current one may hold set boxes; Send runs the set ones over the selected
// addresses into the window's own results box. While reads run, closing the window is
// turned into Stop, so the window never goes away under a running read, and the window
// paints at most once per display frame.
class frmRead : public ActionWindow, private ReadDialogControls {
    Q_OBJECT
public:
    // `selectAddresses` shows the address dialog modally with no request pending.
    explicit frmRead(DiagnosticsContext &context, QWidget *parent = nullptr,
                     std::function<void()> selectAddresses = {});

    const ResultsBox &results() const { return m_results; }
    bool isReading() const { return m_dispatcher.isRunning(); }

    void done(int result) override;

private:
    void buildControls();
    QWidget *buildTab(int tab);
    QComboBox *relayCombo(const char *name, int count);
    void Form_Load();
    void SSTab1_Click(int tab);
    void cmdSelectAddress_Click();
    void cmdSend_Click();
    void cmdStop_Click();
    void cmdClose_Click();

    // ReadDialogControls
    int currentTab() const override;
    bool isBoxSet(const QString &box) const override;
    QString comboText(const QString &combo) const override;
    void focusCombo(const QString &combo) override;
    void setRunButtonsEnabled(bool enabled) override;

    std::function<void()> m_selectAddresses;
    FramePacer m_pacer{*this};
    ResultsBox m_results;
    ReadDispatcher m_dispatcher{m_context, *this, m_results};
    QHash<QString, QCheckBox *> m_boxes;
    QHash<QString, QComboBox *> m_combos;
    int m_shownTab = 0;

    QTabWidget *SSTab1 = nullptr;
    ResultsBoxView *rtbResults = nullptr;
    QPushButton *cmdSelectAddress = nullptr;
    QPushButton *cmdSend = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace diagnostics::forms
