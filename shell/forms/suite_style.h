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
    // A disabled caption is faded towards its face, not to a light grey: it
    // looks disabled and still reads from the back of a class.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // A scroll bar's thumb in a mid grey that stands out from its groove at
    // any scale; its arrows and groove keep the platform's look. A focused
    // scroll bar or slider carries the focus mark.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The colour a disabled caption of colour `text` takes on `face`: as far
    // towards the face as a contrast of `ratio` (WCAG) allows; `text` itself
    // when it has less than that already.
    static QColor fadedCaption(const QColor& text, const QColor& face, double ratio = kDisabledContrast);
    // The WCAG contrast ratio of two colours (1 to 21).
    static double contrast(const QColor& a, const QColor& b);
    static constexpr double kDisabledContrast = 7.0;
    // The keyboard focus's mark on a control that Qt's style leaves unmarked
    // (scroll bars, sliders, surfaces): a frame of width 2 x `scale` px.
    static void drawFocusMark(QPainter* painter, const QRectF& rect, const QPalette& palette, double scale);
    // The thumb's face (its darker end; the style lightens the other).
    static QColor thumbColour() { return QColor(0x6a, 0x6a, 0x6a); }

    // The scale the layout gave `widget` (1 at design size, or when not laid out).
    static double scaleOf(const QWidget* widget);
    static void setScaleOf(QWidget* widget, double scale);
};

// Installs the suite's style over the application's (once), with disabled
// text boxes shown as read-only ones.
void installSuiteStyle();

} // namespace soravel
