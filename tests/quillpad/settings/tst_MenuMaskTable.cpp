#include "quillpad/settings/MenuMaskTable.h"

#include <QTest>

#include <map>

using namespace quillpad::settings;

class tst_MenuMaskTable : public QObject {
    Q_OBJECT
private slots:
    void eachCommandHasOneBitAndEachBitOneRow();
};

void tst_MenuMaskTable::eachCommandHasOneBitAndEachBitOneRow()
{
    std::map<int, int> rowsOfCommand;
    std::map<std::pair<int, int>, int> rowsOfBit;
    for (const MenuMaskTable::Row &row : MenuMaskTable::rows()) {
        QVERIFY(row.firstCommand <= row.lastCommand);
        QVERIFY(row.maskBit.bit >= 0 && row.maskBit.bit < 32);
        ++rowsOfBit[{int(row.maskBit.mask), row.maskBit.bit}];
        for (int id = row.firstCommand; id <= row.lastCommand; ++id) {
            ++rowsOfCommand[id];
            QCOMPARE(MenuMaskTable::bitOf(id), row.maskBit);
        }
    }
    for (const auto &[id, count] : rowsOfCommand)
        QVERIFY2(count == 1, qPrintable(QString::number(id)));
    for (const auto &[bit, count] : rowsOfBit)
        QVERIFY2(count == 1, qPrintable(QStringLiteral("mask %1 bit %2").arg(bit.first).arg(bit.second)));
}

QTEST_APPLESS_MAIN(tst_MenuMaskTable)
#include "tst_MenuMaskTable.moc"
