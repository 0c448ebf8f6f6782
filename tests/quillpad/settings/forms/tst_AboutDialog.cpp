#include "quillpad/settings/forms/AboutDialog.h"

#include "tests/fixtures/Controls.h"

#include <QLabel>
#include <QTest>

using namespace quillpad::settings;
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
    forms::AboutDialog dialog(product);
    QCOMPARE(dialog.windowTitle(), u"About Product"_s);
    const std::pair<const char *, QString> expected[] = {
        {"productName", product.productName}, {"productVersion", product.productVersion},
        {"specialBuild", product.specialBuild}, {"fileDescription", product.fileDescription},
        {"fileVersion", product.fileVersion}, {"legalNotice", product.legalNotice},
    };
    for (const auto &[name, text] : expected)
        QCOMPARE(control<QLabel>(dialog, name)->text(), text);

    forms::AboutDialog editor(ProductInfo::messageEditor());
    QCOMPARE(editor.windowTitle(), u"About Tarselink Message Editor"_s);
}

QTEST_MAIN(tst_AboutDialog)
#include "tst_AboutDialog.moc"
