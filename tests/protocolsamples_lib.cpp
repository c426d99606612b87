#include "protocolsamples.h"

#include "admission/questionbank.h"
#include "model/convert.h"
#include "model/screening.h"
#include "model/variants.h"
#include "report/cablenames.h"
#include "report/parts.h"
#include "report/protocoloutput.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace report;

namespace {

template <std::size_t N>
QStringList Texts(const std::array<int, N> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts;
}

// The protocol as another program leaves it that took its data out by an
// incremental update, as exiftool's "-xmp:all=" does: a new catalogue
// without /Metadata, a cross-reference section for it and a trailer that
// leads to the old one; the old packet stays in the bytes.
QByteArray WithoutData(const QByteArray &pdf)
{
    static const QRegularExpression trailer(QStringLiteral("trailer\\s*<<(.*?)>>\\s*startxref\\s*(\\d+)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(pdf);
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch &match : trailer.globalMatch(text))
        last = match;
    const QString dictionary = last.captured(1);
    const QString root = QRegularExpression(QStringLiteral("/Root (\\d+) 0 R")).match(dictionary).captured(1);
    const QString size = QRegularExpression(QStringLiteral("/Size (\\d+)")).match(dictionary).captured(1);
    const QString info = QRegularExpression(QStringLiteral("/Info (\\d+) 0 R")).match(dictionary).captured(1);
    const qsizetype at = pdf.indexOf(root.toLatin1() + " 0 obj");
    const qsizetype end = pdf.indexOf("endobj", at);
    QByteArray catalog = pdf.mid(at, end - at);
    catalog.replace(QRegularExpression(QStringLiteral("/Metadata \\d+ 0 R\\s*"))
                        .match(QString::fromLatin1(catalog))
                        .captured(0)
                        .toLatin1(),
                    "");
    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    const qsizetype object = update.size();
    update += catalog + "endobj\n";
    const qsizetype xref = update.size();
    update += "xref\n" + root.toLatin1() + " 1\n" + QByteArray::number(object).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + size.toLatin1() + "\n/Info " + info.toLatin1() + " 0 R\n/Root " + root.toLatin1()
              + " 0 R\n/Prev " + last.captured(2).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xref)
              + "\n%%EOF\n";
    return update;
}

const char *const Names[] = {
    "Алексеев Артём Игоревич",    "Белова Анна Сергеевна",      "Васильев Максим Олегович",
    "Григорьева Дарья Павловна",  "Дмитриев Илья Андреевич",    "Егорова Софья Викторовна",
    "Жуков Кирилл Романович",     "Зайцева Полина Денисовна",   "Иванов Никита Алексеевич",
    "Козлова Вероника Ильинична", "Лебедев Тимофей Сергеевич",  "Морозова Алиса Евгеньевна",
    "Новиков Даниил Михайлович",  "Орлова Ксения Артёмовна",    "Павлов Егор Константинович",
    "Романова Ульяна Глебовна",   "Соколов Матвей Андреевич",   "Тихонова Варвара Олеговна",
    "Фёдоров Арсений Витальевич", "Яковлева Милана Николаевна",
};

} // namespace

Series MeasuredSeries(Characteristic part, const QString &cable, const QStringList &entered, const QString &influencing)
{
    FillScreeningTable();
    const std::string affected = cable.toStdString();
    const std::string other = influencing.toStdString();
    std::vector<double> values;
    for (const QString &text : entered)
        values.push_back(PartOf(part).measure(CablePair{other, affected}, TextToInt(text.toStdString())));
    return Series::Measured(part, cable, entered, values, influencing);
}

SampleProtocol AssignedSample(const Student &student, const QDateTime &first)
{
    SampleProtocol sample{student, {}, {}, first, first.addSecs(25 * 60 + 13).addMSecs(417)};
    if (const Variant *variant = FindVariant(student.variant)) {
        for (std::string_view cable : variant->cables)
            sample.partI << MeasuredSeries(Characteristic::ScreeningFactor, CableText(cable),
                                           Texts(variant->frequencies));
        for (const CablePair &pair : variant->pairs)
            sample.partII << MeasuredSeries(Characteristic::SheathVoltage, CableText(pair.affected),
                                            Texts(variant->voltages), CableText(pair.influencing));
    }
    return sample;
}

QByteArray SamplePdf(const SampleProtocol &sample, const QDateTime &made)
{
    MeasurementLog partI(Characteristic::ScreeningFactor);
    MeasurementLog partII(Characteristic::SheathVoltage);
    for (const Series &series : sample.partI)
        partI.Record(series);
    for (const Series &series : sample.partII)
        partII.Record(series);
    const bool measured = !sample.partI.isEmpty() || !sample.partII.isEmpty();
    return ProtocolPdf(ProtocolOf({&partI, &partII}, made,
                                  {sample.student, measured ? sample.first : QDateTime(),
                                   measured ? sample.last : QDateTime(), sample.admission}));
}

QByteArray Edited(const QByteArray &pdf, const QByteArray &from, const QByteArray &to)
{
    Q_ASSERT(from.size() == to.size());
    QByteArray edited = pdf;
    const qsizetype at = edited.indexOf(from, edited.indexOf("<?xpacket begin="));
    if (at >= 0)
        edited.replace(at, from.size(), to);
    return edited;
}

// The admission before the bench of the group's student number i: most
// passed it at once, some at the second attempt, a few not at all, and one
// did not take it.
static QList<admission::AttemptRecord> SampleAdmission(int i, int variant, const QDateTime &firstMeasured)
{
    const auto attempt = [&](int number, int right) {
        QStringList missed;
        const std::span<const admission::Question> bank = admission::QuestionBank();
        for (int k = 0; k < admission::DrawnCount - right; ++k) {
            const admission::Question &question = bank[std::size_t((i + k) % int(bank.size()))];
            missed << QString::fromUtf8(question.id.data(), qsizetype(question.id.size()));
        }
        return admission::AttemptRecord{number,
                                        variant,
                                        firstMeasured.addSecs(-60 * (12 - 4 * number)),
                                        right,
                                        admission::DrawnCount,
                                        admission::PassMark,
                                        missed};
    };
    if (i == 10)
        return {};
    if (i % 9 == 2)
        return {attempt(1, 4), attempt(2, 5)};
    if (i % 4 == 3)
        return {attempt(1, 5), attempt(2, 7)};
    return {attempt(1, 6 + i % 3)};
}

QStringList WriteSampleProtocols(const QString &folder, int count)
{
    QStringList written;
    if (!QDir().mkpath(folder))
        return written;
    const QDateTime lesson(QDate(2026, 3, 10), QTime(10, 0));
    SampleProtocol copied;
    for (int i = 1; i <= count; ++i) {
        const QString name = QString::fromUtf8(Names[(i - 1) % std::size(Names)]);
        const Student student{name, QStringLiteral("ИКТ-21"), (i - 1) % VariantCount + 1};
        const QDateTime first = lesson.addSecs(i * 173).addMSecs(i * 37);
        SampleProtocol sample = AssignedSample(student, first);
        if (i == 7)
            sample.student.variant = 0;
        if (i == 3)
            copied = sample;
        if (i == 4) {
            sample = copied;
            sample.student = student;
        }
        if (i == 6 && sample.partI.size() > 1)
            sample.partI.removeAt(1);
        sample.admission = SampleAdmission(i, sample.student.variant, first);
        QByteArray pdf = SamplePdf(sample, sample.last.addSecs(95));
        if (i == 5) {
            // The first value of its data with its last digit changed.
            const qsizetype values = pdf.indexOf("<lab14:values>");
            const qsizetype start = pdf.indexOf("<rdf:li>", values) + 8;
            const qsizetype end = pdf.indexOf("</rdf:li>", start);
            QByteArray value = pdf.mid(start, end - start);
            const QByteArray original = value;
            value[value.size() - 1] = value.back() == '9' ? '8' : char(value.back() + 1);
            pdf = Edited(pdf, "<rdf:li>" + original + "</rdf:li>", "<rdf:li>" + value + "</rdf:li>");
        }
        if (i == 8)
            pdf = WithoutData(pdf);
        const QString file = QDir(folder).filePath(QStringLiteral("Протокол ЛР14 %1.pdf").arg(name));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size())
            written << file;
    }
    return written;
}
