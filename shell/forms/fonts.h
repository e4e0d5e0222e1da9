#pragma once
// The design fonts of the windows, mapped to fonts every Debian machine can
// install, so that label sizes are the same from machine to machine.

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>

namespace soravel {

void installFontSubstitutions();

QFont designFont(const QString& family, double pointSize, bool bold = false, bool underline = false);
inline QFont sansSerif(double pt, bool bold = false, bool underline = false)
{
    return designFont(QStringLiteral("MS Sans Serif"), pt, bold, underline);
}

// Metrics of `font` as the 96-dpi design screen shows it: the paper's
// resolution converts its points, whatever screen the suite runs on and
// whatever resolution the application assumes for a font without a device.
QFontMetricsF designMetrics(const QFont& font);

// The size, in twips, of a label auto-sized to `text` in `font` (design size)
// on the 96-dpi design screen.
QSizeF autoSizeTwips(const QString& text, const QFont& font);

} // namespace soravel
