#pragma once

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPen>

#include <vector>

// The look of each series of a chart: each cable has one of its own, the
// same in every chart, a colour, a marker shape and a line, so that nine
// cables are told apart on screen and in a black-and-white print.

namespace report {

class MeasurementLog;

enum class MarkerShape { Circle, Square, Triangle, Diamond, InvertedTriangle };

// The look of a cable's series.
struct SeriesStyle {
    QColor colour;
    MarkerShape shape;
    bool filled;       // else drawn hollow, its outline in the colour
    Qt::PenStyle line; // solid for filled markers, dashed for hollow ones
};

// The look of the cable at this position of the cable list; any other
// position (a cable the list does not know) takes one of them in turn.
SeriesStyle StyleOf(int cableIndex);
// The look of each series of the log: its cable's (Part II the affected
// cable's); a further pair of an affected cable already in the log keeps
// that cable's colour and takes a marker (and with it a line) that no
// earlier series has, so that the pairs differ in grey too.
std::vector<SeriesStyle> StylesOf(const MeasurementLog &log);
// A marker of the style, centred on (0, 0), size across; fill it with
// MarkerBrush and outline it with MarkerPen.
QPainterPath MarkerPath(MarkerShape shape, qreal size);
QPen MarkerPen(const SeriesStyle &style);
QBrush MarkerBrush(const SeriesStyle &style);

} // namespace report
