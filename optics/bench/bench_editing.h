#pragma once
// The values changed by hand: the "-" and "+" buttons with their guards, the
// tracing steps, "VALIDATION" reading the enabled text boxes, and the letters
// dragged on the surface. It holds no control of its own: it turns what the
// panel and the view report into changes of the state, then asks for the
// refresh (or, while dragging, the lighter drag refresh). An arrow key on a
// focused letter is a short drag: the pointer a drag would have to move the
// letter's value by one "Précision" step, then the drag-over and the drop.

#include <QObject>
#include <QPointF>

#include "optics/bench/bench_panel.h"
#include "optics/bench/model/bench_model.h"

namespace soravel {

class BenchView;
class DraggableLabel;
class SceneLabel;

class BenchEditing : public QObject {
    Q_OBJECT
public:
    BenchEditing(optics::BenchState& state, BenchPanel& panel, BenchView& view, QObject* parent);

    // "VALIDATION": reads every enabled text box, then asks for the refresh.
    void validate();

signals:
    void changed(); // the full refresh
    void dragged(); // the drag refresh

private:
    void step(BenchPanel::Value value, int element, int direction);
    void stepTrace(int direction);
    void dragOver(DraggableLabel* source, QPointF pos);
    void stepLetter(SceneLabel* letter, int right, int up);

    optics::BenchState& m_state;
    BenchPanel& m_panel;
    BenchView& m_view;
};

} // namespace soravel
