/*
 * Wires a surface's mouse signals to a readout whose text comes from the caption function.
 */
#include "waves/progressive/follow_with_readout.h"

#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"

namespace soravel {

void followWithReadout(Surface* surface, Readout* readout, std::function<QString(QPointF)> caption)
{
    // Captured by value because the connections outlive this call. The readout is their context
    // object, so they end when it or the surface is destroyed.
    auto show = [surface, readout, caption = std::move(caption)](QPointF p) {
        readout->showAt(caption(p), p.x(), p.y());
    };
    QObject::connect(surface, &Surface::mousePressed, readout, [show](Qt::MouseButtons, QPointF p) { show(p); });
    QObject::connect(surface, &Surface::mouseMoved, readout, [show, readout](Qt::MouseButtons b, QPointF p) {
        if (b == Qt::LeftButton)
            show(p);
        else
            readout->hide();
    });
    QObject::connect(surface, &Surface::mouseReleased, readout, &QWidget::hide);
}

} // namespace soravel
