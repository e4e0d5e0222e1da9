#pragma once
// Passive controls placed on forms: a shape (disc or rectangle) and a picture
// drawn from one of our SVGs, both crisp at any scale.

#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace soravel {

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };
    ShapeControl(Kind kind, QColor border, QColor fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_border;
    QColor m_fill;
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
