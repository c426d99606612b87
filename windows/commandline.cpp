#include "commandline.h"

#include "platform/console.h"
#include "report/protocolcheck.h"
#include "report/table.h"
#include "report/variantdocuments.h"

#include <QGuiApplication>

#include <algorithm>
#include <iterator>

namespace {

// The options that take a value, and the actions.
struct Option {
    const char *name;
    CommandLine::Action action; // Windows for --lang
};

constexpr Option Options[] = {
    {"--check", CommandLine::Check},
    {"--variant-cards", CommandLine::VariantCards},
    {"--answer-key", CommandLine::AnswerKey},
    {"--lang", CommandLine::Windows},
};

// On the command line the program's own words alone: Qt's warnings and
// notes (no runtime folder named, a font looked for) are left out, its
// critical messages kept.
void OnlyCritical(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        WriteError(qFormatLogMessage(type, context, message) + QLatin1Char('\n'));
}

CommandLine Refused(CommandLine::Fault fault, const QString &argument = QString())
{
    CommandLine line;
    line.action = CommandLine::Wrong;
    line.fault = fault;
    line.argument = argument;
    return line;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList &arguments)
{
    CommandLine line;
    bool languageGiven = false;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnd || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            if (line.action == Windows)
                return Refused(NoAction, argument);
            line.files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = Usage;
            return line;
        }
        // "--lang en" or "--lang=en".
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        const bool inline_ = argument.contains(QLatin1Char('='));
        const auto option = std::find_if(std::begin(Options), std::end(Options),
                                         [&name](const Option &o) { return name == QLatin1String(o.name); });
        if (option == std::end(Options))
            return Refused(UnknownOption, argument);
        if (option->action == Windows) {
            QString value;
            if (inline_)
                value = argument.section(QLatin1Char('='), 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return Refused(NoValue, argument);
            if (value == QLatin1String("en"))
                line.language = Language::English;
            else if (value == QLatin1String("ru"))
                line.language = Language::Russian;
            else
                return Refused(UnknownLanguage, value);
            languageGiven = true;
            continue;
        }
        if (inline_)
            return Refused(UnknownOption, argument);
        if (line.action != Windows)
            return Refused(TwoActions, argument);
        line.action = option->action;
    }
    if (line.action == Windows && languageGiven)
        return Refused(NoAction, QStringLiteral("--lang"));
    if (line.action == Check && line.files.isEmpty())
        return Refused(NoFiles, QStringLiteral("--check"));
    if ((line.action == VariantCards || line.action == AnswerKey) && line.files.size() != 1)
        return Refused(OneFile, line.action == VariantCards ? QStringLiteral("--variant-cards")
                                                            : QStringLiteral("--answer-key"));
    return line;
}

QString CommandLine::UsageText() const
{
    QString text;
    switch (fault) {
    case NoFault: break;
    case UnknownOption: text = tr("lab14: неизвестный параметр «%1»").arg(argument); break;
    case UnknownLanguage: text = tr("lab14: язык «%1» неизвестен: en или ru").arg(argument); break;
    case NoValue: text = tr("lab14: после «%1» нужно значение").arg(argument); break;
    case NoFiles: text = tr("lab14: после «%1» нужны файлы протоколов или папки с ними").arg(argument); break;
    case OneFile: text = tr("lab14: после «%1» нужен один файл PDF").arg(argument); break;
    case TwoActions: text = tr("lab14: «%1» — второе действие; за один запуск — одно").arg(argument); break;
    case NoAction:
        text = tr("lab14: «%1» — не к чему: сначала --check, --variant-cards или --answer-key").arg(argument);
        break;
    }
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    return text
           + tr("Использование:\n"
                "  lab14                               окна лабораторной работы\n"
                "  lab14 --check ФАЙЛ|ПАПКА…           проверка протоколов: таблица на стандартный вывод\n"
                "  lab14 --variant-cards ФАЙЛ.pdf      сохранить карточки вариантов\n"
                "  lab14 --answer-key ФАЙЛ.pdf         сохранить ключ ответов\n"
                "Параметры:\n"
                "  --lang en|ru                        язык таблицы, документов и сообщений (ru, если не указан)\n"
                "  --help                              эта справка\n"
                "Код завершения --check: 0 — все протоколы в порядке, 1 — какой-то не в порядке, "
                "2 — какой-то файл не удалось проверить. Неверная командная строка — код 2.\n");
}

int RunCommandLine(const CommandLine &line, char *program)
{
    // Qt sees the program's name only.
    int one = 1;
    char *argv[] = {program, nullptr};
    qInstallMessageHandler(OnlyCritical);
    if (line.action == CommandLine::VariantCards || line.action == CommandLine::AnswerKey) {
        // The documents are painted with fonts, which need Qt Gui; no window is shown.
#ifndef Q_OS_WIN
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        QGuiApplication application(one, argv);
        const QString failure = report::SaveVariantDocumentPdf(line.files.constFirst(),
                                                               line.action == CommandLine::VariantCards
                                                                   ? report::VariantDocument::Cards
                                                                   : report::VariantDocument::AnswerKey,
                                                               line.language);
        if (failure.isEmpty())
            return 0;
        WriteError(failure + QLatin1Char('\n'));
        return 1;
    }
    QCoreApplication application(one, argv);
    SetLanguage(line.language);
    if (line.action != CommandLine::Check) {
        WriteError(line.UsageText());
        return 2;
    }
    const QList<report::CheckedProtocol> checked = report::CheckProtocols(report::ProtocolFiles(line.files));
    WriteOutput(report::TableText(report::CheckTable(checked)));
    return report::CheckStatus(checked);
}
