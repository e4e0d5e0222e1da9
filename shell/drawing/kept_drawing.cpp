#include "shell/drawing/kept_drawing.h"

#include <algorithm>

namespace soravel {

bool KeptDrawing::sameDrawing(const KeptOp& x, const KeptOp& y) const
{
    if (x.kind != y.kind || x.a != y.a || x.b != y.b || x.radius != y.radius || x.colour != y.colour ||
        x.fill != y.fill || x.filled != y.filled || x.width != y.width || x.style != y.style || x.mode != y.mode ||
        x.count != y.count || x.text != y.text || x.font != y.font)
        return false;
    return std::equal(m_points.begin() + x.first, m_points.begin() + x.first + x.count, m_points.begin() + y.first);
}

QRectF KeptDrawing::reach(const KeptOp& op) const
{
    if (op.reachKnown)
        return op.reachCache;
    op.reachKnown = true;
    // Text: its extent depends on fonts at the replay's size, so it reaches everything.
    if (op.kind == SurfaceOp::Text || op.kind == SurfaceOp::Clear)
        return op.reachCache = QRectF();
    QRectF r;
    if (op.kind == SurfaceOp::Circle) {
        r = QRectF(op.a - QPointF(op.radius, op.radius), op.a + QPointF(op.radius, op.radius));
    } else if (op.count > 0) { // dots, or a polyline
        const QPointF* p = pointsOf(op);
        double left = p[0].x(), right = left, top = p[0].y(), bottom = top;
        for (uint32_t i = 1; i < op.count; ++i) {
            left = std::min(left, p[i].x());
            right = std::max(right, p[i].x());
            top = std::min(top, p[i].y());
            bottom = std::max(bottom, p[i].y());
        }
        r = QRectF(QPointF(left, top), QPointF(right, bottom));
    } else { // a segment or a box
        r = QRectF(op.a, op.b).normalized();
    }
    // A dot of width w covers [p − w/2, p + w/2); a wide pen's round end as far.
    const double pad = op.width + kReachSlack;
    return op.reachCache = r.adjusted(-pad, -pad, pad, pad);
}

std::ptrdiff_t KeptDrawing::twinOf(const KeptOp& op) const
{
    QRectF mine;
    int copies = 0;
    for (size_t i = m_ops.size(); i-- > 0;) {
        const KeptOp& other = m_ops[i];
        if (other.mode == DrawMode::Xor) {
            // XOR operations commute: any of them may stand between twins.
            if (sameDrawing(other, op))
                return std::ptrdiff_t(i);
            continue;
        }
        // A copy-mode operation stands between only if it reaches none of
        // the twin's pixels; past a few of them, the search ends.
        if (++copies > kTwinSearchCopies)
            return -1;
        if (copies == 1)
            mine = reach(op);
        const QRectF theirs = reach(other);
        if (!mine.isValid() || !theirs.isValid() || mine.intersects(theirs))
            return -1;
    }
    return -1;
}

void KeptDrawing::forgetAt(size_t index, const KeptOp& op)
{
    // Points at the end of the array go with their operation (this one's
    // were just added; its twin's may precede them). A twin's points that
    // others' follow stay in the array, unused, until the next clear.
    if (op.count > 0 && op.first + op.count == m_points.size())
        m_points.resize(op.first);
    const KeptOp& twin = m_ops[index];
    if (twin.count > 0 && twin.first + twin.count == m_points.size())
        m_points.resize(twin.first);
    m_ops.erase(m_ops.begin() + std::ptrdiff_t(index));
}

void KeptDrawing::keep(KeptOp op)
{
    if (m_lost)
        return;
    if (op.mode == DrawMode::Xor) {
        const std::ptrdiff_t twin = twinOf(op);
        if (twin >= 0) {
            forgetAt(size_t(twin), op);
            return;
        }
    }
    m_ops.push_back(std::move(op));
    if (m_ops.size() > kMaxOperations || m_points.size() > kMaxPoints) {
        // Past this the owner paints afresh instead.
        m_lost = true;
        m_ops.clear();
        m_points.clear();
    }
}

void KeptDrawing::clear()
{
    m_ops.clear();
    m_points.clear();
    m_lost = false;
}

} // namespace soravel
