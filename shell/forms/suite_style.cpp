#include "shell/forms/suite_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>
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
