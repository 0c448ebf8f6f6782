#include "platform/InstanceChannel.h"
#include "platform/InstanceKinds.h"
#include "platform/widgets/WindowActivation.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>

#include <chrono>
#include <future>

#include <sys/stat.h>

using namespace platform;

namespace {

// The sender blocks until the receiver has answered, so it runs beside the event loop.
std::optional<qint32> ask(const QString &name, qint32 kind)
{
    auto answer = std::async(std::launch::async, [&] { return InstanceChannel::send(name, kind, 0, 0, {}, 5000); });
    static_cast<void>(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    return answer.get();
}

} // namespace

class tst_WindowActivation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void activateRestoresAndActivates_data();
    void activateRestoresAndActivates();
    void otherKindsAreLeftToTheProgram();

private:
    QTemporaryDir m_root;
    QString m_name;
    std::unique_ptr<InstanceChannel> m_channel;
};

void tst_WindowActivation::initTestCase()
{
    const QString run = m_root.filePath(QStringLiteral("run"));
    QVERIFY(::mkdir(QFile::encodeName(run).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
}

void tst_WindowActivation::init()
{
    m_name = QStringLiteral("KTRMimicorWnd-") + QUuid::createUuid().toString(QUuid::Id128);
    m_channel = std::make_unique<InstanceChannel>(m_name);
    QVERIFY2(m_channel->listen(), qPrintable(m_channel->errorString()));
}

void tst_WindowActivation::cleanup()
{
    m_channel.reset();
}

void tst_WindowActivation::activateRestoresAndActivates_data()
{
    QTest::addColumn<Qt::WindowStates>("before");
    QTest::addColumn<qint32>("minimised");
    QTest::addColumn<Qt::WindowStates>("after");
    QTest::newRow("normal") << Qt::WindowStates(Qt::WindowNoState) << 0 << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << 0
                               << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << 1 << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("minimised from maximised") << (Qt::WindowMinimized | Qt::WindowMaximized) << 1
                                              << Qt::WindowStates(Qt::WindowMaximized);
}

void tst_WindowActivation::activateRestoresAndActivates()
{
    QFETCH(Qt::WindowStates, before);
    QFETCH(qint32, minimised);
    QFETCH(Qt::WindowStates, after);
    QWidget window;
    new WindowActivation(*m_channel, window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.setWindowState(before);

    QCOMPARE(ask(m_name, InstanceKind::IsMinimised), std::optional<qint32>(minimised));
    QCOMPARE(ask(m_name, InstanceKind::Activate), std::optional<qint32>(1));
    QCOMPARE(window.windowState() & ~Qt::WindowActive, after);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(ask(m_name, InstanceKind::IsMinimised), std::optional<qint32>(0));
}

void tst_WindowActivation::otherKindsAreLeftToTheProgram()
{
    QWidget window;
    new WindowActivation(*m_channel, window);
    connect(m_channel.get(), &InstanceChannel::received, this,
            [](qint32 kind, qint32, qint32, const QByteArray &, qint32 &answer) {
                if (kind == InstanceKind::OpenDocument)
                    answer = 5;
            });
    window.showMinimized();
    QCOMPARE(ask(m_name, InstanceKind::OpenDocument), std::optional<qint32>(5));
    QCOMPARE(ask(m_name, InstanceKind::SimulatorAdd), std::optional<qint32>(0));
    QVERIFY(window.isMinimized());
}

QTEST_MAIN(tst_WindowActivation)
#include "tst_WindowActivation.moc"
