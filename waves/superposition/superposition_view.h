#pragma once
// The string of the superposition seen from the front (ecran), in pixels: the
// shared grid, up to 101 marks, the two red vibrators' rods and the grid
// legend. It holds the scene only; where the marks stand is the window's to
// compute.

#include <QObject>
#include <array>

namespace soravel {

class FormBuilder;
class SceneLabel;
class Surface;
struct SceneLine;

class SuperpositionView : public QObject {
public:
    static constexpr int kMaxMarks = 101;

    SuperpositionView(FormBuilder& window, QObject* parent);

    Surface* surface() const { return m_surface; }
    // W and H: the view's inner size in pixels.
    double width() const;
    double height() const;
    SceneLine* mark(int i) const { return m_marks[size_t(i)]; }
    // 0: vibrator 1 (excitateur1, from the left edge), 1: vibrator 2 (from the right edge).
    SceneLine* vibrator(int k) const { return m_vibrators[size_t(k)]; }
    SceneLabel* legend() const { return m_legend; }

    // Mark i, h pixels long, its top at (X, Y).
    void placeMark(int i, double X, double Y, double h);
    // The vibrators' inner ends on the centres of marks 0 and n - 1.
    void attachVibrators(int n);

private:
    void drawGrid();

    Surface* m_surface = nullptr;            // ecran
    std::array<SceneLine*, kMaxMarks> m_marks{};
    std::array<SceneLine*, 2> m_vibrators{}; // excitateur1, excitateur2
    SceneLabel* m_legend = nullptr;          // Label12
};

} // namespace soravel
