// The editor's printing comes from a module in the program folder, loaded when first asked for.
#include "quillpad/app/PrintingModule.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using quillpad::app::PrintingModule;

class tst_PrintingModule : public QObject {
    Q_OBJECT

private slots:
    void loadsFromTheProgramFolderOnce();
    void aFolderWithoutItTellsWhy();
    void eachCommandOpensItsDialogOverTheWindow_data();
    void eachCommandOpensItsDialogOverTheWindow();
};

void tst_PrintingModule::loadsFromTheProgramFolderOnce()
{
    PrintingModule module(QStringLiteral(QUILLPAD_PRINTING_FOLDER));
    quillpad::app::MessagePrinting *printing = module.printing();
    QVERIFY2(printing, qPrintable(module.errorString()));
    QCOMPARE(module.printing(), printing);
}

void tst_PrintingModule::aFolderWithoutItTellsWhy()
{
    const QTemporaryDir folder;
    PrintingModule module(folder.path());
    QVERIFY(!module.printing());
    QVERIFY(!module.printing());
    QVERIFY(module.errorString().startsWith(QStringLiteral("Printing is not available: ")));
    QVERIFY2(module.errorString().contains(QStringLiteral("QuillpadPrinting")), qPrintable(module.errorString()));
}

using Command = std::function<void(quillpad::app::MessagePrinting &, const QTextEdit &, QWidget &)>;

void tst_PrintingModule::eachCommandOpensItsDialogOverTheWindow_data()
{
    QTest::addColumn<Command>("command");
    // With no printer set up, printing asks where the message goes.
    QTest::newRow("print") << Command([](auto &printing, const QTextEdit &message, QWidget &window) {
        printing.print(message, window);
    });
    QTest::newRow("preview") << Command([](auto &printing, const QTextEdit &message, QWidget &window) {
        printing.preview(message, window);
    });
    QTest::newRow("page setup") << Command([](auto &printing, const QTextEdit &, QWidget &window) {
        printing.pageSetup(window);
    });
}

void tst_PrintingModule::eachCommandOpensItsDialogOverTheWindow()
{
    QFETCH(Command, command);
    PrintingModule module(QStringLiteral(QUILLPAD_PRINTING_FOLDER));
    QVERIFY2(module.printing(), qPrintable(module.errorString()));
    QWidget window;
    QTextEdit message(QStringLiteral("A message to print"), &window);
    window.show();
    QWidget *dialogParent = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog *>(top) && top->isVisible() && top->isModal()) {
                dialogParent = top->parentWidget();
                top->close();
            }
        }
    });
    command(*module.printing(), message, window);
    QCOMPARE(dialogParent, &window);
}

QTEST_MAIN(tst_PrintingModule)
#include "tst_PrintingModule.moc"
