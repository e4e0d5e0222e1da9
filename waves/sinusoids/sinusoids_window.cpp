#include "waves/sinusoids/sinusoids_window.h"

#include <QKeyEvent>

#include <QLabel>
#include <QMenuBar>
#include <algorithm>

#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/readout.h"
#include "shell/forms/announcer.h"
#include "shell/forms/key_table.h"
#include "shell/forms/spoken_figures.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/fonts.h"
#include "shell/forms/number_format.h"
#include "shell/windows/help_window.h"
#include "waves/sinusoids/sinusoids_plot.h"

namespace soravel {

namespace {
// The sum's keyboard cursor (rows of the window's key table).
const QString kCursorKeys = QStringLiteral("Sur le tracé de la somme");
enum CursorKey { kCursorBack = 1, kCursorOn, kCursorFarBack, kCursorFarOn, kCursorStart, kCursorEnd, kCursorHide };
} // namespace

using namespace sinusoids;

namespace {

// Column n (1 to 7) of the window: its caption, its screen's left, its bar's
// and scroll bar's lefts and the scroll bar's design position (which gives
// its large step at load), in twips.
struct Column {
    const char* caption;
    double screenLeft;
    double barLeft;
    double scrollLeft;
    int designPosition;
};
const std::array<Column, kNbSinus> kColumns{{
    {"Fondamental: fo", 240, 960, 1440, 25},
    {"Harmonique 1: 2fo", 2160, 2880, 3360, 10},
    {"Harmonique 2: 3fo", 4080, 4800, 5280, 10},
    {"Harmonique 3: 4fo", 6000, 6840, 7320, 10},
    {"Harmonique 4: 5fo", 7920, 8760, 9240, 10},
    {"Harmonique 5: 6fo", 9840, 10680, 11160, 10},
    {"Harmonique 6: 7fo", 11760, 12600, 13080, 10},
}};

constexpr double kScreenTop = 480, kScreenWidth = 1800, kScreenHeight = 1575;
constexpr double kColumnCaptionTop = 120;
constexpr double kBarWidth = 255;
constexpr double kScrollTop = 2280, kScrollWidth = 255, kScrollHeight = 1215;
// Each bar's scale: a rule from 2280 to 3480 with ticks at a = 1, 0, -1,
// standing left of the bar.
constexpr double kScaleTop = 2280, kScaleBottom = 3480;
constexpr std::array<double, 3> kTickY{2280, 2880, 3480};
constexpr std::array<const char*, 3> kTickCaption{"1", "0", "-1"};
constexpr double kScaleGap = 150;   // from the rule to the bar
constexpr double kTickLength = 90;
constexpr double kTickLabelWidth = 300, kTickLabelHeight = 210;

const QColor kBarRed(255, 0, 0);
const QColor kSumGreen(0, 128, 0);
const QColor kTitleYellow(255, 255, 128);

QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(i); }

// A bordered label sized to its caption, with room for its border: one
// design pixel of line and one of margin each side.
Control boxed(const QString& name, const QString& caption, QPointF topLeft, Look look)
{
    look.align = Qt::AlignCenter;
    const QSizeF fit = autoSizeTwips(caption, fontOf(look)) + QSizeF(4 * kTwipsPerPixel, 4 * kTwipsPerPixel);
    return {name, caption, {topLeft, fit}, look};
}

} // namespace

SinusoidsWindow::SinusoidsWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    buildControls();
    m_plot = std::make_unique<SinusoidsPlot>(m_state, m_screens, m_sumSurface);
    // Every surface redraws itself when the layer asks (first display, resize,
    // a box closed over it), so a resize never leaves a blank screen.
    for (int n = 1; n <= kNbSinus; ++n)
        connect(m_screens[size_t(n - 1)], &Surface::paintRequested, this, [this, n] { m_plot->redrawScreen(n); });
    connect(m_sumSurface, &Surface::paintRequested, this, [this] { m_plot->redrawSum(); });
}

SinusoidsWindow::~SinusoidsWindow() = default;

void SinusoidsWindow::buildControls()
{
    quitAction()->setObjectName(QStringLiteral("Quitte"));
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
    connectHelp(help, this, m_help, QStringLiteral("Aidesinus"));

    for (int n = 1; n <= kNbSinus; ++n)
        buildColumn(n);

    FormBuilder b(form());
    Control fundamental = boxed(QStringLiteral("Label1"), QStringLiteral("fo = 1 Hz"), {6360, 3840}, times(12, true));
    fundamental.accessible = QStringLiteral("Fréquence du fondamental");
    b.label(fundamental)->setFrameShape(QFrame::Box);
    Look title = sans(18, true);
    title.face = kTitleYellow;
    QLabel* titleLabel = b.label(boxed(QStringLiteral("Label2"),
                                       QStringLiteral("Superposition du fondamental et des harmoniques"), {3360, 4320}, title));
    titleLabel->setFrameShape(QFrame::Box);
    Look green;
    green.face = kSumGreen;
    m_sumSurface = b.surface({QStringLiteral("Tableau"), titleLabel->text(), {480, 4800, 13215, 4095}, green});
    titleLabel->setBuddy(m_sumSurface);
    m_sumSurface->setTwipScale();
    m_sumSurface->setDrawWidth(2);
    m_sumSurface->setCursor(Qt::CrossCursor);
    m_sumSurface->cls();

    m_timeReadout = new Readout(m_sumSurface, QStringLiteral("curseur"), QStringLiteral("Temps sous le pointeur"));
    m_timeReadout->setDesignFont(fontOf(sans(8.25)));
    m_timeReadout->setAlignment(Qt::AlignCenter);
    QPalette p = m_timeReadout->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base)); // the system window colour
    m_timeReadout->setPalette(p);
    connect(m_sumSurface, &Surface::mousePressed, this, [this](Qt::MouseButtons, QPointF pos) { pointerPressed(pos); });
    connect(m_sumSurface, &Surface::mouseMoved, this, &SinusoidsWindow::pointerMoved);
    connect(m_sumSurface, &Surface::mouseReleased, this, [this] { pointerReleased(); });
    DataActions::add(FigureActions::addContextMenu(m_sumSurface), [this] { return dataTable(); });
    // The keyboard's way to what a press of the mouse reads: a cursor on the
    // sum, its keys bound from the window's table.
    m_sumSurface->installEventFilter(this);
    KeyTable* keys = KeyTable::of(this);
    keys->add({kCursorKeys, {QKeySequence(Qt::Key_Left)}, QStringLiteral("Recule le curseur de 0,02 s, et dit le temps"), kCursorBack});
    keys->add({kCursorKeys, {QKeySequence(Qt::Key_Right)}, QStringLiteral("Avance le curseur de 0,02 s, et dit le temps"), kCursorOn});
    keys->add({kCursorKeys, {QKeySequence(Qt::SHIFT | Qt::Key_Left)}, QStringLiteral("Recule le curseur de 0,2 s"), kCursorFarBack});
    keys->add({kCursorKeys, {QKeySequence(Qt::SHIFT | Qt::Key_Right)}, QStringLiteral("Avance le curseur de 0,2 s"), kCursorFarOn});
    keys->add({kCursorKeys, {QKeySequence(Qt::Key_Home)}, QStringLiteral("Met le curseur au début (t = 0 s)"), kCursorStart});
    keys->add({kCursorKeys, {QKeySequence(Qt::Key_End)}, QStringLiteral("Met le curseur à la fin (t = 2 s)"), kCursorEnd});
    keys->add({kCursorKeys, {QKeySequence(Qt::Key_Escape)}, QStringLiteral("Cache le curseur"), kCursorHide});

    const QString scale = QStringLiteral("Echelle verticale");
    QLabel* scaleLabel = b.label({QStringLiteral("Label3"), scale, {13920, 5880, 0, 0}});
    m_scaleBar = b.scrollBar({QStringLiteral("VScroll2"), scale, {14400, 6240, 255, 1815}}, Qt::Vertical,
                             {0, kPositionsEchelle, 1, 1, 5});
    scaleLabel->setBuddy(m_scaleBar);
    connect(m_scaleBar, &ScrollBar::valueChanged, this, &SinusoidsWindow::scaleChanged);
}

// Column n: its caption, its screen, its amplitude scroll bar, its bar and the bar's scale.
void SinusoidsWindow::buildColumn(int n)
{
    const Column& c = kColumns[size_t(n - 1)];
    const QString caption = QString::fromUtf8(c.caption);
    const QString about = QStringLiteral(" (") + caption + QLatin1Char(')');
    FormBuilder b(form());
    const Look captionLook = times(11.25);
    QLabel* label = b.label({indexed("Label4", n - 1), caption,
                             {c.screenLeft, kColumnCaptionTop, kScreenWidth,
                              autoSizeTwips(caption, fontOf(captionLook)).height()},
                             captionLook});
    label->setAlignment(Qt::AlignCenter);

    Look window;
    window.face = form()->palette().color(QPalette::Base);
    Surface* screen = b.surface({indexed("petitécran", n), QStringLiteral("Sinusoïde") + about,
                                 {c.screenLeft, kScreenTop, kScreenWidth, kScreenHeight}, window});
    screen->setForeColor(form()->palette().color(QPalette::Text));
    screen->cls();
    m_screens[size_t(n - 1)] = screen;

    ScrollBar* bar = b.scrollBar({indexed("VScroll1", n), QStringLiteral("Amplitude") + about,
                                  {c.scrollLeft, kScrollTop, kScrollWidth, kScrollHeight}},
                                 Qt::Vertical, {0, kPositionsAmplitude, 1, 1, c.designPosition});
    label->setBuddy(bar);
    m_amplitudeBars[size_t(n - 1)] = bar;
    connect(bar, &ScrollBar::valueChanged, this, [this, n] { amplitudeChanged(n); });

    ShapeControl* shape = b.shape(indexed("Shape1", n), ShapeControl::Rectangle, Qt::black, kBarRed,
                                  {c.barLeft, kLigneZero, kBarWidth, 0});
    m_bars[size_t(n - 1)] = shape;
    buildScale(n, c.barLeft);
}

void SinusoidsWindow::buildScale(int n, double barLeft)
{
    FormBuilder b(form());
    ScrollBar* bar = m_amplitudeBars[size_t(n - 1)];
    const double x = barLeft - kScaleGap;
    b.rule(indexed("Line1", n), {x, kScaleTop, 15, kScaleBottom - kScaleTop + 15});
    const std::array<const char*, 3> tickNames{"Line3", "Line4", "Line8"};
    Look right;
    right.align = Qt::AlignRight | Qt::AlignVCenter;
    // Heard "Graduation de l'amplitude de 2fo : -1": named by the column's
    // frequency alone, so that no figure of the name ("Harmonique 1") hides
    // the graduation's own.
    const QString caption = QString::fromUtf8(kColumns[size_t(n - 1)].caption);
    const QString graduation = QStringLiteral("Graduation de l'amplitude de ") + caption.section(QLatin1Char(' '), -1);
    for (size_t j = 0; j < kTickY.size(); ++j) {
        b.rule(indexed(tickNames[j], n), {x - kTickLength, kTickY[j], kTickLength, 15});
        QLabel* tick = b.label({indexed("étiquette", int(3 * (n - 1) + j)), QString::fromUtf8(kTickCaption[j]),
                                {x - kTickLength - kTickLabelWidth - 30, kTickY[j] - kTickLabelHeight / 2,
                                 kTickLabelWidth, kTickLabelHeight},
                                right, graduation});
        tick->setBuddy(bar); // the graduation qualifies the amplitude it is read against
    }
}

DataTable SinusoidsWindow::dataTable() const
{
    std::vector<DataColumn> columns{{QStringLiteral("t"), QStringLiteral("s")}};
    for (int n = 1; n <= kNbSinus; ++n)
        columns.push_back({QStringLiteral("y%1").arg(n)});
    columns.push_back({QStringLiteral("Somme")});
    DataSeries s(QStringLiteral("Sinusoïdes"), std::move(columns));
    Valeurs y{};
    for (int k = 0; k <= kNbPoints; ++k) {
        const double t = instant(k);
        valeurs(m_state, t, y);
        s.append({t, y[1], y[2], y[3], y[4], y[5], y[6], y[7], somme(y)});
    }
    return DataTable({s});
}

void SinusoidsWindow::load()
{
    m_state.echelleverticale = echelleDePosition(m_scaleBar->value());
    m_state.amplitude.fill(0);
    m_state.amplitude[1] = 1;
    for (int n = 1; n <= kNbSinus; ++n) {
        ScrollBar* bar = m_amplitudeBars[size_t(n - 1)];
        bar->setLimits(0, kPositionsAmplitude);
        bar->setChanges(1, grandPas(bar->value()));
        bar->setValue(positionDAmplitude(m_state.amplitude[size_t(n)])); // its change redraws
        placeBar(n);
    }
}

void SinusoidsWindow::placeBar(int n)
{
    const Barre geometry = barre(m_state.amplitude[size_t(n)]);
    ShapeControl* shape = m_bars[size_t(n - 1)];
    QRectF r = form()->designLayout().rectOf(shape);
    r.setTop(geometry.top);
    r.setHeight(geometry.height);
    form()->designLayout().setRect(shape, r);
    // Heard with the amplitude its height shows against its graduations.
    shape->setAccessibleName(QStringLiteral("Barre d'amplitude (") + QString::fromUtf8(kColumns[size_t(n - 1)].caption) +
                             QStringLiteral(") : ") + roundedText(m_state.amplitude[size_t(n)], 2).trimmed());
}

void SinusoidsWindow::amplitudeChanged(int n)
{
    m_state.amplitude[size_t(n)] = amplitudeDePosition(m_amplitudeBars[size_t(n - 1)]->value());
    placeBar(n);
    m_plot->redrawAll();
}

void SinusoidsWindow::scaleChanged()
{
    m_state.echelleverticale = echelleDePosition(m_scaleBar->value());
    m_plot->redrawSum();
}

// The read-out's left at the pointer (its right, near the right edge), its
// bottom at the pointer. A pointer dragged off the surface is kept to its
// edges, so the read-out stays on the sum and reads 0 to 2 s.
void SinusoidsWindow::showTime(QPointF pos)
{
    const double W = m_sumSurface->scaleWidth();
    const double H = m_sumSurface->scaleHeight();
    const double x = std::clamp(pos.x(), 0.0, W);
    const double y = std::clamp(pos.y(), 0.0, H);
    m_timeReadout->showAt(QStringLiteral(" t = ") + numberQText(tempsLu(x, W)) + QStringLiteral(" s"),
                              x, y);
}

void SinusoidsWindow::pointerPressed(QPointF pos)
{
    m_keyCursor = false;
    showTime(pos);
}

void SinusoidsWindow::pointerMoved(Qt::MouseButtons buttons, QPointF pos)
{
    if (buttons == Qt::LeftButton)
        showTime(pos);
    else if (!m_keyCursor) // the keys' cursor stays where they put it, whatever the pointer does
        m_timeReadout->hide();
    // The sum is drawn again under the moving read-out, as at every move while it shows.
    if (!m_timeReadout->isHidden())
        m_plot->redrawSum();
}

void SinusoidsWindow::pointerReleased()
{
    m_keyCursor = false;
    m_timeReadout->hide();
    m_plot->redrawSum();
}

bool SinusoidsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sumSurface) {
        if (event->type() == QEvent::KeyPress) {
            const KeyBinding* row = KeyTable::of(this)->match(kCursorKeys, static_cast<QKeyEvent*>(event));
            // Escape with no cursor shown goes on to the window (full screen).
            if (row && !(row->command == kCursorHide && m_timeReadout->isHidden())) {
                stepCursor(row->command);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !m_timeReadout->isHidden()) {
            pointerReleased();
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}

void SinusoidsWindow::stepCursor(int command)
{
    const double W = m_sumSurface->scaleWidth();
    const double step = W / 100; // 2 s across the sum: 0.02 s
    const bool shown = !m_timeReadout->isHidden();
    switch (command) {
    case kCursorBack: m_cursorX -= step; break;
    case kCursorOn: m_cursorX += step; break;
    case kCursorFarBack: m_cursorX -= 10 * step; break;
    case kCursorFarOn: m_cursorX += 10 * step; break;
    case kCursorStart: m_cursorX = 0; break;
    case kCursorEnd: m_cursorX = W; break;
    case kCursorHide:
        pointerReleased();
        return;
    default: return;
    }
    // The first key shows the cursor where it was left (the start at first).
    if (!shown && (command == kCursorBack || command == kCursorOn))
        m_cursorX += command == kCursorBack ? step : -step;
    m_cursorX = std::clamp(m_cursorX, 0.0, W);
    m_keyCursor = true;
    showTime(QPointF(m_cursorX, m_sumSurface->scaleHeight() / 2));
    m_plot->redrawSum();
    announce(m_sumSurface, spokenFigure(m_timeReadout));
}

} // namespace soravel
