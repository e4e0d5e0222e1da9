#include "optics/bench/bench_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/builder/form_builder.h"
#include "shell/forms/design_form.h"
#include "shell/forms/number_format.h"

namespace soravel {

using namespace optics;

namespace {

const QColor kRaysFrame(192, 255, 192);     // the two frames of what is drawn
const QColor kElementsFrame(128, 255, 128); // the two frames of what is placed
// The element columns: width, and rows in twips from the frame's top.
constexpr double kColumnWidth = 2340;
// The first row starts just under the heading check box, which ends at 240 + 255 = 495. Rows then
// start at 560, 1360 and 2160.
constexpr double kRowTop = 560;
// A row is 500 twips high (the box starts 215 below the caption and is 285 high), so a step of 800
// leaves 300 free between rows.
constexpr double kRowStep = 800;

// Gives the object name of one member of a numbered group: indexed("position", 2) is
// "position(2)". Lesson entries are matched on such names for the scheme's boxes, so changing the
// format would make saved entries unknown.
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// One "caption / text box / unit / - +" row: the caption above the box.
struct ValueRowSpec {
    QPointF at;                // the caption's top-left, twips in the frame
    QString caption;           // the label above the box
    QString accessible;        // the box's name for screen readers
    QString what;              // what the buttons change, for their purposes ("la focale de la lentille 1")
    QString box, minus, plus;  // object names
    QString unit = QStringLiteral("m");
};

BenchPanel::ValueRow addValueRow(FormBuilder& b, const ValueRowSpec& r)
{
    const double x = r.at.x();
    const double y = r.at.y();
    BenchPanel::ValueRow row;
    QLabel* caption = b.label({QString(), r.caption, {x, y, kColumnWidth - 120, 210}});
    row.box = b.textBox({r.box, r.caption, {x, y + 215, 960, 285}, {}, r.accessible});
    QLabel* unit = b.label({QString(), r.unit, {x + 990, y + 255, 300, 210}});
    // The caption and the unit speak for the box: screen readers reach them through it.
    caption->setBuddy(row.box);
    unit->setBuddy(row.box);
    row.minus = b.button({r.minus, QStringLiteral("-"), {x + 1290, y + 215, 330, 285}, {},
                          QStringLiteral("Diminuer ") + r.what});
    row.plus = b.button({r.plus, QStringLiteral("+"), {x + 1650, y + 215, 330, 285}, {},
                         QStringLiteral("Augmenter ") + r.what});
    return row;
}

// Frames take the form's font and a background of their own.
Frame* addFrame(DesignForm* form, const QString& name, const QString& caption, const QRectF& twips, QColor face)
{
    Look look;
    look.face = face;
    // This builder only creates the frame on the form. Callers wrap the returned frame in a second
    // builder, so the coordinates they pass afterwards count from the frame's corner, not from the
    // form's.
    return FormBuilder(form).frame({name, caption, twips, look});
}

} // namespace

// Keeps a reference to the state, which must therefore outlive the panel. The two connect calls
// come last because they use the pointers stored by the builders; moved earlier, they would
// connect null widgets.
BenchPanel::BenchPanel(DesignForm* form, BenchState& state, QObject* parent) : QObject(parent), m_state(state)
{
    buildRaysFrame(form);
    buildPointsFrame(form);
    buildElementsFrame(form);
    buildAxisFrame(form);
    buildButtons(form);
    connectSteps();
    connectCascades();
}

// Builds the ray choices. The rows are 250 twips apart and listed in screen order, which is not
// number order: Check18 and Check14 stand above Check6, the box that selects them all.
void BenchPanel::buildRaysFrame(DesignForm* form)
{
    FormBuilder b(addFrame(form, QStringLiteral("FrameRayons"), QStringLiteral("Tracé des rayons"),
                           {60, 5220, 4260, 2280}, kRaysFrame));
    // Pairs each box with its Check value, so a row can be moved on screen without changing the
    // slot where it is stored. The last row has its own accessible name because the points frame
    // has a box with the same caption.
    const std::pair<Check, Control> rows[] = {
        {kRayonsA, {QStringLiteral("Check1"), QStringLiteral("Issus de A et s'appuyant sur la lentille"),
                    {120, 240, 4020, 240}}},
        {kRayonCentre, {QStringLiteral("Check2"), QStringLiteral("Issu de B et passant par le centre optique"),
                        {120, 490, 4020, 240}}},
        {kRayonFoyer, {QStringLiteral("Check3"), QStringLiteral("Issu de B et passant par le foyer objet"),
                       {120, 740, 4020, 240}}},
        {kRayonParallele, {QStringLiteral("Check4"), QStringLiteral("Issu de B et parallèle à l'axe"),
                           {120, 990, 4020, 240}}},
        {kRayonsB, {QStringLiteral("Check5"), QStringLiteral("Issus de B et s'appuyant sur la lentille "),
                    {120, 1240, 4020, 240}}},
        {kObjetVirtuel, {QStringLiteral("Check18"), QStringLiteral("Objet virtuel"), {120, 1490, 4020, 240}}},
        {kImagesVirtuelles, {QStringLiteral("Check14"), QStringLiteral("Images virtuelles"), {120, 1740, 4020, 240}}},
        {kToutRayons, {QStringLiteral("Check6"), QStringLiteral("Tout sélectionner"), {120, 1990, 4020, 240}, {},
                       QStringLiteral("Tout sélectionner: Tracé des rayons")}},
    };
    // The slot is the box's number, so m_check has gaps: 0, 9 and 20 to 23 stay null. Loops over
    // it must go through named Check values, not through a range of numbers.
    for (const auto& [n, row] : rows)
        m_check[size_t(n)] = b.checkBox(row);
}

// Builds the point choices, then a grid of three rows by three image boxes. The grid's boxes go to
// arrays of their own, since their names share one number per row, as in "Check20(1)" to
// "Check20(3)".
void BenchPanel::buildPointsFrame(DesignForm* form)
{
    FormBuilder b(addFrame(form, QStringLiteral("FramePoints"), QStringLiteral("Points particuliers et images"),
                           {60, 7530, 4260, 2790}, kRaysFrame));
    const std::pair<Check, Control> rows[] = {
        {kAfficherAB, {QStringLiteral("Check8"), QStringLiteral("Afficher A et B"), {120, 240, 4020, 240}}},
        {kCentres, {QStringLiteral("Check11"), QStringLiteral("Afficher les centres optiques"), {120, 490, 4020, 240}}},
        {kFoyersObjets, {QStringLiteral("Check12"), QStringLiteral("Afficher les foyers objets"),
                         {120, 740, 4020, 240}}},
        {kFoyersImages, {QStringLiteral("Check13"), QStringLiteral("Afficher les foyers images"),
                         {120, 990, 4020, 240}}},
        {kFlechesImages, {QStringLiteral("Check15"), QStringLiteral("Afficher les flèches images"),
                          {120, 1240, 4020, 240}}},
        {kToutPoints, {QStringLiteral("Check16"), QStringLiteral("Tout sélectionner"), {120, 1490, 4020, 240}, {},
                       QStringLiteral("Tout sélectionner: Points particuliers et images")}},
    };
    for (const auto& [n, row] : rows)
        m_check[size_t(n)] = b.checkBox(row);

    // A caption, then one box per element: the images of A, B and C.
    struct ImageRow {
        // Empty for the rows whose caption is not looked up by name.
        const char* label; // object name of the caption, when it has one
        QString caption;
        const char* name;
        std::array<QCheckBox*, 4>* boxes;
        double top;
    };
    // The numbers do not follow the letters: Check20 is A, Check9 is B and Check21 is C. syncBoxes
    // and schemeBoxes rely on the same pairing.
    const ImageRow imageRows[] = {
        {"", QStringLiteral("Afficher les images de A:"), "Check20", &m_imagesA, 1760},
        {"", QStringLiteral("Afficher les images de B:"), "Check9", &m_imagesB, 2090},
        {"LabelobjetC", QStringLiteral("Afficher les images de C:"), "Check21", &m_imagesC, 2420},
    };
    for (const ImageRow& r : imageRows) {
        // The C caption is the one kept in a member, because showImageBoxes hides it together with
        // the C boxes when the object has no point C.
        QLabel* caption = b.label({QString::fromLatin1(r.label), r.caption, {120, r.top + 15, 2280, 225}});
        if (r.boxes == &m_imagesC)
            m_imagesCLabel = caption;
        // Boxes start at 2460, 3000 and 3540, and the last ends at 4020, inside the frame's 4260.
        // The factor 540.0 keeps the sum a double, as an int variable would be a narrowing error
        // inside braces. The visible caption is only a digit, so the accessible name puts the
        // row's caption before it.
        for (int j = 1; j <= 3; ++j)
            (*r.boxes)[size_t(j)] = b.checkBox({indexed(r.name, j), QString::number(j),
                                                {2460 + (j - 1) * 540.0, r.top, 480, 240}, {},
                                                r.caption + QStringLiteral(" ") + QString::number(j)});
    }
}

void BenchPanel::buildElementsFrame(DesignForm* form)
{
    FormBuilder b(addFrame(form, QStringLiteral("FrameElements"), QStringLiteral("Lentilles - objet - oeil - écran "),
                           {5760, 5220, 9420, 3540}, kElementsFrame));
    for (int i = 1; i <= 2; ++i) {
        const auto k = size_t(i);
        const double x = 120 + (i - 1) * kColumnWidth;
        const QString element = QStringLiteral("Lentille %1").arg(i);
        const QString ofLens = QStringLiteral(" de la lentille %1").arg(i);
        m_elementCheck[k] = b.checkBox({indexed("Checklentille", i), element, {x, 240, 2000, 255}});
        m_focale[k] = addValueRow(b, {{x, kRowTop}, QStringLiteral("Focale:"), QStringLiteral("Focale: ") + element,
                                      QStringLiteral("la focale") + ofLens, indexed("tfocale", i),
                                      indexed("moinsfoc", i), indexed("plusfoc", i)});
        m_position[k] = addValueRow(b, {{x, kRowTop + kRowStep}, QStringLiteral("Position:"),
                                        QStringLiteral("Position: ") + element, QStringLiteral("la position") + ofLens,
                                        indexed("position", i), indexed("moinspos", i), indexed("pluspos", i)});
        m_rayon[k] = addValueRow(b, {{x, kRowTop + 2 * kRowStep}, QStringLiteral("Rayon:"),
                                     QStringLiteral("Rayon: ") + element, QStringLiteral("le rayon") + ofLens,
                                     indexed("Rayonlentille", i), indexed("moinsrayonl", i), indexed("plusrayonl", i)});
    }

    const double xe = 120 + 2 * kColumnWidth;
    m_elementCheck[3] = b.checkBox({indexed("Checklentille", 3), QStringLiteral("Oeil"), {xe, 240, 2000, 255}});
    const QString focale = QStringLiteral("Focale cristallin");
    const QString position = QStringLiteral("Position cristallin");
    const QString retine = QStringLiteral("Distance cristallin-rétine");
    m_focale[3] = addValueRow(b, {{xe, kRowTop}, focale, focale, QStringLiteral("la focale du cristallin"),
                                  QStringLiteral("tfocale(3)"), QStringLiteral("moinsfoc(3)"),
                                  QStringLiteral("plusfoc(3)")});
    m_position[3] = addValueRow(b, {{xe, kRowTop + kRowStep}, position, position,
                                    QStringLiteral("la position du cristallin"), QStringLiteral("position(3)"),
                                    QStringLiteral("moinspos(3)"), QStringLiteral("pluspos(3)")});
    m_distanceRetine = addValueRow(b, {{xe, kRowTop + 2 * kRowStep}, retine, retine,
                                       QStringLiteral("la distance cristallin-rétine"), QStringLiteral("crisret"),
                                       QStringLiteral("moinscrisret"), QStringLiteral("pluscrisret")});
    // The eye's rim radius has a text box of its own, never shown (it carries
    // the value through "VALIDATION"), and buttons never shown either.
    const QRectF hidden(xe, kRowTop + 2 * kRowStep + 215, 960, 285);
    m_rayon[3].box = b.textBox({QStringLiteral("Rayonlentille(3)"), QStringLiteral("Rayon: Oeil"), hidden});
    m_rayon[3].minus = b.button({QStringLiteral("moinsrayonl(3)"), QStringLiteral("-"), hidden, {},
                                 QStringLiteral("Diminuer le rayon de l'oeil")});
    m_rayon[3].plus = b.button({QStringLiteral("plusrayonl(3)"), QStringLiteral("+"), hidden, {},
                                QStringLiteral("Augmenter le rayon de l'oeil")});
    for (QWidget* w : {static_cast<QWidget*>(m_rayon[3].box), static_cast<QWidget*>(m_rayon[3].minus),
                       static_cast<QWidget*>(m_rayon[3].plus)})
        w->hide();

    buildObjectColumn(b);

    m_check[kEcran] =
        b.checkBox({QStringLiteral("Check24"), QStringLiteral("Placer un écran "), {120, 3000, 1700, 255}});
    m_positionEcran = addValueRow(b, {{1900, 2790}, QStringLiteral("Position:"), QStringLiteral("Position: Ecran"),
                                      QStringLiteral("la position de l'écran"), QStringLiteral("ecrantext"),
                                      QStringLiteral("moinsposecran"), QStringLiteral("plusposecran")});

    for (int i = 1; i <= kElements; ++i) {
        m_focale[size_t(i)].box->setEnabled(false);
        m_position[size_t(i)].box->setEnabled(false);
    }
    for (QLineEdit* e : {m_rayon[1].box, m_rayon[2].box, m_distanceRetine.box, m_taille.box, m_positionObjet.box,
                         m_positionEcran.box})
        e->setEnabled(false);
}

void BenchPanel::buildObjectColumn(FormBuilder& b)
{
    const double xo = 120 + 3 * kColumnWidth;
    m_check[kObjetAB] = b.checkBox({QStringLiteral("Check10"), QStringLiteral("Objet AB"), {xo, 240, 2000, 255}});
    m_taille = addValueRow(b, {{xo, kRowTop}, QStringLiteral("Taille:"), QStringLiteral("Taille: Objet"),
                               QStringLiteral("la taille de l'objet"), QStringLiteral("tailleobjet"),
                               QStringLiteral("moinstaille"), QStringLiteral("plustaille")});
    m_positionObjet = addValueRow(b, {{xo, kRowTop + kRowStep}, QStringLiteral("Position:"),
                                      QStringLiteral("Position: Objet"), QStringLiteral("la position de l'objet"),
                                      QStringLiteral("positionobjet"), QStringLiteral("moinsposAB"),
                                      QStringLiteral("plusposAB")});
    m_check[kObjetInfini] = b.checkBox({QStringLiteral("Check17"), QStringLiteral("Objet à l'infini"),
                                        {xo, kRowTop + 2 * kRowStep - 20, 2000, 255}});
    const QString inclinaison = QStringLiteral("Inclinaison:");
    m_inclinaison = addValueRow(b, {{xo, kRowTop + 2 * kRowStep + 260}, inclinaison, inclinaison,
                                    QStringLiteral("l'inclinaison de l'objet à l'infini"), QStringLiteral("tetaText"),
                                    QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("rad")});
    m_inclinaison.box->setEnabled(false); // display only
    enableInclination(false);             // its buttons work only while the object is at infinity
}

void BenchPanel::buildAxisFrame(DesignForm* form)
{
    FormBuilder b(addFrame(form, QStringLiteral("FrameAxe"), QStringLiteral("Axe et échelle"),
                           {5760, 8820, 9420, 1500}, kElementsFrame));
    m_check[kAxe] =
        b.checkBox({QStringLiteral("Check19"), QStringLiteral("Tracer l'axe orienté"), {120, 300, 2300, 255}});
    m_check[kGraduations] =
        b.checkBox({QStringLiteral("Check7"), QStringLiteral("Afficher les graduations"), {120, 700, 2300, 255}});

    const QString xmin = QStringLiteral("Xmin=");
    const QString xmax = QStringLiteral("Xmax=");
    const QString unit = QStringLiteral("m");
    // Each caption and unit speaks for its box (its buddy).
    QLabel* xminCaption = b.label({QString(), xmin, {2640, 300, 600, 210}});
    m_xmin = b.textBox({QStringLiteral("Xmintext"), xmin, {3240, 255, 960, 285}});
    QLabel* xminUnit = b.label({QString(), unit, {4230, 295, 200, 210}});
    QLabel* xmaxCaption = b.label({QString(), xmax, {2640, 700, 600, 210}});
    m_xmax = b.textBox({QStringLiteral("Xmaxtext"), xmax, {3240, 655, 960, 285}});
    QLabel* xmaxUnit = b.label({QString(), unit, {4230, 695, 200, 210}});
    for (QLabel* l : {xminCaption, xminUnit})
        l->setBuddy(m_xmin);
    for (QLabel* l : {xmaxCaption, xmaxUnit})
        l->setBuddy(m_xmax);
    m_xmin->setEnabled(false);
    m_xmax->setEnabled(false);

    const QString zoom = QStringLiteral("Zoom vertical");
    b.label({QString(), zoom, {4800, 300, 1300, 210}});
    m_zoom.minus = b.button({QStringLiteral("moinsky"), QStringLiteral("-"), {4800, 620, 450, 330}, {},
                             QStringLiteral("Diminuer le zoom vertical")});
    m_zoom.plus = b.button({QStringLiteral("plusky"), QStringLiteral("+"), {5310, 620, 450, 330}, {},
                            QStringLiteral("Augmenter le zoom vertical")});

    const QString precision = QStringLiteral("Précision :");
    QLabel* precisionCaption = b.label({QString(), precision, {6360, 300, 1000, 210}});
    m_precisionList = b.comboBox({QStringLiteral("Comboxpas"), precision, {6360, 600, 1380, 330}});
    m_precisionList->setEditable(true);
    m_precisionList->lineEdit()->setReadOnly(true); // shows the step; items are chosen, not typed
    m_precisionList->setEnabled(false);
    QLabel* precisionUnit = b.label({QString(), unit, {7800, 650, 200, 210}});
    precisionCaption->setBuddy(m_precisionList);
    precisionUnit->setBuddy(m_precisionList);
}

// These sit on the form itself, in the gap between the frames: the left ones end at 60 + 4260 =
// 4320, the right ones start at 5760, and the buttons run from 4440 to 5655.
void BenchPanel::buildButtons(DesignForm* form)
{
    FormBuilder b(form);
    m_retour = b.orangeButton({QStringLiteral("Retour"), QStringLiteral("< Retour"), {4440, 6000, 1215, 495}});
    m_suivant = b.orangeButton({QStringLiteral("Suivant"), QStringLiteral("Suivant >"), {4440, 6720, 1215, 495}});
    m_validation = b.orangeButton({QStringLiteral("valider"), QStringLiteral("VALIDATION"), {4440, 8400, 1215, 495}});
}

void BenchPanel::connectSteps()
{
    // The value and the element are captured by copy because the lambdas outlive this call; the
    // row is used only while connecting. The panel is the context object, so the connections end
    // with it.
    auto steps = [this](const ValueRow& row, Value value, int element) {
        connect(row.minus, &QPushButton::clicked, this, [this, value, element] { emit stepped(value, element, -1); });
        connect(row.plus, &QPushButton::clicked, this, [this, value, element] { emit stepped(value, element, +1); });
    };
    // Includes the hidden radius buttons of element 3, which exist for this reason.
    for (int i = 1; i <= kElements; ++i) {
        steps(m_focale[size_t(i)], Focale, i);
        steps(m_position[size_t(i)], Position, i);
        steps(m_rayon[size_t(i)], Rayon, i);
    }
    // Element 0 marks a value that belongs to no lens; the receiver has to ignore it for these.
    steps(m_distanceRetine, DistanceRetine, 0);
    steps(m_taille, Taille, 0);
    steps(m_positionObjet, PositionObjet, 0);
    steps(m_inclinaison, Inclinaison, 0);
    steps(m_positionEcran, PositionEcran, 0);
    steps(m_zoom, Zoom, 0);
    connect(m_retour, &QPushButton::clicked, this, [this] { emit traceStepped(-1); });
    connect(m_suivant, &QPushButton::clicked, this, [this] { emit traceStepped(+1); });
    connect(m_validation, &QPushButton::clicked, this, &BenchPanel::validationRequested);

    // Choosing a step changes nothing drawn: no refresh.
    connect(m_precisionList, &QComboBox::activated, this, [this](int index) {
        // The state takes the number read back from the shown text, not the exact span fraction,
        // so the step used is the one displayed. The signal is activated, which a user's choice
        // raises and refilling the list does not.
        m_precisionList->setEditText(m_precisionList->itemText(index));
        m_state.precision = numberReading(m_precisionList->currentText().toStdString()).value;
    });
}

// Finds the text box that shows a value. The element counts for the first three values only and
// must be 1 to 3 there: the default 0 gives the null box of the unused slot, and a larger number
// is out of the array's bounds.
QLineEdit* BenchPanel::valueBox(Value value, int element) const
{
    switch (value) {
    case Focale: return m_focale[size_t(element)].box;
    case Position: return m_position[size_t(element)].box;
    case Rayon: return m_rayon[size_t(element)].box;
    case DistanceRetine: return m_distanceRetine.box;
    case Taille: return m_taille.box;
    case PositionObjet: return m_positionObjet.box;
    case Inclinaison: return m_inclinaison.box;
    case PositionEcran: return m_positionEcran.box;
    case Zoom: return nullptr;
    case Xmin: return m_xmin;
    case Xmax: return m_xmax;
    }
    // Reached only by a number that is not one of the listed values.
    return nullptr;
}

// The order is the record order, and lessonState pairs these boxes with the saved flags by index,
// so reordering would change what existing files mean. Records 1 to 19 are the plain checks, 20 to
// 22 the elements, 23 to 25 the images of B and 26 to 28 those of A. The C boxes have no record.
std::array<QCheckBox*, 28> BenchPanel::schemeBoxes() const
{
    return {m_check[1],  m_check[2],  m_check[3],  m_check[4],  m_check[5],  m_check[6],  m_check[7],
            m_check[8],  m_check[10], m_check[11], m_check[12], m_check[13], m_check[14], m_check[15],
            m_check[16], m_check[17], m_check[18], m_check[19], m_check[24], m_elementCheck[1],
            m_elementCheck[2], m_elementCheck[3], m_imagesB[1], m_imagesB[2], m_imagesB[3],
            m_imagesA[1], m_imagesA[2], m_imagesA[3]};
}

} // namespace soravel
