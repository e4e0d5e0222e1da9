// The superposition window's control rows and their wiring.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/builder/form_builder.h"
#include "shell/forms/controls.h"
#include "shell/forms/form_controls.h"
#include "shell/forms/timer.h"
#include "waves/superposition/superposition_window.h"

namespace soravel {

namespace {

const QColor kGreenFace(128, 255, 128);
const QColor kBlueFace(128, 128, 255);
const QColor kOrange(255, 128, 0);

Look face(double pt, const QColor& colour)
{
    Look look = times(pt, true);
    look.face = colour;
    return look;
}

// Keeps exactly one box of a pair ticked; `act` receives whether `first` is ticked.
template <class F>
void pair(QCheckBox* first, QCheckBox* second, F act)
{
    // Each box drives the other, and the exchange ends because toggled is emitted only on a real
    // change. Ticking `first` calls act(true) and unticks `second`, whose own handler calls
    // act(true) again and finds `first` already ticked. One click can therefore run `act` twice
    // with the same value, so `act` must be harmless when repeated.
    QObject::connect(first, &QCheckBox::toggled, first, [=](bool on) {
        act(on);
        second->setChecked(!on);
    });
    // The negation makes `act` receive the state of `first` here too, whichever box was clicked.
    QObject::connect(second, &QCheckBox::toggled, second, [=](bool on) {
        act(!on);
        first->setChecked(!on);
    });
}

} // namespace

void SuperpositionWindow::buildButtons(FormBuilder& b)
{
    b.shape(QStringLiteral("Shape2"), ShapeControl::Rectangle, Qt::black, Qt::transparent, {240, 4920, 3015, 855});
    b.shape(QStringLiteral("Shape3"), ShapeControl::Rectangle, Qt::black, Qt::transparent, {12000, 4920, 3015, 1695});
    const QRectF labels[2] = {{360, 5160, 1000, 330}, {12240, 5160, 1000, 330}};
    const QRectF buttons[2] = {{1440, 5040, 1695, 615}, {13320, 5040, 1575, 615}};
    // k counts from 0 for the arrays and for pressVibrator, while the names and captions count
    // from 1.
    for (int k = 0; k < 2; ++k) {
        const QString vibrator = QStringLiteral("Vibreur %1").arg(k + 1);
        // Its caption says what the next press does; its name stays what it is. At
        // 12 points "Arrêter les vibrations" would not fit the button: 9 points do.
        m_vibratorButtons[size_t(k)] =
            b.button({QStringLiteral("Command%1").arg(k + 1), QStringLiteral("Faire vibrer"), buttons[k],
                      face(9, kGreenFace), vibrator + QStringLiteral(" : faire vibrer ou arrêter")});
        // The button is created before its label because setBuddy needs an existing widget.
        b.label({QStringLiteral("Label5(%1)").arg(k), vibrator, labels[k], times(12, true)})
            ->setBuddy(m_vibratorButtons[size_t(k)]);
        connect(m_vibratorButtons[size_t(k)], &QPushButton::clicked, this, [this, k] { pressVibrator(k); });
    }
    m_pauseButton = b.button({QStringLiteral("Command3"), QStringLiteral("Pause"), {4680, 4920, 1455, 495},
                              face(9.75, kBlueFace), QStringLiteral("Pause ou redémarrer")});
    connect(m_pauseButton, &QPushButton::clicked, this, &SuperpositionWindow::pause);
    m_bothButton = b.button({QStringLiteral("Command5"), QStringLiteral("Démarrer en même temps les deux vibreurs"),
                             {6240, 4800, 2895, 735}, face(8.25, kBlueFace)});
    connect(m_bothButton, &QPushButton::clicked, this, &SuperpositionWindow::startBoth);
    m_resetButton = b.button({QStringLiteral("Command4"), QStringLiteral("R.A.Z."), {9240, 4920, 1575, 495},
                              face(9.75, kBlueFace), QStringLiteral("Remise à zéro")});
    connect(m_resetButton, &QPushButton::clicked, this, &SuperpositionWindow::reset);
}

// Builds a slider with its two end signs and returns it for the caller to store and connect.
// labelIndex goes into the names of both signs, so each slider needs its own; the calls here use 0
// to 5. No starting position is set, only the range.
Slider* SuperpositionWindow::addSlider(FormBuilder& b, const QString& name, const QString& caption,
                                       const QRectF& r, int min, int max, int tickEvery, int labelIndex,
                                       bool endsAbove)
{
    auto* s = b.add(new Slider(Qt::Horizontal, b.container()), {name, caption, r});
    s->setRange(min, max);
    s->setTickInterval(tickEvery);
    s->setTickPosition(QSlider::TicksBelow);
    // "-" and "+" at its two ends: above it, or beside it where there is room.
    const double w = 240, h = 330;
    // QRectF::right() is exactly left plus width, so no one-unit correction is needed. For the
    // period slider (left 7560, top 6120, width 2055) the signs go above, at top 5790, with lefts
    // 7560 and 9375. For the marks slider (left 7680, top 9120, same width) they go beside it, at
    // top 9090, with lefts 7440 and 9735.
    const QRectF minus = endsAbove ? QRectF(r.left(), r.top() - h, w, h) : QRectF(r.left() - w, r.top() - 30, w, h);
    const QRectF plus = endsAbove ? QRectF(r.right() - w, r.top() - h, w, h) : QRectF(r.right(), r.top() - 30, w, h);
    Look sign = times(14.25, true);
    sign.align = Qt::AlignCenter;
    // Heard "Amortissement : moins (-)", the sign once.
    b.label({QStringLiteral("Label6(%1)").arg(labelIndex), QStringLiteral("-"), minus, sign,
             caption + QStringLiteral(" : moins (-)")})->setBuddy(s);
    b.label({QStringLiteral("Label7(%1)").arg(labelIndex), QStringLiteral("+"), plus, sign,
             caption + QStringLiteral(" : plus (+)")})->setBuddy(s);
    return s;
}

void SuperpositionWindow::buildSettings(FormBuilder& b)
{
    b.shape(QStringLiteral("Shape1"), ShapeControl::Rectangle, kOrange, Qt::transparent, {4680, 5760, 6135, 4455})
        ->setBorderWidth(3);
    Look centred = times(12, true);
    centred.align = Qt::AlignCenter;
    m_periodLabel = b.label({QStringLiteral("Label1"), QStringLiteral("Période des oscillations :"),
                             {5040, 6120, 2400, 375}, times(12, true)});
    m_periodSlider = addSlider(b, QStringLiteral("Sliderpériode"), QStringLiteral("Période ou durée"),
                               {7560, 6120, 2055, 375}, 5, 100, 2, 0, true);
    m_periodLabel->setBuddy(m_periodSlider);
    m_periodText = b.textBox({QStringLiteral("Textper"), QStringLiteral("Période ou durée choisie"),
                              {9720, 6000, 855, 405}, centred});
    // Disabled so that it only displays the value: the slider is the one way to change the period
    // here.
    m_periodText->setEnabled(false);
    connect(m_periodSlider, &Slider::released, this, [this](int p) {
        // The float factor comes first, so the division is not an integer one: position 5 gives
        // 0.25 s and position 100 gives 5 s. The slider's minimum of 5 keeps the period above 0,
        // which matters because vibration divides by it.
        m_p.periode = 5.0f * p / 100;
        showPeriod();
    });

    // The assignment inside setBuddy both creates the slider and stores it in its member. The
    // connection further down relies on that member being set.
    b.label({QStringLiteral("Label2"), QStringLiteral("Amplitude des oscillations :"), {4800, 6840, 2640, 375},
             times(12, true)})->setBuddy(
        m_amplitudeSlider = addSlider(b, QStringLiteral("Slideramplitude"), QStringLiteral("Amplitude des oscillations"),
                                      {7560, 6840, 2055, 375}, 0, 50, 2, 1, true));
    m_amplitudeText = b.textBox({QStringLiteral("Textamp"), QStringLiteral("Amplitude choisie"),
                                 {9720, 6720, 855, 405}, centred});
    m_amplitudeText->setEnabled(false);
    connect(m_amplitudeSlider, &Slider::released, this, [this](int p) {
        // Position 25 gives 0.25 m and position 50 gives 0.5 m. Position 0 is allowed: vibration
        // then returns 0 and the string stays flat.
        m_p.amplitude = 0.5f * p / 50;
        showAmplitude();
    });

    m_dampingSlider = addSlider(b, QStringLiteral("Slideramortissement"), QStringLiteral("Amortissement"),
                                {7560, 7560, 2055, 375}, 0, 50, 2, 2, true);
    b.label({QStringLiteral("Label3"), QStringLiteral("Amortissement :"), {5880, 7560, 1560, 375}, times(12, true)})
        ->setBuddy(m_dampingSlider);
    connect(m_dampingSlider, &Slider::released, this, [this](int p) {
        // Position 10 gives the default coefficient of 4, and position 50 gives 20. At position 0
        // every attenuation factor is 1, so the waves keep their full height along the string.
        m_p.coefamortissement = 20.0f * p / 50;
        // displacement reads the table of factors and not the coefficient, so without this call
        // the new damping would have no effect on the waves.
        m_e.compute(m_p.coefamortissement, m_p.nbmarques);
    });

    b.rule(QStringLiteral("Line1"), {4800, 8880, 5760, 15});
    // The range 20 to 100 protects the model: the mark count stays below the 101 entries of the
    // attenuation table, and spacing never divides by N - 1 = 0.
    m_marksSlider = addSlider(b, QStringLiteral("Slidermarque"), QStringLiteral("Marques sur la corde"),
                              {7680, 9120, 2055, 300}, 20, 100, 5, 3, false);
    b.label({QStringLiteral("Label4(0)"), QStringLiteral("Marques sur la corde :"), {5400, 9120, 2000, 300},
             times(9.75, true)})->setBuddy(m_marksSlider);
    connect(m_marksSlider, &Slider::released, this, &SuperpositionWindow::setMarks);
    m_thicknessSlider = addSlider(b, QStringLiteral("Sliderépaisseur"), QStringLiteral("Epaisseur de la corde"),
                                  {7680, 9720, 2055, 300}, 1, 150, 5, 4, false);
    b.label({QStringLiteral("Label4(1)"), QStringLiteral("Epaisseur de la corde :"), {5400, 9720, 2000, 300},
             times(9.75, true)})->setBuddy(m_thicknessSlider);
    connect(m_thicknessSlider, &Slider::released, this, &SuperpositionWindow::setThickness);
}

void SuperpositionWindow::buildPairs(FormBuilder& b)
{
    const Look look = times(9.75, true);
    m_transverseBox = b.checkBox({QStringLiteral("Check2"), QStringLiteral("transversale"), {5280, 8040, 1800, 300}, look});
    m_longitudinalBox = b.checkBox({QStringLiteral("Check1"), QStringLiteral("Longitudinale"), {5280, 8400, 1800, 300}, look});
    m_sineBox = b.checkBox({QStringLiteral("Check5"), QStringLiteral("Sinusoïdale"), {8880, 8040, 1800, 300}, look});
    m_bellBox = b.checkBox({QStringLiteral("Check6"), QStringLiteral("En cloche"), {8880, 8400, 1800, 300}, look});
    m_inPhaseBox = b.checkBox({QStringLiteral("Check3"), QStringLiteral("En phase avec le vibreur 1"),
                               {12120, 5760, 2800, 300}, look});
    m_oppositionBox = b.checkBox({QStringLiteral("Check4"), QStringLiteral("En opposition avec le vibreur 1"),
                                  {12120, 6120, 2800, 300}, look});
    // These three ticks match the defaults of SuperpositionParameters (transversal 1, forme 1,
    // phase 1). They are set before the pairs are connected, so building the window does not run
    // the handlers, setShape among them.
    m_transverseBox->setChecked(true);
    m_sineBox->setChecked(true);
    m_inPhaseBox->setChecked(true);
    pair(m_transverseBox, m_longitudinalBox, [this](bool transverse) { m_p.transversal = transverse ? 1 : 0; });
    // The phase is used as a factor on the second wave in displacement, so it has to be 1 or -1. A
    // value of 0 would erase that wave.
    pair(m_inPhaseBox, m_oppositionBox, [this](bool inPhase) { m_p.phase = inPhase ? 1 : -1; });
    pair(m_sineBox, m_bellBox, [this](bool sine) { setShape(sine ? 1 : 2); });
}

void SuperpositionWindow::buildSpeedAndConstants(FormBuilder& b)
{
    b.shape(QStringLiteral("Shape6"), ShapeControl::Rectangle, kOrange, Qt::transparent, {1920, 8040, 2295, 855});
    m_speedSlider = addSlider(b, QStringLiteral("Slider1"), QStringLiteral("Vitesse de l'animation"),
                              {2160, 8520, 1815, 255}, 1, 10, 1, 5, false);
    b.label({QStringLiteral("Label9"), QStringLiteral("Vitesse de l'animation"), {2280, 8160, 1700, 300},
             times(9.75, true)})->setBuddy(m_speedSlider);
    // A higher position shortens the interval: position 1 gives 200 and position 10 gives 20. The
    // + 1 keeps it from reaching 0 at the top of the range. m_timer is read when the slider is
    // released, so it need not exist yet while the controls are being built.
    connect(m_speedSlider, &Slider::released, this, [this](int p) { m_timer->setInterval((10 - p + 1) * 20); });

    // A second builder places its controls inside the frame, so the coordinates below start from
    // the frame's corner and not from the form's.
    FormBuilder frame(b.frame({QStringLiteral("Frame1"), QStringLiteral("Caractéristiques non modifiables"),
                               {11280, 7680, 3135, 1215}, times(9.75, true)}));
    // The length and the speed are written out as text here and do not follow kCorde and kVitesse.
    // If either constant changes, its caption must be edited as well.
    frame.label({QStringLiteral("Label11"), QStringLiteral("Longueur de la corde: L = 5 m"), {120, 360, 2900, 300},
                 times(9.75, true)});
    frame.label({QStringLiteral("Label8"), QStringLiteral("Vitesse de propagation: V = 2 m/s"), {120, 720, 2900, 300},
                 times(9.75, true)});
}

} // namespace soravel
