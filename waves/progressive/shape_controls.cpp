/*
 * Lets the user pick one of four wave shapes and set its amplitude and duration, and writes the
 * choice straight into the WaveParameters shared with the window. Moving a bar stores the new
 * value, updates the read-out beside it and passes through select(), which keeps a single box
 * ticked, sets forme and redraws the preview. Ticking a box by hand enters select() directly.
 * showSettings() goes from bars to parameters without selecting anything, and needs dureemax to be
 * filled in first.
 */
#include "waves/progressive/shape_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "shell/builder/form_builder.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/number_format.h"
#include "waves/progressive/light_green_frame.h"

namespace soravel {

using namespace waves;

namespace {

// One shape's row of the frame, in the frame's twips: the box and the
// preview, then the amplitude line and the duration (or period) line, each
// with its caption, bar, read-out and unit.
struct ShapeRow {
    const char* shape;
    const char* second;  // "Durée :" for the pulses, "Période :" for the periodic shapes
    double boxTop, previewTop, amplitudeTop, secondTop;
    Range amplitudeBar;  // in twentieths of Amax
    Range secondBar;     // in fractions of the shape's longest duration
};

// Row 0 is left empty so that the row number equals the shape number k, which also indexes the
// member arrays and the control names.
const ShapeRow kRows[5] = {
    {},
    {"Déformation en cloche", "Durée :", 360, 240, 360, 720, {1, 20, 1, 5, 10}, {1, 40, 1, 5, 5}},
    {"Déformation symétrique", "Durée :", 1200, 1080, 1200, 1560, {1, 20, 1, 5, 10}, {1, 40, 1, 5, 5}},
    {"Déformation périodique", "Période :", 2040, 1920, 2040, 2400, {1, 20, 1, 5, 5}, {1, 40, 1, 5, 10}},
    {"Déformation sinusoïdale", "Période :", 2760, 2760, 2880, 3240, {1, 20, 1, 5, 5}, {10, 500, 1, 10, 100}},
};

} // namespace

ShapeControls::ShapeControls(FormBuilder& window, WaveParameters& p, QObject* parent) : QObject(parent), m_p(p)
{
    Frame* frame = window.frame({QStringLiteral("Frame1"), QStringLiteral("Choix de la déformation"),
                                 {240, 4680, 6495, 3975}, lightGreenFrame(sans(9.75, true))});
    m_frame = frame;
    FormBuilder inFrame(frame);
    for (int k = 1; k <= 4; ++k)
        buildShapeRow(inFrame, k);
    // Ticking the box runs select(4) at once through the toggled signal. This has to wait until
    // the loop has built all four rows, because select() touches the boxes and previews of the
    // other shapes too.
    m_shapeBox[4]->setChecked(true);

    m_longitudinalBox = inFrame.checkBox(
        {QStringLiteral("Check2"), QStringLiteral("Perturbation longitudinale"), {240, 3600, 2600, 255}});
    m_transversalBox = inFrame.checkBox(
        {QStringLiteral("Check3"), QStringLiteral("Perturbation transversale"), {4200, 3600, 2200, 255}});
    // Ticked before the connections below exist, so m_p.transversal keeps the value it came with
    // until the user changes a box.
    m_transversalBox->setChecked(true);
    // Exactly one of the two stays ticked.
    connect(m_transversalBox, &QCheckBox::toggled, this, [this](bool on) {
        m_p.transversal = on ? 1 : 0;
        // The two handlers call each other, but toggled is emitted on a real change alone, so the
        // exchange stops. Ticking "longitudinale" writes 0 and unticks this box; this handler
        // writes 0 again and ticks a box that is already ticked. Unticking the ticked box ticks
        // the other one.
        m_longitudinalBox->setChecked(!on);
    });
    connect(m_longitudinalBox, &QCheckBox::toggled, this, [this](bool on) {
        m_p.transversal = on ? 0 : 1;
        m_transversalBox->setChecked(!on);
    });
}

// Builds the controls of shape k and connects them. The handlers capture k and i by value because
// they outlive this call.
void ShapeControls::buildShapeRow(FormBuilder& frame, int k)
{
    const ShapeRow& r = kRows[k];
    const auto i = size_t(k);
    const QString shape = QString::fromUtf8(r.shape);
    const QString second = QString::fromUtf8(r.second);
    const QString amplitude = QStringLiteral("Amplitude :");
    Look centred;
    centred.align = Qt::AlignCenter;
    auto name = [](const char* control, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index); };

    m_shapeBox[i] = frame.checkBox({name("Check1", k), shape, {120, r.boxTop, 2100, 255}});
    m_preview[i] = frame.surface({name("Picture1", k), QStringLiteral("Aperçu: ") + shape, {2280, r.previewTop, 1095, 735}});
    m_preview[i]->cls();
    // The captions are numbered from 0 while the boxes, bars and read-outs are numbered from 1,
    // hence k - 1.
    QLabel* amplitudeLabel = frame.label({name("Amplitu", k - 1), amplitude, {3600, r.amplitudeTop, 840, 255}});
    QLabel* secondLabel = frame.label({name("Label1", k - 1), second, {3600, r.secondTop, 840, 255}});
    m_amplitudeBar[i] = frame.scrollBar({name("HScroll2", k), amplitude + QLatin1Char(' ') + shape,
                                         {4440, r.amplitudeTop, 975, 255}},
                                        Qt::Horizontal, r.amplitudeBar);
    m_durationBar[i] = frame.scrollBar({name("HScroll3", k), second + QLatin1Char(' ') + shape,
                                        {4440, r.secondTop, 975, 255}},
                                       Qt::Horizontal, r.secondBar);
    // The boxes show the values the bars set, in metres and seconds.
    const QString secondInSeconds = second.chopped(2) + QStringLiteral(" en s : ");
    m_amplitudeText[i] = frame.textBox({name("Text1", k), QStringLiteral("Amplitude en m : ") + shape,
                                        {5640, r.amplitudeTop, 500, 285}, centred});
    // The accessible name reuses the caption without its last two characters: "Durée :" becomes
    // "Durée en s : ". Counting characters works because the text has already been decoded from
    // UTF-8.
    m_durationText[i] = frame.textBox({name("Text2", k), secondInSeconds + shape,
                                       {5640, r.secondTop, 500, 285}, centred});
    m_amplitudeText[i]->setEnabled(false);
    m_durationText[i]->setEnabled(false);
    // Each caption and unit is tied to what it labels.
    amplitudeLabel->setBuddy(m_amplitudeBar[i]);
    secondLabel->setBuddy(m_durationBar[i]);
    // Units are numbered two to a row: row 1 takes 0 and 1, row 4 takes 6 and 7.
    frame.label({name("Label5", 2 * (k - 1)), QStringLiteral("m"), {6160, r.amplitudeTop + 15, 300, 255}, sans(9.75)})
        ->setBuddy(m_amplitudeText[i]);
    frame.label({name("Label5", 2 * (k - 1) + 1), QStringLiteral("s"), {6160, r.secondTop + 15, 300, 255}, sans(9.75)})
        ->setBuddy(m_durationText[i]);

    // Runs on unticking as well, so that select() can set forme to 0 when the last box is cleared.
    connect(m_shapeBox[i], &QCheckBox::toggled, this, [this, k] { select(k); });
    // Moving a bar ticks its shape's box.
    connect(m_amplitudeBar[i], &QScrollBar::valueChanged, this, [this, k, i](int position) {
        // If the box was not ticked yet, this already runs select(k), but with the old amplitude.
        // The explicit select(k) at the end of the handler redraws the preview with the new one,
        // and is the sole call when the box was ticked before.
        m_shapeBox[i]->setChecked(true);
        m_p.amplitude[i] = kAmplitudeMax * position / 20;
        m_amplitudeText[i]->setText(roundedText(m_p.amplitude[i], 2));
        select(k);
    });
    connect(m_durationBar[i], &QScrollBar::valueChanged, this, [this, k, i](int position) {
        m_shapeBox[i]->setChecked(true);
        // The cast avoids an integer division, which would give 0 everywhere below the maximum.
        // With a maximum of 40, position 10 gives a quarter of dureemax.
        m_p.duree[i] = double(position) / m_durationBar[i]->maximum() * m_p.dureemax[i];
        m_durationText[i]->setText(numberQText(m_p.duree[i]));
        select(k);
    });
}

// Recomputes the parameters from where the bars stand. No bar moves, so no valueChanged follows:
// the ticked box, forme and the previews stay as they are.
void ShapeControls::showSettings()
{
    for (int k = 1; k <= 4; ++k) {
        const auto i = size_t(k);
        m_p.amplitude[i] = kAmplitudeMax * m_amplitudeBar[i]->value() / 20;
        m_p.duree[i] = float(m_p.dureemax[i] * m_durationBar[i]->value() / m_durationBar[i]->maximum());
        // The rounding affects the text alone; the parameter keeps the full value.
        m_amplitudeText[i]->setText(roundedText(m_p.amplitude[i], 2));
        m_durationText[i]->setText(roundedText(m_p.duree[i], 2));
    }
}

void ShapeControls::select(int k)
{
    // Tests the shape that was current before this step, so it must come before forme is changed.
    // One user action can emit the signal more than once, as select() also runs for each box it
    // unticks.
    if (m_p.forme == 1 || m_p.forme == 2)
        emit pulseInterrupted();
    const auto i = size_t(k);
    if (m_shapeBox[i]->isChecked()) {
        for (int j = 1; j <= 4; ++j) {
            if (j == k)
                continue;
            // Unticking box j calls select(j) before returning, and that nested step draws preview
            // j. The cls() must therefore come after it, or the unticked shape would keep a curve.
            m_shapeBox[size_t(j)]->setChecked(false); // raises its own step if it changes
            m_preview[size_t(j)]->cls();
        }
        // Set after the loop, so the nested steps still see the former shape.
        m_p.forme = k;
    }
    // In a nested step box k is unticked but the newly chosen one is ticked, so forme is kept.
    // When the user unticks the current box himself, nothing is ticked and forme becomes 0.
    bool any = false;
    for (int j = 1; j <= 4; ++j)
        any = any || m_shapeBox[size_t(j)]->isChecked();
    if (!any)
        m_p.forme = 0;
    drawPreview(k);
}

void ShapeControls::drawPreview(int k)
{
    // The current shape's vibrator motion over 5 s: tau_i = Dmax3 i / (3 W).
    Surface* s = m_preview[size_t(k)];
    s->cls();
    const double W = s->scaleWidth();
    const double H = s->scaleHeight();
    // One point per unit of the surface's width: n + 1 points at x = 1 to n + 1, stored from index
    // 0.
    const int n = int(W);
    m_previewPoints.resize(size_t(n + 1));
    for (int i = 1; i <= n + 1; ++i) {
        // Every preview uses dureemax[3], whatever its shape, so the four share one time scale and
        // can be compared.
        const double tau = double(m_p.dureemax[3]) * i / (3 * W);
        // Rest is at mid-height. A deformation of kAmplitudeMax gives H/2 - H/2 = 0 and one of
        // -kAmplitudeMax gives H, so the curve fills the height exactly at full amplitude.
        m_previewPoints[size_t(i - 1)] = QPointF(i, H / 2 - H * deformation(m_p, tau) / (2 * kAmplitudeMax));
    }
    s->setDrawWidth(1);
    s->polyline(m_previewPoints, m_frame->palette().color(QPalette::WindowText));
}

} // namespace soravel
