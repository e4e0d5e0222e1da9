#pragma once
// The two groups of level bars under the particle picture: on the left the
// initial numbers of A, B, C and D, each set by its scroll bar, on the right
// the current numbers. A bar of n entities stands on its base line and is
// n x h / 500 high, h being one tenth of the window's design height, so the
// bars keep their proportions on every screen.

#include <QObject>
#include <QString>
#include <array>

class QLabel;

namespace soravel {

class DesignLayout;
class FormBuilder;
class ScrollBar;
class ShapeControl;

class LevelBars : public QObject {
    Q_OBJECT
public:
    // `designHeight`: the window's inner height in twips.
    LevelBars(FormBuilder& form, double designHeight, QObject* parent);

    ScrollBar* scrollBar(int k) const { return m_scroll[size_t(k)]; }
    // Bar Niveauo(k) and its label from an initial number.
    void setInitial(int k, double n);
    // Bar Niveau(k) and its label from a current number.
    void setCurrent(int k, double n);
    // The caption of the right-hand group: "Etat initial" or "Etat intermédiaire".
    void setHeading(const QString& caption);
    void setScrollBarsEnabled(bool on);

    // Height of the full scale (500 entities), twips, and the bars' base line.
    double fullScaleTwips() const { return m_fullScale; }
    static constexpr double kBaseLine = 7200; // twips: the bottom of every bar

signals:
    // A level scroll bar changed (by the user or by code): k = 1..4, its value.
    void levelChanged(int k, int value);

private:
    void buildGroup(FormBuilder& b, int k, bool initial);
    void setBar(ShapeControl* bar, QLabel* label, double left, double n);

    DesignLayout& m_layout;
    double m_fullScale;
    std::array<ScrollBar*, 5> m_scroll{};          // niveauScrollo(k)
    std::array<ShapeControl*, 5> m_initialBar{};   // Niveauo(k)
    std::array<ShapeControl*, 5> m_currentBar{};   // Niveau(k)
    std::array<QLabel*, 5> m_initialLabel{};       // NiveauLabelo(k)
    std::array<QLabel*, 5> m_currentLabel{};       // NiveauLabel(k)
    QLabel* m_heading = nullptr;                   // Label4(1)
};

} // namespace soravel
