#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;

namespace platform {
class Clock;
}

namespace quillpad::insert {

// "Insert Date": the ten date formats, with today's date in the chosen one as a sample.
class InsertDateDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on the format (0 for one that is none of the ten); the clock gives today.
    InsertDateDialog(int format, const platform::Clock &clock, QWidget *parent = nullptr);

    int chosenFormat() const;
    QString sampleText() const;

private:
    void showSample();

    const platform::Clock &m_clock;
    QButtonGroup *m_formats;
    QLabel *m_sample;
};

} // namespace quillpad::insert
