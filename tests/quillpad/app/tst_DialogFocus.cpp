// The main window's keys right after one of its dialogs closes: the message that was active
// when the dialog opened has the keys again, without a click into it.
#include "EditorWithSiteManager.h"

#include "quillpad/app/MainFrame.h"
#include "quillpad/app/MessageWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace quillpad::app;

class tst_DialogFocus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysWorkRightAfterTheDialog_data();
    void keysWorkRightAfterTheDialog();

private:
    MainFrame &frame() { return *m_editor->context.frame(); }

    // A program folder of its own, so that a captured snippet stays in the test.
    std::optional<QTemporaryDir> m_programs;
    std::unique_ptr<quillpadtest::EditorWithSiteManager> m_editor;
};

void tst_DialogFocus::init()
{
    m_programs.emplace();
    for (const char *name : {"glyphlb1.rcc", "glyphlb2.rcc", "Edseries.ini"})
        QVERIFY(QFile::copy(QDir(quillpadtest::programFolder()).filePath(QString::fromLatin1(name)),
                            m_programs->filePath(QString::fromLatin1(name))));
    m_editor = std::make_unique<quillpadtest::EditorWithSiteManager>(m_programs->path());
    QVERIFY(m_editor->siteManager.listening());
    QVERIFY(m_editor->context.start({}, nullptr));
    QVERIFY(frame().activeMessage());
}

void tst_DialogFocus::cleanup()
{
    for (MessageWindow *window : frame().messages())
        window->edit().setModified(false);
    m_editor.reset();
    m_programs.reset();
}

void tst_DialogFocus::keysWorkRightAfterTheDialog_data()
{
    QTest::addColumn<QKeyCombination>("key"); // what opens the dialog
    QTest::addColumn<bool>("ok");              // else Cancel

    const QKeyCombination customize(Qt::Key_F10);
    const QKeyCombination transmit(Qt::AltModifier, Qt::Key_T);
    const QKeyCombination capture(Qt::ControlModifier, Qt::Key_A);
    QTest::newRow("Customize, OK") << customize << true;
    QTest::newRow("Customize, Cancel") << customize << false;
    QTest::newRow("Transmit, OK") << transmit << true;
    QTest::newRow("Transmit, Cancel") << transmit << false;
    QTest::newRow("Snippet Capture, OK") << capture << true;
    QTest::newRow("Snippet Capture, Cancel") << capture << false;
}

void tst_DialogFocus::keysWorkRightAfterTheDialog()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, ok);
    // A second message, so that the one the dialog was opened over is not simply the only one.
    MessageWindow *other = frame().newMessage();
    QVERIFY(other);
    MessageWindow *message = frame().messages().first();
    QVERIFY(message != other);
    frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame()));
    message->activateWindow();
    message->edit().setFocus();
    QTRY_COMPARE(frame().activeMessage(), message);
    QTest::keyClicks(&message->edit(), QStringLiteral("word"));
    message->edit().selectAll();

    {
        quillpadtest::ModalAnswerer answerer([ok](QWidget *modal) {
            auto *buttons = modal->findChild<QDialogButtonBox *>();
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QTest::keyClick(&message->edit(), key.key(), key.keyboardModifiers());
        QCOMPARE(answerer.shown, 1);
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), &message->edit());
    QCOMPARE(frame().activeMessage(), message);

    // Ctrl+W is Wide, at once: its code goes before the selected word.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    const quillpad::edit::LineContent line = message->edit().lineContent(0);
    QVERIFY(!line.pictureIds.isEmpty());
    QCOMPARE(message->edit().pictureData(line.pictureIds.first()), QByteArray("628Wide On"));
}

QTEST_MAIN(tst_DialogFocus)
#include "tst_DialogFocus.moc"
