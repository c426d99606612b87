/*
 * Checks saved protocol PDFs by reading back the data stored in them, computing each measured
 * value again and comparing the measurements with the student's variant. ProtocolFiles turns the
 * given paths into a list of files, and CheckProtocols runs CheckProtocolFile on each of them and
 * then compares the readable ones pairwise for copied measurements. Judge sets the outcome of one
 * file, and a copy found afterwards can only turn it into a failure. CheckTable, CheckSummary and
 * CheckStatus then present the same finished list as a table, a sentence and a number. Copies are
 * kept as indexes into that list, so it must not be reordered or filtered between these steps.
 */
#include "protocolcheck.h"

#include "chartdescription.h"
#include "measurements.h"
#include "parts.h"
#include "pdfmetadata.h"
#include "protocol.h"
#include "protocolxmpreader.h"
#include "variants.h"
#include "model/convert.h"
#include "model/screening.h"
#include "model/variants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

namespace report {

namespace {

// The table's columns, in order.
enum Column {
    // CheckTable appends its header and its cells one after another and only the numbers and
    // formats are set by these names, so a new column has to be put in the same place in all of
    // them.
    FileColumn,
    OutcomeColumn,
    NameColumn,
    GroupColumn,
    VariantColumn,
    VerdictColumn,
    DataColumn,
    CopiesColumn,
    AdmissionColumn,
    FirstColumn,
    LastColumn,
    SavedColumn,
    VersionColumn
};

// No protocol comes near this; a larger file is not read.
constexpr qint64 LargestFile = qint64(64) << 20;

// What a file that is no protocol of this program shows of one, had it
// been one: the packet in its bytes, or the document information the
// protocol's PDF is written with (its creator "lab14 <version>", its title
// "Протокол: …", in English "Protocol: …"). The variant cards and the
// answer key have the creator but another title.
bool LooksLikeProtocol(const QByteArray &bytes, const PdfMetadata &metadata)
{
    return HoldsProtocolPacket(bytes)
           || (metadata.creator.startsWith(QLatin1String("lab14 "))
               && (metadata.title.startsWith(QStringLiteral("Протокол: "))
                   || metadata.title.startsWith(QLatin1String("Protocol: "))));
}

// The reason for a file whose data cannot be had.
QString Unreadable(const QByteArray &bytes, const PdfMetadata &metadata)
{
    switch (metadata.status) {
    case PdfMetadata::NotPdf: return CheckTexts::tr("не протокол ЛР14: это не файл PDF");
    case PdfMetadata::Damaged: return CheckTexts::tr("файл PDF повреждён: %1").arg(metadata.problem);
    case PdfMetadata::Unsupported:
        // The stored data can't be decoded here, so only traces of the program decide between a
        // protocol saved again by another program and a foreign document.
        return LooksLikeProtocol(bytes, metadata)
                   ? CheckTexts::tr("данные протокола не прочесть: файл пересохранён другой программой (%1)")
                         .arg(metadata.problem)
                   : CheckTexts::tr("не протокол ЛР14 (%1)").arg(metadata.problem);
    // Both go on to the shared ending below the switch. CheckProtocolFile comes here with
    // NoMetadata also when a packet was found that is not the program's.
    case PdfMetadata::Found:
    case PdfMetadata::NoMetadata: break;
    }
    // A PDF with nothing of the program's: another document, or a protocol
    // whose pages another program copied into a new file of its own.
    return LooksLikeProtocol(bytes, metadata)
               ? CheckTexts::tr("данные протокола не найдены (файл пересохранён другой программой?)")
               : CheckTexts::tr("не протокол ЛР14: данных протокола в файле нет");
}

// A text as the table shows it: a control character, which would break
// the table's lines or show as nothing, as "\uXXXX".
QString Visible(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\u") + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

// How the table shows a time: the day, then the time to the second.
QString TimePattern()
{
    return CheckTexts::tr("dd.MM.yyyy HH:mm:ss");
}

// A time of the data as the table shows it, in the protocol's own local time.
QString ShownTime(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text that is no ISO time is shown as it was recorded, so a damaged time stays visible in
    // the table instead of leaving an empty cell.
    return time.isValid() ? time.toString(TimePattern()) : Visible(text);
}

// The same time as a spreadsheet's number: days since 30 December 1899,
// to the second shown; NaN for none.
double SpreadsheetTime(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    const qint64 days = time.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay();
    // The whole division by 1000 drops the milliseconds, so the number agrees with the seconds
    // shown. Noon of 1 January 1900, at 12:00:00.750, gives 2 days and 43200 / 86400, that is 2.5.
    return double(days) + (time.time().msecsSinceStartOfDay() / 1000) / 86400.0;
}

// The admission as the table shows it: the first attempt that passed,
// "7 из 8"; "не пройден", "не проходился"; "—" for a protocol whose format
// records none.
QString AdmissionShown(const ProtocolData &data)
{
    // This comes before the test for an empty list, which would otherwise report a format without
    // attempts as an admission never tried.
    if (!data.RecordsAdmission())
        return QStringLiteral("—");
    if (data.admission.isEmpty())
        return CheckTexts::tr("не проходился");
    for (const RecordedAttempt &attempt : data.admission)
        if (attempt.right.toInt() >= attempt.passMark.toInt())
            return CheckTexts::tr("%1 из %2").arg(attempt.right, attempt.of);
    return CheckTexts::tr("не пройден");
}

QString PersonOf(const ProtocolData &data)
{
    return data.name.isEmpty() ? CheckTexts::tr("Ф.И.О. не указаны") : data.name;
}

// The series as the protocol names it: the cable, or "МКСАБп-1Х4 (влияющий МКСБ-4Х4)".
QString SeriesTitle(const RecordedSeries &recorded)
{
    // Only the part and the cables are filled in, enough to name the series with the same
    // SeriesName that gives the protocol its chart legend.
    Series series;
    series.part = recorded.part;
    series.cable = recorded.cable;
    series.influencingCable = recorded.influencingCable;
    return SeriesName(series);
}

// Each value of the series computed again by the models from its entered
// text and its cables, as the window computed it, against the value
// recorded; what differs, named. The recorded values as numbers in ys.
void CheckValues(const RecordedSeries &series, const QString &separator, QStringList &problems, std::vector<double> &ys)
{
    const Part &row = PartOf(series.part);
    const QString name = SeriesTitle(series);
    const QString unit = PartText(row.xUnit);
    const std::string cable = series.cable.toStdString();
    const std::string influencing = series.influencingCable.toStdString();
    // With an unknown cable nothing can be computed again, but the loop below still runs to
    // collect the recorded values in ys.
    bool known = true;
    QStringList cables{series.cable};
    // The influencing cable is required only in a part that measures pairs; in another part an
    // empty one is no problem.
    if (row.pairs)
        cables << series.influencingCable;
    for (const QString &text : cables) {
        if (CableIndex(text.toStdString()) >= 0)
            continue;
        problems << (text.isEmpty() ? CheckTexts::tr("%1: кабель не указан").arg(name)
                                    : CheckTexts::tr("%1: кабеля «%2» у установки нет").arg(name, text));
        known = false;
    }
    if (series.entered.size() != series.values.size())
        problems << CheckTexts::tr("%1: введено значений — %2, результатов — %3")
                        .arg(name)
                        .arg(series.entered.size())
                        .arg(series.values.size());
    const std::string point = separator.toStdString();
    // Only the pairs present on both sides are compared. With 5 entered texts and 4 results the
    // difference in number is one problem, 4 values are checked, and ys gets 4 numbers.
    for (qsizetype i = 0; i < std::min(series.entered.size(), series.values.size()); ++i) {
        QString recorded = series.values[i].trimmed();
        if (!separator.isEmpty())
            recorded.replace(separator, QStringLiteral("."));
        bool number = false;
        const double value = recorded.toDouble(&number);
        // Added before any of the skips below, with NaN for a text that is no number, so that ys
        // keeps its place beside the entered texts whatever else is wrong with the value.
        ys.push_back(number ? value : std::numeric_limits<double>::quiet_NaN());
        if (!known)
            continue;
        int x = 0;
        try {
            // TextToInt throws for a text it does not take; the exception becomes a problem of
            // this one value and the check goes on with the next.
            x = TextToInt(series.entered[i].toStdString());
        } catch (const std::exception &) {
            problems
                << CheckTexts::tr("%1: «%2» — не целое число, установка его не принимает").arg(name, series.entered[i]);
            continue;
        }
        // Tested before the model is called, so that a value outside the part's limits is reported
        // with those limits and not as something the bench can't measure.
        if (!row.xRange.Contains(x)) {
            problems << CheckTexts::tr("%1, %2 %3: вне пределов установки (%4–%5 %3)")
                            .arg(name)
                            .arg(x)
                            .arg(unit)
                            .arg(row.xRange.lowest)
                            .arg(row.xRange.highest);
            continue;
        }
        double bench = 0;
        try {
            // The pair takes the influencing cable first and the affected one second, the reverse
            // of the order in the protocol's captions.
            bench = row.measure(CablePair{influencing, cable}, x);
        } catch (const std::exception &) {
            problems << CheckTexts::tr("%1, %2 %3: установка этого не измеряет").arg(name).arg(x).arg(unit);
            continue;
        }
        // The texts are compared, not the numbers: the protocol holds values already rounded for
        // display, which would differ from the full result. The comparison uses a point, while the
        // message shows the computed value with the protocol's own separator.
        if (recorded != QString::fromStdString(FormatValue(bench, ".")))
            problems << CheckTexts::tr("%1, %2 %3: в протоколе %4, установка даёт %5")
                            .arg(name)
                            .arg(x)
                            .arg(unit)
                            .arg(series.values[i].trimmed(), QString::fromStdString(FormatValue(bench, point)));
    }
}

// The data judged: its digest, its values, its variant.
void Judge(CheckedProtocol &checked)
{
    const ProtocolData &data = checked.data;
    // A wrong digest does not end the check. The values and the variant are still examined, so the
    // table can name what differs.
    if (data.digest != DataDigest(data))
        checked.problems << CheckTexts::tr("данные изменены: их контрольная сумма не сходится");

    FillScreeningTable();
    // The logs are built again from the recorded series so that CheckVariant and VariantLines
    // judge them just as they do when a protocol is made.
    MeasurementLog partI(Characteristic::ScreeningFactor);
    MeasurementLog partII(Characteristic::SheathVoltage);
    for (const RecordedSeries &series : data.series) {
        std::vector<double> ys;
        // ys receives the recorded values, not the recomputed ones, so the variant is compared
        // with what the protocol claims.
        CheckValues(series, data.decimalSeparator, checked.problems, ys);
        (series.part == Characteristic::ScreeningFactor ? partI : partII)
            .Record(Series::Measured(series.part, series.cable, series.entered, ys, series.influencingCable));
    }

    // The number must also give back the recorded text: "07" converts to 7, but "7" is not "07",
    // so it ends as an unknown variant. Without a variant only the verdict is set here, and
    // matchesVariant keeps its initial value.
    if (data.variant.isEmpty()) {
        checked.verdict = CheckTexts::tr("вариант не указан");
    } else if (const Variant *variant = FindVariant(data.variant.toInt());
               variant && data.variant == QString::number(variant->number)) {
        checked.variant = variant->number;
        const VariantCheck check = CheckVariant(*variant, {&partI, &partII});
        checked.verdict = VariantLines(check).join(QLatin1Char(' '));
        checked.matchesVariant = check.Matches();
    } else {
        checked.verdict = CheckTexts::tr("вариант «%1» неизвестен").arg(data.variant);
        checked.matchesVariant = false;
    }
    // Both conditions are needed: correct data that does not match the variant fails, and so does
    // a matching set of measurements with any problem in its data.
    checked.outcome =
        checked.problems.isEmpty() && checked.matchesVariant ? CheckedProtocol::Holds : CheckedProtocol::Fails;
}

} // namespace

QStringList ProtocolFiles(const QStringList &paths)
{
    QStringList files;
    QSet<QString> seen;
    const auto add = [&files, &seen](const QString &path) {
        const QFileInfo info(path);
        // The canonical path makes one file reached through a link or another relative path count
        // once, listed as it was first given. It is empty for a missing file, so those are told
        // apart by their absolute path; otherwise all missing files would share one key.
        const QString key = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (!seen.contains(key)) {
            seen.insert(key);
            files << path;
        }
    };
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            add(path);
            continue;
        }
        // Only the folder itself is searched, not its subfolders. The name filter ignores case, so
        // "A.PDF" is found too.
        const QFileInfoList inside = QDir(path).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden,
                                                              QDir::Name | QDir::IgnoreCase);
        // A folder without PDF files stays in the list itself, so that CheckProtocolFile reports
        // it instead of letting it vanish from the results.
        if (inside.isEmpty())
            add(path);
        for (const QFileInfo &file : inside)
            add(file.filePath());
    }
    return files;
}

CheckedProtocol CheckProtocolFile(const QString &path)
{
    CheckedProtocol checked;
    checked.path = path;
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone counts as missing. Such a link is let
    // through here and is reported below as not being a file.
    if (!info.exists() && !info.isSymLink()) {
        checked.reason = CheckTexts::tr("файла нет");
        return checked;
    }
    if (info.isDir()) {
        checked.reason = CheckTexts::tr("в этой папке нет файлов PDF");
        return checked;
    }
    // Keeps out devices and pipes before they are opened, since reading one might block or never
    // end.
    if (!info.isFile()) {
        checked.reason = CheckTexts::tr("это не файл");
        return checked;
    }
    if (info.size() > LargestFile) {
        checked.reason = CheckTexts::tr("не протокол ЛР14: файл больше %1 МБ").arg(LargestFile >> 20);
        return checked;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The error code alone may not name the missing rights, so the file's readability is asked
        // as well.
        checked.reason = file.error() == QFileDevice::PermissionsError || !info.isReadable()
                             ? CheckTexts::tr("файл не открыть: нет прав на его чтение")
                             : CheckTexts::tr("файл не открыть");
        return checked;
    }
    // The limit holds for the read too, in case the file has grown since its size was taken.
    const QByteArray bytes = file.read(LargestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        checked.reason = CheckTexts::tr("файл не прочесть");
        return checked;
    }
    file.close();

    const PdfMetadata metadata = ReadPdfMetadata(bytes);
    if (metadata.status != PdfMetadata::Found) {
        checked.reason = Unreadable(bytes, metadata);
        return checked;
    }
    const ReadData read = ReadProtocolXmp(metadata.packet);
    switch (read.status) {
    case ReadData::NotOurs: {
        // The PDF has metadata, but none of this program's. The copy marked NoMetadata lets
        // Unreadable choose between a foreign document and a protocol saved again, leaving the
        // metadata read unchanged.
        PdfMetadata another = metadata;
        another.status = PdfMetadata::NoMetadata;
        checked.reason = Unreadable(bytes, another);
        return checked;
    }
    case ReadData::NewerFormat:
        // Only the format and the version are taken from the data for the message; checked.data
        // stays unfilled, and nothing is judged.
        checked.reason =
            CheckTexts::tr("версия программы новее: данные записаны в формате %1 (программой версии %2), эта "
                           "версия читает формат %3")
                .arg(read.data.format,
                     read.data.programVersion.isEmpty() ? QStringLiteral("?") : read.data.programVersion)
                .arg(ProtocolDataFormat);
        return checked;
    case ReadData::Damaged: checked.reason = read.problem; return checked;
    case ReadData::Read: break;
    }
    checked.data = read.data;
    Judge(checked);
    return checked;
}

QList<CheckedProtocol> CheckProtocols(const QStringList &files)
{
    QList<CheckedProtocol> checked;
    for (const QString &file : files)
        checked << CheckProtocolFile(file);
    for (qsizetype i = 0; i < checked.size(); ++i) {
        // Starting after i visits each pair once and never compares a file with itself. A match is
        // entered on both sides: if files 0 and 2 agree, 0 lists 2 and 2 lists 0.
        for (qsizetype j = i + 1; j < checked.size(); ++j) {
            const CheckedProtocol &one = checked[i];
            const CheckedProtocol &other = checked[j];
            // Equal measurements under the same name and group are one student's protocol saved
            // more than once, not a copy. Files that were not checked have no data to compare.
            if (one.outcome == CheckedProtocol::NotChecked || other.outcome == CheckedProtocol::NotChecked
                || !one.data.SameMeasurementsAs(other.data)
                || (one.data.name == other.data.name && one.data.group == other.data.group))
                continue;
            checked[i].copies << int(j);
            checked[j].copies << int(i);
        }
    }
    // A file not checked never receives a copy above, so this can't turn its outcome into a
    // failure.
    for (CheckedProtocol &protocol : checked)
        if (!protocol.copies.isEmpty())
            protocol.outcome = CheckedProtocol::Fails;
    return checked;
}

ResultsTable CheckTable(const QList<CheckedProtocol> &checked)
{
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    ResultsTable table;
    table.rows << QStringList{CheckTexts::tr("Файл"),
                              CheckTexts::tr("Итог"),
                              CheckTexts::tr("Ф.И.О."),
                              CheckTexts::tr("Группа"),
                              CheckTexts::tr("Вариант"),
                              CheckTexts::tr("Соответствие варианту"),
                              CheckTexts::tr("Данные"),
                              CheckTexts::tr("Копии"),
                              CheckTexts::tr("Допуск"),
                              CheckTexts::tr("Первое измерение"),
                              CheckTexts::tr("Последнее измерение"),
                              CheckTexts::tr("Сохранён"),
                              CheckTexts::tr("Версия программы")};
    // Rows, numbers and formats run in parallel, one entry for each row, the header included. NaN
    // marks a cell that has only its text.
    table.numbers << QList<double>(table.rows[0].size(), None);
    table.formats << QStringList();
    // The times as LibreOffice writes the pattern the table shows them in.
    const QString timeFormat = TimePattern().toUpper();
    for (const CheckedProtocol &protocol : checked) {
        const ProtocolData &data = protocol.data;
        // A path ending in a slash has an empty file name, so the whole path is shown for it.
        const QString file =
            QFileInfo(protocol.path).fileName().isEmpty() ? protocol.path : QFileInfo(protocol.path).fileName();
        QStringList row{Visible(file)};
        QList<double> numbers(table.rows[0].size(), None);
        switch (protocol.outcome) {
        case CheckedProtocol::Holds: row << CheckTexts::tr("в порядке"); break;
        case CheckedProtocol::Fails: row << CheckTexts::tr("не в порядке"); break;
        case CheckedProtocol::NotChecked: row << CheckTexts::tr("не проверен"); break;
        }
        if (protocol.outcome == CheckedProtocol::NotChecked) {
            // The row has two cells here, so four blanks bring the reason into the data column,
            // and six more after it fill the row to its 13 cells.
            while (row.size() < DataColumn)
                row << QString();
            row << Visible(protocol.reason);
            while (row.size() < table.rows[0].size())
                row << QString();
        } else {
            QStringList copies;
            for (int other : protocol.copies)
                copies << CheckTexts::tr("копия «%1» (%2)")
                              .arg(Visible(QFileInfo(checked[other].path).fileName()),
                                   Visible(PersonOf(checked[other].data)));
            // These eleven cells must follow the order of Column, from the name to the version.
            row << Visible(data.name) << Visible(data.group)
                << (protocol.variant > 0 ? QString::number(protocol.variant) : Visible(data.variant))
                << Visible(protocol.verdict)
                << (protocol.problems.isEmpty() ? CheckTexts::tr("данные верны")
                                                : Visible(protocol.problems.join(QStringLiteral("; "))))
                << copies.join(QStringLiteral("; ")) << AdmissionShown(data) << ShownTime(data.firstMeasured)
                << ShownTime(data.lastMeasured) << ShownTime(data.saved) << Visible(data.programVersion);
            // Only a known variant becomes a number; an unknown one remains the recorded text.
            if (protocol.variant > 0)
                numbers[VariantColumn] = protocol.variant;
            numbers[FirstColumn] = SpreadsheetTime(data.firstMeasured);
            numbers[LastColumn] = SpreadsheetTime(data.lastMeasured);
            numbers[SavedColumn] = SpreadsheetTime(data.saved);
        }
        QStringList formats(table.rows[0].size());
        // The time format is set even where the time is missing or the file was not checked; the
        // number there is NaN, so the text stands.
        for (const Column time : {FirstColumn, LastColumn, SavedColumn})
            formats[time] = timeFormat;
        table.rows << row;
        table.numbers << numbers;
        table.formats << formats;
    }
    return table;
}

QString CheckSummary(const QList<CheckedProtocol> &checked)
{
    // The outcome serves as the index, so its three values must remain 0, 1 and 2.
    int counts[3] = {0, 0, 0};
    for (const CheckedProtocol &protocol : checked)
        ++counts[protocol.outcome];
    return CheckTexts::tr("Файлов: %1; в порядке: %2, не в порядке: %3, не проверено: %4.")
        .arg(checked.size())
        .arg(counts[CheckedProtocol::Holds])
        .arg(counts[CheckedProtocol::Fails])
        .arg(counts[CheckedProtocol::NotChecked]);
}

int CheckStatus(const QList<CheckedProtocol> &checked)
{
    int status = 0;
    for (const CheckedProtocol &protocol : checked) {
        // One unchecked file outranks any failure, wherever it stands: a failed file followed by
        // an unchecked one gives 2. An empty list gives 0.
        if (protocol.outcome == CheckedProtocol::NotChecked)
            return 2;
        if (protocol.outcome == CheckedProtocol::Fails)
            status = 1;
    }
    return status;
}

} // namespace report
