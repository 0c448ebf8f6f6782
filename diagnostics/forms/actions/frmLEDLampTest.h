#pragma once

#include "diagnostics/actions/LampTestPackets.h"

#include "diagnostics/forms/widgets/ActionWindow.h"
#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace diagnostics::forms {

// "LED Lamp Test": lights every LED of the selected signs with one test picture until the
// technician confirms, then replaces it by a closing text. Reports into the main window's
// results box. While the test runs, closing the window becomes Stop.
class frmLEDLampTest : public ActionWindow {
    Q_OBJECT
public:
    // `selectAddresses` shows the address dialog modally.
    explicit frmLEDLampTest(DiagnosticsContext &context, QWidget *parent = nullptr,
                            std::function<void()> selectAddresses = {});


protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void chooseSignType(LampTestSignType type);
    void cmbColorPresets_Click(int index);
    void SetRGBValues(quint8 red, quint8 green, quint8 blue);
    void cmdSelectAddress_Click();
    void cmdSend_Click();
    void cmdStop_Click();
    void cmdExit_Click();
    LampTestRequest request() const;
    void saveSettings(const LampTestRequest &request) const;

    std::function<void()> m_selectAddresses;
    LampTestPicture m_picture;

    QGroupBox *fraSignType = nullptr;
    QRadioButton *optAllSigns = nullptr;
    QRadioButton *opt7100 = nullptr;
    QRadioButton *opt8300 = nullptr;
    QGroupBox *fraColor = nullptr;
    QRadioButton *optRed = nullptr;
    QRadioButton *optGreen = nullptr;
    QRadioButton *optAmber = nullptr;
    QGroupBox *fraColorRGB = nullptr;
    QLineEdit *txRed = nullptr;
    QLineEdit *txGreen = nullptr;
    QLineEdit *txBlue = nullptr;
    QComboBox *cmbColorPresets = nullptr;
    QGroupBox *fraSignSize = nullptr;
    QLineEdit *txtRows = nullptr;
    QLineEdit *txtColumns = nullptr;
    QPushButton *cmdSelectAddress = nullptr;
    QPushButton *cmdSend = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdExit = nullptr;
};

} // namespace diagnostics::forms
