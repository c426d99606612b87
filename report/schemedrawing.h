#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

// A measurement scheme as the protocol draws it, from the picture the help
// shows (resources/scheme_*.svg, which resources/make_pictures.py writes):
// its shapes as vectors and its labels as text in the document's typeface,
// so that a reader can search and copy them. The pictures use a few plain
// SVG elements only (rect, circle, polyline, path with straight lines and
// Bézier curves, text), which are read here with Qt Core's XML reader:
// linking Qt SVG for them would load that library at every start.
namespace report {

struct SchemeLabel {
    QPointF at; // where its baseline begins, is centred or ends (its text-anchor), in the picture's units
    Qt::Alignment anchor;
    qreal size; // its font's size, in the picture's units
    bool bold;
    QString text;
};

struct SchemeShape {
    QPainterPath path; // in the picture's units
    QPen pen;          // Qt::NoPen for no stroke; its width in the picture's units
    QBrush brush;      // Qt::NoBrush for no fill
};

struct SchemeDrawing {
    QRectF viewBox;
    QList<SchemeShape> shapes;
    QList<SchemeLabel> labels;
};

// The scheme of the picture at path (a resource), or none when it cannot be
// read: no such file, no view box, an element or a path command it does
// not know.
std::optional<SchemeDrawing> ReadScheme(const QString &path);

// The scheme in the area, at the picture's proportions: its shapes, then
// its labels in the font that font(size in points, bold) gives; unit is a
// point in the painter's units.
void DrawScheme(QPainter &painter, const SchemeDrawing &scheme, const QRectF &area, qreal unit,
                const std::function<QFont(qreal, bool)> &font);

} // namespace report
