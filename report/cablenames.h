#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

// The cable names of the models as Qt text, for the report and the windows;
// the list itself is the model's (model/cables.h).

namespace report {

// A cable name of the models (UTF-8) as text.
QString CableText(std::string_view name);

// The nine cable types of the exercise as text, in their order (CableList).
QStringList CableNames();

} // namespace report
