#pragma once

#include <QStringList>

namespace report {

// The nine cable types of the exercise as text, in their order (CableList).
QStringList CableNames();

} // namespace report
