#pragma once

// Small helpers of the model tests, which link the model library alone.

#include "model/convert.h"

#include <QByteArray>
#include <QString>

#include <string_view>

// A test's text as the models take it.
inline std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A model value as the program shows it, with "." as the decimal separator.
inline QString shown(double value)
{
    return QString::fromStdString(FormatValue(value, "."));
}
