#pragma once

#include <QDialog>

#include <optional>

class QButtonGroup;

namespace quillpad::app {

// "Transmit": to all sites (0) or to the sites marked for the editor's transmissions (1),
// which is chosen when it opens.
class TransmitDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int AllSites = 0;
    static constexpr int SelectedSites = 1;

    explicit TransmitDialog(QWidget *parent = nullptr);

    int chosenValue() const;

    // Shows the dialog; nothing on Cancel.
    static std::optional<int> ask(QWidget *parent);

private:
    QButtonGroup *m_options;
};

} // namespace quillpad::app
