#pragma once
// "Préparer la leçon": before a lesson's file is chosen, the teacher types
// the pupils' instructions and chooses, for each settable control, whether
// the pupils may change it, only see it, or not see it. Every part is
// reached with Tab (the instructions box passes Tab on), OK is the default
// button and Escape cancels.

#include <QDialog>
#include <vector>

#include "shell/dialogs/dialogs.h"

class QComboBox;
class QPlainTextEdit;

namespace soravel {

class LessonPreparationDialog : public QDialog {
    Q_OBJECT
public:
    explicit LessonPreparationDialog(const LessonPreparation& preparation, QWidget* parent = nullptr);
    // What the dialog shows now.
    LessonPreparation preparation() const;

private:
    LessonPreparation m_preparation;
    QPlainTextEdit* m_instructions = nullptr;
    std::vector<QComboBox*> m_marks;
};

} // namespace soravel
