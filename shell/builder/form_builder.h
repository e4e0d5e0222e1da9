#pragma once
// The form builder: a window declares its controls as rows (object name,
// caption, design rectangle in twips, look, accessible name) and one call
// per row creates the control, names it, gives it its font and colours and
// places it in its form or frame. The shared look of the suite (the orange
// buttons, the coloured frames, the framed notice) lives here once.

#include <QColor>
#include <QRectF>
#include <QString>

#include "shell/forms/form_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace soravel {

class DesignLayout;
class Frame;
class RuleLine;
class ScrollBar;
class Surface;

// The suite's shared colours.
inline const QColor kOrangeFace{255, 128, 0};  // the activities' action buttons
inline const QColor kNoticeRed{255, 0, 0};     // the framed notices' text

// A control's design font and colours. Invalid colours keep the system's.
struct Look {
    double pt = 8.25;
    bool bold = false;
    bool underline = false;
    const char* family = "MS Sans Serif";
    QColor text = {};   // text colour
    QColor face = {};   // background (labels, frames, surfaces) or button face
    Qt::Alignment align = {};
    bool wrap = false;  // labels: wrap the caption inside the rectangle
};

Look sans(double pt, bool bold = false, bool underline = false);
Look serif(double pt, bool bold = false);  // "MS Serif"
Look times(double pt, bool bold = false);  // "Times New Roman"
QFont fontOf(const Look& look);

// One control of a window definition.
struct Control {
    QString name;        // Qt object name: the control's name in the window definition
    QString caption;     // its text; for a text box, scroll bar, list, surface or
                         // picture, the label that introduces it (its accessible name)
    QRectF twips;        // in the container's twips; a label with an empty size fits its caption
    Look look = {};
    QString accessible = {};  // empty: the caption without "&", blanks trimmed
};

// A scroll bar's limits (either order: a minimum above the maximum grows
// towards the top or the left), changes and starting value.
struct Range {
    int min = 0;
    int max = 100;
    int small = 1;
    int large = 10;
    int value = 0;
};

// A control that stands inside a bordered surface, given in the surface's
// twips from its inner corner: its rectangle in the form's twips (past the
// surface's corner at `surfaceCorner` and its border).
QRectF insideSurface(QPointF surfaceCorner, double x, double y, double w, double h);

class FormBuilder {
public:
    // `container` is a DesignForm or a Frame (any DesignContainer).
    explicit FormBuilder(QWidget* container);
    QWidget* container() const { return m_container; }

    QLabel* label(const Control& c);
    // A red bold caption in a box on the window-background colour (look.face
    // overrides the background).
    QLabel* notice(const Control& c);
    QPushButton* button(const Control& c);            // look.face colours its face
    QPushButton* orangeButton(Control c);
    QCheckBox* checkBox(const Control& c);
    QLineEdit* textBox(const Control& c);
    QComboBox* comboBox(const Control& c);
    ScrollBar* scrollBar(const Control& c, Qt::Orientation orientation, const Range& range);
    Frame* frame(const Control& c);                   // look.face is its background
    // A drawing surface of the rectangle's size, with or without its border;
    // look.face is its background colour (invalid: the system's base colour).
    Surface* surface(const Control& c, bool border = true);
    RuleLine* rule(const QString& name, const QRectF& twips, QColor colour = Qt::black);
    ShapeControl* shape(const QString& name, ShapeControl::Kind kind, QColor border, QColor fill,
                        const QRectF& twips);
    PictureControl* picture(const Control& c, const QString& svgPath);

    // Places any widget made elsewhere, with the row's name, look and accessible name.
    template <class W>
    W* add(W* widget, const Control& c)
    {
        setUp(widget, c);
        return widget;
    }

private:
    void setUp(QWidget* w, const Control& c, bool setAccessible = true);
    DesignLayout& layout() const;

    QWidget* m_container;
};

} // namespace soravel
