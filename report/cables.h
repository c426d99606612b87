#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace report {

// A cable name of the models (UTF-8) as text.
QString CableText(std::string_view name);

// The nine cable types of the exercise as text, in their order (CableList).
QStringList CableNames();

} // namespace report
