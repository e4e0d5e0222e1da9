#pragma once
// The design fonts of the windows, drawn with the exact faces the suite is
// designed with (Liberation 1.07 and DejaVu, metric-compatible with the
// design's faces), loaded from their files under family names of the suite's
// own, so that label sizes and glyphs are the same from machine to machine
// whatever other fonts it has.

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace soravel {

// The faces the suite loads, each from one file, and the family it goes by.
struct SuiteFace {
    const char* file;     // e.g. "LiberationSans-Bold.ttf"
    const char* family;   // the suite's own name for it, e.g. "Soravel Sans"
    const char* shipped;  // the name the face is known by elsewhere, e.g. "Liberation Sans"
};
const std::vector<SuiteFace>& suiteFaces();

// The folders searched for a face's file, in order: "fonts" beside the
// program (where the suite ships them), then the system's font folders.
QStringList suiteFontFolders();

// Loads every face once per application (a face whose file is missing is
// skipped: the design names then fall back on the system's faces of the same
// name) and maps the design's font names onto the suite's families. Returns
// the files that could not be loaded.
QStringList installSuiteFonts();

// `font` for the application and for every kind of widget a platform theme
// may give a font of its own (menus, message boxes, item views of the file
// dialog, tool tips...), so that none of them takes the desktop's face.
void setApplicationFonts(const QFont& font);

// The name an SVG reader or another program knows `family` by: the shipped
// name of a suite family ("Soravel Sans" is "Liberation Sans"), any other
// family unchanged.
QString shippedFamily(const QString& family);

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
