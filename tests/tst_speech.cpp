// What a screen reader is told beyond the controls' captions: the names of
// the cable boxes and of their edit fields, before and after a choice.

#include "uitest.h"

#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace {

QString accessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("(no interface)");
}

} // namespace

class TestSpeech : public UiTest {
    Q_OBJECT

private slots:
    // The box is named by its group or label whatever it shows; its edit
    // field, where the focus is and which "where am I" reads, is named so
    // once it shows a cable. While empty it has no name, which a reader
    // would read as its text.
    void cableBoxNames_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("affected");
        QTest::addColumn<QString>("label");

        QTest::newRow("Part I") << 1 << true << "Марка кабеля";
        QTest::newRow("Part II, influencing") << 2 << false << "влияющий";
        QTest::newRow("Part II, affected") << 2 << true << "подверженный";
    }

    void cableBoxNames()
    {
        QFETCH(int, part);
        QFETCH(bool, affected);
        QFETCH(QString, label);
        QComboBox *box = part == 1 ? Form1->cb1 : affected ? Form3->cb1 : Form3->cb2;
        QLineEdit *edit = box->lineEdit();
        const QString cable = QStringLiteral("МКТАБ-4");

        QCOMPARE(accessibleText(box, QAccessible::Name), label);
        QCOMPARE(accessibleText(edit, QAccessible::Name), QString());

        choose(box, cable);
        QCOMPARE(accessibleText(box, QAccessible::Name), label);
        QCOMPARE(accessibleText(box, QAccessible::Value), cable);
        QCOMPARE(accessibleText(edit, QAccessible::Name), label);
        QCOMPARE(accessibleText(edit, QAccessible::Value), cable);

        ClearCableBox(box);
        QCOMPARE(accessibleText(box, QAccessible::Name), label);
        QCOMPARE(accessibleText(edit, QAccessible::Name), QString());
    }
};

LAB14_UI_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
