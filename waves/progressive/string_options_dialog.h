#pragma once
// "Boîte de dialogue": the number of marks on the string and their height.

#include "shell/suite_window.h"

class QLineEdit;
class QPushButton;

namespace soravel {

class ScrollBar;

class StringOptionsDialog : public SuiteWindow {
    Q_OBJECT
public:
    explicit StringOptionsDialog(QWidget* parent = nullptr);

    ScrollBar* marksBar() const { return m_bars[0]; }
    ScrollBar* heightBar() const { return m_bars[1]; }
    QLineEdit* marksText() const { return m_texts[0]; }
    QLineEdit* heightText() const { return m_texts[1]; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    // After "OK" or "Annuler" has hidden the dialog and its opener repainted.
    void closedByButton();

protected:
    void paint() override;

private:
    void showPositions();
    ScrollBar* m_bars[2] = {};
    QLineEdit* m_texts[2] = {};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace soravel
