#include "platform/Pbkdf2.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace platform {

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, qsizetype length)
{
    QByteArray key;
    if (length <= 0)
        return key;
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password);
    for (quint32 block = 1; key.size() < length; ++block) {
        char index[4];
        qToBigEndian(block, index);
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(index, sizeof index);
        QByteArray round = hmac.result();
        QByteArray sum = round;
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(round);
            round = hmac.result();
            for (qsizetype j = 0; j < sum.size(); ++j)
                sum[j] = char(sum.at(j) ^ round.at(j));
        }
        key.append(sum);
    }
    key.truncate(length);
    return key;
}

} // namespace platform
