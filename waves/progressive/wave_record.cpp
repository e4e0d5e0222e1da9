/*
 * Records the displacement of the two marked points against time on a square surface. For each
 * tick the caller asks nextSample() for the abscissa and then passes it to plot() with a height
 * and a colour. The sample counter and the picture belong together and are reset together, by
 * clear() or when the trace nears the right edge. setTimeSpan() sets the scale that turns an
 * abscissa back into seconds for the pointer's read-out; it does not alter the spacing of the
 * samples.
 */
#include "waves/progressive/wave_record.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "shell/builder/form_builder.h"
#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/number_format.h"
#include "waves/progressive/follow_with_readout.h"
#include "waves/progressive/model/progressive_wave.h"

namespace soravel {

WaveRecord::WaveRecord(FormBuilder& window, QObject* parent) : QObject(parent)
{
    Frame* frame = window.frame({QStringLiteral("Frame3"), QStringLiteral(" "), {8760, 4800, 6255, 3495}, {},
                                 QStringLiteral("Enregistrement")});
    FormBuilder inFrame(frame);
    m_surface = inFrame.surface(
        {QStringLiteral("Ecran2"), QStringLiteral("Enregistrement des repères"), {240, 360, 5708, 2858}}, false);
    m_surface->setBackgroundPicture(QStringLiteral(":/waves/progressive/record_grid.svg"));
    m_surface->setCursor(Qt::CrossCursor);
    m_surface->setDrawWidth(2);
    m_surface->setUserScale(0, 0, kSize, kSize);
    m_surface->cls();
    m_readout = new Readout(m_surface, QStringLiteral("curseur"), QStringLiteral("Instant sous le pointeur"));
    // The scale is read at each call, so a later setTimeSpan() is followed. It starts at 0 and is
    // a divisor here, so setTimeSpan() must have run before the pointer is read.
    followWithReadout(m_surface, m_readout, [this](QPointF p) {
        return QStringLiteral(" t = ") + roundedText(p.x() / m_echelletemps, 2) + QStringLiteral(" s");
    });

    // "Rouge" stands on the window over the frame's edge, "Bleu" inside it.
    m_redBox = window.checkBox({QStringLiteral("Check4"), QStringLiteral("Rouge"), {9000, 4800, 900, 255}});
    // Placed relative to the frame: 8760 + 1200 = 9960 on the window, just right of "Rouge", which
    // ends at 9000 + 900 = 9900.
    m_blueBox = inFrame.checkBox({QStringLiteral("Check5"), QStringLiteral("Bleu"), {1200, 0, 800, 255}});

    window.label({QStringLiteral("Label2"), QStringLiteral("Base de temps:"), {8760, 8400, 1080, 255}});
    // Heard "Base de temps : 3 s/div", the figure as it is shown.
    m_timeBase = window.label({QStringLiteral("Label7"), QString(), {9840, 8400, 240, 255}, {},
                               QStringLiteral("Base de temps")});
    m_timeBase->setProperty(kHeardUnit, QStringLiteral("s/div"));
    window.label({QStringLiteral("Label6"), QStringLiteral("s/div"), {10080, 8400, 600, 255}});
    m_clearButton = window.orangeButton({QStringLiteral("Command3"), QStringLiteral("EFFACER"), {11520, 8400, 1095, 495}});
    connect(m_clearButton, &QPushButton::clicked, this, &WaveRecord::clear);
}

void WaveRecord::setTimeSpan(double seconds)
{
    // seconds must not be 0. A span of 30 s gives 0.5 units per second and a time base of 3 s/div.
    m_echelletemps = kSize / seconds;
    m_timeBase->setText(numberQText(seconds / 10));
}

bool WaveRecord::isRecording() const { return m_redBox->isChecked() || m_blueBox->isChecked(); }

double WaveRecord::nextSample()
{
    using waves::kPas;
    ++m_nbechantillons;
    // The products are floating point, so the edge is tested with a tolerance. It is a test for
    // equality, not for passing the edge, and works because 14 is a whole number of steps: 560 x
    // 0.025. A different kPas must keep that true.
    if (std::abs(kPas * 0.5 * m_nbechantillons - (kSize - 1)) < 1e-9) {
        m_surface->cls();
        // After this wrap the returned abscissa is 0, whereas the first sample after clear() falls
        // one step in, as the counter is raised first.
        m_nbechantillons = 0;
    }
    return 0.5 * kPas * m_nbechantillons;
}

void WaveRecord::plot(double x, double y, const QColor& colour) { m_surface->pset(x, y, colour); }

void WaveRecord::clear()
{
    m_nbechantillons = 0;
    m_surface->cls();
}

} // namespace soravel
