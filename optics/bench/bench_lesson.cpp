// The bench in a lesson: what a scheme file holds, at full precision and by
// name (the boxes by their object names in record order, then the bench's
// values and tracing options), opened through the scheme's own path. The
// text boxes show the state and the scheme's menu entries mirror it, so the
// lesson keeps the state, not them; "Objet ABC centré sur l'axe" and the
// precision list, which no scheme holds, stay plain controls.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <limits>

#include "optics/bench/bench_panel.h"
#include "optics/bench/bench_view.h"
#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"
#include "shell/lessons/lesson_settings.h"

namespace soravel {

namespace {

// The values, in the order of the scheme's records 29 to 45.
const char* const kSingles[17] = {
    "xmin", "xmax", "ymin", "ymax", "echellehauteur", "abscisseA", "tailleAB",
    "positionlentille(1)", "focale(1)", "rayonbord(1)",
    "positionlentille(2)", "focale(2)", "rayonbord(2)",
    "positionlentille(3)", "focale(3)", "rayonbord(3)", "positionecran"};
const char* const kEtape = "etape";
// The tracing options, by their menu entries' object names.
const char* const kFlags[4] = {"tracauto", "Fairedemarrer", "affich", "coul"};

bool* flag(BenchWindow::Settings& s, int i)
{
    bool* flags[4] = {&s.traceautomatique, &s.departobjet, &s.sensrayons, &s.couleurunique};
    return flags[i];
}

int indexOf(const char* const* names, int count, const QString& name)
{
    for (int i = 0; i < count; ++i)
        if (name == QString::fromUtf8(names[i]))
            return i;
    return -1;
}

} // namespace

void BenchWindow::keepScheme()
{
    for (QCheckBox* box : m_panel->schemeBoxes())
        setNotKeptInLessons(box);
    // Every text box of the bench shows a value of the state (read by VALIDATION).
    for (QLineEdit* text : findChildren<QLineEdit*>())
        setNotKeptInLessons(text);
    for (QAction* entry : {m_autoTracing, m_raysFromObject, m_showDirection, m_singleColour})
        setNotKeptInLessons(entry);
}

std::vector<LessonEntry> BenchWindow::lessonState() const
{
    Settings s = currentSettings();
    std::vector<LessonEntry> out;
    const auto boxes = m_panel->schemeBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        out.push_back({boxes[i]->objectName(), lessonFlag(s.boxes[i])});
    for (size_t i = 0; i < s.singles.size(); ++i)
        out.push_back({QString::fromUtf8(kSingles[i]), lessonNumber(s.singles[i])});
    out.push_back({QString::fromUtf8(kEtape), QString::number(s.etape)});
    for (int i = 0; i < 4; ++i)
        out.push_back({QString::fromUtf8(kFlags[i]), lessonFlag(*flag(s, i))});
    return out;
}

QString BenchWindow::checkLessonState(const std::vector<LessonEntry>& state) const
{
    const auto boxes = m_panel->schemeBoxes();
    Settings s = currentSettings();
    for (const LessonEntry& e : state) {
        const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const QCheckBox* b) { return b->objectName() == e.name; });
        const QString bad = QStringLiteral("La valeur « %1 » de « %2 » ").arg(lessonQuote(e.value), e.name);
        if (box != boxes.end() || indexOf(kFlags, 4, e.name) >= 0) {
            if (!lessonFlagValue(e.value))
                return bad + QStringLiteral("n'est ni « oui » ni « non ».");
        } else if (const int i = indexOf(kSingles, 17, e.name); i >= 0) {
            const std::optional<double> v = lessonNumberValue(e.value);
            if (!v)
                return bad + QStringLiteral("n'est pas un nombre.");
            // What a scheme file can hold: the bench draws any of those.
            if (std::abs(*v) > double(std::numeric_limits<float>::max()))
                return bad + QStringLiteral("est hors des limites.");
            s.singles[size_t(i)] = *v;
        } else if (e.name == QString::fromUtf8(kEtape)) {
            const std::optional<int> v = lessonInteger(e.value);
            if (!v || *v < 0 || *v > 32767)
                return bad + QStringLiteral("n'est pas un nombre entier de 0 à 32767.");
        } else {
            return QStringLiteral("« %1 » est inconnu dans l'état du banc d'optique.").arg(lessonQuote(e.name));
        }
    }
    // As "VALIDATION" takes the limits: the horizontal scale (pixels per
    // metre) must be finite, which a view of no width, or one narrower than
    // the surface's width can be divided by, does not give.
    const double xmin = s.singles[0], xmax = s.singles[1];
    if (!std::isfinite(m_view->table()->scaleWidth() / (xmax - xmin))) {
        if (xmin == xmax)
            return QStringLiteral("Le banc irait de %1 m à %1 m : xmin et xmax doivent différer.").arg(lessonNumber(xmin));
        return QStringLiteral("Le banc irait de %1 m à %2 m : il est trop étroit pour être dessiné.")
            .arg(lessonNumber(xmin), lessonNumber(xmax));
    }
    return {};
}

void BenchWindow::applyLessonState(const std::vector<LessonEntry>& state)
{
    if (state.empty())
        return;
    Settings s = currentSettings();
    const auto boxes = m_panel->schemeBoxes();
    for (const LessonEntry& e : state) {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]->objectName() == e.name)
                s.boxes[i] = *lessonFlagValue(e.value);
        if (const int i = indexOf(kSingles, 17, e.name); i >= 0)
            s.singles[size_t(i)] = *lessonNumberValue(e.value);
        if (const int i = indexOf(kFlags, 4, e.name); i >= 0)
            *flag(s, i) = *lessonFlagValue(e.value);
        if (e.name == QString::fromUtf8(kEtape))
            s.etape = *lessonInteger(e.value);
    }
    // The path a scheme file opened takes: applied, then the full refresh.
    applySettings(s);
    fullRefresh();
}

} // namespace soravel
