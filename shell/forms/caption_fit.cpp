#include "shell/forms/caption_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>

#include "shell/forms/caption_text.h"

namespace soravel {

namespace {

// A caption is measured on its own control, at its screen's resolution, as
// it will be painted there: the font's points are already corrected for it.
double room(QSizeF has, QSizeF needs)
{
    const double w = needs.width() > 0 ? has.width() / needs.width() : 1e9;
    const double h = needs.height() > 0 ? has.height() / needs.height() : 1e9;
    return std::min(w, h);
}

double labelRoom(const QLabel* l, const QFont& font)
{
    const QString text = l->text();
    if (text.trimmed().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
        return 1.0;
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetricsF fm(font, l);
    // A framed label keeps its text half an "x" from the frame unless told otherwise.
    const int indent = l->indent() >= 0 ? l->indent()
                     : l->frameWidth() > 0 ? int(fm.horizontalAdvance(QLatin1Char('x')) / 2)
                                           : 0;
    cr.setWidth(cr.width() - indent);
    if (l->wordWrap()) {
        const QRectF needs = fm.boundingRect(QRectF(0, 0, cr.width(), 1e6), Qt::TextWordWrap, text);
        // Wrapping onto more lines than there is height for is what cuts it.
        return cr.height() / std::max(1.0, needs.height());
    }
    double width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    return room(cr.size(), QSizeF(width, fm.height() * lines.size()));
}

double buttonRoom(const QAbstractButton* b, const QFont& font)
{
    const QString text = withoutAccessKey(b->text());
    if (text.trimmed().isEmpty())
        return 1.0;
    QStyleOptionButton opt;
    opt.initFrom(b); // the contents' rectangle does not depend on the text
    opt.fontMetrics = QFontMetrics(font, b);
    const QStyle::SubElement area = qobject_cast<const QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                  : qobject_cast<const QRadioButton*>(b)   ? QStyle::SE_RadioButtonContents
                                                                           : QStyle::SE_PushButtonContents;
    const QRect r = b->style()->subElementRect(area, &opt, b);
    const QFontMetricsF fm(font, b);
    return room(r.size(), QSizeF(fm.horizontalAdvance(text), fm.height()));
}

double frameRoom(const QGroupBox* g, const QFont& font)
{
    if (g->title().trimmed().isEmpty())
        return 1.0;
    const QFontMetricsF fm(font, g);
    // The title stands inside the frame's top edge, a few pixels in from each side.
    const double margin = 2 * g->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, g) + 8;
    return (g->width() - margin) / std::max(1.0, fm.horizontalAdvance(g->title()));
}

} // namespace

double captionRoom(const QWidget* widget, const QFont& font)
{
    if (auto* l = qobject_cast<const QLabel*>(widget))
        return labelRoom(l, font);
    if (auto* b = qobject_cast<const QAbstractButton*>(widget))
        return buttonRoom(b, font);
    if (auto* g = qobject_cast<const QGroupBox*>(widget))
        return frameRoom(g, font);
    return 1.0;
}

void fitFont(QWidget* widget, double pt)
{
    QFont font = widget->font();
    font.setPointSizeF(pt);
    // Steps of 1.5 %: a wrapping caption's room jumps when a word changes line,
    // so the size comes down gently rather than by the room's ratio.
    for (double size = pt; size >= 0.85 * pt; size *= 0.985) {
        font.setPointSizeF(size);
        if (captionRoom(widget, font) >= 1.0)
            break;
    }
    widget->setFont(font); // the same font again is no change (no event, no repaint)
}

} // namespace soravel
