#include "matter/decay/decay_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "shell/number_format.h"
#include "shell/core/shared_random.h"
#include "shell/fonts.h"
#include "shell/form_controls.h"
#include "shell/surface.h"
#include "shell/timer.h"

namespace soravel {

namespace {

// --- Constants of the window -------------------------------------------------
const QString kStart = QStringLiteral("démarrer");
const QString kStop = QStringLiteral("stop");
const QString kWarningTitle = QStringLiteral("Avertissement");
const QString kBadNumber =
    QStringLiteral("Nombre initial de noyaux incorrect. Choisissez un nombre compris entre 1 et 100000.");
const QString kBadDuration = QStringLiteral("Durée d'observation inférieure ou égale à zéro");
const QString kBadHalfLife = QStringLiteral("Demi-vie du noyau inférieure à zéro");
// The timer's interval is at most 65535 ms, so a step at most 65.535 s.
const QString kDurationTooLong = QStringLiteral("Durée d'observation supérieure à 6553.5 s");
const QColor kRadioactive(255, 0, 0);
const QColor kStable(0, 255, 0);
const QColor kAxes(0, 0, 0);
const QColor kGrid(200, 200, 200);
const QColor kCurve(255, 0, 0);
constexpr int kCurveWidth = 3;       // px, the curve's points
constexpr int kLargeDots = 9;        // px, up to 1000 nuclei
constexpr int kSmallDots = 3;        // px, above 1000 nuclei
constexpr int kDenseThreshold = 1000;

double reading(const QLineEdit* box) { return numberReading(box->text().toStdString()).value; }

} // namespace

DecayWindow::DecayWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    buildControls();
}

void DecayWindow::buildControls()
{
    DesignForm* f = form();
    quitAction()->setObjectName(QStringLiteral("Quitte"));
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("Aide")); // no help document for this activity

    auto label = [f](const char* name, const QString& caption, QPointF pos, QFont font, QSizeF box = {}) {
        auto* l = new QLabel(caption, f);
        l->setObjectName(QString::fromUtf8(name));
        l->setFont(font);
        if (box.isEmpty()) {
            box = autoSizeTwips(caption, font);
        } else {
            l->setWordWrap(true);
        }
        f->place(l, QRectF(pos, box));
        return l;
    };
    auto textBox = [f](const char* name, QRectF twips, const QString& accessible, bool bold) {
        auto* t = new QLineEdit(f);
        t->setObjectName(QString::fromUtf8(name));
        t->setAlignment(Qt::AlignCenter);
        t->setFont(sansSerif(12, bold));
        t->setAccessibleName(accessible);
        f->place(t, twips);
        return t;
    };
    const QFont twelve = sansSerif(12);

    const QString durationCaption = QStringLiteral("Durée d'observation:");
    const QString halfLifeCaption = QStringLiteral("Demi-vie du noyau:");
    const QString numberCaption = QStringLiteral("Nombre initial de noyaux       (100000 maximum) :");
    const QString leftCaption = QStringLiteral("Nombre de noyaux radioactifs restants:");
    label("Label1", durationCaption, {240, 240}, twelve);
    m_text[0] = textBox("Text1", {2520, 120, 975, 450}, durationCaption, false);
    label("Label3(0)", QStringLiteral("s"), {3600, 240}, twelve);
    label("Label2", halfLifeCaption, {4080, 240}, twelve);
    m_text[1] = textBox("Text2", {6120, 120, 1095, 450}, halfLifeCaption, false);
    label("Label3(1)", QStringLiteral("s"), {7320, 240}, twelve);
    // Two lines in a box of its own; the substituted face runs ~1 % wider than
    // the design's, so its letters are set 2 % tighter to keep the design's wrap.
    QFont numberFont = twelve;
    numberFont.setLetterSpacing(QFont::PercentageSpacing, 98);
    label("Label5", numberCaption, {8160, 120}, numberFont, {2625, 540});
    m_text[2] = textBox("Text3", {10800, 120, 1095, 450}, numberCaption.simplified(), false);

    m_command2 = new QPushButton(QStringLiteral("VALIDATION"), f);
    m_command2->setObjectName(QStringLiteral("Command2"));
    f->place(m_command2, {12600, 240, 1215, 375}, 8.25);
    connect(m_command2, &QPushButton::clicked, this, &DecayWindow::validate);
    setDefaultButton(m_command2);

    auto rule = [f](const char* name, Qt::Orientation o, QRectF twips) {
        auto* r = new RuleLine(o, Qt::black, f);
        r->setObjectName(QString::fromUtf8(name));
        f->place(r, twips);
    };
    rule("Line1(1)", Qt::Horizontal, {0, 0, 15120, 15});
    rule("Line1(0)", Qt::Horizontal, {0, 720, 15120, 15});
    rule("Line2", Qt::Horizontal, {120, 7200, 6960, 15});
    rule("Line3", Qt::Vertical, {7080, 7200, 15, 3480});

    const QColor surfaceBackground = palette().color(QPalette::Base);
    m_picture1 = new Surface(QSizeF(6975, 5775), true, f);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setAccessibleName(QStringLiteral("Noyaux"));
    m_picture1->setBackgroundColor(surfaceBackground);
    f->place(m_picture1, {120, 840, 6975, 5775});
    m_picture2 = new Surface(QSizeF(7695, 7935), true, f);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setAccessibleName(QStringLiteral("Courbe des noyaux radioactifs restants"));
    m_picture2->setBackgroundColor(surfaceBackground);
    f->place(m_picture2, {7320, 840, 7695, 7935});
    m_picture1->cls();
    m_picture2->cls();
    connect(m_picture1, &Surface::paintRequested, this, &DecayWindow::fullRedraw);

    m_ordonnee = m_picture2->addLabel(QStringLiteral("Nombre de noyaux radioactifs restants"));
    m_ordonnee->setObjectName(QStringLiteral("ordonneelabel"));
    m_ordonnee->setDesignFont(sansSerif(9.75, true));
    m_abscisse = m_picture2->addLabel(QStringLiteral("t (s)"));
    m_abscisse->setObjectName(QStringLiteral("abscisselabel"));
    m_abscisse->setDesignFont(sansSerif(9.75, true));
    for (int i = 0; i <= 10; ++i) {
        for (auto* arr : {&m_etiquettex, &m_etiquettey}) {
            SceneLabel* l = m_picture2->addLabel(QString());
            l->setObjectName(QStringLiteral("%1(%2)").arg(arr == &m_etiquettex ? "etiquettex" : "etiquettey").arg(i));
            l->setAlignment(Qt::AlignCenter);
            l->hide(); // until the first full redraw
            (*arr)[size_t(i)] = l;
        }
    }

    auto disc = [f](const char* name, QColor colour, QRectF twips) {
        auto* s = new ShapeControl(ShapeControl::Circle, colour, colour, f);
        s->setObjectName(QString::fromUtf8(name));
        f->place(s, twips);
    };
    disc("Shape1(0)", kRadioactive, {1680, 6840, 255, 255});
    label("Label7(0)", QStringLiteral("Noyau radioactif"), {2160, 6840}, sansSerif(8.25));
    disc("Shape1(1)", kStable, {3960, 6840, 255, 255});
    label("Label7(1)", QStringLiteral("Noyau stable"), {4440, 6840}, sansSerif(8.25));

    auto* picture = new PictureControl(QStringLiteral(":/matter/decay/decay_illustration.svg"), f);
    picture->setObjectName(QStringLiteral("Picture3"));
    picture->setAccessibleName(QStringLiteral("Illustration : un noyau se désintègre"));
    f->place(picture, {2040, 7320, 204 * 15, 185 * 15});

    label("Label4", leftCaption, {7680, 9000}, twelve);
    m_text[3] = textBox("Text4", {12000, 8880, 1455, 450}, leftCaption, true);
    m_text[3]->setReadOnly(true); // shows N; never read

    m_command1 = new QPushButton(kStart, f);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setAccessibleName(kStart);
    m_command1->setFont(sansSerif(12, true));
    f->place(m_command1, {10440, 9480, 1815, 495});
    connect(m_command1, &QPushButton::clicked, this, &DecayWindow::startOrStop);

    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::tick, this, &DecayWindow::step);
}

void DecayWindow::load()
{
    m_etiquettey[0]->setCaption(numberQText(10)); // sizes x0 below: N0 at load
    m_etiquettex[0]->setCaption(numberQText(0));
    const QSizeF y0Label = m_etiquettey[0]->designSize();
    const QSizeF x0Label = m_etiquettex[0]->designSize();
    decay::load(m_state, m_picture2->scaleWidth(), m_picture2->scaleHeight(), y0Label.width(), x0Label.height(),
                m_picture1->scaleWidth(), m_picture1->scaleHeight(), sharedRandom());
    m_text[0]->setText(numberQText(m_state.dureeobservation));
    m_text[1]->setText(numberQText(m_state.demivie));
    m_text[2]->setText(numberQText(m_state.nombrenoyaux));
    showCount();
    m_timer->setInterval(decay::timerInterval(m_state.dureeobservation, m_state.nombrepas));
    m_picture1->setDrawWidth(kLargeDots);
}

bool DecayWindow::isRunning() const { return m_command1->text() == kStop; }

void DecayWindow::showCount() { m_text[3]->setText(numberQText(m_state.nombrenoyaux)); }

void DecayWindow::stopRun()
{
    m_command1->setText(kStart);
    m_command1->setAccessibleName(kStart);
    m_timer->setEnabled(false);
}

void DecayWindow::validate()
{
    const decay::Check c =
        decay::validate(m_state, reading(m_text[0]), reading(m_text[1]), reading(m_text[2]),
                        m_picture2->scaleWidth(), m_picture1->scaleWidth(), m_picture1->scaleHeight(), sharedRandom());
    if (c != decay::Check::Ok) {
        // A run never goes on with refused values: it stops before the box shows.
        if (isRunning())
            stopRun();
        setDefaultButton(m_command2);
        const QString message = c == decay::Check::BadInitialNumber ? kBadNumber
                              : c == decay::Check::BadDuration      ? kBadDuration
                              : c == decay::Check::BadHalfLife      ? kBadHalfLife
                                                                    : kDurationTooLong;
        ask(message, Buttons::Ok, kWarningTitle);
        return;
    }
    m_text[0]->setText(numberQText(m_state.dureeobservation));
    m_text[1]->setText(numberQText(m_state.demivie));
    m_text[2]->setText(numberQText(m_state.nombrenoyaux));
    showCount();
    m_picture1->setDrawWidth(m_state.nombrenoyaux > kDenseThreshold ? kSmallDots : kLargeDots);
    m_timer->setInterval(decay::timerInterval(m_state.dureeobservation, m_state.nombrepas));
    fullRedraw();
    setDefaultButton(m_command1);
}

void DecayWindow::startOrStop()
{
    if (!isRunning()) {
        if (!m_state.parametresvalides)
            return;
        m_command1->setText(kStop);
        m_command1->setAccessibleName(kStop);
        m_timer->setEnabled(true);
    } else {
        stopRun(); // t, N and the nuclei are kept: "démarrer" resumes
    }
}

void DecayWindow::step()
{
    const decay::TickResult r = decay::tick(m_state, m_timer->interval(), sharedRandom(), m_decayed);
    m_picture2->pset(r.point.x, r.point.y); // red, 3 px: the count before this step's decays
    m_dots.resize(m_decayed.size());
    for (size_t k = 0; k < m_decayed.size(); ++k)
        m_dots[k] = QPointF(m_state.positionx[m_decayed[k]], m_state.positiony[m_decayed[k]]);
    if (!m_dots.empty())
        m_picture1->points(m_dots, m_picture1->foreColor()); // green
    showCount();
    if (r.ended) {
        stopRun();
        setDefaultButton(m_command2);
    }
}

void DecayWindow::fullRedraw()
{
    const decay::DecayState& s = m_state;
    const double W = m_picture2->scaleWidth();
    const double H = m_picture2->scaleHeight();
    const double x0 = s.originex;
    const double y0 = s.originey;
    auto xi = [&](int i) { return x0 + i * (W - x0) / 11; };
    auto yi = [&](int i) { return y0 - i * y0 / 11; };

    for (int i = 0; i <= 10; ++i) {
        SceneLabel* lx = m_etiquettex[size_t(i)];
        lx->setCaption(numberQText((i * s.dureeobservation) / 10));
        lx->show();
        const QSizeF sx = lx->designSize();
        lx->moveTo({xi(i) - sx.width() / 2, H - sx.height()});
        SceneLabel* ly = m_etiquettey[size_t(i)];
        ly->setCaption(numberQText((i * s.nombreinitial) / 10));
        ly->show();
        const QSizeF sy = ly->designSize();
        ly->moveTo({x0 / 2 - sy.width() / 2, yi(i) - sy.height() / 2});
    }

    Surface& c = *m_picture2;
    c.cls();
    c.setDrawWidth(1);
    c.setForeColor(kAxes);
    c.line(x0 - 5, y0, W, y0);
    c.line(W, y0, W - 10, y0 + 5);
    c.line(W, y0, W - 10, y0 - 5);
    c.line(x0, y0 + 5, x0, 0);
    c.line(x0, 0, x0 - 5, 10);
    c.line(x0, 0, x0 + 5, 10);
    m_abscisse->moveTo({W - m_abscisse->designSize().width(), H - m_abscisse->designSize().height()});
    m_ordonnee->moveTo({x0 + 10, m_ordonnee->designSize().height()});
    for (int i = 0; i <= 10; ++i) {
        c.line(xi(i), y0 + 5, xi(i), y0 - 5);
        c.line(x0 - 5, yi(i), x0 + 5, yi(i));
    }
    for (int i = 1; i <= 10; ++i) {
        c.line(xi(i), y0 - 5, xi(i), 0, kGrid);
        c.line(x0 + 5, yi(i), W, yi(i), kGrid);
    }
    c.setDrawWidth(kCurveWidth);
    c.setForeColor(kCurve);

    // The first N nuclei by index, red whichever of them have decayed. After a
    // refused "VALIDATION" N may exceed the nuclei scattered: only those are drawn.
    Surface& n = *m_picture1;
    n.cls();
    n.setForeColor(kRadioactive);
    const size_t count = std::min(decay::wholeCount(s.nombrenoyaux), s.positionx.size());
    m_dots.resize(count);
    for (size_t i = 0; i < count; ++i)
        m_dots[i] = QPointF(s.positionx[i], s.positiony[i]);
    n.points(m_dots, kRadioactive);
    n.setForeColor(kStable);
}

} // namespace soravel
