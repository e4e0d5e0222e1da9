#pragma once
// Opaque circles stamped from a small cache of pre-drawn pictures.
//
// Animations draw and erase hundreds of identical circles per tick (the
// molecules of the gas and of the piston). Stroking an ellipse through the
// painter flattens its curve every time, which at 4K with a wide erasing rim
// costs several milliseconds per tick. A circle of a given radius, pen width
// and colours is the same set of pixels wherever it lands on the pixel grid,
// so it is drawn once into a picture and then copied.

#include <QImage>
#include <QPointF>
#include <QRgb>

#include <vector>

namespace soravel {

class CircleSprites {
public:
    // What a picture depends on. Radius and pen width are in logical pixels,
    // scale the physical pixels per logical pixel.
    struct Key {
        double radius = 0;
        int penWidth = 1;
        double scale = 1;
        QRgb pen = 0;
        QRgb fill = 0;
        bool filled = false;
        bool operator==(const Key&) const = default;
    };

    // Largest picture side kept (physical pixels): bigger circles are rare
    // and drawn by the painter.
    static constexpr int kMaxSide = 160;

    // True when a circle with these settings can be stamped: opaque colours,
    // a picture no bigger than kMaxSide.
    static bool suits(const Key& key, bool opaquePen, bool opaqueFill);

    // Stamps the circle centred at `centre` (logical pixels) into `target`
    // (an RGB32 image in physical pixels), clipped to it. The centre is taken
    // to the nearest physical pixel corner, the same for drawing and erasing.
    void stamp(QImage& target, QPointF centre, const Key& key);

private:
    struct Sprite {
        Key key;
        QImage picture; // ARGB32: alpha 0 outside the circle, 255 on it
        int half = 0;   // the centre's offset from the top-left corner
    };
    const Sprite& sprite(const Key& key);

    static constexpr size_t kMaxSprites = 8;
    std::vector<Sprite> m_sprites; // most recently made last
};

} // namespace soravel
