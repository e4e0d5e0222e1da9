#include "shell/forms/fonts.h"

#include <QFontDatabase>
#include <QImage>

#include "shell/forms/design_form.h"

namespace soravel {

void installFontSubstitutions()
{
    // Liberation fonts are metric-compatible with the classic Windows faces.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont designFont(const QString& family, double pointSize, bool bold, bool underline)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    // Unhinted metrics scale linearly, so a caption that fits its design box
    // at 1x fits it at every scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFontMetricsF designMetrics(const QFont& font)
{
    static const QImage paper = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780); // 96.01 dpi, read back as 96
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return QFontMetricsF(font, &paper);
}

QSizeF autoSizeTwips(const QString& text, const QFont& font)
{
    // Point sizes are for the 96-dpi design screen.
    const QFontMetricsF fm = designMetrics(font);
    double width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, fm.horizontalAdvance(line));
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    return QSizeF(std::ceil(width + 2) * kTwipsPerPixel, std::ceil(fm.height() * lines) * kTwipsPerPixel);
}

} // namespace soravel
