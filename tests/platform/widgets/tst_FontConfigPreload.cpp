// A program that loads the font configuration beside its start measures and draws text exactly
// as one that leaves the loading to Qt, and Qt's first font lookup waits for that loading by
// itself. Each way runs in a process of its own, as a program's start does, and prints what it
// measured and drew.
#include "platform/FontConfigPreload.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <optional>

namespace {

constexpr char DrawArgument[] = "--draw";
constexpr char PreloadArgument[] = "--preload";
constexpr char EndAtOnceArgument[] = "--end-at-once";

const QStringList Samples{QStringLiteral("Connect to &Modem"), QStringLiteral("AVAWAY Tolerance 0.5 fi"),
                          QStringLiteral("\u00c4rger \u00fcber Stra\u00dfen"), QStringLiteral("12:34  [01,02,]")};

// What a start measures and draws with the application's default face and two others.
QByteArray measuredAndDrawn()
{
    QByteArray report = QByteArray("locale ") + std::setlocale(LC_ALL, nullptr) + '\n';
    QFont small = QApplication::font();
    small.setPixelSize(10);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFont mono(QStringLiteral("Courier New"), 10);
    for (const QFont &font : {QApplication::font(), small, bold, mono}) {
        const QFontMetrics metrics(font);
        report += QFontInfo(font).family().toUtf8() + ' ' + QByteArray::number(metrics.height()) + ' '
                  + QByteArray::number(metrics.ascent()) + '\n';
        for (const QString &sample : Samples) {
            QImage picture(metrics.horizontalAdvance(sample) + 4, metrics.height() + 4, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setFont(font);
            painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, sample);
            painter.end();
            report += QByteArray::number(picture.width()) + ' '
                      + QCryptographicHash::hash(QByteArrayView(picture.constBits(), picture.sizeInBytes()),
                                                 QCryptographicHash::Sha1)
                            .toHex()
                      + '\n';
        }
    }
    return report;
}

int drawAndPrint(int argc, char **argv)
{
    const QByteArrayList arguments(argv + 1, argv + argc);
    std::optional<platform::FontConfigPreload> fonts;
    if (arguments.contains(PreloadArgument))
        fonts.emplace();
    QApplication app(argc, argv);
    // As a second copy does that hands over to the running one: the application object goes
    // while the loading may still be under way, and Qt then gives the configuration back.
    if (arguments.contains(EndAtOnceArgument))
        return 0;
    const QByteArray report = measuredAndDrawn();
    // Nobody waited but Qt's first lookup: a loading still unwaited for would mean that Qt loaded
    // a configuration of its own.
    if (fonts && platform::FontConfigPreload::loading())
        return 3;
    std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
    return 0;
}

QByteArray reportOf(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput();
}

} // namespace

class tst_FontConfigPreload : public QObject {
    Q_OBJECT

private slots:
    void textIsMeasuredAndDrawnAsWithoutIt();
    void aProgramEndingAtOnceEndsWell();
    void waitingWithoutAPreloadReturnsAtOnce();
};

void tst_FontConfigPreload::textIsMeasuredAndDrawnAsWithoutIt()
{
    const QByteArray plain = reportOf({QString::fromLatin1(DrawArgument)});
    QVERIFY(!plain.isEmpty());
    // More than once: the loading and the application's start overlap differently each time.
    for (int start = 0; start < 3; ++start)
        QCOMPARE(reportOf({QString::fromLatin1(DrawArgument), QString::fromLatin1(PreloadArgument)}), plain);
}

void tst_FontConfigPreload::aProgramEndingAtOnceEndsWell()
{
    for (int start = 0; start < 3; ++start) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(DrawArgument),
                                                              QString::fromLatin1(PreloadArgument),
                                                              QString::fromLatin1(EndAtOnceArgument)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
}

void tst_FontConfigPreload::waitingWithoutAPreloadReturnsAtOnce()
{
    platform::FontConfigPreload::wait();
    {
        const platform::FontConfigPreload fonts;
        platform::FontConfigPreload::wait();
        platform::FontConfigPreload::wait();
    }
    platform::FontConfigPreload::wait();
    QVERIFY(QFontMetrics(QApplication::font()).height() > 0);
}

int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], DrawArgument) == 0)
        return drawAndPrint(argc, argv);
    QApplication app(argc, argv);
    tst_FontConfigPreload test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FontConfigPreload.moc"
