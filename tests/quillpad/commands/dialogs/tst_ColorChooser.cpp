#include "quillpad/commands/dialogs/ColorChooser.h"
#include "quillpad/settings/QuillpadProfile.h"
#include "tests/fixtures/ScriptedPrompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using quillpad::commands::ColorChooser;
using quillpad::settings::QuillpadProfile;

class tst_ColorChooser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void opensOnTheProfileAndWritesBackOnOk();
    void cancelWritesNothing();

private:
    QString profilePath() const { return m_folder.filePath(QStringLiteral("Quillpad.ini")); }
    QByteArray profileBytes() const;

    QTemporaryDir m_folder;
};

void tst_ColorChooser::init()
{
    QFile file(profilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Windows colours: 0x00BBGGRR, so "8000" is green 0x80 and "ff" is red.
    file.write("[CustomColors]\r\nLastColor=8000\r\nColor0=ff\r\n");
}

QByteArray tst_ColorChooser::profileBytes() const
{
    QFile file(profilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_ColorChooser::opensOnTheProfileAndWritesBackOnOk()
{
    QuillpadProfile profile{platform::ProfileFile(profilePath())};
    fixtures::ScriptedPrompter prompter;
    QColor opened, customOpened0, customOpened5;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        opened = dialog->currentColor();
        customOpened0 = QColorDialog::customColor(0);
        customOpened5 = QColorDialog::customColor(5);
        QColorDialog::setCustomColor(3, QColor(0x12, 0x34, 0x56));
        dialog->setCurrentColor(QColor(0xFF, 0x80, 0x00));
        dialog->accept();
    });

    ColorChooser chooser(profile, prompter);
    QCOMPARE(chooser.choose(), std::optional<quint32>(0xFF8000u));
    QCOMPARE(opened, QColor(0x00, 0x80, 0x00));
    QCOMPARE(customOpened0, QColor(0xFF, 0x00, 0x00));
    QCOMPARE(customOpened5, QColor(0xFF, 0xFF, 0xFF));

    const QuillpadProfile::Reading reading = profile.read();
    QCOMPARE(reading.lastColor().value(), 0x0080FFu);
    QCOMPARE(reading.customColors()[0].value(), 0x0000FFu);
    QCOMPARE(reading.customColors()[3].value(), 0x563412u);
    QCOMPARE(reading.customColors()[15].value(), 0xFFFFFFu);
    QVERIFY(profileBytes().contains("LastColor=80ff"));
    QVERIFY(profileBytes().contains("Color3=563412"));
    QVERIFY(prompter.messages.isEmpty());
}

void tst_ColorChooser::cancelWritesNothing()
{
    const QByteArray before = profileBytes();
    QuillpadProfile profile{platform::ProfileFile(profilePath())};
    fixtures::ScriptedPrompter prompter;
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    ColorChooser chooser(profile, prompter);
    QCOMPARE(chooser.choose(), std::optional<quint32>());
    QCOMPARE(profileBytes(), before);
}

QTEST_MAIN(tst_ColorChooser)
#include "tst_ColorChooser.moc"
