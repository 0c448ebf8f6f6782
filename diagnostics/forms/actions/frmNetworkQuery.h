#pragma once

#include "diagnostics/actions/NetworkQuery.h"

#include "diagnostics/forms/widgets/ActionWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace diagnostics::forms {

// "Network Query": asks which addresses to query (all, or up to a highest address), then
// hides itself while the query runs, so that the main window's Cancel reaches it, and closes
// when it is over. A close asked for while the query runs stops it instead.
class frmNetworkQuery : public ActionWindow {
    Q_OBJECT
public:
    explicit frmNetworkQuery(DiagnosticsContext &context, QWidget *parent = nullptr);

private:
    void buildLayout();
    void optAllAddresses_Click();
    void optUptoHighestAdrs_Click();
    void showCurrentAddress();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The highest address of the choice: 254 for all addresses, else the two digits.
    qint16 highestAddress() const;

    NetworkQuery m_query;

    QRadioButton *optAllAddresses = nullptr;
    QRadioButton *optUptoHighestAdrs = nullptr;
    QComboBox *cboFirstAdrsDigit = nullptr;
    QComboBox *cboSecondAdrsDigit = nullptr;
    QLabel *lblCurrentAdrs = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
};

} // namespace diagnostics::forms
