#pragma once
// The figures a window shows, as a listener asks for them (F2): each
// "what : value unit", in reading order (rows from the top, each from the
// left, a frame read whole). They are composed from what the layer already
// makes heard: a label showing a number is its accessible name (heardName,
// its kHeardUnit); a text box, list, scroll bar or slider its name and its
// value. A surface may add the figures it draws (a list given by a function),
// said where the surface stands in the reading order, before its labels.

#include <QStringList>
#include <functional>

class QWidget;

namespace soravel {

QStringList spokenFigures(QWidget* window);

// One control's figure as F2 says it ("Masse : 5 kg"), empty when it shows none.
QString spokenFigure(QWidget* control);

// The figures drawn on `surface`, asked for at each F2 ("Temps : t = 1.2 s").
void setDrawnFigures(QWidget* surface, std::function<QStringList()> figures);

} // namespace soravel
