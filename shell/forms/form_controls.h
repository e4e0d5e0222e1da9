#pragma once
// Passive controls placed on forms: a shape (disc or rectangle) and a picture
// drawn from one of our SVGs, both crisp at any scale.

#include <QColor>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <memory>

class QSvgRenderer;

namespace soravel {

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };
    ShapeControl(Kind kind, QColor border, QColor fill, QWidget* parent = nullptr);
    // The border's width in design pixels, scaled with the form like the
    // shape itself. Without one, the border is a hairline: one screen pixel
    // at any scale.
    void setBorderWidth(int designPx);
    int borderWidth() const { return std::max(1, m_borderWidth); }
    QColor borderColour() const { return m_border; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_border;
    QColor m_fill;
    int m_borderWidth = 0; // design pixels; 0: a hairline
};

class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(const QString& svgPath, QWidget* parent = nullptr);
    ~PictureControl() override;
    bool isValid() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<QSvgRenderer> m_svg;
};

} // namespace soravel
