#include "cablenames.h"

#include "model/cables.h"

namespace report {

QString CableText(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QStringList CableNames()
{
    QStringList names;
    for (std::string_view name : CableList)
        names << CableText(name);
    return names;
}

} // namespace report
