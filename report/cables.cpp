#include "cables.h"

#include "model/cables.h"

namespace report {

QStringList CableNames()
{
    QStringList names;
    for (std::string_view name : CableList)
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return names;
}

} // namespace report
