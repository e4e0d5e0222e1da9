/*
 * Builds an animated lesson window and keeps one ModesState in step with its controls. The
 * constructor makes the controls, the plot and the two timers; load() then sets the starting
 * values. Scroll bars, presses and the switch write into m_state, and the plot, which holds a
 * reference to it, reads it at the next drawing. One timer advances the string's time and redraws
 * the screens, the other advances the oscilloscope's sweep and records its points in m_trace.
 * Changes of cursor, time base or vertical scale go through sweepReset(), so a trace never mixes
 * two settings.
 */
#include "waves/eigenmodes/eigenmodes_window.h"

#include "shell/forms/announcer.h"
#include "shell/forms/key_table.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/builder/form_builder.h"
#include "shell/forms/accessible_controls.h"
#include "shell/dialogs/dialogs.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/number_format.h"
#include "shell/forms/pointers.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"
#include "waves/eigenmodes/eigenmodes_plot.h"

namespace soravel {

namespace {
// The oscilloscope's switch (a row of the window's key table).
const QString kSwitchKeys = QStringLiteral("Sur l'interrupteur de l'oscilloscope");
// Command number stored in the switch's key-table row; eventFilter() compares the matched row with
// it.
constexpr int kSwitchPress = 1;
} // namespace

using namespace eigenmodes;

namespace {

// In twips, 15 to a pixel: a screen is 5475 / 15 = 365 px wide and 97 px high.
constexpr double kScreenLeft = 360, kScreenWidth = 5475, kScreenHeight = 1455;
// The first five tops are 1560 apart, the same step as in buildModeColumn(), so each mode's
// controls start 120 twips below the top of its screen. The sixth leaves that step to clear the
// horizontal rule at 8040.
constexpr std::array<double, 6> kScreenTop{120, 1680, 3240, 4800, 6360, 8160};
constexpr double kSumHeight = 1575;
constexpr double kCursorWidth = 5;          // px: 75 twips
// load() turns this pixel into the starting abscissa: 248 / 365 is about 0.68 m along the string.
constexpr double kCursorLoadLeft = 248;     // px: curseur(1)'s left at design
// Both timers use it. An animation tick advances t by kPas = 2 / 100 = 0.02 s, so the simulated
// time runs at about real speed.
constexpr int kTickMs = 20;
// Mode n's name, and the index of its Label1 / Label9 in the definition.
const std::array<const char*, kNbModes> kModeCaption{"Le fondamental: fo", "Harmonique 1: 2fo", "Harmonique 2: 3fo",
                                                     "Harmonique 3: 4fo", "Harmonique 4: 5fo"};
const std::array<const char*, kNbModes> kModeShort{"fo", "2fo", "3fo", "4fo", "5fo"};
// Mode 2, for example, is named by Label1(4) and Label9(4). Label1(5) is left for the caption of
// the sum.
constexpr std::array<int, kNbModes> kLabelIndex{0, 4, 3, 2, 1};
const QColor kCursorRed(255, 0, 0);
const QColor kSpectrumBlue(128, 128, 255);

// Gives object names in the form "Ecran(3)".
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i); }

} // namespace

EigenmodesWindow::EigenmodesWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    buildControls();
    // Needs the surfaces made by buildControls(). The handlers connected there reach m_plot
    // through sweepReset(), so none of them may run before this line.
    m_plot = std::make_unique<EigenmodesPlot>(m_state, m_screens, m_oscillo);
    // A screen the layer asks to repaint shows the string at the current time.
    for (Surface* s : m_screens)
        connect(s, &Surface::paintRequested, this, [this] { m_plot->drawScreens(); });
    m_animation = new Timer(this);
    m_animation->setObjectName(QStringLiteral("Timer1"));
    m_animation->setInterval(kTickMs);
    connect(m_animation, &Timer::tick, this, &EigenmodesWindow::animationTick);
    m_oscilloTimer = new Timer(this);
    m_oscilloTimer->setObjectName(QStringLiteral("Timer2"));
    m_oscilloTimer->setInterval(kTickMs);
    // Stays stopped until switchPressed() starts it, in agreement with oscilloactif, which is
    // false at first.
    m_oscilloTimer->setEnabled(false);
    connect(m_oscilloTimer, &Timer::tick, this, &EigenmodesWindow::oscilloTick);
    connect(form(), &DesignForm::mousePressed, this, [this] { backgroundPressed(); });
    // Must come after the controls are built, since it only treats the children the form has at
    // that moment.
    keepPressesFromBackground();
}

// Defined here, where EigenmodesPlot is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
EigenmodesWindow::~EigenmodesWindow() = default;

void EigenmodesWindow::buildControls()
{
    quitAction()->setObjectName(QStringLiteral("Quitte"));
    QAction* option = menuBar()->addAction(QStringLiteral("Option"));
    option->setObjectName(QStringLiteral("Optio"));
    connect(option, &QAction::triggered, this, &EigenmodesWindow::askMarks);
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("Aide"));
    connectHelp(help, this, m_help, QStringLiteral("aideharmoniques"));

    buildScreens();
    for (int n = 1; n <= kNbModes; ++n)
        buildModeColumn(n);
    buildOscilloscope();
    buildSpectrum();
    buildCharacteristics();

    FormBuilder b(form());
    // Rectangles are left, top, width, height in twips, so a side of 15 gives a line one pixel
    // thick.
    b.rule(QStringLiteral("Line1"), {0, 8040, 15120, 15});
    b.rule(QStringLiteral("Line2"), {7920, 0, 15, 10320});
    b.rule(QStringLiteral("Line7"), {7920, 4920, 7200, 15});
    // The caption is also the pause state: pauseClicked() compares it to decide what a click does.
    m_pause = b.button({QStringLiteral("Command1"), QStringLiteral("PAUSE"), {8040, 8280, 1335, 375}, sans(8.25, true),
                        QStringLiteral("Pause ou reprise de l'animation")});
    connect(m_pause, &QPushButton::clicked, this, &EigenmodesWindow::pauseClicked);
}

// The six screens, their cursors, the mask over the sum and its check box.
void EigenmodesWindow::buildScreens()
{
    FormBuilder b(form());
    Look white;
    white.face = Qt::white;
    const QColor ink = form()->palette().color(QPalette::ButtonText);
    // Screens count from 1 and the arrays from 0, hence n - 1 throughout. The sum screen takes its
    // own title because kModeCaption has only five entries.
    for (int n = 1; n <= kEcranSomme; ++n) {
        const QString what = n == kEcranSomme ? QStringLiteral("Superposition des modes")
                                              : QStringLiteral("Corde: ") + QString::fromUtf8(kModeCaption[size_t(n - 1)]);
        Surface* s = b.surface({indexed("Ecran", n), what,
                                {kScreenLeft, kScreenTop[size_t(n - 1)], kScreenWidth,
                                 n == kEcranSomme ? kSumHeight : kScreenHeight},
                                white});
        // Set before the cursor is made, because scaleHeight() below and the abscissa passed to
        // screenPressed() are both meant in pixels.
        s->setPixelScale();
        s->setDrawWidth(3);
        s->setForeColor(ink);
        s->setCursor(suitePointer());
        s->cls();
        SceneShape cursor;
        // The rectangle starts one pixel left of the abscissa it marks; load() adds that pixel
        // back and screenPressed() subtracts it again.
        cursor.rect = QRectF(kCursorLoadLeft - 1, 0, kCursorWidth, s->scaleHeight());
        cursor.border = kCursorRed;
        cursor.fill = kCursorRed;
        cursor.filled = true;
        // Must agree with ecrancurseur = 1 in load().
        cursor.visible = n == 1;
        // The pointer is kept so that hideCursors() and screenPressed() can change the shape in
        // place; each change is followed by sceneChanged() on its screen.
        m_cursors[size_t(n - 1)] = s->addShape(cursor);
        // The right button is the figure menu's (opened at its release): its
        // press neither moves the cursor nor clears the trace.
        connect(s, &Surface::mousePressed, this, [this, n](Qt::MouseButtons buttons, QPointF pos) {
            if (!buttons.testFlag(Qt::RightButton))
                screenPressed(n, pos.x());
        });
        m_screens[size_t(n - 1)] = s;
        // The table is built when it is asked for, so it holds the values of that moment, and it
        // is the same one whichever screen's menu is used.
        DataActions::add(FigureActions::addContextMenu(s), [this] { return dataTable(); });
    }
    Look mask;
    mask.face = form()->palette().color(QPalette::HighlightedText); // the title-bar text colour
    // The mask lies over the sum screen and swallows its presses while shown.
    m_mask = b.surface({QStringLiteral("masque"), QStringLiteral("Cache de la superposition"),
                        {kScreenLeft, kScreenTop[5], kScreenWidth, kSumHeight}, mask},
                       false);
    m_mask->cls();
    QLabel* sumLabel = b.label({indexed("Label1", 5), QStringLiteral("Superposition de tous les modes propres"),
                                {960, 9840, 4380, 300}, sans(12, true)});
    m_sumBox = b.checkBox({QStringLiteral("Check1"), QString(), {5400, 9840, 255, 255}, {},
                           QStringLiteral("Superposition de tous les modes propres")});
    sumLabel->setBuddy(m_sumBox);
    // Only the mask's visibility changes; the amplitudes, the time and the sweep go on untouched.
    connect(m_sumBox, &QCheckBox::toggled, this, [this](bool on) { m_mask->setVisible(!on); });
}

// Mode n's scroll bar, its amplitude read-out with its unit, and its name.
void EigenmodesWindow::buildModeColumn(int n)
{
    FormBuilder b(form());
    const double top = 240 + 1560.0 * (n - 1);
    const QString name = QString::fromUtf8(kModeCaption[size_t(n - 1)]);
    const QString about = QStringLiteral(" (") + name + QLatin1Char(')');
    // The bar starts at 50 for the fundamental and at 100 for the others. Position 0 is at the top
    // and means full amplitude, so these give a_1 = (100 - 50) / 100 = 0.5 and 0 for the
    // harmonics.
    ScrollBar* bar = b.scrollBar({indexed("amplitudescroll", n), QStringLiteral("Amplitude") + about,
                                  {6000, top, 255, 1095}},
                                 Qt::Vertical, {0, 100, 1, 10, n == 1 ? 50 : 100});
    connect(bar, &ScrollBar::valueChanged, this, [this, n] { amplitudeChanged(n); });
    m_amplitudeBars[size_t(n - 1)] = bar;
    QLabel* caption = b.label({indexed("amplitudelabel", n), QStringLiteral("Amplitude:"), {6360, top + 60, 0, 0}});
    // Heard "Amplitude du mode 2fo : 0 cm": which mode, the figure, the unit
    // shown beside it.
    QLineEdit* text = b.textBox({indexed("amplitudetext", n), QStringLiteral("Amplitude du mode ") +
                                     QString::fromUtf8(kModeShort[size_t(n - 1)]),
                                 {6480, top + 360, 500, 285}});
    text->setReadOnly(true); // shows a_n; what is typed would never be read
    text->setProperty(kHeardUnit, QStringLiteral("cm"));
    caption->setBuddy(text);
    m_amplitudeTexts[size_t(n - 1)] = text;
    b.label({indexed("Label2", n - 1), QStringLiteral("cm"), {7020, top + 390, 0, 0}})->setBuddy(text);
    b.label({indexed("Label1", kLabelIndex[size_t(n - 1)]), name, {6360, top + 840, 1530, 270}, times(9.75, true)})
        ->setBuddy(bar);
}

void EigenmodesWindow::buildOscilloscope()
{
    FormBuilder b(form());
    b.label({QStringLiteral("Label3"), QStringLiteral("On/Off"), {8040, 120, 0, 0}});
    // Both pictures occupy the same rectangle and exactly one is shown at a time. The index is the
    // state displayed: 0 for off, 1 for on.
    m_switch[0] = b.picture({indexed("onoff", 0), QStringLiteral("Oscilloscope éteint: l'allumer"), {8160, 480, 375, 375}},
                            QStringLiteral(":/waves/eigenmodes/onoff_off.svg"));
    m_switch[1] = b.picture({indexed("onoff", 1), QStringLiteral("Oscilloscope allumé: l'éteindre"), {8160, 480, 375, 375}},
                            QStringLiteral(":/waves/eigenmodes/onoff_on.svg"));
    m_switch[1]->hide();
    // The switch's keys, bound from the window's table (the keyboard help lists it).
    KeyTable::of(this)->add({kSwitchKeys, {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                             QStringLiteral("Allume ou éteint l'oscilloscope"), kSwitchPress});
    for (PictureControl* p : m_switch) {
        // The pictures have no click signal connected here; their mouse and key presses are
        // handled in eventFilter().
        p->installEventFilter(this);
        p->setCursor(suitePointer());
        // Tab reaches the switch shown, Space or Enter presses it.
        p->setFocusPolicy(Qt::TabFocus);
    }

    m_oscillo = b.surface({QStringLiteral("ecranoscillo"), QStringLiteral("Oscilloscope"), {8760, 120, 5190, 4170}});
    // The vertical scale is in pixels per unit of displacement and is computed from scaleHeight(),
    // so the surface has to be in pixels before load() reads it.
    m_oscillo->setPixelScale();
    m_oscillo->setBackgroundPicture(QStringLiteral(":/waves/eigenmodes/graticule.svg"));
    m_oscillo->cls();

    const QString vertical = QStringLiteral("Echelle verticale de l'oscilloscope");
    // Position 1, at the top beside the "+", gives the largest scale; the scale falls as the
    // position grows.
    m_verticalScale = b.scrollBar({QStringLiteral("échelleverticaleosciloscroll"), vertical, {14400, 1680, 255, 1215}},
                                  Qt::Vertical, {1, 10, 1, 1, 1});
    connect(m_verticalScale, &ScrollBar::valueChanged, this, &EigenmodesWindow::verticalScaleChanged);
    // The signs at a bar's ends are heard with what they qualify.
    b.label({indexed("Label5", 0), QStringLiteral("+"), {14460, 1440, 0, 0}, sans(9.75, true),
             vertical + QStringLiteral(" : plus (+)")})->setBuddy(m_verticalScale);
    b.label({indexed("Label5", 1), QStringLiteral("-"), {14490, 2910, 0, 0}, sans(9.75, true),
             vertical + QStringLiteral(" : moins (-)")})->setBuddy(m_verticalScale);

    const Look bold = sans(12, true);
    const QString base = QStringLiteral("Base de temps:");
    QLabel* baseLabel = b.label({QStringLiteral("Label7"), base, {8820, 4440, 1605, 330}, bold});
    m_timeBaseText = b.textBox({QStringLiteral("basetempstext"), QStringLiteral("Base de temps en s/div"),
                                {10440, 4440, 555, 330}, bold});
    m_timeBaseText->setReadOnly(true); // shows tb; the scroll bar sets it
    baseLabel->setBuddy(m_timeBaseText);
    b.label({QStringLiteral("Label4"), QStringLiteral("s/div"), {11040, 4440, 0, 0}, bold})->setBuddy(m_timeBaseText);
    // Here the "+" is at the right end: position 10 gives 2 s/div and position 1 gives 0.2 s/div.
    m_timeBase = b.scrollBar({QStringLiteral("basetempsscroll"), base, {12480, 4440, 1215, 255}}, Qt::Horizontal,
                             {1, 10, 1, 1, 1});
    connect(m_timeBase, &ScrollBar::valueChanged, this, &EigenmodesWindow::timeBaseChanged);
    b.label({indexed("Label5", 2), QStringLiteral("+"), {13755, 4410, 0, 0}, sans(9.75, true),
             QStringLiteral("Base de temps : plus (+)")})->setBuddy(m_timeBase);
    b.label({indexed("Label5", 3), QStringLiteral("-"), {12330, 4410, 0, 0}, sans(9.75, true),
             QStringLiteral("Base de temps : moins (-)")})->setBuddy(m_timeBase);
}

// The spectrum: its axes with their graduations and the five bars.
void EigenmodesWindow::buildSpectrum()
{
    FormBuilder b(form());
    b.label({QStringLiteral("Label8"), QStringLiteral("SPECTRE:"), {10800, 5160, 0, 0}, sans(14.25, true, true)});
    b.label({QStringLiteral("Label10"), QStringLiteral("Amplitude"), {9240, 5160, 0, 0}});
    b.rule(QStringLiteral("Line3"), {10320, 5160, 15, 2520});
    b.picture({QStringLiteral("Line8"), QStringLiteral("Flèche de l'axe des amplitudes"), {10230, 5145, 195, 180}},
              QStringLiteral(":/waves/eigenmodes/arrowhead.svg"));
    // Its lower edge is 7560 + 15 = 7575, which is kBaseSpectre, so the bars stand on this axis.
    b.rule(QStringLiteral("Line5"), {10200, 7560, 3360, 15});
    // The graduations follow barreSpectre(): an amplitude of 1 has its top at 5640, this rule's
    // upper edge. An amplitude of 0.5 has its top at 7575 - 967.5 = 6607.5, the middle of the rule
    // at 6600. Moving one of them means changing the constants in the model too.
    b.rule(QStringLiteral("Line6"), {10200, 5640, 240, 15});
    b.rule(QStringLiteral("Line4"), {10200, 6600, 240, 15});
    b.label({QStringLiteral("Label6"), QStringLiteral("1"), {10080, 5520, 0, 0}, {}, QStringLiteral("Graduation 1 du spectre")});
    b.label({QStringLiteral("Label12"), QStringLiteral("0,5"), {9960, 6480, 0, 0}, {},
             QStringLiteral("Graduation 0,5 du spectre")});
    b.label({QStringLiteral("Label13"), QStringLiteral("0"), {10080, 7440, 0, 0}, {}, QStringLiteral("Graduation 0 du spectre")});
    for (int n = 1; n <= kNbModes; ++n) {
        const double left = 10680 + 480.0 * (n - 1);
        // Made with no height; placeBar() gives it its real size from load() onwards.
        ShapeControl* bar = b.shape(indexed("amplispectre", n), ShapeControl::Rectangle, kSpectrumBlue, kSpectrumBlue,
                                    {left, kBaseSpectre, 135, 0});
        m_spectrumBars[size_t(n - 1)] = bar;
        b.label({indexed("Label9", kLabelIndex[size_t(n - 1)]), QString::fromUtf8(kModeShort[size_t(n - 1)]),
                 {left - 75, 7680, 0, 0}, {}, QStringLiteral("Fréquence de la raie")});
    }
}

void EigenmodesWindow::buildCharacteristics()
{
    // The three value labels are created empty and load() finds them again by object name, so a
    // name changed here must be changed there as well.
    FormBuilder b(form());
    const Look title = sans(14.25, true, true);
    b.label({QStringLiteral("Label11"), QStringLiteral("Carastéristiques de la corde:"), {10080, 8280, 0, 0}, title});
    Look value = sans(14.25, true);
    value.align = Qt::AlignCenter;
    // Centred in rectangles wide enough for their texts within the window.
    b.label({QStringLiteral("LLabel"), QString(), {9480, 8880, 2700, 420}, value, QStringLiteral("Longueur de la corde")});
    b.label({QStringLiteral("CLabel"), QString(), {12240, 8880, 2940, 420}, value, QStringLiteral("Célérité des ondes")});
    b.label({QStringLiteral("ToLabel"), QString(), {9480, 9360, 5700, 420}, value,
             QStringLiteral("Période du fondamental")});
}

// Labels, bars, rules and pictures let an unused press through to their
// parent; none of them is the window's background, so none reaches the form.
void EigenmodesWindow::keepPressesFromBackground()
{
    // Direct children are enough: a press passed up from a nested widget stops at the child
    // carrying this attribute. Without it, a click on a label would count as a background press
    // and remove the cursor.
    for (QWidget* w : form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setAttribute(Qt::WA_NoMousePropagation);
}

void EigenmodesWindow::load()
{
    findChild<QLabel*>(QStringLiteral("ToLabel"))
        ->setText(QStringLiteral("Période du fondamental: To =") + roundedText(kPeriodeFondamentale, 2) +
                  QStringLiteral(" s"));
    findChild<QLabel*>(QStringLiteral("LLabel"))
        ->setText(QStringLiteral("Longueur L =") + roundedText(kLongueur, 2) + QStringLiteral(" m"));
    findChild<QLabel*>(QStringLiteral("CLabel"))
        ->setText(QStringLiteral("Célérité c =") + roundedText(kCelerite, 2) + QStringLiteral(" m.s-1"));

    m_state.basetemps = 1;
    m_timeBaseText->setText(numberQText(m_state.basetemps));
    // A base of 1 s/div corresponds to position 10 x 1 / 2 = 5.
    m_timeBase->setValue(positionDeBaseTemps(m_state.basetemps)); // its change gives tb = 1 again
    // Called directly too, so the base, its text and the empty sweep agree even when setValue()
    // changed nothing.
    timeBaseChanged();

    m_state.temps = 0;
    m_state.nbmarques = kMarquesInitial;
    // At this scale a displacement of 1 spans half the oscilloscope's height.
    m_state.echelleoscillo = m_oscillo->scaleHeight() / 2;
    remettreBalayage(m_state);
    m_state.ecrancurseur = 1;
    // The width over kLongueur is the number of pixels per metre, which turns the cursor's pixel
    // into metres.
    m_state.positioncurseur = (m_cursors[0]->rect.left() + 1) / (m_screens[0]->scaleWidth() / kLongueur);
    m_state.amplitude[0] = 0;
    for (int n = 1; n <= kNbModes; ++n) {
        // The bars are the source of the starting amplitudes, so the state, the text and the
        // spectrum all follow what they show.
        m_state.amplitude[size_t(n)] = amplitudeDePosition(m_amplitudeBars[size_t(n - 1)]->value());
        m_amplitudeTexts[size_t(n - 1)]->setText(numberQText(m_state.amplitude[size_t(n)]));
        placeBar(n);
    }
    // Pen of the trace; the graticule is a background picture and does not depend on it.
    m_oscillo->setDrawWidth(2);
    m_oscillo->setForeColor(kCursorRed);
}

// Bar n: 1935 a_n twips tall standing on the baseline B.
void EigenmodesWindow::placeBar(int n)
{
    // For a = 0.5 the height is 967.5 and the top 6607.5. Top and height always add up to 7575, so
    // the foot of the bar stays on the axis, and a = 0 leaves a bar of no height.
    const Barre geometry = barreSpectre(m_state.amplitude[size_t(n)]);
    ShapeControl* bar = m_spectrumBars[size_t(n - 1)];
    // Starts from the present rectangle to keep the bar's left edge and width, which depend on its
    // mode.
    QRectF r = form()->designLayout().rectOf(bar);
    r.setTop(geometry.top);
    r.setHeight(geometry.height);
    form()->designLayout().setRect(bar, r);
    // Heard with the amplitude its height shows against the spectrum's graduations.
    bar->setAccessibleName(QStringLiteral("Spectre: ") + QString::fromUtf8(kModeShort[size_t(n - 1)]) +
                           QStringLiteral(" : ") + roundedText(m_state.amplitude[size_t(n)], 2).trimmed());
}

void EigenmodesWindow::animationTick()
{
    // Time moves first, so the screens show the new instant. A hundred ticks make one fundamental
    // period of 2 s. The oscilloscope does not use this time: it has its own, counted from the
    // start of its sweep.
    avancer(m_state);
    m_plot->drawScreens();
}

void EigenmodesWindow::oscilloTick()
{
    // The switch can start this timer while the animation is paused; the test keeps the sweep
    // still until it resumes.
    if (!m_animation->isEnabled())
        return;
    // Advances the sweep inside m_state, so the position and displacement appended below are
    // already those of this tick.
    const Trace trace = balayer(m_state);
    if (trace.reset)
        m_trace.clear(); // the sweep starts again on a blank screen
    // Divisions times seconds per division gives seconds: position 5 at 0.4 s/div is recorded as 2
    // s.
    m_trace.append({m_state.basetemps * m_state.balayage.position, m_state.balayage.deplacement});
    m_plot->drawTrace(trace);
}

DataTable EigenmodesWindow::dataTable() const
{
    // The spectrum is made afresh from the current amplitudes, while the trace is the series
    // gathered tick by tick since the last reset.
    DataSeries spectrum(QStringLiteral("Spectre"), {{QStringLiteral("Mode")}, {QStringLiteral("Amplitude"), QStringLiteral("cm")}});
    for (int n = 1; n <= kNbModes; ++n)
        spectrum.append({double(n), m_state.amplitude[size_t(n)]});
    return DataTable({m_trace, spectrum});
}

void EigenmodesWindow::amplitudeChanged(int n)
{
    // Position 30 gives 0.7. The state is written first because the text and placeBar() read it.
    // The sweep is not reset, so a running trace carries on with the new amplitude.
    m_state.amplitude[size_t(n)] = amplitudeDePosition(m_amplitudeBars[size_t(n - 1)]->value());
    m_amplitudeTexts[size_t(n - 1)]->setText(roundedText(m_state.amplitude[size_t(n)], 2));
    placeBar(n);
}

void EigenmodesWindow::timeBaseChanged()
{
    // Position 3 gives 0.6 s/div. The points already drawn belong to the old base, hence the reset
    // that follows.
    m_state.basetemps = baseTempsDePosition(m_timeBase->value());
    m_timeBaseText->setText(roundedText(m_state.basetemps, 2));
    sweepReset();
}

void EigenmodesWindow::verticalScaleChanged()
{
    // Position 1 gives nine tenths of half the screen's height per unit, position 5 half of it,
    // and position 10 gives 0, which flattens the trace.
    m_state.echelleoscillo = echelleDePosition(m_verticalScale->value(), m_oscillo->scaleHeight());
    sweepReset();
}

void EigenmodesWindow::sweepReset()
{
    // The sweep's position, the recorded points and the drawing are cleared together; clearing
    // only some of them would leave the data table and the screen showing different traces.
    remettreBalayage(m_state);
    m_trace.clear();
    m_plot->clearOscillo();
}

void EigenmodesWindow::hideCursors()
{
    // Hides all six without asking which one is shown, so the callers need not know the previous
    // cursor.
    for (size_t k = 0; k < m_cursors.size(); ++k) {
        m_cursors[k]->visible = false;
        m_screens[k]->sceneChanged();
    }
}

void EigenmodesWindow::screenPressed(int n, double x)
{
    // Comes before the new cursor is shown, so that at most one is visible. n must be from 1 to 6,
    // as it indexes the arrays without a check.
    hideCursors();
    m_state.ecrancurseur = n;
    // The first screen's width serves for all of them because they are built equally wide. On 365
    // px, x = 73 gives 0.2 m.
    m_state.positioncurseur = x / (m_screens[0]->scaleWidth() / kLongueur);
    SceneShape* cursor = m_cursors[size_t(n - 1)];
    cursor->rect.moveLeft(x - 1);
    cursor->visible = true;
    m_screens[size_t(n - 1)]->sceneChanged();
    // The trace so far followed the former point, so it is dropped.
    sweepReset();
}

void EigenmodesWindow::backgroundPressed()
{
    hideCursors();
    // With 0 there is no screen to follow and deplacementCurseur() gives 0, so a running
    // oscilloscope traces a flat line.
    m_state.ecrancurseur = 0;
    sweepReset();
}

void EigenmodesWindow::switchPressed(int index)
{
    // The index names the picture pressed, which shows the present state; pressing the "off"
    // picture therefore turns the oscilloscope on.
    const bool on = index == 0;
    m_switch[0]->setVisible(!on);
    m_switch[1]->setVisible(on);
    m_oscilloTimer->setEnabled(on);
    // Remembered apart from the timer, because a pause stops the timer and pauseClicked() needs to
    // know whether to start it again.
    m_state.oscilloactif = on;
    // Turning off clears the trace, so the next start begins from an empty sweep.
    if (!on)
        sweepReset();
}

bool EigenmodesWindow::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != m_switch[size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonPress) {
            switchPressed(i);
            // The press is consumed here and goes no further.
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            // The result is null when the key is not in the switch's row; such a key, Tab for
            // instance, falls through to the base class.
            const KeyBinding* row = KeyTable::of(this)->match(kSwitchKeys, static_cast<QKeyEvent*>(event));
            if (row && row->command == kSwitchPress) {
                // The other picture takes the place, and the focus with it.
                const bool focused = m_switch[size_t(i)]->hasFocus();
                // The focus is read before this call because it hides the picture pressed, and a
                // hidden widget loses the focus.
                switchPressed(i);
                if (focused)
                    m_switch[size_t(1 - i)]->setFocus(Qt::OtherFocusReason);
                // The picture's new name says the new state; its change alone is not heard.
                announce(this, m_switch[size_t(1 - i)]->accessibleName());
                return true;
            }
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}

void EigenmodesWindow::pauseClicked()
{
    // Any caption other than "REPRENDRE" counts as running. The comparison and the texts set below
    // must stay identical.
    if (m_pause->text() != QStringLiteral("REPRENDRE")) {
        m_pause->setText(QStringLiteral("REPRENDRE"));
        m_animation->setEnabled(false);
        m_oscilloTimer->setEnabled(false);
    } else {
        m_pause->setText(QStringLiteral("PAUSE"));
        m_animation->setEnabled(true);
        // Restarts the oscilloscope only if its switch is on, including when it was pressed during
        // the pause.
        m_oscilloTimer->setEnabled(m_state.oscilloactif);
    }
}

// An answer that is not a number from 20 to 100 (Cancel, empty, text,
// "1e400") leaves M as it was; a fractional one is kept unrounded.
void EigenmodesWindow::askMarks()
{
    const QString answer = dialogs().input(
        this, QStringLiteral("Nombre de marques sur la corde (entre 20 et 100). Valeur actuelle:") +
                  numberQText(m_state.nbmarques));
    // A fractional M shortens the drawn string: 20.5 gives points 0 to 20, the last at 20 / 20.5,
    // about 0.98 m. The limit of 100 keeps the count within kMaxPoints = 101. The new value is
    // used at the next drawing.
    if (const auto m = nbMarquesLues(answer.toStdString()))
        m_state.nbmarques = *m;
}

} // namespace soravel
