// The windows at the screen scale the test runs at (CTest runs it at 100 %
// and at 200 %, QT_SCALE_FACTOR=2; it holds at other scales too): every caption fits its control, every
// control stays inside its window, and the pictures are the sharp ones.

#include "uitest.h"

#include "platform/picturebutton.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

BaseForm *form(int index)
{
    const QList<BaseForm *> forms{Form5, Form1, Form2, Form3, Form4};
    return forms.at(index);
}

// A caption as shown: "&&" is an ampersand, a single "&" marks the accelerator.
QString shown(QString caption)
{
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString where(const QWidget *widget)
{
    return QStringLiteral("%1 '%2' in '%3'")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->window()->windowTitle());
}

void checkButton(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int needed = button->fontMetrics().horizontalAdvance(shown(button->text()));
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    QVERIFY2(needed <= contents.width(),
             qPrintable(QStringLiteral("%1: caption needs %2 px, has %3").arg(where(button)).arg(needed).arg(contents.width())));
    QVERIFY2(button->fontMetrics().height() <= contents.height(), qPrintable(where(button)));
}

void checkGroupTitle(QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = box->fontMetrics().horizontalAdvance(shown(box->title()));
    QVERIFY2(box->rect().contains(label) && needed <= label.width(),
             qPrintable(QStringLiteral("%1: caption '%2' does not fit").arg(where(box), box->title())));
}

// The button pictures, each frame exactly as drawn for a scale of 1 or 2.
QList<QImage> drawnAt(qreal ratio, QIcon::Mode mode)
{
    QList<QImage> images;
    for (const char *name : {"check", "walk", "cross", "double_check", "no", "arrows"}) {
        const QString picture = QStringLiteral(":/%1.xpm").arg(QLatin1String(name));
        const QSize frame = TwoFramePictureSize(picture);
        images << TwoFramePicture(picture).pixmap(frame, ratio, mode).toImage();
    }
    return images;
}

} // namespace

class TestScaling : public UiTest {
    Q_OBJECT

private slots:
    // The test does run at the scale CTest asked for.
    void scale()
    {
        const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                   ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                   : 1.0;
        Form5->show();
        QCOMPARE(Form5->devicePixelRatioF(), expected);
    }

    void windows_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("start screen") << 0;
        QTest::newRow("Part I") << 1;
        QTest::newRow("frequency dialog") << 2;
        QTest::newRow("Part II") << 3;
        QTest::newRow("voltage dialog") << 4;
    }

    void captionsFit_data() { windows_data(); }
    void captionsFit()
    {
        QFETCH(int, index);
        BaseForm *window = form(index);
        window->show();
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(window) || child->isWindow())
                continue;
            QWidget *parent = child->parentWidget();
            QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(where(child) + QStringLiteral(" sticks out")));
            if (auto *button = qobject_cast<QPushButton *>(child))
                checkButton(button);
            else if (auto *label = qobject_cast<QLabel *>(child))
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(where(label)));
            else if (auto *box = qobject_cast<QGroupBox *>(child))
                checkGroupTitle(box);
        }
        window->hide();
    }

    // Every cable name fits the text field of every cable box, and the
    // Part I results caption with the name of any cable fits its group.
    void cableNamesFit()
    {
        Form1->show();
        Form3->show();
        for (QComboBox *box : {Form1->cb1, Form3->cb1, Form3->cb2}) {
            QLineEdit *edit = box->lineEdit();
            for (int i = 0; i < box->count(); ++i) {
                const int needed = edit->fontMetrics().horizontalAdvance(box->itemText(i));
                QVERIFY2(needed <= edit->contentsRect().width() - 4,
                         qPrintable(QStringLiteral("%1: %2 needs %3 px, has %4")
                                        .arg(where(box), box->itemText(i))
                                        .arg(needed)
                                        .arg(edit->contentsRect().width() - 4)));
            }
        }
        Form1->cb1->setEnabled(true);
        for (int i = 0; i < Form1->cb1->count(); ++i) {
            choose(Form1->cb1, Form1->cb1->itemText(i));
            checkGroupTitle(Form1->gb2);
        }
    }

    // The pictures and the window icon come in the frame drawn for this
    // scale (at 200 % the 2x frame itself), not a smaller one blown up.
    void picturesSharp_data() { windows_data(); }
    void picturesSharp()
    {
        QFETCH(int, index);
        BaseForm *window = form(index);
        window->show();
        const qreal ratio = window->devicePixelRatioF();
        // PictureButton adds no meta-object of its own: find the buttons with a picture.
        QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        buttons.removeIf([](const QPushButton *button) { return button->icon().isNull(); });
        for (QPushButton *button : buttons) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QPixmap pixmap = button->icon().pixmap(button->iconSize(), ratio, mode);
                const QSize device = button->iconSize() * ratio;
                QVERIFY2(pixmap.width() >= device.width() && pixmap.height() >= device.height(),
                         qPrintable(where(button)));
                if (ratio == 1.0 || ratio == 2.0)
                    QVERIFY2(drawnAt(ratio, mode).contains(pixmap.toImage()), qPrintable(where(button)));
            }
        }
        QVERIFY(index == 0 || !buttons.isEmpty());
        const QPixmap icon = window->windowIcon().pixmap(QSize(16, 16), ratio);
        QVERIFY(icon.width() >= 16 * ratio);
        window->hide();
    }
};

LAB14_UI_TEST_MAIN(TestScaling)

#include "tst_scaling.moc"
