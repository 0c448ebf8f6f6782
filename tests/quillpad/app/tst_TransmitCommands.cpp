// Simulate and Transmit as the user meets them: the keys, the Transmit dialog, and what the
// site manager is handed.
#include "EditorWithSiteManager.h"

#include "quillpad/app/FrameCommandIds.h"
#include "quillpad/app/MainFrame.h"
#include "quillpad/app/MessageWindow.h"
#include "quillpad/document/MessageFile.h"
#include "tests/quillpad/document/MessageFiles.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quillpad::app;
namespace Id = FrameCommandIds;

namespace {

using quillpadtest::EditorWithSiteManager;

QRadioButton *optionButton(QWidget *dialog, const QString &caption)
{
    for (QRadioButton *button : dialog->findChildren<QRadioButton *>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// What the user sees of the Transmit dialog when it opens.
struct TransmitDialogView {
    QString caption;
    QString group;
    QString checked;
};

} // namespace

class tst_TransmitCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void simulateHandsOverAnUnsavedNewMessage();
    void transmitDialogChoosesTheSites_data();
    void transmitDialogChoosesTheSites();
    void transmitCancelledSendsNothing();

private:
    MainFrame &frame() { return *m_editor->context.frame(); }
    MessageWindow &active() { return *frame().activeMessage(); }
    QString transmitFile() const { return QDir(m_editor->folders.install()).filePath(QStringLiteral("transmit.$$$")); }
    void typeMessage(const QString &text);

    std::unique_ptr<EditorWithSiteManager> m_editor;
};

void tst_TransmitCommands::init()
{
    m_editor = std::make_unique<EditorWithSiteManager>();
    QVERIFY(m_editor->siteManager.listening());
    QVERIFY(m_editor->context.start({}, nullptr));
    QVERIFY(frame().activeMessage());
}

void tst_TransmitCommands::cleanup()
{
    for (MessageWindow *window : frame().messages())
        window->edit().setModified(false);
    m_editor.reset();
}

void tst_TransmitCommands::typeMessage(const QString &text)
{
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    active().edit().setFocus();
    QTest::keyClicks(&active().edit(), text);
}

void tst_TransmitCommands::simulateHandsOverAnUnsavedNewMessage()
{
    typeMessage(QStringLiteral("Sale today"));
    QTest::keyClick(&active().edit(), Qt::Key_E, Qt::ControlModifier);

    QCOMPARE(m_editor->siteManager.transmissions(), QList<qint32>{2});
    QVERIFY(m_editor->starter.starts.isEmpty());
    QVERIFY(m_editor->prompter.messages.isEmpty());
    const quillpad::document::MessageFile::Reading reading = quillpad::document::MessageFile::read(transmitFile());
    QVERIFY2(reading.message, qPrintable(reading.error));
    QCOMPARE(reading.message->lines, messagefiles::lineOf("Sale today").lines);
    QVERIFY(active().document().isUntitled());
    QVERIFY(active().isModified());
    QCOMPARE(active().windowTitle(), QStringLiteral("Tarsel1"));
    QCOMPARE(frame().windowTitle(), QStringLiteral("Tarselink Message Editor - Tarsel1"));
}

void tst_TransmitCommands::transmitDialogChoosesTheSites_data()
{
    QTest::addColumn<QString>("choice"); // the option clicked before OK; empty for none
    QTest::addColumn<qint32>("which");
    QTest::newRow("as it opens") << QString() << 1;
    QTest::newRow("all sites") << QStringLiteral("To &All Sites") << 0;
    QTest::newRow("all, then selected sites") << QStringLiteral("To &Selected Sites") << 1;
}

void tst_TransmitCommands::transmitDialogChoosesTheSites()
{
    QFETCH(QString, choice);
    QFETCH(qint32, which);
    typeMessage(QStringLiteral("Open late"));
    TransmitDialogView seen;
    quillpadtest::ModalAnswerer answerer([&](QWidget *modal) {
        seen.caption = modal->windowTitle();
        if (QGroupBox *group = modal->findChild<QGroupBox *>())
            seen.group = group->title();
        for (QRadioButton *button : modal->findChildren<QRadioButton *>())
            if (button->isChecked())
                seen.checked = button->text();
        if (!choice.isEmpty()) {
            if (choice != QStringLiteral("To &All Sites"))
                QTest::mouseClick(optionButton(modal, QStringLiteral("To &All Sites")), Qt::LeftButton);
            QTest::mouseClick(optionButton(modal, choice), Qt::LeftButton);
        }
        QTest::mouseClick(modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::keyClick(&active().edit(), Qt::Key_T, Qt::AltModifier);

    QCOMPARE(answerer.shown, 1);
    QCOMPARE(seen.caption, QStringLiteral("Transmit"));
    QCOMPARE(seen.group, QStringLiteral("Transmit Options"));
    QCOMPARE(seen.checked, QStringLiteral("To &Selected Sites"));
    QCOMPARE(m_editor->siteManager.transmissions(), QList<qint32>{which});
    const quillpad::document::MessageFile::Reading reading = quillpad::document::MessageFile::read(transmitFile());
    QVERIFY2(reading.message, qPrintable(reading.error));
    QCOMPARE(reading.message->lines, messagefiles::lineOf("Open late").lines);
    QVERIFY(active().isModified());
    QVERIFY(frame().isVisible());
}

void tst_TransmitCommands::transmitCancelledSendsNothing()
{
    const QByteArray earlier("an earlier hand-over");
    QVERIFY(messagefiles::writeFile(transmitFile(), earlier));
    quillpadtest::ModalAnswerer answerer([](QWidget *modal) {
        QTest::mouseClick(modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    frame().runCommand(Id::Transmit);

    QCOMPARE(answerer.shown, 1);
    QVERIFY(m_editor->siteManager.requests().isEmpty());
    QCOMPARE(messagefiles::contentsOf(transmitFile()), earlier);
    QVERIFY(m_editor->prompter.messages.isEmpty());
}

QTEST_MAIN(tst_TransmitCommands)
#include "tst_TransmitCommands.moc"
