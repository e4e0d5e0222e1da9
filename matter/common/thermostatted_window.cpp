#include "matter/common/thermostatted_window.h"

#include <QLabel>

#include "matter/common/model/clock_seed.h"
#include "matter/common/model/thermal.h"
#include "shell/builder/form_builder.h"
#include "shell/forms/accessible_controls.h"
#include "shell/core/shared_random.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/timer.h"

namespace soravel {

namespace {
constexpr int kTickMs = 50;
} // namespace

ThermostattedWindow::ThermostattedWindow(const ActivityInfo& info, QPointF sceneCorner, QWidget* parent)
    : ActivityWindow(info, parent), m_sceneCorner(sceneCorner)
{
    quitAction()->setObjectName(QStringLiteral("Quit"));
    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs); // a timer is enabled from its making: it ticks from here on
    // The lambda calls step() virtually at each tick, so the derived class must be fully
    // constructed before the first one arrives.
    connect(m_timer, &Timer::tick, this, [this] { step(); });
}

QRectF ThermostattedWindow::inScene(double x, double y, double w, double h) const
{
    return insideSurface(m_sceneCorner, x, y, w, h);
}

void ThermostattedWindow::buildScene(FormBuilder& b, const QString& name, const QString& accessible, QSizeF size)
{
    b.rule(QStringLiteral("Line1"), {0, 0, form()->designTwips().width(), 15});
    Look sceneLook;
    sceneLook.face = systemColour(QPalette::BrightText); // the system's title-bar text colour
    m_scene = b.surface({name, accessible, QRectF(m_sceneCorner, size), sceneLook});
    m_scene->setTwipScale();
    connect(m_scene, &Surface::paintRequested, this, [this] { redraw(); });
}

void ThermostattedWindow::buildTemperatureBar(FormBuilder& b, const QRectF& twips)
{
    m_bar = b.scrollBar({QStringLiteral("températu"), QStringLiteral("Température"), twips}, Qt::Vertical,
                        {matter::kHottest, matter::kColdest, 1, matter::kTemperatureLargeChange,
                         matter::kOpeningTemperature});
    m_bar->setProperty(kHeardUnit, QStringLiteral("°C")); // its value is the temperature: "Température : 50 °C"
    connect(m_bar, &ScrollBar::valueChanged, this, &ThermostattedWindow::temperatureChanged);
}

void ThermostattedWindow::buildTemperatureCaption(FormBuilder& b, QPointF at, const QColor& face)
{
    Look look = times(24, true);
    look.face = face;
    look.align = Qt::AlignCenter;
    // Sized on the widest caption either form takes, then given its own.
    // Heard as what its figure is: "Température imposée : T = 73°C.", read
    // when asked.
    m_caption = b.label({QStringLiteral("temp"),
                         QString::fromStdString(matter::openingCaption(matter::kHottest)) + QLatin1Char(' '),
                         {at.x(), at.y(), 0, 0}, look, QStringLiteral("Température imposée")});
    QFont f = m_caption->font();
    f.setItalic(true);
    m_caption->setFont(f);
    m_caption->setFrameShape(QFrame::Box);
}

void ThermostattedWindow::load()
{
    // Reseeding comes before loadModel(), so that whatever the model draws at random follows from
    // this seed.
    sharedRandom().reseed(matter::secondsSinceMidnight());
    loadModel();
    m_caption->setText(QString::fromStdString(matter::openingCaption(modelTemperature())));
    showTemperature(m_bar->value());
}

void ThermostattedWindow::temperatureChanged(int v)
{
    // The model is set first because the caption is read back from it, showing the temperature it
    // holds.
    setModelTemperature(v);
    m_caption->setText(QString::fromStdString(matter::changedCaption(modelTemperature())));
    showTemperature(v);
}

void ThermostattedWindow::drawMolecules(const double* x, const double* y, int last, double radius,
                                        const QColor& fill, const QColor& rim)
{
    Surface& s = *m_scene;
    s.setFillSolid(true);
    s.setFillColor(fill);
    s.setForeColor(rim);
    // The bound is inclusive: last = 9 draws ten discs, and -1 draws none.
    for (int i = 0; i <= last; ++i)
        s.circle(x[i], y[i], radius);
}

ActivityDemo ThermostattedWindow::demo(const QString& name, const QString& summary, int v, int ticks)
{
    // v and ticks are captured by value because the function runs after demo() has returned.
    return {name, summary, [v, ticks](SuiteWindow* window) {
                auto* w = static_cast<ThermostattedWindow*>(window);
                {
                    // The same scatter at every run; the clock in force afterwards
                    // is the one before (a test's, or the system's).
                    const matter::FixedClock tenOClock(36000);
                    // 36000 is 10 x 3600, ten in the morning. Only the reseeding inside load()
                    // needs the fixed clock; the later ticks go on from that seed.
                    w->load();
                }
                // Whatever the live timer drew before this reload goes.
                w->scene()->requestPaint();
                // The bar moves before the ticks, so its change signal has given the model v by
                // the time the molecules bounce.
                w->temperatureBar()->setValue(v);
                // Ticks are fired directly rather than waited for: 100 of them stand for 5 s at 50
                // ms each.
                for (int i = 0; i < ticks; ++i)
                    w->timer()->fire();
            }};
}

} // namespace soravel
