#pragma once
// What a surface draws and shows, in its own terms: the drawing modes, one
// operation as it reached the backing image (recorded for tests), and the
// retained scene objects painted over the drawing.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace soravel {

enum class DrawMode { Copy, Xor };
enum class DrawStyle { Solid, Dotted };

// One drawing operation as it reached the backing image, in logical pixels.
struct SurfaceOp {
    enum Kind { Clear, Line, Box, Circle, Points, Text };
    Kind kind = Clear;
    std::vector<QPointF> points; // line: 2 ends; box: 2 corners; circle: centre; points: every dot
    QColor colour;
    QColor fill;                // circle/box fill when filled
    bool filled = false;
    double radius = 0;          // circle, logical pixels
    int width = 1;
    DrawStyle style = DrawStyle::Solid;
    DrawMode mode = DrawMode::Copy;
    QString text;
};

// A retained line in the surface's scale.
struct SceneLine {
    QPointF p1, p2;
    QColor colour = Qt::black;
    int width = 1;
    bool visible = true;
    bool operator==(const SceneLine&) const = default;
};

// A retained rectangle, square or circle (circle: ellipse in `rect`), in the surface's scale.
struct SceneShape {
    enum Kind { Rectangle, Circle };
    Kind kind = Rectangle;
    QRectF rect;
    QColor border = Qt::black;
    int borderWidth = 1;
    QColor fill = Qt::white;
    bool filled = false;
    bool visible = true;
    bool operator==(const SceneShape&) const = default;
};

} // namespace soravel
