#pragma once
// The string seen from the front (Ecran): a grid, one mark per point of the
// string, the vibrator's rod at its left end, the damper over its right end,
// the two draggable tags of the marked points and the x readout. It holds the
// scene only; where the marks stand is the window's to compute. A tag with
// the keyboard focus wears a ring round it.

#include <QColor>
#include <QObject>
#include <array>

namespace soravel {

class FormBuilder;
class Readout;
class SceneLabel;
class Surface;
struct SceneLine;
struct SceneShape;

class StringView : public QObject {
public:
    static constexpr int kMaxMarks = 101;
    // The view's user scale: 22 grid cells of 25 cm across, 15 units high.
    static constexpr double kWidth = 162.0 / 11;
    static constexpr double kHeight = 15;

    // Builds the view on the window's form.
    StringView(FormBuilder& window, QObject* parent);

    Surface* surface() const { return m_surface; }
    SceneLine* mark(int i) const { return m_marks[size_t(i)]; }
    SceneLine* vibrator() const { return m_vibrator; }
    SceneShape* damper() const { return m_damper; }
    SceneLabel* redTag() const { return m_redTag; }
    SceneLabel* blueTag() const { return m_blueTag; }
    Readout* readout() const { return m_readout; }

    // The damper and its lettering, shown over a damped end only.
    void showDamper(bool on);
    // Colours mark i (ignored outside the marks).
    void colourMark(int i, const QColor& colour);
    // Puts a tag over mark i, `height` units tall (ignored outside the marks).
    void placeTag(SceneLabel* tag, int i, double height);
    // The focus ring round `tag`, following it; none for null.
    void ringTag(SceneLabel* tag);
    const SceneShape* focusRing() const { return m_focusRing; }

private:
    void buildDamper();
    SceneLabel* makeTag(const QString& name, const QColor& colour, const QString& accessible);
    void drawGrid();
    void placeRing();

    Surface* m_surface = nullptr;            // Ecran
    std::array<SceneLine*, kMaxMarks> m_marks{};
    SceneLine* m_vibrator = nullptr;          // excitateur
    SceneShape* m_damper = nullptr;           // amortisseur
    SceneLabel* m_damperLetters = nullptr;    // amortisseurtext
    SceneLabel* m_redTag = nullptr;           // Rouge
    SceneLabel* m_blueTag = nullptr;          // bleu
    Readout* m_readout = nullptr;             // curseurt
    SceneShape* m_focusRing = nullptr;        // round the tag with the keyboard focus
    SceneLabel* m_ringed = nullptr;
};

} // namespace soravel
