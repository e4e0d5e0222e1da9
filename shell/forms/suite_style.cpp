#include "shell/forms/suite_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace soravel {

namespace {
const char* const kScaleProperty = "soravelScale";
} // namespace

SuiteStyle::SuiteStyle(QStyle* base) : QProxyStyle(base) {}

double SuiteStyle::scaleOf(const QWidget* widget)
{
    // A scroll bar inside a list's popup has no scale of its own: its list's.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant s = w->property(kScaleProperty);
        if (s.isValid())
            return s.toDouble();
        if (w->isWindow())
            break;
    }
    return 1.0;
}

void SuiteStyle::setScaleOf(QWidget* widget, double scale)
{
    if (widget->property(kScaleProperty).toDouble() != scale)
        widget->setProperty(kScaleProperty, scale);
}

int SuiteStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
        return int(std::lround(base * scaleOf(widget)));
    default:
        return base;
    }
}

double SuiteStyle::contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SuiteStyle::fadedCaption(const QColor& text, const QColor& face, double ratio)
{
    auto mix = [&](double t) {
        return QColor::fromRgbF(float(text.redF() + (face.redF() - text.redF()) * t),
                                float(text.greenF() + (face.greenF() - text.greenF()) * t),
                                float(text.blueF() + (face.blueF() - text.blueF()) * t));
    };
    if (contrast(text, face) <= ratio)
        return text;
    // The contrast falls as the mix moves towards the face: bisect for the
    // furthest mix that keeps `ratio`.
    double keeps = 0, loses = 1;
    for (int i = 0; i < 24; ++i) {
        const double t = (keeps + loses) / 2;
        (contrast(mix(t), face) >= ratio ? keeps : loses) = t;
    }
    return mix(keeps);
}

void SuiteStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                              const QString& text, QPalette::ColorRole textRole) const
{
    if (enabled || textRole == QPalette::NoRole) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    const QPalette::ColorRole face = textRole == QPalette::ButtonText ? QPalette::Button
                                   : textRole == QPalette::Text       ? QPalette::Base
                                                                      : QPalette::Window;
    QPalette faded = pal;
    faded.setColor(pal.currentColorGroup(), textRole,
                   fadedCaption(pal.color(QPalette::Active, textRole), pal.color(QPalette::Disabled, face)));
    // Drawn as enabled text in the faded colour: no etching, no dithering.
    QProxyStyle::drawItemText(painter, rect, flags, faded, true, text, textRole);
}

void SuiteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider) ||
        !(bar->state & State_Enabled)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    } else {
        // Everything but the thumb as the platform draws it, then the thumb
        // alone with a mid-grey face.
        QStyleOptionSlider rest = *bar;
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        QStyleOptionSlider thumb = *bar;
        thumb.subControls = SC_ScrollBarSlider;
        thumb.palette.setColor(QPalette::Button, thumbColour());
        QProxyStyle::drawComplexControl(control, &thumb, painter, widget);
    }
    if ((control == CC_ScrollBar || control == CC_Slider) && (option->state & State_HasFocus))
        drawFocusMark(painter, option->rect, option->palette, scaleOf(widget));
}

void SuiteStyle::drawFocusMark(QPainter* painter, const QRectF& rect, const QPalette& palette, double scale)
{
    // The platform marks a focused scroll bar faintly or not at all: a frame
    // in the selection colour, as wide as the control's scale (2 px at design
    // size), inside the control.
    const double width = 2 * std::max(1.0, scale);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(palette.color(QPalette::Active, QPalette::Highlight), width));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter->restore();
}

void installSuiteStyle()
{
    if (qobject_cast<SuiteStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new SuiteStyle(QStyleFactory::create(QApplication::style()->name())));
    // A box that shows a value the user cannot type reads like a read-only
    // box: the normal text colour on the window's colour, not light grey on
    // grey (unreadable from the back of a class).
    QPalette boxes = QApplication::palette("QLineEdit");
    boxes.setColor(QPalette::Disabled, QPalette::Text, boxes.color(QPalette::Active, QPalette::Text));
    boxes.setColor(QPalette::Disabled, QPalette::Base, boxes.color(QPalette::Active, QPalette::Window));
    QApplication::setPalette(boxes, "QLineEdit");
}

} // namespace soravel
