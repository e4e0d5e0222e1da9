#include "waves/progressive/progressive_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <cmath>

#include "shell/controls.h"
#include "shell/number_format.h"
#include "shell/fonts.h"
#include "shell/surface.h"
#include "shell/timer.h"
#include "waves/common/string_settings.h"
#include "waves/progressive/string_options_dialog.h"

namespace soravel {

using namespace waves;

namespace {

// --- Constants of the window -------------------------------------------------
const QString kCaption = QStringLiteral("Propagation d'une onde progressive le long d'une corde.");
const QString kStart = QStringLiteral("DEMARRER");
const QString kPause = QStringLiteral("PAUSE");
const QString kRestart = QStringLiteral("REDEMARRER");
const QColor kLightGreen(128, 255, 128);
const QColor kOrange(255, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGrid(200, 200, 200);
const QColor kDamper(192, 192, 255);
constexpr double kViewWidth = 162.0 / 11; // the string view's user scale: 14.72727 x 15
constexpr double kViewHeight = 15;
constexpr double kRecordSize = 15;        // the record's user scale: 15 x 15
constexpr int kMaxMarks = 101;
constexpr int kTickMs = 25;
constexpr int kMarkWidth = 5;             // px
constexpr int kVibratorWidth = 4;         // px
constexpr double kTagWidthPx = 5;
const char* const kShapeCaptions[5] = {"", "Déformation en cloche", "Déformation symétrique",
                                       "Déformation périodique", "Déformation sinusoïdale"};


QPushButton* orangeButton(const QString& caption, const char* name, QWidget* parent)
{
    return makeColouredButton(caption, QString::fromLatin1(name), kOrange, parent);
}

// A light-green frame in the design font given.
Frame* greenFrame(const QString& caption, const char* name, const QFont& font, DesignForm* form, QRectF twips)
{
    auto* frame = new Frame(caption, form);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setBackground(kLightGreen);
    frame->setFont(font);
    form->place(frame, twips);
    return frame;
}

} // namespace

ProgressiveWaveWindow::ProgressiveWaveWindow(const ActivityInfo& info, QWidget* parent)
    : ActivityWindow(info, parent)
{
    quitAction()->setObjectName(QStringLiteral("Quitte"));
    buildStringView();
    buildShapeFrame();
    buildRecord();
    buildLowerFrames();
    buildMenus();
    m_markers = {{{true, m_marqueRouge, m_check4, m_rouge, kRed, kRecordSize / 3},
                  {false, m_marqueBleue, m_check5, m_bleu, kBlue, 2 * kRecordSize / 3}}};
    for (const Marker& marker : m_markers) {
        // "Rouge" / "Bleu" mark and record the point.
        connect(marker.box, &QCheckBox::toggled, this, [this, &marker](bool on) { setMarked(marker, on); });
        // The menu entries only mark (or unmark) it; unmarking also stops its record.
        connect(marker.entry, &QAction::triggered, this, [this, &marker](bool marked) {
            setMarked(marker, marked);
            if (!marked)
                marker.box->setChecked(false);
        });
    }
    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs);
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::tick, this, &ProgressiveWaveWindow::step);
    m_dialog.setFactory([this](QWidget* parent) {
        auto* d = new StringOptionsDialog(parent);
        connect(d, &StringOptionsDialog::closedByButton, this, &ProgressiveWaveWindow::layOutString);
        return d;
    });
}

void ProgressiveWaveWindow::buildStringView()
{
    m_ecran = new Surface(QSizeF(14640, 4425), true, form());
    m_ecran->setObjectName(QStringLiteral("Ecran"));
    m_ecran->setAccessibleName(QStringLiteral("Corde"));
    m_ecran->setBackgroundColor(Qt::white);
    m_ecran->setCursor(Qt::CrossCursor);
    m_ecran->setUserScale(0, 0, kViewWidth, kViewHeight);
    form()->place(m_ecran, {240, 0, 14640, 4425});
    connect(m_ecran, &Surface::paintRequested, this, &ProgressiveWaveWindow::drawGrid);

    // The damper, over the right end: a rectangle with its lettering.
    const QPointF damperTop = m_ecran->fromLogical(QPointF(13920, 960) / kTwipsPerPixel);
    const QPointF damperEnd = m_ecran->fromLogical(QPointF(13920 + 735, 960 + 2415) / kTwipsPerPixel);
    SceneShape damper;
    damper.rect = QRectF(damperTop, damperEnd);
    damper.fill = kDamper;
    damper.filled = true;
    damper.border = kDamper;
    m_amortisseur = m_ecran->addShape(damper);
    m_amortisseurtext = m_ecran->addLabel(QStringLiteral("A\nM\nO\nR\nT\nI\nS\nS\nE\nU\nR"));
    m_amortisseurtext->setObjectName(QStringLiteral("amortisseurtext"));
    m_amortisseurtext->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_amortisseurtext->setFixedScaleSize(damper.rect.size());
    m_amortisseurtext->moveTo(damperTop);

    for (int i = 0; i < kMaxMarks; ++i) {
        SceneLine line;
        line.width = kMarkWidth;
        line.visible = false;
        m_marks[size_t(i)] = m_ecran->addLine(line);
    }
    m_excitateur = m_ecran->addLine({{0, 0}, {0, 0}, kRed, kVibratorWidth, true});

    auto tag = [this](const char* name, const QColor& colour) {
        SceneLabel* t = m_ecran->addLabel(QString());
        t->setObjectName(QString::fromLatin1(name));
        t->setAccessibleName(QString::fromLatin1(name));
        t->setAutoFillBackground(true);
        QPalette p = t->palette();
        p.setColor(QPalette::Window, colour);
        t->setPalette(p);
        t->setDraggable(true);
        QSvgRenderer svg(QStringLiteral(":/waves/progressive/pointer_tag.svg"));
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        svg.render(&painter);
        t->setCursor(QCursor(pm, 16, 16));
        t->hide();
        return t;
    };
    m_rouge = tag("Rouge", kRed);
    m_bleu = tag("bleu", kBlue);
    connect(m_ecran, &Surface::dragDrop, this, &ProgressiveWaveWindow::dropTag);

    SceneLabel* scaleLegend = m_ecran->addLabel(QStringLiteral("25 cm"));
    scaleLegend->setObjectName(QStringLiteral("Label4"));
    scaleLegend->moveTo(m_ecran->fromLogical(QPointF(120, 120) / kTwipsPerPixel));

    m_curseurt = m_ecran->addReadout(QStringLiteral("curseurt"));
    followWithReadout(m_ecran, m_curseurt, [this](QPointF p) {
        return QStringLiteral(" x = ") + roundedText(p.x() / m_echelle, 2) + QStringLiteral(" m");
    });
}

void ProgressiveWaveWindow::buildShapeFrame()
{
    auto* frame = greenFrame(QStringLiteral("Choix de la déformation"), "Frame1", sansSerif(9.75, true), form(),
                             {240, 4680, 6495, 3975});
    const QFont plain = sansSerif(8.25);

    const double boxTops[5] = {0, 360, 1200, 2040, 2760};
    const double previewTops[5] = {0, 240, 1080, 1920, 2760};
    const double rowTops[5] = {0, 360, 1200, 2040, 2880};
    const double secondTops[5] = {0, 720, 1560, 2400, 3240};
    for (int k = 1; k <= 4; ++k) {
        const auto i = size_t(k);
        const QString shape = QString::fromUtf8(kShapeCaptions[k]);
        m_check1[i] = new QCheckBox(shape, frame);
        m_check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(k));
        m_check1[i]->setFont(plain);
        frame->place(m_check1[i], {120, boxTops[k], 2100, 255}, 8.25);
        connect(m_check1[i], &QCheckBox::toggled, this, [this, k] { selectShape(k); });

        m_preview[i] = new Surface(QSizeF(1095, 735), true, frame);
        m_preview[i]->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        m_preview[i]->setAccessibleName(QStringLiteral("Aperçu: ") + shape);
        m_preview[i]->setBackgroundColor(palette().color(QPalette::Base));
        frame->place(m_preview[i], {2280, previewTops[k], 1095, 735});
        m_preview[i]->cls();

        auto* amp = new QLabel(QStringLiteral("Amplitude :"), frame);
        amp->setObjectName(QStringLiteral("Amplitu(%1)").arg(k - 1));
        amp->setFont(plain);
        frame->place(amp, {3600, rowTops[k], 840, 255}, 8.25);
        const QString second = k <= 2 ? QStringLiteral("Durée :") : QStringLiteral("Période :");
        auto* dur = new QLabel(second, frame);
        dur->setObjectName(QStringLiteral("Label1(%1)").arg(k - 1));
        dur->setFont(plain);
        frame->place(dur, {3600, secondTops[k], 840, 255}, 8.25);

        m_hscroll2[i] = new ScrollBar(Qt::Horizontal, frame);
        m_hscroll2[i]->setObjectName(QStringLiteral("HScroll2(%1)").arg(k));
        m_hscroll2[i]->setAccessibleName(QStringLiteral("Amplitude : ") + shape);
        m_hscroll2[i]->setLimits(1, 20);
        m_hscroll2[i]->setChanges(1, 5);
        m_hscroll2[i]->setValue(k <= 2 ? 10 : 5);
        frame->place(m_hscroll2[i], {4440, rowTops[k], 975, 255});
        m_hscroll3[i] = new ScrollBar(Qt::Horizontal, frame);
        m_hscroll3[i]->setObjectName(QStringLiteral("HScroll3(%1)").arg(k));
        m_hscroll3[i]->setAccessibleName(second + QStringLiteral(" ") + shape);
        if (k < 4) {
            m_hscroll3[i]->setLimits(1, 40);
            m_hscroll3[i]->setChanges(1, 5);
            m_hscroll3[i]->setValue(k <= 2 ? 5 : 10);
        } else {
            m_hscroll3[i]->setLimits(10, 500);
            m_hscroll3[i]->setChanges(1, 10);
            m_hscroll3[i]->setValue(100);
        }
        frame->place(m_hscroll3[i], {4440, secondTops[k], 975, 255});

        auto textBox = [frame, &plain](const QString& name, const QString& accessible, double top) {
            auto* t = new QLineEdit(frame);
            t->setObjectName(name);
            t->setAccessibleName(accessible);
            t->setAlignment(Qt::AlignCenter);
            t->setEnabled(false);
            t->setFont(plain);
            frame->place(t, {5640, top, 500, 285}, 8.25);
            return t;
        };
        m_text1[i] = textBox(QStringLiteral("Text1(%1)").arg(k), QStringLiteral("Amplitude : ") + shape, rowTops[k]);
        m_text2[i] = textBox(QStringLiteral("Text2(%1)").arg(k), second + QStringLiteral(" ") + shape, secondTops[k]);
        auto unit = [frame](const QString& u, int index, double top) {
            auto* l = new QLabel(u, frame);
            l->setObjectName(QStringLiteral("Label5(%1)").arg(index));
            l->setFont(sansSerif(9.75));
            frame->place(l, {6160, top + 15, 300, 255}, 9.75);
        };
        unit(QStringLiteral("m"), 2 * (k - 1), rowTops[k]);
        unit(QStringLiteral("s"), 2 * (k - 1) + 1, secondTops[k]);

        connect(m_hscroll2[i], &QScrollBar::valueChanged, this, [this, k, i](int position) {
            m_check1[i]->setChecked(true);
            m_p.amplitude[i] = kAmplitudeMax * position / 20;
            m_text1[i]->setText(roundedText(m_p.amplitude[i], 2));
            selectShape(k);
        });
        connect(m_hscroll3[i], &QScrollBar::valueChanged, this, [this, k, i](int position) {
            m_check1[i]->setChecked(true);
            m_p.duree[i] = double(position) / m_hscroll3[i]->maximum() * m_p.dureemax[i];
            m_text2[i]->setText(numberQText(m_p.duree[i]));
            selectShape(k);
        });
    }
    m_check1[4]->setChecked(true);

    m_check2 = new QCheckBox(QStringLiteral("Perturbation longitudinale"), frame);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setFont(plain);
    frame->place(m_check2, {240, 3600, 2600, 255}, 8.25);
    m_check3 = new QCheckBox(QStringLiteral("Perturbation transversale"), frame);
    m_check3->setObjectName(QStringLiteral("Check3"));
    m_check3->setFont(plain);
    m_check3->setChecked(true);
    frame->place(m_check3, {4200, 3600, 2200, 255}, 8.25);
    // Exactly one of the two stays ticked.
    connect(m_check3, &QCheckBox::toggled, this, [this](bool on) {
        m_p.transversal = on ? 1 : 0;
        m_check2->setChecked(!on);
    });
    connect(m_check2, &QCheckBox::toggled, this, [this](bool on) {
        m_p.transversal = on ? 0 : 1;
        m_check3->setChecked(!on);
    });
}

void ProgressiveWaveWindow::buildRecord()
{
    m_command1 = orangeButton(kStart, "Command1", form());
    form()->place(m_command1, {6960, 5880, 1575, 495});
    connect(m_command1, &QPushButton::clicked, this, [this] {
        const bool run = m_command1->text() != kPause;
        m_command1->setText(run ? kPause : kRestart);
        m_timer->setEnabled(run);
    });
    m_command2 = orangeButton(QStringLiteral("ARRETER"), "Command2", form());
    form()->place(m_command2, {6960, 6600, 1575, 495});
    connect(m_command2, &QPushButton::clicked, this, &ProgressiveWaveWindow::stopAnimation);

    auto* frame = new Frame(QStringLiteral(" "), form());
    frame->setObjectName(QStringLiteral("Frame3"));
    form()->place(frame, {8760, 4800, 6255, 3495});
    m_ecran2 = new Surface(QSizeF(5708, 2858), false, frame);
    m_ecran2->setObjectName(QStringLiteral("Ecran2"));
    m_ecran2->setAccessibleName(QStringLiteral("Enregistrement des repères"));
    m_ecran2->setBackgroundColor(palette().color(QPalette::Base));
    m_ecran2->setBackgroundPicture(QStringLiteral(":/waves/progressive/record_grid.svg"));
    m_ecran2->setCursor(Qt::CrossCursor);
    m_ecran2->setDrawWidth(2);
    m_ecran2->setUserScale(0, 0, kRecordSize, kRecordSize);
    frame->place(m_ecran2, {240, 360, 5708, 2858});
    m_ecran2->cls();
    m_curseur = m_ecran2->addReadout(QStringLiteral("curseur"));
    followWithReadout(m_ecran2, m_curseur, [this](QPointF p) {
        return QStringLiteral(" t = ") + roundedText(p.x() / m_echelletemps, 2) + QStringLiteral(" s");
    });

    m_check4 = new QCheckBox(QStringLiteral("Rouge"), form());
    m_check4->setObjectName(QStringLiteral("Check4"));
    form()->place(m_check4, {9000, 4800, 900, 255});
    m_check5 = new QCheckBox(QStringLiteral("Bleu"), frame);
    m_check5->setObjectName(QStringLiteral("Check5"));
    frame->place(m_check5, {1200, 0, 800, 255});

    auto* base = new QLabel(QStringLiteral("Base de temps:"), form());
    base->setObjectName(QStringLiteral("Label2"));
    form()->place(base, {8760, 8400, 1080, 255});
    m_label7 = new QLabel(form());
    m_label7->setObjectName(QStringLiteral("Label7"));
    form()->place(m_label7, {9840, 8400, 240, 255});
    auto* perDiv = new QLabel(QStringLiteral("s/div"), form());
    perDiv->setObjectName(QStringLiteral("Label6"));
    form()->place(perDiv, {10080, 8400, 600, 255});
    m_command3 = orangeButton(QStringLiteral("EFFACER"), "Command3", form());
    form()->place(m_command3, {11520, 8400, 1095, 495});
    connect(m_command3, &QPushButton::clicked, this, &ProgressiveWaveWindow::clearRecord);
}

void ProgressiveWaveWindow::buildLowerFrames()
{
    auto* speed = greenFrame(QStringLiteral(" Vitesse de propagation"), "Frame2", sansSerif(9.75, true), form(),
                             {240, 8760, 4095, 855});
    auto* vit = new QLabel(QStringLiteral("V="), speed);
    vit->setObjectName(QStringLiteral("Vit"));
    vit->setFont(sansSerif(12, true));
    speed->place(vit, {720, 330, 360, 330}, 12);
    m_vittext = new QLineEdit(speed);
    m_vittext->setObjectName(QStringLiteral("vittext"));
    m_vittext->setAccessibleName(QStringLiteral("Vitesse de propagation"));
    m_vittext->setAlignment(Qt::AlignCenter);
    m_vittext->setEnabled(false);
    m_vittext->setFont(sansSerif(8.25));
    speed->place(m_vittext, {1080, 330, 780, 300}, 8.25);
    auto* unit = new QLabel(QStringLiteral("m.s-1"), speed);
    unit->setObjectName(QStringLiteral("Label3"));
    unit->setFont(sansSerif(8.25));
    speed->place(unit, {1920, 360, 600, 255}, 8.25);
    m_hscroll1 = new ScrollBar(Qt::Horizontal, speed);
    m_hscroll1->setObjectName(QStringLiteral("HScroll1"));
    m_hscroll1->setAccessibleName(QStringLiteral("Vitesse de propagation"));
    m_hscroll1->setLimits(10, 50);
    m_hscroll1->setChanges(1, 2);
    m_hscroll1->setValue(25);
    speed->place(m_hscroll1, {2520, 360, 1455, 255});
    connect(m_hscroll1, &QScrollBar::valueChanged, this, [this](int p) {
        m_p.vitesse = 2.0 * p / 50;
        m_vittext->setText(roundedText(m_p.vitesse, 3));
    });

    auto* end = greenFrame(QStringLiteral("Condition à l'extrémité de la corde"), "Frame4", sansSerif(8.25), form(),
                           {4680, 8760, 2775, 855});
    m_check6 = new QCheckBox(QStringLiteral("Amortissement"), end);
    m_check6->setObjectName(QStringLiteral("Check6"));
    m_check6->setChecked(true);
    end->place(m_check6, {120, 360, 1600, 255});
    m_check7 = new QCheckBox(QStringLiteral("Fixe"), end);
    m_check7->setObjectName(QStringLiteral("Check7"));
    end->place(m_check7, {1800, 360, 900, 255});
    auto damped = [this](bool on) {
        m_p.extremitefixe = on ? 0 : 1;
        m_amortisseur->visible = on;
        m_amortisseurtext->setVisible(on);
        m_ecran->sceneChanged();
    };
    connect(m_check6, &QCheckBox::toggled, this, [this, damped](bool on) {
        damped(on);
        m_check7->setChecked(!on);
    });
    connect(m_check7, &QCheckBox::toggled, this, [this, damped](bool on) {
        damped(!on);
        m_check6->setChecked(!on);
    });

    auto* length = new QLabel(QStringLiteral("Longueur de la corde: L = 5 m"), form());
    length->setObjectName(QStringLiteral("Label8"));
    const QFont times = designFont(QStringLiteral("Times New Roman"), 12, true);
    length->setFont(times);
    form()->place(length, QRectF(QPointF(10680, 9120), autoSizeTwips(length->text(), times)), 12);
}

void ProgressiveWaveWindow::buildMenus()
{
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("Option"));
    m_marqueRouge = options->addAction(QStringLiteral("Marque rouge"));
    m_marqueRouge->setObjectName(QStringLiteral("marqueroug"));
    m_marqueRouge->setCheckable(true);
    m_marqueBleue = options->addAction(QStringLiteral("Marque bleue"));
    m_marqueBleue->setObjectName(QStringLiteral("marquebleu"));
    m_marqueBleue->setCheckable(true);
    m_carac = options->addAction(QStringLiteral("Caractéristiques de la corde"));
    m_carac->setObjectName(QStringLiteral("carac"));
    connect(m_carac, &QAction::triggered, this, &ProgressiveWaveWindow::openOptions);
    QAction* superposition = menuBar()->addAction(QStringLiteral("Superposition de deux ondes"));
    superposition->setObjectName(QStringLiteral("Superpositio"));
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
}

QCheckBox* ProgressiveWaveWindow::box(int n) const
{
    switch (n) {
    case 2: return m_check2;
    case 3: return m_check3;
    case 4: return m_check4;
    case 5: return m_check5;
    case 6: return m_check6;
    case 7: return m_check7;
    default: return nullptr;
    }
}

SuiteWindow* ProgressiveWaveWindow::optionsDialog() const { return m_dialog.window(); }

void ProgressiveWaveWindow::openOptions() { m_dialog.open(this); }

void ProgressiveWaveWindow::load()
{
    StringSettings& d = stringSettings();
    m_temps = 0;
    d.nombrereperes = 50;
    m_espacement = kLongueur / (d.nombrereperes - 1);
    m_p.vitesse = 1;
    m_p.extremitefixe = 0;
    m_p.dureemax = {0, 1, 1, 15, 15};
    m_origine = kViewWidth / 22;
    m_hscroll1->setValue(int(wholeRound(50 * m_p.vitesse / 2)));
    m_vittext->setText(roundedText(m_p.vitesse, 1));
    for (int k = 1; k <= 4; ++k) {
        const auto i = size_t(k);
        m_p.amplitude[i] = kAmplitudeMax * m_hscroll2[i]->value() / 20;
        m_p.duree[i] = float(m_p.dureemax[i] * m_hscroll3[i]->value() / m_hscroll3[i]->maximum());
        m_text1[i]->setText(roundedText(m_p.amplitude[i], 2));
        m_text2[i]->setText(roundedText(m_p.duree[i], 2));
    }
    d.epaisseurcorde = 2;
    m_fin = kViewWidth - m_origine;
    m_milieu = kViewHeight / 2;
    m_echelle = (m_fin - m_origine) / kLongueur;
    m_echelletemps = kRecordSize / (2 * double(m_p.dureemax[4]));
    m_echelledeplacement = kRecordSize / (kAmplitudeMax * 5);
    m_nbechantillons = 0;
    m_label7->setText(numberQText(2 * double(m_p.dureemax[4]) / 10));
    m_p.forme = 4;
    m_p.transversal = 1;
    d.indicerouge = std::int16_t(d.nombrereperes / 3);
    d.indicebleu = 2 * d.nombrereperes / 3;
    for (int i = 0; i < kMaxMarks; ++i) {
        m_marks[size_t(i)]->visible = false;
        m_marks[size_t(i)]->colour = Qt::black;
        placeMarkAtRest(i);
    }
    for (int i = 0; i < d.nombrereperes; ++i)
        m_marks[size_t(i)]->visible = true;
    m_excitateur->p1 = QPointF(0, m_milieu);
    m_excitateur->p2 = QPointF(m_marks[0]->p1.x(), m_milieu);
    m_ecran->sceneChanged();
}

void ProgressiveWaveWindow::placeMarkAtRest(int i)
{
    const double h = stringSettings().epaisseurcorde;
    SceneLine* m = m_marks[size_t(i)];
    const double X = m_origine + m_echelle * i * m_espacement;
    m->p1 = QPointF(X, m_milieu - h / 2);
    m->p2 = QPointF(X, m_milieu + h / 2);
}

void ProgressiveWaveWindow::paint()
{
    // Every paint runs the shape-selection step for the sinusoid, as a click
    // on its box that leaves it unchanged would.
    selectShape(4);
}

void ProgressiveWaveWindow::selectShape(int k)
{
    if (m_p.forme == 1 || m_p.forme == 2)
        stopAnimation(); // a pulse is seen from its emission
    const auto i = size_t(k);
    if (m_check1[i]->isChecked()) {
        for (int j = 1; j <= 4; ++j) {
            if (j == k)
                continue;
            m_check1[size_t(j)]->setChecked(false); // raises its own step if it changes
            m_preview[size_t(j)]->cls();
        }
        m_p.forme = k;
    }
    bool any = false;
    for (int j = 1; j <= 4; ++j)
        any = any || m_check1[size_t(j)]->isChecked();
    if (!any)
        m_p.forme = 0;
    drawPreview(k);
}

void ProgressiveWaveWindow::drawPreview(int k)
{
    // The current shape's vibrator motion over 5 s: tau_i = Dmax3 i / (3 W).
    Surface* s = m_preview[size_t(k)];
    s->cls();
    const double W = s->scaleWidth();
    const double H = s->scaleHeight();
    const int n = int(W);
    m_previewPoints.resize(size_t(n + 1));
    for (int i = 1; i <= n + 1; ++i) {
        const double tau = double(m_p.dureemax[3]) * i / (3 * W);
        m_previewPoints[size_t(i - 1)] = QPointF(i, H / 2 - H * deformation(m_p, tau) / (2 * kAmplitudeMax));
    }
    s->setDrawWidth(1);
    s->polyline(m_previewPoints, palette().color(QPalette::WindowText));
}

void ProgressiveWaveWindow::step()
{
    const StringSettings& d = stringSettings();
    const double h = d.epaisseurcorde;
    const double T = m_p.transversal;
    for (int i = 0; i < d.nombrereperes && i < kMaxMarks; ++i) {
        const double u = displacement(m_p, i * m_espacement, m_temps);
        const double Y = m_milieu - m_echelle * T * u - h / 2;
        const double X = m_origine + m_echelle * ((1 - T) * u + i * m_espacement);
        SceneLine* m = m_marks[size_t(i)];
        m->p1 = QPointF(X, Y);
        m->p2 = QPointF(X, Y + h);
    }
    m_excitateur->p2 = QPointF(m_marks[0]->p1.x(), m_marks[0]->p1.y() + h / 2);
    for (const Marker& marker : m_markers)
        if (marker.entry->isChecked())
            placeTag(marker.tag, markerIndex(marker));
    m_ecran->sceneChanged();

    if (m_check4->isChecked() || m_check5->isChecked()) {
        ++m_nbechantillons;
        // The record clears itself when the trace reaches its right edge less one unit (k = 560).
        if (std::abs(kPas * 0.5 * m_nbechantillons - (kRecordSize - 1)) < 1e-9) {
            m_ecran2->cls();
            m_nbechantillons = 0;
        }
        const double x = 0.5 * kPas * m_nbechantillons;
        for (const Marker& marker : m_markers) {
            if (!marker.box->isChecked() || !marker.entry->isChecked())
                continue;
            const double u = displacement(m_p, markerIndex(marker) * m_espacement, m_temps);
            m_ecran2->pset(x, marker.traceCentre - m_echelledeplacement * u, marker.colour);
        }
    }
    m_temps += kPas;
}

void ProgressiveWaveWindow::stopAnimation()
{
    m_temps = 0;
    m_command1->setText(kStart);
    m_timer->setEnabled(false);
    layOutString();
}

void ProgressiveWaveWindow::clearRecord()
{
    m_nbechantillons = 0;
    m_ecran2->cls();
}

void ProgressiveWaveWindow::layOutString()
{
    const StringSettings& d = stringSettings();
    m_espacement = kLongueur / (d.nombrereperes - 1);
    clearRecord();
    for (int i = 0; i < kMaxMarks; ++i) {
        SceneLine* m = m_marks[size_t(i)];
        m->visible = i < d.nombrereperes;
        m->colour = Qt::black;
        placeMarkAtRest(i);
    }
    m_excitateur->p2 = QPointF(m_marks[0]->p1.x(), m_milieu);
    for (const Marker& marker : m_markers) {
        if (marker.entry->isChecked()) {
            colourMark(markerIndex(marker), marker.colour);
            placeTag(marker.tag, markerIndex(marker));
        }
    }
    m_ecran->sceneChanged();
}

void ProgressiveWaveWindow::colourMark(int i, const QColor& colour)
{
    if (i >= 0 && i < kMaxMarks) {
        m_marks[size_t(i)]->colour = colour;
        m_ecran->sceneChanged();
    }
}

void ProgressiveWaveWindow::placeTag(SceneLabel* tag, int i)
{
    if (i < 0 || i >= kMaxMarks)
        return;
    // Over the mark: its top and length, its left edge 2 pixels left of it.
    const SceneLine* m = m_marks[size_t(i)];
    const double pixel = m_ecran->scaleWidth() / m_ecran->logicalWidth();
    tag->setFixedScaleSize(QSizeF(kTagWidthPx * pixel, stringSettings().epaisseurcorde));
    tag->moveTo(QPointF(m->p1.x() - 2 * pixel, std::min(m->p1.y(), m->p2.y())));
}

int ProgressiveWaveWindow::markerIndex(const Marker& marker) const
{
    return marker.red ? stringSettings().indicerouge : stringSettings().indicebleu;
}

void ProgressiveWaveWindow::setMarkerIndex(const Marker& marker, int index)
{
    if (marker.red)
        stringSettings().indicerouge = std::int16_t(index);
    else
        stringSettings().indicebleu = index;
}

void ProgressiveWaveWindow::setMarked(const Marker& marker, bool on)
{
    const int i = markerIndex(marker);
    marker.entry->setChecked(on);
    colourMark(i, on ? marker.colour : QColor(Qt::black));
    if (on)
        placeTag(marker.tag, i);
    marker.tag->setVisible(on);
}

void ProgressiveWaveWindow::dropTag(DraggableLabel* tag, QPointF pos)
{
    const Marker* marker = tag == m_rouge ? &m_markers[0] : (tag == m_bleu ? &m_markers[1] : nullptr);
    if (!marker)
        return;
    // A drop onto a label of the view (the legend, the damper's lettering) does nothing.
    if (m_ecran->labelAt(pos, tag))
        return;
    const StringSettings& d = stringSettings();
    const long long index = wholeRound((pos.x() - m_origine) / (m_echelle * m_espacement));
    // Dropped more than half a spacing outside the string: ignored, the tag stays.
    if (index < 0 || index >= d.nombrereperes)
        return;
    colourMark(markerIndex(*marker), Qt::black);
    setMarkerIndex(*marker, int(index));
    colourMark(int(index), marker->colour);
    placeTag(marker->tag, int(index));
}

void ProgressiveWaveWindow::followWithReadout(Surface* surface, SceneLabel* readout,
                                              std::function<QString(QPointF)> caption)
{
    // Shown while a button is held (any button down, a move with the left one),
    // hidden otherwise.
    auto show = [surface, readout, caption](QPointF p) { surface->showReadout(readout, caption(p), p.x(), p.y()); };
    connect(surface, &Surface::mousePressed, this, [show](Qt::MouseButtons, QPointF p) { show(p); });
    connect(surface, &Surface::mouseMoved, this, [show, readout](Qt::MouseButtons b, QPointF p) {
        if (b == Qt::LeftButton)
            show(p);
        else
            readout->hide();
    });
    connect(surface, &Surface::mouseReleased, readout, &QWidget::hide);
}

void ProgressiveWaveWindow::drawGrid()
{
    Surface& s = *m_ecran;
    s.cls();
    s.setDrawWidth(1);
    const double W = kViewWidth;
    const double H = s.scaleHeight();
    for (int i = 0; i <= 22; ++i) {
        s.line(i * W / 22, 0, i * W / 22, H, kGrid);
        s.line(0, i * W / 22, W, i * W / 22, kGrid);
    }
    const double y = W / 40, tip = W / 160, cell = W / 22;
    s.line(0, y, cell, y, kGrid);
    s.line(0, y, tip, y + tip, kGrid);
    s.line(0, y, tip, y - tip, kGrid);
    s.line(cell, y, cell - tip, y + tip, kGrid);
    s.line(cell, y, cell - tip, y - tip, kGrid);
    s.setForeColor(Qt::black);
}

} // namespace soravel
