// What a lesson keeps of the progressive wave beyond its controls: the
// string's options dialog (its values count only once "OK" is pressed), the
// marks the red and blue tags were dropped on, and the shape chosen; and the
// superposition window's controls when it was opened.
#include <QAction>
#include <QEvent>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include "shell/drawing/scene_label.h"
#include "shell/lessons/lesson_settings.h"
#include "waves/progressive/progressive_window.h"
#include "waves/progressive/string_options_dialog.h"
#include "waves/progressive/string_view.h"

namespace soravel {

using namespace waves;

namespace {

const QString kMarks = QStringLiteral("repères");         // N, 20 to 100 (the dialog's first bar)
const QString kThickness = QStringLiteral("épaisseur");   // h, 1 to 150 view units (its second bar)
const QString kRedMark = QStringLiteral("repère rouge");  // indicerouge, 0 to N - 1
const QString kBlueMark = QStringLiteral("repère bleu");  // indicebleu, 0 to N - 1
const QString kShape = QStringLiteral("forme");           // 0 none, 1 bell ... 4 sinusoid
constexpr int kMinMarks = 20, kMaxMarks = 100, kMinThickness = 1, kMaxThickness = 150;
const QString kSuperposition = QStringLiteral("Ondeprogressive3");

// Whether the window it watches was ever shown.
class ShownWatch : public QObject {
public:
    explicit ShownWatch(QObject* window) : QObject(window) { window->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown = true;
        return false;
    }
};

QString shapeBoxName(int k) { return QStringLiteral("Check1(%1)").arg(k); }

struct Checked {
    std::optional<int> marks, thickness, red, blue, shape;
};

QString outOfRange(const LessonEntry& e, int low, int high)
{
    return QStringLiteral("La valeur « %1 » de « %2 » n'est pas un nombre entier de %3 à %4.")
        .arg(lessonQuote(e.value), e.name)
        .arg(low)
        .arg(high);
}

// The entries read and checked; the reason when one does not suit.
QString readState(const std::vector<LessonEntry>& state, int currentMarks, Checked& out)
{
    std::vector<std::pair<const LessonEntry*, std::optional<int>*>> marks;
    for (const LessonEntry& e : state) {
        std::optional<int>* slot = e.name == kMarks       ? &out.marks
                                   : e.name == kThickness ? &out.thickness
                                   : e.name == kRedMark   ? &out.red
                                   : e.name == kBlueMark  ? &out.blue
                                   : e.name == kShape     ? &out.shape
                                                          : nullptr;
        if (!slot)
            return QStringLiteral("« %1 » est inconnu dans l'état de cette activité.").arg(lessonQuote(e.name));
        if (slot->has_value())
            return QStringLiteral("« %1 » est donné deux fois.").arg(e.name);
        const std::optional<int> v = lessonInteger(e.value);
        const auto [low, high] = slot == &out.marks       ? std::pair(kMinMarks, kMaxMarks)
                                 : slot == &out.thickness ? std::pair(kMinThickness, kMaxThickness)
                                 : slot == &out.shape     ? std::pair(0, 4)
                                                          : std::pair(0, kMaxMarks - 1);
        if (!v || *v < low || *v > high)
            return outOfRange(e, low, high);
        *slot = v;
        if (slot == &out.red || slot == &out.blue)
            marks.push_back({&e, slot});
    }
    // A tag sits on one of the marks shown: those of the lesson's N, or of
    // the window's when the lesson does not set it.
    const int n = out.marks.value_or(currentMarks);
    for (const auto& [e, slot] : marks)
        if (**slot >= n)
            return outOfRange(*e, 0, n - 1);
    return {};
}

} // namespace

void ProgressiveWaveWindow::prepareLessons()
{
    // The shape boxes follow the bars (moving a bar ticks its shape's box):
    // set again in creation order they would leave the last bar's shape
    // chosen, not the user's. The shape chosen is kept as state instead.
    for (int k = 1; k <= 4; ++k)
        if (auto* box = findChild<QCheckBox*>(shapeBoxName(k)))
            setNotKeptInLessons(box);
    // The load step writes the settings this window shares with every other
    // progressive wave. A window made for a lesson and thrown away unshown
    // (the lesson refused) gives back those it found, so that the window
    // already open keeps its string as it was.
    m_sharedAtMaking = stringSettings();
    auto* watch = new ShownWatch(this);
    connect(this, &SuiteWindow::discarded, this, [this, watch] {
        if (!watch->shown)
            stringSettings() = m_sharedAtMaking;
    });
}

std::vector<LessonEntry> ProgressiveWaveWindow::lessonState() const
{
    const StringSettings& d = stringSettings();
    return {{kMarks, QString::number(d.nombrereperes)},
            {kThickness, QString::number(d.epaisseurcorde)},
            {kRedMark, QString::number(d.indicerouge)},
            {kBlueMark, QString::number(d.indicebleu)},
            {kShape, QString::number(m_p.forme)}};
}

QString ProgressiveWaveWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    Checked c;
    return readState(state, stringSettings().nombrereperes, c);
}

void ProgressiveWaveWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    Checked c;
    if (!readState(state, stringSettings().nombrereperes, c).isEmpty())
        return;

    // The dialog: its bars moved, then "OK" (which also puts the tags back at
    // a third and two thirds of the string, and lays the string out).
    if (c.marks || c.thickness) {
        SuiteWindow* dialog = m_options.window();
        if (!dialog) {
            dialog = m_options.create(this);
            m_options.adopt(dialog);
        }
        const StringSettings& d = stringSettings();
        dialog->findChild<QScrollBar*>(QStringLiteral("VScroll1(0)"))->setValue(c.marks.value_or(d.nombrereperes));
        dialog->findChild<QScrollBar*>(QStringLiteral("VScroll1(1)"))->setValue(c.thickness.value_or(d.epaisseurcorde));
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    }

    // Each tag dragged onto its mark. A hidden tag is shown for the drag
    // through its menu entry and hidden again the same way, as by hand.
    for (const Marker& marker : m_markers) {
        const std::optional<int>& target = marker.red ? c.red : c.blue;
        if (!target || *target == markerIndex(marker))
            continue;
        const bool shown = marker.entry->isChecked();
        if (!shown)
            marker.entry->trigger();
        // Dropped over the mark's rest abscissa, at the first height where
        // nothing (the other tag, the damper's lettering) refuses the drop.
        const double x = m_origine + m_echelle * *target * m_espacement;
        bool dropped = false;
        for (double y : {StringView::kHeight - 0.1, 0.8, m_milieu})
            if ((dropped = dropTag(marker.tag, QPointF(x, y))))
                break;
        if (!shown)
            marker.entry->trigger();
        if (!dropped)
            ask(QStringLiteral("L'étiquette du repère %1 ne peut pas être posée sur le repère %2.")
                    .arg(marker.red ? QStringLiteral("rouge") : QStringLiteral("bleu"))
                    .arg(*target),
                Buttons::Ok, QStringLiteral("Ouvrir des réglages"));
    }

    // The shape chosen, clicked last: the bars set before have ticked theirs.
    if (c.shape && *c.shape != m_p.forme) {
        if (*c.shape > 0) {
            findChild<QCheckBox*>(shapeBoxName(*c.shape))->click();
        } else {
            for (int k = 1; k <= 4; ++k)
                if (auto* box = findChild<QCheckBox*>(shapeBoxName(k)); box->isChecked())
                    box->click();
        }
    }
}

std::vector<SuiteWindow*> ProgressiveWaveWindow::lessonWindows() const
{
    if (SuiteWindow* w = m_superposition.window())
        return {w};
    return {};
}

SuiteWindow* ProgressiveWaveWindow::makeLessonWindow(const QString& name)
{
    if (name != kSuperposition)
        return nullptr;
    if (!m_superposition.window())
        m_superposition.adopt(m_superposition.create(this));
    return m_superposition.window();
}

} // namespace soravel
