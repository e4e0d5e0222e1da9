#pragma once
// "Boîte de dialogue": the number of marks on the string and their height.

#include <array>

#include "shell/windows/suite_window.h"

class QLineEdit;
class QPushButton;

namespace soravel {

class ScrollBar;

class StringOptionsDialog : public SuiteWindow {
    Q_OBJECT
public:
    explicit StringOptionsDialog(QWidget* parent = nullptr);

signals:
    // After "OK" or "Annuler" has hidden the dialog and its opener repainted.
    void closedByButton();

protected:
    void paint() override;

private:
    void accept();
    void showPositions();

    // 0: the number of marks (VScroll1(0), Text1(0)); 1: their height (VScroll1(1), Text1(1)).
    std::array<ScrollBar*, 2> m_bars{};
    std::array<QLineEdit*, 2> m_texts{};
    QPushButton* m_okButton = nullptr;     // OKButton
    QPushButton* m_cancelButton = nullptr; // CancelButton
};

} // namespace soravel
