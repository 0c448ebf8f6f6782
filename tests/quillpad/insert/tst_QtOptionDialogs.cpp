#include "quillpad/insert/QtOptionDialogs.h"

#include "quillpad/insert/TickerSymbolDialog.h"
#include "quillpad/settings/QuillpadProfile.h"
#include "tests/fixtures/ManualClock.h"
#include "tests/fixtures/ScriptedPrompter.h"
#include "tests/fixtures/TestFolders.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace quillpad::insert;
using namespace Qt::StringLiterals;
using quillpad::settings::QuillpadProfile;

namespace {

// Works the dialog once it is shown, then presses OK, or Cancel when OK cannot be pressed.
void whenShown(std::function<void(QDialog &)> work)
{
    QTimer::singleShot(0, [work] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        work(*dialog);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        (ok->isEnabled() ? ok : buttons->button(QDialogButtonBox::Cancel))->click();
    });
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_QtOptionDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dateFormatIsKept();
    void remembersVariablesMostRecentFirst_data();
    void remembersVariablesMostRecentFirst();
    void tickerSymbolGivesTheChosenLabel();
    void tickerSymbolWithoutSymbolsCannotBeConfirmed();
    void frameHoldsOfASnapreel();
    void frameHoldsRefuseAFileOutsideASnapreel();
    void cancelAnswersNothing();

private:
    QStringList variables() const { return m_profile->read().variables(); }

    fixtures::TestFolders *m_folders = nullptr;
    fixtures::ScriptedPrompter *m_prompter = nullptr;
    fixtures::ManualClock m_clock{QDateTime(QDate(2003, 1, 5), QTime(12, 0))};
    QuillpadProfile *m_profile = nullptr;
    QtOptionDialogs *m_dialogs = nullptr;
};

void tst_QtOptionDialogs::init()
{
    m_folders = new fixtures::TestFolders;
    m_prompter = new fixtures::ScriptedPrompter;
    m_profile = new QuillpadProfile(platform::ProfileFile(QDir(m_folders->windows()).filePath(QStringLiteral("Quillpad.ini"))));
    m_dialogs = new QtOptionDialogs({*m_profile, *m_prompter, m_clock, m_folders->install(), QStringLiteral("Title")});
}

void tst_QtOptionDialogs::cleanup()
{
    delete m_dialogs;
    delete m_profile;
    delete m_prompter;
    delete m_folders;
}

void tst_QtOptionDialogs::dateFormatIsKept()
{
    QVERIFY(m_profile->setDateFormat(4).isDone());
    QString sample;
    bool openedOnStored = false;
    whenShown([&](QDialog &dialog) {
        openedOnStored = dialog.findChild<QRadioButton *>(QStringLiteral("format4"))->isChecked();
        dialog.findChild<QRadioButton *>(QStringLiteral("format8"))->click();
        sample = dialog.findChild<QLabel *>(QStringLiteral("sample"))->text();
    });
    QCOMPARE(m_dialogs->askDateFormat(), std::optional(8));
    QVERIFY(openedOnStored);
    QCOMPARE(sample, QStringLiteral("JAN. 5, 2003"));
    QCOMPARE(m_profile->read().dateFormat(), 8);
}

void tst_QtOptionDialogs::remembersVariablesMostRecentFirst_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");

    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten.append(QStringLiteral("name%1").arg(i));
    QTest::newRow("first name") << QStringList{} << QStringLiteral("price") << QStringList{u"price"_s};
    QTest::newRow("a new name goes first") << QStringList{u"b"_s, u"a"_s} << QStringLiteral("c")
                                           << QStringList{u"c"_s, u"b"_s, u"a"_s};
    QTest::newRow("a known name changes nothing") << QStringList{u"b"_s, u"a"_s} << QStringLiteral("A")
                                                  << QStringList{u"b"_s, u"a"_s};
    QTest::newRow("the oldest of ten is lost") << ten << QStringLiteral("new")
                                               << QStringList{u"new"_s} + ten.mid(0, 9);
}

void tst_QtOptionDialogs::remembersVariablesMostRecentFirst()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);

    for (qsizetype i = stored.size() - 1; i >= 0; --i)
        QVERIFY(m_profile->rememberVariable(stored[i]).isDone());
    QCOMPARE(variables(), stored);
    whenShown([&](QDialog &dialog) { dialog.findChild<QComboBox *>()->setEditText(typed); });
    QCOMPARE(m_dialogs->askVariableName(), std::optional(typed.toLatin1()));
    QCOMPARE(variables(), after);
}

void tst_QtOptionDialogs::tickerSymbolGivesTheChosenLabel()
{
    writeFile(QDir(m_folders->install()).filePath(QStringLiteral("kelt.ini")),
              "[Tarselink Editor]\nStringFile_1_Selected=1\nStringFile_1_Name=ACME\nStringFile_1_Label=A\n"
              "StringFile_2_Selected=1\nStringFile_2_Name=Globex\nStringFile_2_Label=G\n");
    QString first;
    whenShown([&](QDialog &dialog) {
        auto *symbols = dialog.findChild<QComboBox *>();
        first = symbols->currentText();
        symbols->setCurrentIndex(1);
    });
    QCOMPARE(m_dialogs->askTickerLabel(), std::optional('G'));
    QCOMPARE(first, QStringLiteral("ACME"));
    QVERIFY(m_prompter->messages.isEmpty());
}

void tst_QtOptionDialogs::tickerSymbolWithoutSymbolsCannotBeConfirmed()
{
    writeFile(QDir(m_folders->install()).filePath(QStringLiteral("kelt.ini")),
              "[Tarselink Editor]\nStringFile_1_Selected=0\nStringFile_1_Name=ACME\nStringFile_1_Label=A\n");
    bool okEnabled = true;
    whenShown([&](QDialog &dialog) {
        okEnabled = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
    });
    QCOMPARE(m_dialogs->askTickerLabel(), std::optional<char>());
    QVERIFY(!okEnabled);
    QCOMPARE(m_prompter->messages.size(), 1);
    QCOMPARE(m_prompter->messages[0].text, TickerSymbolDialog::noSymbolsText());
    QCOMPARE(m_prompter->messages[0].icon, platform::Prompter::Icon::None);
}

void tst_QtOptionDialogs::frameHoldsOfASnapreel()
{
    const QDir folder(m_folders->install());
    for (const char *name : {"fire00.bmp", "fire01.bmp", "fire02.bmp"})
        writeFile(folder.filePath(QLatin1String(name)), "BM");
    QString caption;
    whenShown([&](QDialog &dialog) {
        caption = dialog.windowTitle();
        dialog.findChild<QLineEdit *>(QStringLiteral("perFrame"))->setText(QStringLiteral("15"));
        dialog.findChild<QLineEdit *>(QStringLiteral("trailing"))->setText(QStringLiteral("30"));
    });
    const auto holds = m_dialogs->askFrameHolds(folder.filePath(QStringLiteral("fire02.bmp")));
    QVERIFY(holds);
    QCOMPARE(holds->perFrame, 15u);
    QCOMPARE(holds->trailing, 30u);
    QCOMPARE(caption, QStringLiteral("Snapreel fire, 3 frames"));
}

void tst_QtOptionDialogs::frameHoldsRefuseAFileOutsideASnapreel()
{
    const QString path = QDir(m_folders->install()).filePath(QStringLiteral("photo01.bmp"));
    writeFile(path, "BM");
    bool shown = false;
    whenShown([&](QDialog &) { shown = true; });
    QVERIFY(!m_dialogs->askFrameHolds(path));
    QTest::qWait(0);
    QVERIFY(!shown);
    QCOMPARE(m_prompter->messages.size(), 1);
    QCOMPARE(m_prompter->messages[0].text, path + QStringLiteral("\r\n\r\nThis is not part of a Snapreel."));
    QCOMPARE(m_prompter->messages[0].icon, platform::Prompter::Icon::Exclamation);
}

void tst_QtOptionDialogs::cancelAnswersNothing()
{
    const auto cancel = [] {
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    };
    cancel();
    QVERIFY(!m_dialogs->askDateFormat());
    cancel();
    QVERIFY(!m_dialogs->askCustomHold());
    cancel();
    QVERIFY(!m_dialogs->askStringLabel());
    cancel();
    QVERIFY(!m_dialogs->askVariableName());
    QCOMPARE(m_profile->read().dateFormat(), 0);
    QVERIFY(variables().isEmpty());
}

QTEST_MAIN(tst_QtOptionDialogs)
#include "tst_QtOptionDialogs.moc"
