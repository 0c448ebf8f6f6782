#pragma once

#include "suite/news/NewsSettings.h"

#include <QDialog>
#include <QList>

#include <utility>

class QCheckBox;
class QComboBox;

namespace tickerbox {

// The one dialog of a news file: the stories, scores and reports selected, how
// stories are shown, the time zone and the keyboard locks. Default puts the
// defaults back in the controls; the file is left to the caller.
class NewsServiceDialog : public QDialog {
    Q_OBJECT
public:
    // `fileName` is the news file's name without its folder, for the caption.
    NewsServiceDialog(const QString &fileName, QWidget *owner);

    void showSettings(const suite::news::NewsSettings &settings);
    suite::news::NewsSettings settings() const;

private:
    // A check box for the setting `flag`, shown and taken with the others.
    QCheckBox *addCheck(const QString &caption, const char *name, bool suite::news::NewsSettings::*flag);

    QComboBox *m_storyMode;
    QComboBox *m_gameSchedules;
    QComboBox *m_timeZone;
    QList<std::pair<QCheckBox *, bool suite::news::NewsSettings::*>> m_checks;
};

} // namespace tickerbox
