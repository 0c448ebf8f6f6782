#include "suite/password/PasswordScrambler.h"

#include <QList>
#include <QRandomGenerator>

namespace suite::password {

namespace {

constexpr int Lowest = 32;
constexpr int Highest = 122;

bool inRange(int value)
{
    return value >= Lowest && value <= Highest;
}

} // namespace

QByteArray ScramblePassword(QByteArrayView plain)
{
    QRandomGenerator *random = QRandomGenerator::global();
    auto draw = [random] { return int(random->bounded(ScrambleOffsetMin, ScrambleOffsetMax + 1)); };

    QByteArray scrambled;
    QList<int> offsets;
    for (const char character : plain) {
        offsets.clear();
        int value = qint8(character);
        int offset = draw();
        value += offset;
        offsets.append(offset);
        while (!inRange(value)) {
            offset = draw();
            if (value < Lowest) {
                value += offset;
                offsets.append(offset);
            } else {
                value -= offset;
                offsets.append(-offset);
            }
        }
        scrambled.append(char(value));
        for (qsizetype i = offsets.size() - 1; i >= 0; --i)
            scrambled.append(char(qint8(offsets[i])));
    }
    return scrambled;
}

QByteArray UnscramblePassword(QByteArrayView scrambled)
{
    const qsizetype end = scrambled.indexOf('\0');
    const QByteArrayView text = end < 0 ? scrambled : scrambled.first(end);
    const qsizetype last = text.size() - 1;

    QByteArray plain;
    qsizetype i = 0;
    while (i < last) {
        int value = qint8(text[i]);
        do {
            value -= qint8(text[i + 1]);
            ++i;
        } while (!inRange(value) && i < last);
        plain.append(char(value));
        ++i;
    }
    return plain;
}

} // namespace suite::password
