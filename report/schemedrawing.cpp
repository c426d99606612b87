#include "schemedrawing.h"

#include <QColor>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QXmlStreamReader>

namespace report {

namespace {

qreal Number(const QXmlStreamAttributes &attributes, const char *name, qreal otherwise = 0)
{
    const QStringView text = attributes.value(QLatin1String(name));
    bool ok = false;
    const qreal value = text.toDouble(&ok);
    return ok ? value : otherwise;
}

// A list of numbers as SVG writes them: apart by blanks or commas, or by
// nothing before a sign ("8 -10", "11,0", "4-10").
class NumberReader {
public:
    explicit NumberReader(QStringView text) : m_text(text) {}

    bool AtNumber()
    {
        skipSeparators();
        if (m_at >= m_text.size())
            return false;
        const QChar c = m_text[m_at];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }

    std::optional<qreal> Next()
    {
        if (!AtNumber())
            return std::nullopt;
        qsizetype end = m_at + 1;
        bool exponent = false;
        while (end < m_text.size()) {
            const QChar c = m_text[end];
            if (c.isDigit() || c == u'.' || ((c == u'-' || c == u'+') && exponent)) {
                exponent = false;
            } else if (c == u'e' || c == u'E') {
                exponent = true;
            } else {
                break;
            }
            ++end;
        }
        bool ok = false;
        const qreal value = m_text.mid(m_at, end - m_at).toDouble(&ok);
        m_at = end;
        return ok ? std::optional<qreal>(value) : std::nullopt;
    }

    std::optional<QChar> Command()
    {
        skipSeparators();
        if (m_at >= m_text.size() || !m_text[m_at].isLetter())
            return std::nullopt;
        return m_text[m_at++];
    }

    bool AtEnd()
    {
        skipSeparators();
        return m_at >= m_text.size();
    }

private:
    void skipSeparators()
    {
        while (m_at < m_text.size() && (m_text[m_at].isSpace() || m_text[m_at] == u','))
            ++m_at;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

// The path data of a <path>: moves, straight lines (also horizontal and
// vertical), cubic Bézier curves (also smooth ones) and closes, absolute or
// relative. None for anything else.
std::optional<QPainterPath> PathData(QStringView data)
{
    QPainterPath path;
    NumberReader reader(data);
    QPointF current;
    QPointF lastControl; // the second control point of the last cubic curve
    QChar command;
    bool lastWasCurve = false;
    while (!reader.AtEnd()) {
        if (const std::optional<QChar> next = reader.Command())
            command = *next;
        else if (command.isNull())
            return std::nullopt;
        const bool relative = command.isLower();
        const QPointF origin = relative ? current : QPointF();
        const auto point = [&]() -> std::optional<QPointF> {
            const std::optional<qreal> x = reader.Next();
            const std::optional<qreal> y = reader.Next();
            if (!x || !y)
                return std::nullopt;
            return origin + QPointF(*x, *y);
        };
        bool curve = false;
        switch (command.toLower().unicode()) {
        case 'm': {
            const std::optional<QPointF> to = point();
            if (!to)
                return std::nullopt;
            path.moveTo(current = *to);
            // Further pairs after a move are lines.
            command = relative ? u'l' : u'L';
            break;
        }
        case 'l': {
            const std::optional<QPointF> to = point();
            if (!to)
                return std::nullopt;
            path.lineTo(current = *to);
            break;
        }
        case 'h':
        case 'v': {
            const std::optional<qreal> value = reader.Next();
            if (!value)
                return std::nullopt;
            const bool horizontal = command.toLower() == u'h';
            QPointF to = current;
            (horizontal ? to.rx() : to.ry()) = *value + (relative ? (horizontal ? current.x() : current.y()) : 0);
            path.lineTo(current = to);
            break;
        }
        case 'c':
        case 's': {
            std::optional<QPointF> first;
            if (command.toLower() == u'c')
                first = point();
            else
                first = lastWasCurve ? 2 * current - lastControl : current;
            const std::optional<QPointF> second = point();
            const std::optional<QPointF> to = point();
            if (!first || !second || !to)
                return std::nullopt;
            path.cubicTo(*first, *second, *to);
            lastControl = *second;
            current = *to;
            curve = true;
            break;
        }
        case 'z':
            path.closeSubpath();
            current = path.currentPosition();
            command = QChar();
            break;
        default: return std::nullopt;
        }
        lastWasCurve = curve;
    }
    return path;
}

// The points of a <polyline>, joined.
std::optional<QPainterPath> Polyline(QStringView points)
{
    QPainterPath path;
    NumberReader reader(points);
    bool first = true;
    while (!reader.AtEnd()) {
        const std::optional<qreal> x = reader.Next();
        const std::optional<qreal> y = reader.Next();
        if (!x || !y)
            return std::nullopt;
        if (first)
            path.moveTo(*x, *y);
        else
            path.lineTo(*x, *y);
        first = false;
    }
    return path;
}

// How a shape is painted: its fill (black when none is named, as in SVG)
// and its stroke (none when none is named).
SchemeShape Painted(QPainterPath path, const QXmlStreamAttributes &attributes)
{
    SchemeShape shape{std::move(path), QPen(Qt::NoPen), QBrush(Qt::black)};
    const QStringView fill = attributes.value(QLatin1String("fill"));
    if (fill == QLatin1String("none"))
        shape.brush = Qt::NoBrush;
    else if (!fill.isEmpty())
        shape.brush = QColor(fill.toString());
    const QStringView stroke = attributes.value(QLatin1String("stroke"));
    if (!stroke.isEmpty() && stroke != QLatin1String("none")) {
        shape.pen = QPen(QColor(stroke.toString()), Number(attributes, "stroke-width", 1));
        const QStringView cap = attributes.value(QLatin1String("stroke-linecap"));
        shape.pen.setCapStyle(cap == QLatin1String("square")  ? Qt::SquareCap
                              : cap == QLatin1String("round") ? Qt::RoundCap
                                                              : Qt::FlatCap);
        shape.pen.setJoinStyle(Qt::MiterJoin);
    }
    return shape;
}

} // namespace

std::optional<SchemeDrawing> ReadScheme(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SchemeDrawing scheme;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("svg")) {
            NumberReader box(attributes.value(QLatin1String("viewBox")));
            const std::optional<qreal> x = box.Next(), y = box.Next(), width = box.Next(), height = box.Next();
            if (x && y && width && height)
                scheme.viewBox = QRectF(*x, *y, *width, *height);
        } else if (name == QLatin1String("title")) {
            xml.skipCurrentElement();
        } else if (name == QLatin1String("text")) {
            const QStringView anchor = attributes.value(QLatin1String("text-anchor"));
            SchemeLabel label{QPointF(Number(attributes, "x"), Number(attributes, "y")),
                              anchor == QLatin1String("middle") ? Qt::AlignHCenter
                              : anchor == QLatin1String("end")  ? Qt::AlignRight
                                                                : Qt::AlignLeft,
                              Number(attributes, "font-size", 12),
                              attributes.value(QLatin1String("font-weight")) == QLatin1String("bold"),
                              {}};
            label.text = xml.readElementText();
            scheme.labels << label;
        } else {
            std::optional<QPainterPath> shape;
            if (name == QLatin1String("rect")) {
                shape.emplace();
                shape->addRect(Number(attributes, "x"), Number(attributes, "y"), Number(attributes, "width"),
                               Number(attributes, "height"));
            } else if (name == QLatin1String("circle")) {
                const qreal r = Number(attributes, "r");
                shape.emplace();
                shape->addEllipse(QPointF(Number(attributes, "cx"), Number(attributes, "cy")), r, r);
            } else if (name == QLatin1String("polyline")) {
                shape = Polyline(attributes.value(QLatin1String("points")));
            } else if (name == QLatin1String("path")) {
                shape = PathData(attributes.value(QLatin1String("d")));
            }
            if (!shape)
                return std::nullopt;
            scheme.shapes << Painted(*shape, attributes);
        }
    }
    if (xml.hasError() || scheme.viewBox.isEmpty())
        return std::nullopt;
    return scheme;
}

void DrawScheme(QPainter &painter, const SchemeDrawing &scheme, const QRectF &area, qreal unit,
                const std::function<QFont(qreal, bool)> &font)
{
    const qreal scale = area.width() / scheme.viewBox.width();
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.translate(-scheme.viewBox.topLeft());
    for (const SchemeShape &shape : scheme.shapes) {
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        painter.drawPath(shape.path);
    }
    painter.restore();
    painter.save();
    painter.setPen(Qt::black);
    for (const SchemeLabel &label : scheme.labels) {
        const QFont labelFont = font(label.size * scale / unit, label.bold);
        painter.setFont(labelFont);
        const qreal advance = QFontMetricsF(labelFont, painter.device()).horizontalAdvance(label.text);
        QPointF at = area.topLeft() + (label.at - scheme.viewBox.topLeft()) * scale;
        if (label.anchor == Qt::AlignHCenter)
            at.rx() -= advance / 2;
        else if (label.anchor == Qt::AlignRight)
            at.rx() -= advance;
        painter.drawText(at, label.text);
    }
    painter.restore();
}

} // namespace report
