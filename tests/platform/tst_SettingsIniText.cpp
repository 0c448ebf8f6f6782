#include "platform/SettingsIniText.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Keys = QMap<QString, QString>;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What QSettings itself writes for the keys, into a new file.
QByteArray writtenByQSettings(const QTemporaryDir &folder, const Keys &keys)
{
    static int files = 0;
    const QString path = folder.filePath(u"qsettings-%1.conf"_s.arg(++files));
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto key = keys.cbegin(); key != keys.cend(); ++key)
            settings.setValue(key.key(), key.value());
    }
    return contents(path);
}

// The keys as a new QSettings reads them from `text`.
Keys readByQSettings(const QTemporaryDir &folder, const QByteArray &text)
{
    static int files = 0;
    const QString path = folder.filePath(u"ours-%1.conf"_s.arg(++files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    Keys keys;
    for (const QString &key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        keys.insert(key, value.typeId() == QMetaType::QString ? value.toString() : u"<not a text>"_s);
    }
    return keys;
}

} // namespace

class tst_SettingsIniText : public QObject {
    Q_OBJECT
private slots:
    void writtenAsQSettingsWritesIt_data();
    void writtenAsQSettingsWritesIt();

private:
    QTemporaryDir m_folder;
};

void tst_SettingsIniText::writtenAsQSettingsWritesIt_data()
{
    QTest::addColumn<Keys>("keys");
    const auto value = [](const QString &text) { return Keys{{u"AppSettings/Key"_s, text}}; };
    QTest::newRow("plain") << value(u"ModelA"_s);
    QTest::newRow("empty") << value(QString());
    QTest::newRow("address list") << value(u"01,03,"_s);
    QTest::newRow("separators") << value(u"a;b=c"_s);
    QTest::newRow("outer spaces") << value(u" lead and trail "_s);
    QTest::newRow("one space") << value(u" "_s);
    QTest::newRow("quotes and backslashes") << value(u"\"C:\\Signs\\\" x"_s);
    QTest::newRow("control characters") << value(u"tab\tnew\nline\rbell\a\b\f\v"_s);
    QTest::newRow("hex digit after an escape") << value(u"\x01" "a\x1f" "F\x02" "g"_s);
    QTest::newRow("null character") << value(QString(u"before"_s + QChar(0) + u"12"_s));
    QTest::newRow("at signs") << value(u"@ByteArray(x)"_s);
    QTest::newRow("delete") << value(u"\x7f"_s);
    QTest::newRow("accents") << value(u"caf\u00e9 \u20ac"_s);
    QTest::newRow("outside the basic plane") << value(QString::fromUtf16(u"\U0001F600 sign"));
    QTest::newRow("odd keys") << Keys{{u"App Settings/a b"_s, u"1"_s},     {u"App Settings/100%"_s, u"2"_s},
                                      {u"App Settings/x=y;z"_s, u"3"_s},   {u"App Settings/caf\u00e9"_s, u"4"_s},
                                      {u"App Settings/\u20ac"_s, u"5"_s},  {u"App Settings/back\\slash"_s, u"6"_s},
                                      {u"App Settings/[x]"_s, u"7"_s},     {u"App Settings/K.-_9"_s, u"8"_s}};
    QTest::newRow("nested key") << Keys{{u"Section/group/key"_s, u"v"_s}, {u"Section/a"_s, u"w"_s}};
    QTest::newRow("sections and bare keys")
        << Keys{{u"Communication/Port"_s, u"2"_s}, {u"AppSettings/SignModel"_s, u"x"_s},
                {u"AppSettings/AdrsList"_s, u"01,"_s}, {u"bare"_s, u"r"_s}, {u"Zed/k"_s, u"z"_s}};
    QTest::newRow("a section named general") << Keys{{u"General/k"_s, u"v"_s}, {u"top"_s, u"t"_s}};
}

// Byte for byte what QSettings writes, so that a file the store writes is one QSettings could
// have written, and read back key for key, value for value.
void tst_SettingsIniText::writtenAsQSettingsWritesIt()
{
    QFETCH(Keys, keys);
    QVERIFY(m_folder.isValid());
    const QByteArray ours = platform::SettingsIniText::text(keys);
    QCOMPARE(ours, writtenByQSettings(m_folder, keys));
    if (!keys.contains(u"General/k"_s))
        QCOMPARE(readByQSettings(m_folder, ours), keys);
}

QTEST_GUILESS_MAIN(tst_SettingsIniText)
#include "tst_SettingsIniText.moc"
