#pragma once
// What a surface drew since its last cls(), kept in logical pixels with the
// drawing state of each operation, so that it can be drawn again at any
// resolution (a resize, a figure exported at print size) and a figure never
// depends on its window painting it again.
//
// Two rules keep the list short while an animation runs for hours:
// - XOR twins cancel. The same figure drawn twice in XOR mode leaves no pixel
//   changed, so a figure drawn and erased at every tick or mouse move is kept
//   once, at its last place. XOR operations commute, so a twin is sought back
//   across other XOR operations, and across copy-mode operations that reach
//   no pixel of it (a trail dot set far from a moving disc).
// - Caps. Past kMaxOperations operations or kMaxPoints points the store gives
//   up until the next clear (isLost()): its owner then paints afresh instead.
//
// Dots and polylines keep their points in one shared array, so an owner that
// draws the same number of points every tick allocates nothing once grown.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "shell/drawing/drawing_types.h"

namespace soravel {

// One operation drawn since the last clear, in logical pixels, with the
// drawing state it was drawn in.
struct KeptOp {
    SurfaceOp::Kind kind = SurfaceOp::Line;
    QPointF a{}, b{};              // segment or box ends; circle centre and text position in a
    double radius = 0;
    QColor colour{}, fill{};
    bool filled = false;
    int width = 1;
    DrawStyle style = DrawStyle::Solid;
    DrawMode mode = DrawMode::Copy;
    uint32_t first = 0, count = 0; // dots or polyline points in the shared array (a line with count > 0 is a polyline)
    QString text{};
    QFont font{};
    // The operation's reach (KeptDrawing::reach), worked out once when a twin
    // search first crosses it.
    mutable QRectF reachCache{};
    mutable bool reachKnown = false;
};

class KeptDrawing {
public:
    static constexpr size_t kMaxOperations = 100000;
    static constexpr size_t kMaxPoints = 1000000;
    // A twin is sought back across at most this many copy-mode operations
    // (each one's reach is checked): enough for a few ticks of trail between
    // two draws of a twinkling star, and a bound on the cost of a figure that
    // has no twin.
    static constexpr int kTwinSearchCopies = 64;
    // Slack around an operation's pixels when telling whether a copy-mode
    // operation reaches them, logical pixels: a replay snaps to whole physical
    // pixels, so reaches that far apart stay apart at any scale from 1/2 up.
    static constexpr double kReachSlack = 2;

    // Keeps `op`, or cancels it with its XOR twin. Its points, if any, must be
    // the last ones appended.
    void keep(KeptOp op);
    // Forgets everything and keeps again.
    void clear();
    // True once the caps were passed: nothing is kept until clear().
    bool isLost() const { return m_lost; }

    size_t size() const { return m_ops.size(); }
    const std::vector<KeptOp>& operations() const { return m_ops; }
    const QPointF* pointsOf(const KeptOp& op) const { return m_points.data() + op.first; }

    // The shared point array, appended to by a batch of dots or a polyline
    // before the operation naming them is kept (or the points dropped).
    size_t pointCount() const { return m_points.size(); }
    void appendPoint(QPointF p) { m_points.push_back(p); }
    const QPointF* pointData() const { return m_points.data(); }
    void dropPointsFrom(size_t start) { m_points.resize(start); }

    // The logical-pixel rectangle an operation's pixels lie in (strokes and
    // dots widened by their width and kReachSlack); an invalid rectangle when
    // it cannot be told (text), which is taken to reach everything.
    QRectF reach(const KeptOp& op) const;

private:
    bool sameDrawing(const KeptOp& x, const KeptOp& y) const;
    // The index of `op`'s XOR twin, or -1.
    std::ptrdiff_t twinOf(const KeptOp& op) const;
    void forgetAt(size_t index, const KeptOp& op);

    std::vector<KeptOp> m_ops;
    std::vector<QPointF> m_points;
    bool m_lost = false;
};

} // namespace soravel
