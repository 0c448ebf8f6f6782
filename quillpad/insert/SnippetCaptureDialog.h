#pragma once

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;

namespace quillpad::insert {

// "Snippet Capture": which of the five snippets the selection fills or replaces. It opens on
// the first empty one, or on snippet 1 when all are filled.
class SnippetCaptureDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int Count = 5;
    using Filled = std::array<bool, Count>;

    explicit SnippetCaptureDialog(const Filled &filled, QWidget *parent = nullptr);

    // 1 to 5.
    int chosenNumber() const;

    // Shows the dialog; nothing on Cancel.
    static std::optional<int> ask(const Filled &filled, QWidget *parent);

private:
    QButtonGroup *m_snippets;
};

} // namespace quillpad::insert
