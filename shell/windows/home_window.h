#pragma once
// The home window "Acceuil": the catalogue of activities. It has no load
// step; the suite ends only from here.

#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

#include "shell/lessons/lesson_file.h"
#include "shell/windows/suite_window.h"

class QLabel;
class QMenu;

namespace soravel {

class CatalogueLabel;

struct CatalogueEntry {
    QString entryName;     // e.g. "Label3"
    QString caption;
    QPointF position;      // left, top in twips
    QSizeF box;            // empty: auto-sized to the caption
    bool centred = false;
    bool customPointer = true;
    QString levelName;     // e.g. "Label11(1)"
    QString levelCaption;
    QPointF levelPosition;
    QString windowName;    // the activity window it opens
    WindowSlot::Factory make;
};

class HomeWindow : public SuiteWindow {
    Q_OBJECT
public:
    explicit HomeWindow(std::vector<CatalogueEntry> entries, QWidget* parent = nullptr);
    ~HomeWindow() override;

    const std::vector<CatalogueLabel*>& entryLabels() const { return m_labels; }
    CatalogueLabel* entryLabel(const QString& entryName) const;
    // Opens the activity of entry `i` (as a click on it does).
    SuiteWindow* openEntry(size_t i);
    WindowSlot& slot(size_t i) { return *m_slots[i]; }
    SuiteWindow* openAbout();
    WindowSlot& aboutSlot() { return m_about; }
    // "&Quitter": asks, and ends the suite on Yes.
    void requestQuit();

    // Opens a lesson file in a fresh window of its activity, over this
    // window, in place of the one there was (which goes with what it held):
    // the file is read and applied whole before anything is shown, and a
    // refused file changes nothing (the refusal is told over `from`, this
    // window by default). Returns the activity window, null when refused.
    SuiteWindow* openLesson(const QString& path, SuiteWindow* from = nullptr);
    // "Revenir au début de la leçon" in a window opened with `lesson`: the
    // lesson opened again as its file was, all or nothing.
    SuiteWindow* restartLesson(const Lesson& lesson, SuiteWindow* from);
    // "Ouvrir une leçon…": a file chosen in the suite's dialog.
    void chooseLesson();
    // The last lesson files opened, the newest first (five at most).
    QStringList recentLessons() const;
    QMenu* lessonMenu() const { return m_lessonMenu; }
    QString summary() const override;

signals:
    // The suite must end (every window closes, every timer stops).
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Opens the lesson in a fresh window of its activity in place of the one
    // there was; a refusal goes to `refuse`, and nothing changes.
    SuiteWindow* openWholeLesson(const Lesson& lesson, SuiteWindow* from,
                                 const std::function<SuiteWindow*(const QString&)>& refuse);
    void rememberLesson(const QString& path);
    void forgetLesson(const QString& path);
    void showRecentLessons();

    std::vector<CatalogueEntry> m_entries;
    QMenu* m_lessonMenu = nullptr;
    std::vector<CatalogueLabel*> m_labels;
    std::vector<std::unique_ptr<WindowSlot>> m_slots;
    WindowSlot m_about;
};

} // namespace soravel
