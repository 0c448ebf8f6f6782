#include "platform/InstanceChannel.h"

#include <QTest>
#include <QUuid>

#include <atomic>
#include <thread>

using namespace platform;

namespace {

// The sender blocks until the receiver has answered, so it runs beside the event loop.
template <typename Call>
std::optional<qint32> beside(Call call)
{
    std::optional<qint32> answer;
    std::atomic<bool> done = false;
    std::thread thread([&] {
        answer = call();
        done = true;
    });
    QTest::qWaitFor([&] { return done.load(); }, 10000);
    thread.join();
    return answer;
}

QString uniqueName()
{
    return QStringLiteral("Diagnostics - version test ") + QUuid::createUuid().toString();
}

} // namespace

class tst_InstanceChannel : public QObject {
    Q_OBJECT
private slots:
    void secondCopyReachesTheFirst();
    void nobodyAnswersWithoutAFirstCopy();
    void secondListenerIsRefused();
};

void tst_InstanceChannel::secondCopyReachesTheFirst()
{
    const QString name = uniqueName();
    InstanceChannel first(name);
    QVERIFY(first.listen());
    QList<QByteArray> got;
    connect(&first, &InstanceChannel::received, this,
            [&](qint32 kind, qint32 a, qint32 b, const QByteArray &data, qint32 &answer) {
                got << QByteArray::number(kind) + ' ' + QByteArray::number(a) + ' ' + QByteArray::number(b) + ' ' + data;
                answer = 42;
            });
    const auto answer = beside([&] { return InstanceChannel::send(name, 7, 1, 2, QByteArray("job \x00\xff", 6)); });
    QCOMPARE(answer, std::optional<qint32>(42));
    QCOMPARE(got, QList<QByteArray>{QByteArray("7 1 2 job \x00\xff", 12)});
}

void tst_InstanceChannel::nobodyAnswersWithoutAFirstCopy()
{
    QCOMPARE(InstanceChannel::send(uniqueName(), 1, 0, 0, {}, 500), std::nullopt);
}

void tst_InstanceChannel::secondListenerIsRefused()
{
    const QString name = uniqueName();
    InstanceChannel first(name);
    QVERIFY(first.listen());
    std::atomic<int> secondListens = -1;
    std::thread thread([&] {
        InstanceChannel second(name);
        secondListens = second.listen() ? 1 : 0;
    });
    QTest::qWaitFor([&] { return secondListens.load() >= 0; }, 10000);
    thread.join();
    QCOMPARE(secondListens.load(), 0);
}

QTEST_GUILESS_MAIN(tst_InstanceChannel)
#include "tst_InstanceChannel.moc"
