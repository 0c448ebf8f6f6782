#include "platform/widgets/AboutDialog.h"

#include "tests/fixtures/Controls.h"

#include <QLabel>
#include <QTest>

using platform::AboutDialog;
using platform::ProductInfo;
using namespace Qt::StringLiterals;
using fixtures::control;

class tst_AboutDialog : public QObject {
    Q_OBJECT
private slots:
    void showsTheProductTexts();
};

void tst_AboutDialog::showsTheProductTexts()
{
    const ProductInfo product{u"Product"_s, u"1.2.3"_s, u"Special"_s, u"Description"_s, u"4.5.6"_s, u"Legal"_s};
    AboutDialog dialog(product);
    QCOMPARE(dialog.windowTitle(), u"About Product"_s);
    const std::pair<const char *, QString> expected[] = {
        {"productName", u"Product"_s}, {"productVersion", u"Version 1.2.3"_s},
        {"specialBuild", u"Special"_s}, {"fileDescription", u"Description"_s},
        {"fileVersion", u"File version 4.5.6"_s}, {"legalNotice", u"Legal"_s},
    };
    for (const auto &[name, text] : expected)
        QCOMPARE(control<QLabel>(dialog, name)->text(), text);

    // What a program does not have is not shown.
    AboutDialog plain(ProductInfo{u"Product"_s, u"1.2.3"_s, {}, {}, {}, {}});
    QVERIFY(!control<QLabel>(plain, "specialBuild")->isVisibleTo(&plain));
    QVERIFY(control<QLabel>(plain, "productVersion")->isVisibleTo(&plain));
}

QTEST_MAIN(tst_AboutDialog)
#include "tst_AboutDialog.moc"
