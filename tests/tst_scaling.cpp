// The windows at the screen scale the test runs at (CTest runs it at 100 %
// and at 200 %, QT_SCALE_FACTOR=2, on a 1280 x 1024 screen; it holds at
// other scales too): every control has its font once its window is shown,
// every caption fits its control, every control stays inside its window, the
// pictures are the sharp ones, and the chart windows and the help open
// inside the screen's available area.

#include "uitest.h"

#include "help/helpwindow.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"
#include "report/chart.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/controls.h"
#include "windows/resultsmenu.h"

#include <QChart>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

// A control of a window, and the font it is drawn in.
struct ShownFont {
    QWidget *control;
    Face face;
    int pixels;
    bool bold;
};

// The fonts of the controls of window `index` (see windows_data()).
QList<ShownFont> fontsOf(int index)
{
    const auto dialog = [](EntryDialog *form, QLineEdit *edit) {
        return QList<ShownFont>{{form, Face::SansSerif, 10, false},
                                {edit, Face::SansSerif, 15, true},
                                {form->BitBtn1, Face::SansSerif, 15, true},
                                {form->BitBtn2, Face::SansSerif, 15, true}};
    };
    switch (index) {
    case 0:
        return {{Form5->Label2, Face::CourierNew, 27, true},
                {Form5->Label3, Face::CourierNew, 21, true},
                {Form5->Label4, Face::CourierNew, 21, true},
                {Form5->BitBtn1, Face::TimesNewRoman, 13, true}};
    case 1:
        return {{Form1, Face::SansSerif, 10, false},
                {Form1->GroupBox1, Face::SansSerif, 16, false},
                {Form1->cb1, Face::SansSerifNarrow, 15, false},
                {Form1->cb1->lineEdit(), Face::SansSerifNarrow, 15, false},
                {Form1->gb2, Face::SansSerif, 16, false},
                {Form1->sg1, Face::SansSerif, 15, true},
                {Form1->GroupBox3, Face::SansSerif, 16, true},
                {Form1->BitBtn3, Face::SansSerif, 15, true},
                {Form1->BitBtn1, Face::SansSerif, 13, true},
                {Form1->bb2, Face::SansSerif, 15, true},
                {Form1->BitBtn2, Face::SansSerif, 15, true},
                {Form1->BitBtn4, Face::SansSerif, 13, true}};
    case 2: return dialog(Form2, Form2->Edit1);
    case 3:
        return {{Form3, Face::SansSerif, 10, false},
                {Form3->GroupBox1, Face::SansSerif, 15, true},
                {Form3->Label2, Face::SansSerif, 11, true},
                {Form3->cb2, Face::SansSerifNarrow, 15, false},
                {Form3->Label3, Face::SansSerif, 11, true},
                {Form3->cb1, Face::SansSerifNarrow, 15, false},
                {Form3->cb1->lineEdit(), Face::SansSerifNarrow, 15, false},
                {Form3->GroupBox2, Face::SansSerif, 15, true},
                {Form3->Label1, Face::SansSerif, 11, true},
                {Form3->sg1, Face::SansSerif, 15, true},
                {Form3->GroupBox3, Face::SansSerif, 15, true},
                {Form3->BitBtn1, Face::SansSerif, 15, true},
                {Form3->Bb1, Face::SansSerif, 15, true},
                {Form3->BitBtn2, Face::SansSerif, 15, true},
                {Form3->BitBtn4, Face::SansSerif, 15, true}};
    default: return dialog(Form4, Form4->e1);
    }
}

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
    QVERIFY2(
        needed <= contents.width(),
        qPrintable(
            QStringLiteral("%1: caption needs %2 px, has %3").arg(where(button)).arg(needed).arg(contents.width())));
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

const QStringList Cables{"МКСБ-4Х4",   "МКСАШп-4Х4", "МКСАБп-4Х4", "МКССтШп-4Х4", "МКССтШп-7Х4",
                         "МКСАБп-1Х4", "МКТСБ-4",    "МКТАБ-4",    "ТГ-30Х2Х0.5"};

QString rectText(const QRect &r)
{
    return QStringLiteral("%1, %2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window, frame and title bar, inside its screen's available area.
void checkOnScreen(QWidget *window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1: %2 not inside %3")
                            .arg(window->windowTitle(), rectText(window->frameGeometry()), rectText(area))));
}

} // namespace

class TestScaling : public UiTest {
    Q_OBJECT

    // Every cable measured in the part's window, as a student would.
    static void measureEveryCable(bool partI)
    {
        if (partI) {
            click(Form1->BitBtn3);
            enterAll(Form2, {"50", "80", "200", "500", "1000"});
        } else {
            click(Form3->BitBtn1);
            enterAll(Form4, {"5", "7", "12", "13", "25"});
        }
        for (int i = 0; i < Cables.size(); ++i) {
            if (partI) {
                choose(Form1->cb1, Cables[i]);
                clickEnabled(Form1->bb2);
            } else {
                // Influenced by the cable of the longest name.
                choose(Form3->cb2, QStringLiteral("МКССтШп-4Х4"));
                choose(Form3->cb1, Cables[i]);
                clickEnabled(Form3->Bb1);
            }
        }
    }

    // The chart window of nine cables: on screen; beside its exercise window,
    // never over it, where the screen can hold both side by side or one above
    // the other with the chart at its least size (the exercise window moved
    // aside if need be, and on screen too); the legend whole below the plot,
    // every marker inside the plot.
    static void checkChartWindow(ExerciseForm *exercise)
    {
        const QRect area = exercise->screen()->availableGeometry();
        const bool exerciseOnScreen = area.contains(exercise->frameGeometry());
        ResultsMenu::Of(exercise)->OpenChart();
        report::ChartWindow *window = ResultsMenu::Of(exercise)->ChartWindow();
        QVERIFY(window);
        checkOnScreen(window);
        const QRect beside = exercise->frameGeometry();
        if (exerciseOnScreen)
            QVERIFY2(area.contains(beside), qPrintable(rectText(beside)));
        // Room for both, the window at its least size, frames included, 8
        // pixels apart.
        const QSize outer = window->minimumSizeHint() + (window->frameGeometry().size() - window->size());
        const bool room =
            area.width() >= beside.width() + 8 + outer.width() || area.height() >= beside.height() + 8 + outer.height();
        if (room)
            QVERIFY2(!window->frameGeometry().intersects(beside),
                     qPrintable(QStringLiteral("the chart window %1 covers its window %2")
                                    .arg(rectText(window->frameGeometry()), rectText(beside))));
        const report::ChartGeometry geometry = report::GeometryOf(window->Chart());
        QCOMPARE(geometry.legendEntries.size(), Cables.size());
        QVERIFY(QRectF(QPointF(0, 0), window->Chart()->size()).contains(geometry.legend));
        QVERIFY(geometry.legend.top() > geometry.plotArea.bottom());
        QVERIFY2(geometry.plotArea.height() >= 100, qPrintable(QString::number(geometry.plotArea.height())));
        for (const QRectF &marker : geometry.markers)
            QVERIFY(geometry.plotArea.contains(marker));
    }

private slots:
    // The test does run at the scale CTest asked for.
    void scale()
    {
        const qreal expected =
            qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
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

    // Once a window is shown, each control is drawn in its own font, its
    // window's or its group's, and each label is sized to its text in it.
    void fontsWhenShown_data() { windows_data(); }
    void fontsWhenShown()
    {
        QFETCH(int, index);
        BaseForm *window = form(index);
        window->show();
        for (const ShownFont &expected : fontsOf(index)) {
            const QFont font = expected.control->font();
            const QFont wanted = UiFont(expected.face, expected.pixels, expected.bold);
            QVERIFY2(font.families() == wanted.families() && font.pixelSize() == wanted.pixelSize()
                         && font.bold() == wanted.bold(),
                     qPrintable(QStringLiteral("%1: %2 instead of %3")
                                    .arg(where(expected.control), font.toString(), wanted.toString())));
        }
        for (QLabel *label : window->findChildren<QLabel *>())
            QCOMPARE(label->size(), label->sizeHint());
        window->hide();
    }

    // A control made in a window already shown has its font at once.
    void fontOfControlMadeLater()
    {
        Form1->show();
        QLabel *label = CreateLabel(QStringLiteral("Проба"), Form1->gb2, 4, 4, UiFont(Face::SansSerif, 11, true));
        QCOMPARE(label->font().pixelSize(), 11);
        QVERIFY(label->font().bold());
        QCOMPARE(label->size(), label->sizeHint());
        Form1->hide();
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
            QVERIFY2(parent->rect().contains(child->geometry()),
                     qPrintable(where(child) + QStringLiteral(" sticks out")));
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

    void freeWindowsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Part I chart, nine cables") << "Part I";
        QTest::newRow("Part II chart, nine cables") << "Part II";
        QTest::newRow("help") << "help";
    }

    // The windows whose size the program chooses open inside the screen's
    // available area, frame and title bar included.
    void freeWindowsFit()
    {
        QFETCH(QString, window);
        Form1->show();
        Form1->activateWindow();
        if (window == QLatin1String("Part I")) {
            measureEveryCable(true);
            checkChartWindow(Form1);
        } else if (window == QLatin1String("Part II")) {
            runModal([] { click(Form1->BitBtn2); },
                     [] {
                         measureEveryCable(false);
                         checkChartWindow(Form3);
                         click(Form3->BitBtn2);
                     });
        } else {
            ShowHelp();
            checkOnScreen(ExistingHelpWindow());
            DestroyHelp();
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
