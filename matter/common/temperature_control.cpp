/*
 * Builds the temperature bar and its caption for a form, and reseeds the shared generator. Nothing
 * here connects the two controls: the caller passes new text to showCaption().
 */
#include "matter/common/temperature_control.h"

#include <QLabel>

#include "matter/common/model/clock_seed.h"
#include "matter/common/model/thermal.h"
#include "shell/builder/form_builder.h"
#include "shell/core/shared_random.h"
#include "shell/forms/controls.h"

namespace soravel::matter {

ScrollBar* addTemperatureBar(FormBuilder& b, const QRectF& twips)
{
    // The hottest value comes first in the range, which puts it at the top of the vertical bar.
    return b.scrollBar({QStringLiteral("températu"), QStringLiteral("Température"), twips}, Qt::Vertical,
                       {kHottest, kColdest, 1, kTemperatureLargeChange, kOpeningTemperature});
}

QLabel* addTemperatureCaption(FormBuilder& b, QPointF at, const QColor& face)
{
    Look look = times(24, true);
    look.face = face;
    look.align = Qt::AlignCenter;
    // Sized on the widest caption either form takes, then given its own.
    QLabel* l = b.label({QStringLiteral("temp"), QString::fromStdString(openingCaption(kHottest)) + QLatin1Char(' '),
                         {at.x(), at.y(), 0, 0}, look});
    // The label's font is copied, changed and set back, keeping its family, size and weight.
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    l->setFrameShape(QFrame::Box);
    return l;
}

void showCaption(QLabel* caption, const std::string& text) { caption->setText(QString::fromStdString(text)); }

// Two calls within the same second restart the same sequence.
void reseedFromClock() { sharedRandom().reseed(secondsSinceMidnight()); }

} // namespace soravel::matter
