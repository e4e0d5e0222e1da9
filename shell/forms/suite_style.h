#pragma once
// The platform's own look, with the pieces a style keeps at a fixed pixel
// size (tick boxes, radio indicators, scroll-bar arrows and thickness, slider
// handles) grown by the scale the layout gives each control, so they stay in
// proportion with their captions on a projector or a 4K screen.

#include <QProxyStyle>

namespace soravel {

class SuiteStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base` (owned), or the application's current style when null.
    explicit SuiteStyle(QStyle* base = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // The scale the layout gave `widget` (1 at design size, or when not laid out).
    static double scaleOf(const QWidget* widget);
    static void setScaleOf(QWidget* widget, double scale);
};

// Installs the suite's style over the application's (once), with disabled
// text boxes shown as read-only ones.
void installSuiteStyle();

} // namespace soravel
