/*
 * Paints each distinct circle once into a small transparent picture, then copies its visible
 * pixels into the target image. suits must be asked first, since stamp does not check the key
 * again. stamp gets the picture from sprite, which finds it in the cache or paints it, and clips
 * the copy to the target. The cache is kept in order of last use: a hit moves to the back, and the
 * front one is dropped when it is full.
 */
#include "shell/drawing/circle_sprites.h"

#include "shell/core/simd_state.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace soravel {

namespace {

// Half the picture's side: the radius plus half the pen, scaled, and a pixel
// of slack for the rasteriser's rounding.
int halfSide(const CircleSprites::Key& key)
{
    // Radius 3, pen 1, scale 1: ceil(3.5) + 2 = 6, so the picture is 12 pixels a side.
    return int(std::ceil((key.radius + key.penWidth / 2.0) * key.scale)) + 2;
}

} // namespace

bool CircleSprites::suits(const Key& key, bool opaquePen, bool opaqueFill)
{
    // The negated comparisons also refuse a NaN radius or scale.
    if (!opaquePen || (key.filled && !opaqueFill) || !(key.radius >= 0) || !(key.scale > 0))
        return false;
    return 2 * halfSide(key) <= kMaxSide;
}

// The reference holds only until the next call, which may reorder, erase or reallocate the vector.
const CircleSprites::Sprite& CircleSprites::sprite(const Key& key)
{
    for (auto it = m_sprites.begin(); it != m_sprites.end(); ++it)
        if (it->key == key) {
            if (it + 1 != m_sprites.end())
                std::rotate(it, it + 1, m_sprites.end());
            return m_sprites.back();
        }
    if (m_sprites.size() == kMaxSprites)
        m_sprites.erase(m_sprites.begin());
    Sprite s;
    s.key = key;
    s.half = halfSide(key);
    s.picture = QImage(2 * s.half, 2 * s.half, QImage::Format_ARGB32);
    s.picture.fill(Qt::transparent);
    {
        // Drawn as the surface's painter draws it: aliased, in logical
        // pixels scaled to physical ones.
        QPainter p(&s.picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(key.scale, key.scale);
        QPen pen{QColor::fromRgb(key.pen), double(key.penWidth)};
        pen.setCapStyle(key.penWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
        p.setPen(pen);
        p.setBrush(key.filled ? QBrush(QColor::fromRgb(key.fill)) : Qt::NoBrush);
        // The painter is scaled, so dividing by the scale puts the centre on the physical pixel
        // corner (half, half).
        const double c = s.half / key.scale;
        p.drawEllipse(QPointF(c, c), key.radius, key.radius);
    }
    cleanSimdState();
    m_sprites.push_back(std::move(s));
    return m_sprites.back();
}

void CircleSprites::stamp(QImage& target, QPointF centre, const Key& key)
{
    const Sprite& s = sprite(key);
    const double cx = centre.x() * key.scale;
    const double cy = centre.y() * key.scale;
    // Keeps the conversion to int in range; a NaN centre fails both comparisons and is dropped
    // too.
    if (!(std::abs(cx) < 1e7 && std::abs(cy) < 1e7))
        return;
    const int left = int(std::lround(cx)) - s.half;
    const int top = int(std::lround(cy)) - s.half;
    const int side = s.picture.width();
    const int x0 = std::max(0, left), x1 = std::min(target.width(), left + side);
    const int y0 = std::max(0, top), y1 = std::min(target.height(), top + side);
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y) {
        // Shifted by `left` so that both rows are indexed with the target's x.
        const auto* from = reinterpret_cast<const QRgb*>(s.picture.constScanLine(y - top)) - left;
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = x0; x < x1; ++x)
            if (qAlpha(from[x]) != 0)
                to[x] = from[x] | 0xff000000u;
    }
}

} // namespace soravel
