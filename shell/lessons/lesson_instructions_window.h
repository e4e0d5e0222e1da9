#pragma once
// The teacher's instructions, shown over the activity when its lesson opens:
// a small window the pupils read and close (Escape, or "Fermer"), opened
// again from "Réglages › Consigne…". Its text is heard as "Consigne : …".

#include <QDialog>

class QLabel;

namespace soravel {

class LessonInstructionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit LessonInstructionsWindow(QWidget* parent = nullptr);
    void setInstructions(const QString& text);
    QString instructions() const;
    QLabel* textLabel() const { return m_text; }

private:
    QLabel* m_text = nullptr;
};

} // namespace soravel
