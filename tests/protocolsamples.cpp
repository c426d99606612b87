// A group's protocols to check, as students hand them in: made by the
// program's own protocol code from measurements the models compute, each
// student with a variant done as assigned, and among them the cases the
// check of protocols is for: two copies of one measurement under two names,
// a value changed by hand in a file, a variant half done, a protocol with
// no variant, and one re-saved without its data. For the pictures and the
// screen-reader steps of «Проверка протоколов»; not a test.
//
//   lab14_protocol_samples FOLDER [COUNT]   (COUNT protocols, 20 if not given)

#include "protocolsamples.h"

#include "platform/application.h"

#include <QDir>
#include <QLocale>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    // As a Russian lab's computers show the values: with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fputs("usage: lab14_protocol_samples FOLDER [COUNT]\n", stderr);
        return 2;
    }
    const int count = arguments.size() == 3 ? arguments[2].toInt() : 20;
    if (!QDir().mkpath(arguments[1]) || count < 1) {
        std::fputs("lab14_protocol_samples: no such folder, or no count\n", stderr);
        return 2;
    }
    const QStringList written = WriteSampleProtocols(arguments[1], count);
    for (const QString &file : written)
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(file)));
    return written.size() == count ? 0 : 1;
}
