// The random student's model: what each click means for the state the
// program should show, taken from the buttons' signals and the models of
// the two measurements.

#include "randomstudent.h"

#include "model/cables.h"
#include "model/convert.h"
#include "model/screening.h"
#include "model/sheath.h"
#include "platform/savedialog.h"
#include "report/protocoloutput.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/controls.h"
#include "windows/labsession.h"
#include "windows/studentdialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

using namespace student;

namespace {

const QString FrequencyRangeMessage = QStringLiteral("Частота должна быть не меньше 50 Гц и не больше 1000 Гц");
const QString VoltageRangeMessage = QStringLiteral("Напряжение должно быть не меньше 5 В и не больше 25 В");
const QString ChooseCable = QStringLiteral("Выберите марку кабеля из списка");

// Adds the series, or replaces the one of the same cable (Part II the same
// pair), as the program's log does.
void Keep(QList<MeasuredSeries> &log, const MeasuredSeries &series)
{
    for (MeasuredSeries &kept : log) {
        if (kept.cable == series.cable && kept.influencing == series.influencing) {
            kept = series;
            return;
        }
    }
    log << series;
}

// A model result as the grids show it.
QString Formatted(double value)
{
    return QString::fromStdString(FormatValue(value, QLocale().decimalPoint().toStdString()));
}

} // namespace

void TestRandomStudent::expectBoxes(const QList<ShownBox> &expected, const QString &after)
{
    const QList<ShownBox> shown = takeBoxes();
    if (shown == expected)
        return;
    QStringList texts;
    for (const ShownBox &box : shown)
        texts << Describe(box);
    QStringList wanted;
    for (const ShownBox &box : expected)
        wanted << Describe(box);
    fail(QStringLiteral("after %1 the program showed [%2], expected [%3]")
             .arg(after, texts.join(QStringLiteral("; ")), wanted.join(QStringLiteral("; "))));
}

void TestRandomStudent::entryOpened(bool frequencies)
{
    if (frequencies) {
        m_expected.frequencies.clear();
        m_expected.frequencyDialogOpen = true;
        m_expected.enterFrequenciesEnabled = false;
        if (!Form2->Edit1->text().isEmpty())
            fail(QStringLiteral("the frequency dialog opened with text ") + Shorten(Form2->Edit1->text()));
    } else {
        m_expected.voltages.clear();
        m_expected.voltageDialogOpen = true;
        m_expected.enterVoltagesEnabled = false;
    }
    expectBoxes({}, frequencies ? QStringLiteral("«Ввести частоты»") : QStringLiteral("«Ввести напряжения»"));
}

void TestRandomStudent::valueEntered(bool frequencies)
{
    QAbstractButton *button = frequencies ? Form2->BitBtn1 : Form4->BitBtn1;
    const QString text = m_pressedText.take(button);
    QStringList &values = frequencies ? m_expected.frequencies : m_expected.voltages;
    const int minimum = frequencies ? 50 : 5;
    const int maximum = frequencies ? 1000 : 25;

    QList<ShownBox> boxes;
    try {
        const int value = TextToInt(text.toStdString());
        if (value < minimum || value > maximum) {
            boxes << errorBox(frequencies ? FrequencyRangeMessage : VoltageRangeMessage);
            ++m_stats["values out of range"];
        } else {
            values << text;
            ++m_stats["values accepted"];
            if (values.size() == ValuesPerEntry) {
                QStringList &header = frequencies ? m_expected.partI[0] : m_expected.partII[0];
                for (int i = 0; i < ValuesPerEntry; ++i)
                    header[i] = values[i] + (frequencies ? QStringLiteral("Гц") : QStringLiteral(" ,В"));
                (frequencies ? m_expected.frequencyDialogOpen : m_expected.voltageDialogOpen) = false;
                ++m_stats[frequencies ? "frequencies entered" : "voltages entered"];
            }
        }
    } catch (const ConvertError &) {
        boxes << standardError(QStringLiteral("'%1' is not a valid integer value.").arg(text));
        ++m_stats["values refused"];
    }
    expectBoxes(boxes, QStringLiteral("«Ввести» with ") + Shorten(text));
}

void TestRandomStudent::entryCancelled(bool frequencies)
{
    if (frequencies) {
        m_expected.frequencies.clear();
        m_expected.frequencyDialogOpen = false;
        m_expected.enterFrequenciesEnabled = true;
    } else {
        m_expected.voltages.clear();
        m_expected.voltageDialogOpen = false;
        m_expected.enterVoltagesEnabled = true;
    }
    ++m_stats["entries cancelled"];
    expectBoxes({}, QStringLiteral("«Отмена»"));
}

void TestRandomStudent::measuredPartI()
{
    const QString cable = m_pressedText.take(Form1->bb2);
    const int row = CableIndex(cable.toStdString());
    if (row < 0) {
        ++m_stats["measures refused"];
        expectBoxes({errorBox(ChooseCable)}, QStringLiteral("Part I «Измерить» with ") + Shorten(cable));
        return;
    }
    if (m_expected.frequencies.size() < ValuesPerEntry) {
        fail(QStringLiteral("Part I «Измерить» could be pressed with %1 frequencies")
                 .arg(m_expected.frequencies.size()));
        return;
    }
    m_expected.enterFrequenciesEnabled = false;
    for (int i = 0; i < ValuesPerEntry; ++i) {
        const int f = TextToInt(m_expected.frequencies[i].toStdString());
        m_expected.partI[1][i] = Formatted(ScreeningFactor(FrequencyBand(f), f, row));
    }
    m_expected.lastPartI = cable;
    Keep(m_expected.seriesI, {cable, QString(), m_expected.frequencies.mid(0, ValuesPerEntry), m_expected.partI[1]});
    ++m_stats["measured in Part I"];
    expectBoxes({}, QStringLiteral("Part I «Измерить»"));
}

void TestRandomStudent::measuredPartII()
{
    const QStringList cables = m_pressedText.take(Form3->Bb1).split(QLatin1Char('\n'));
    const int group = CableGroup(cables[0].toStdString());
    // Both cables must be ones of the list; only the affected one measures.
    if (group < 0 || CableIndex(cables[1].toStdString()) < 0) {
        ++m_stats["measures refused"];
        expectBoxes({errorBox(ChooseCable)}, QStringLiteral("Part II «Измерить» with ") + Shorten(cables[0])
                                                 + QStringLiteral(" / ") + Shorten(cables[1]));
        return;
    }
    if (m_expected.voltages.size() < ValuesPerEntry) {
        fail(QStringLiteral("Part II «Измерить» could be pressed with %1 voltages").arg(m_expected.voltages.size()));
        return;
    }
    for (int i = 0; i < ValuesPerEntry; ++i)
        m_expected.partII[1][i] = Formatted(SheathVoltage(group, m_expected.voltages[i].toStdString()));
    m_expected.lastPartII = {cables[1], cables[0]};
    m_expected.measuredII[0].clear();
    for (const QString &voltage : m_expected.voltages.mid(0, ValuesPerEntry))
        m_expected.measuredII[0] << voltage + QStringLiteral(" ,В");
    m_expected.measuredII[1] = m_expected.partII[1];
    for (const MeasuredSeries &kept : m_expected.seriesII)
        if (kept.cable == cables[0] && kept.influencing != cables[1]) {
            ++m_stats["pairs measured beside another of their affected cable"];
            break;
        }
    Keep(m_expected.seriesII, {cables[0], cables[1], m_expected.voltages.mid(0, ValuesPerEntry), m_expected.partII[1]});
    ++m_stats["measured in Part II"];
    expectBoxes({}, QStringLiteral("Part II «Измерить»"));
}

void TestRandomStudent::resetPressed()
{
    for (QStringList *row : {&m_expected.partI[0], &m_expected.partI[1], &m_expected.partII[0], &m_expected.partII[1]})
        *row = QStringList(5, QString());
    m_expected.frequencies.clear();
    m_expected.enterFrequenciesEnabled = true;
    m_expected.lastPartI.clear();
    m_expected.lastPartII.clear();
    m_expected.seriesI.clear();
    m_expected.seriesII.clear();
    for (QComboBox *box : {Form1->cb1, Form3->cb1, Form3->cb2})
        if (!box->currentText().isEmpty())
            fail(QStringLiteral("«Сброс» left %1 in %2").arg(Shorten(box->currentText()), nameOf(box)));
    ++m_stats["resets"];
    expectBoxes({}, QStringLiteral("«Сброс»"));
}

void TestRandomStudent::protocolDone(const QString &how, const QString &path, int filesBefore, int questions)
{
    if (how == QLatin1String("help")) {
        m_expected.helpOpen = true;
        m_expected.helpInertI = m_expected.helpInertII = false;
        ++m_stats["help opened"];
        expectBoxes({}, QStringLiteral("«Справка»"));
        return;
    }
    if (how == QLatin1String("print")) {
        ++m_stats["protocols printed without a printer"];
        expectBoxes({errorBox(report::NoPrinterMessage)}, QStringLiteral("«Печать протокола…»"));
        return;
    }
    const int files = int(QDir(m_protocolFolder.path()).entryList(QDir::Files).size());
    if (path == m_protocolFolder.path()) {
        ++m_stats["protocols refused"];
        expectBoxes(
            {errorBox(QStringLiteral("Не удалось сохранить протокол в файл «%1»: под этим именем уже есть папка.")
                          .arg(QDir::toNativeSeparators(path)))},
            QStringLiteral("«Сохранить протокол в PDF…» as the folder"));
    } else if (path.isEmpty()) {
        expectBoxes({}, QStringLiteral("«Сохранить протокол в PDF…», cancelled"));
    } else {
        const ShownBox question{QStringLiteral("Замена файла"), ReplaceQuestion(path), QMessageBox::Question};
        expectBoxes(QList<ShownBox>(questions, question), QStringLiteral("«Сохранить протокол в PDF…»"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
            fail(QStringLiteral("no PDF was saved as ") + Shorten(path));
        if (path.endsWith(QStringLiteral("протокол %1.pdf").arg(m_protocolsSaved)))
            ++m_protocolsSaved;
        ++m_stats["protocols saved"];
        return;
    }
    if (files != filesBefore)
        fail(QStringLiteral("a protocol that was not saved left a file"));
}

// «Принять» keeps a variant from 1 to 30, written in decimal digits with
// blanks around them, or none; anything else is refused and the dialog
// stays. «Отмена» closes it.
void TestRandomStudent::studentAnswered(bool accepted)
{
    StudentDialog *dialog = Session->StudentWindow();
    const QString variant = dialog->VariantEdit->text().trimmed();
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    const bool valid =
        variant.isEmpty() || (number.match(variant).hasMatch() && variant.toInt() >= 1 && variant.toInt() <= 30);
    if (accepted && !valid) {
        ++m_stats["variants refused"];
        expectBoxes({errorBox(StudentDialog::VariantMessage)},
                    QStringLiteral("«Принять» with variant ") + Shorten(variant));
        return;
    }
    m_expected.studentOpen = false;
    if (accepted)
        m_expected.variant = variant.isEmpty() ? 0 : variant.toInt();
    ++m_stats[accepted ? "students accepted" : "students cancelled"];
    expectBoxes({}, accepted ? QStringLiteral("«Принять»") : QStringLiteral("«Отмена» in «Студент и вариант»"));
}

QString TestRandomStudent::expectedTitle(const ExerciseForm *form) const
{
    const bool partI = form == Form1;
    QString title = partI ? PartITitle : PartIITitle;
    if (partI && !m_expected.lastPartI.isEmpty())
        title += QLatin1Char(' ') + m_expected.lastPartI;
    if (!partI && !m_expected.lastPartII.isEmpty())
        title +=
            QStringLiteral(": подверженный %1, влияющий %2").arg(m_expected.lastPartII[1], m_expected.lastPartII[0]);
    return title.trimmed();
}

QString TestRandomStudent::expectedTable(const ExerciseForm *form) const
{
    const bool partI = form == Form1;
    if (partI ? m_expected.lastPartI.isEmpty() : m_expected.lastPartII.isEmpty())
        return {};
    const QStringList labels = partI ? QStringList{QStringLiteral("Параметр"), QStringLiteral("КЗД")}
                                     : QStringList{QStringLiteral("U вых, В"), QStringLiteral("U об, В")};
    QString text = expectedTitle(form) + QLatin1Char('\n');
    for (int r = 0; r < 2; ++r) {
        QStringList cells{labels[r]};
        const QStringList *rows = partI                             ? m_expected.partI
                                  : m_expected.lastPartII.isEmpty() ? m_expected.partII
                                                                    : m_expected.measuredII;
        for (const QString &cell : rows[r])
            cells << cell.trimmed();
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Every series of the window's part in one table, as the student expects
// it from «Копировать все измерения»: the x axis's name and each series'
// name; then for each frequency or voltage measured, in increasing order,
// the number and each series' result at it (its first entry of that value),
// or nothing.
QString TestRandomStudent::expectedAllMeasurements(const ExerciseForm *form) const
{
    const bool partI = form == Form1;
    const QList<MeasuredSeries> &log = partI ? m_expected.seriesI : m_expected.seriesII;
    QStringList header{partI ? QStringLiteral("f, Гц") : QStringLiteral("U вых, В")};
    QList<QMap<int, QString>> values;
    QMap<int, bool> xs;
    for (const MeasuredSeries &series : log) {
        header << (partI ? series.cable : QStringLiteral("%1 (влияющий %2)").arg(series.cable, series.influencing));
        QMap<int, QString> at;
        for (int i = 0; i < series.entered.size(); ++i) {
            const int x = TextToInt(series.entered[i].toStdString());
            if (!at.contains(x))
                at[x] = series.results.value(i).trimmed();
            xs[x] = true;
        }
        values << at;
    }
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (auto x = xs.keyBegin(); x != xs.keyEnd(); ++x) {
        QStringList row{QString::number(*x)};
        for (const QMap<int, QString> &at : values)
            row << at.value(*x);
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Whether the part of this window has a chart window open.
bool &TestRandomStudent::chartOpen(const ExerciseForm *form)
{
    return form == Form1 ? m_expected.chartIOpen : m_expected.chartIIOpen;
}
