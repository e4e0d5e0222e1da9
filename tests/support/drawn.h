#pragma once
// Checks on what a surface recorded: the operations of one kind or colour,
// and the lines between two points, for comparing a drawing with the values
// the model gives by an independent path.

#include <QLineF>
#include <functional>
#include <vector>

#include "shell/drawing/surface.h"

namespace soravel::test {

inline std::vector<SurfaceOp> opsWhere(const Surface& s, const std::function<bool(const SurfaceOp&)>& keep)
{
    std::vector<SurfaceOp> out;
    for (const SurfaceOp& op : s.operations())
        if (keep(op))
            out.push_back(op);
    return out;
}

inline std::vector<SurfaceOp> opsOfKind(const Surface& s, SurfaceOp::Kind kind, QColor colour = {})
{
    return opsWhere(s, [&](const SurfaceOp& op) {
        return op.kind == kind && (!colour.isValid() || op.colour == colour);
    });
}

inline int countOps(const Surface& s, SurfaceOp::Kind kind, QColor colour = {})
{
    return int(opsOfKind(s, kind, colour).size());
}

// The line drawn from a to b (in that order), within tol logical pixels.
inline const SurfaceOp* lineFrom(const std::vector<SurfaceOp>& ops, QPointF a, QPointF b, double tol = 0.01)
{
    for (const SurfaceOp& op : ops)
        if (op.kind == SurfaceOp::Line && QLineF(op.points[0], a).length() < tol &&
            QLineF(op.points[1], b).length() < tol)
            return &op;
    return nullptr;
}

// A line between a and b, drawn either way.
inline bool hasLine(const std::vector<SurfaceOp>& ops, QPointF a, QPointF b, double tol = 0.01)
{
    return lineFrom(ops, a, b, tol) || lineFrom(ops, b, a, tol);
}

} // namespace soravel::test
