#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The file dialog with a "None" button, as the site editor's file buttons use it.
namespace venuebook::schedules::NoneFileChoice {

// What the dialog is opened with.
struct Kind {
    QString defaultSuffix;
    QString pattern;
    QString filter; // description and pattern pairs, each followed by "|", ended by "|"
};

inline const Kind Counter{QStringLiteral("ctw"), QStringLiteral("*.ctw"),
                          QStringLiteral("Counter files (*.ctw) |*.ctw ||")};
inline const Kind Automode{QStringLiteral("aut"), QStringLiteral("*.aut"),
                           QStringLiteral("Automode files (*.aut) | *.aut ||")};
inline const Kind Tune{QStringLiteral("tun"), QStringLiteral("*.tun"),
                       QStringLiteral("Tune Files (*.tun) | *.tun ||")};

// How the dialog closed.
enum class Outcome { Chosen, NoneChosen, Cancelled };

// The text a site keeps for no file.
inline const QByteArray NoFile = QByteArrayLiteral("None");

// What the site's file field becomes: the chosen path, "None", or nothing (the field keeps
// its file) after a plain Cancel.
std::optional<QByteArray> fieldAfter(Outcome outcome, const QString &chosenPath);

// A filter of description and pattern pairs as Qt's file dialog takes it: one entry per
// pair, each description followed by its patterns in brackets unless it ends with them.
QStringList nameFilters(const QString &filter);

} // namespace venuebook::schedules::NoneFileChoice
