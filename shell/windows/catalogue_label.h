#pragma once
// A catalogue entry of the home window: it looks exactly like a label, turns
// red under the pointer, and opens its activity on a click. It is also
// reachable with Tab, opens with Enter or Space, and offers a press action to
// assistive technology, so the suite can be used without a mouse.

#include <QAccessibleWidget>
#include <QLabel>
#include <QString>

namespace soravel {

// The entries' keys in the home window's key table (read by each entry).
inline const QString kCatalogueKeys = QStringLiteral("Sur une activité du catalogue");
inline constexpr int kOpenEntry = 1;
void addCatalogueKeys(QWidget* home);

class CatalogueLabel : public QLabel {
    Q_OBJECT
public:
    explicit CatalogueLabel(const QString& caption, QWidget* parent = nullptr);
    void setHighlighted(bool red);
    bool isHighlighted() const { return m_red; }
    QColor textColour() const;

signals:
    void activated();

protected:
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool m_red = false;
    bool m_pressed = false;
};

class CatalogueLabelAccessible : public QAccessibleWidget {
public:
    explicit CatalogueLabelAccessible(CatalogueLabel* label);
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

// Registers the accessible interface above (once).
void installCatalogueAccessibility();

} // namespace soravel
