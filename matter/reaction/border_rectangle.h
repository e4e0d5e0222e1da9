#pragma once
// A rectangle drawn as a border only, of a given width in design pixels,
// scaled with the form like every control: the coloured frames around the
// curve boxes and the frame of the equation.

#include <QColor>
#include <QWidget>

namespace soravel {

class BorderRectangle : public QWidget {
    Q_OBJECT
public:
    BorderRectangle(QColor colour, int designWidth, QWidget* parent = nullptr);
    QColor colour() const { return m_colour; }
    int designWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_colour;
    int m_width; // design pixels
};

} // namespace soravel
