/*
 * Wraps a widget style so that a focused, enabled control gets a solid frame over its normal look.
 * Each of the three drawing overrides lets the base style paint first, then adds the frame; in the
 * other order the base would paint over it. DrawFocusFrame() needs only a painter and a rectangle,
 * so it works without the style too.
 */
#include "focusframe.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && focused(option))
            DrawFocusFrame(painter, option->rect.adjusted(2, 2, -2, -2));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && focused(option))
            DrawFocusFrame(painter, option->rect.adjusted(1, 1, -1, -1));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit && focused(option))
            DrawFocusFrame(painter, option->rect.adjusted(1, 1, -1, -1));
    }

private:
    static bool focused(const QStyleOption *option)
    {
        // Both flags are required, so a disabled control gets no frame even if its option still
        // carries the focus flag.
        return (option->state & State_HasFocus) && (option->state & State_Enabled);
    }
};

} // namespace

QStyle *WithFocusFrame(QStyle *base)
{
    // QProxyStyle takes ownership of base, so the caller must not delete it.
    return new FocusFrameStyle(base);
}

void DrawFocusFrame(QPainter *painter, const QRect &rect)
{
    const int width = FocusFrameWidth;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // QRect's bottom() and right() are the last pixel inside, hence the + 1: with top 0 and height
    // 20, bottom() is 19 and the lower edge starts at 18, covering rows 18 and 19.
    for (const QRect &edge : {QRect(rect.left(), rect.top(), rect.width(), width),
                              QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width),
                              QRect(rect.left(), rect.top(), width, rect.height()),
                              QRect(rect.right() - width + 1, rect.top(), width, rect.height())})
        painter->fillRect(edge, Qt::black);
    painter->restore();
}
