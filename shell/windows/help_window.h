#pragma once
// The help windows "Aide": one read-only document describing an activity
// from the user's side, above a strip holding "OK", the default button.
// A help window is a secondary window: "OK" (or Enter, wherever the focus
// is) hides it and its activity repaints; it reopens as it was left.

#include <QTextBrowser>
#include <vector>

#include "shell/windows/suite_window.h"

class QPushButton;

namespace soravel {

struct HelpPage {
    QString windowName;  // e.g. "Aidebancoptique"
    QString document;    // resource path of its HTML document
    QString title;       // the document's first block
    QSizeF designTwips;  // client area
    bool centred = true; // else where the system puts new windows
    bool fixedDialog = false; // fixed border, no minimise/maximise, not in the task bar
};

// The eight help windows of the suite.
const std::vector<HelpPage>& helpPages();
const HelpPage* helpPage(const QString& windowName);

// A viewer that follows no link and loads nothing from outside: the suite
// reads no file but the bench's scheme files.
class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow : public SuiteWindow {
    Q_OBJECT
public:
    HelpWindow(const HelpPage& page, QWidget* parent = nullptr);

    HelpViewer* viewer() const { return m_viewer; }
    QPushButton* okButton() const { return m_ok; }
    QString summary() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    HelpViewer* m_viewer;
    QPushButton* m_ok;
};

// Wires an activity's "?" entry to its help window, made at its first
// opening by `slot` and shown modally over `opener`.
void connectHelp(QAction* entry, SuiteWindow* opener, WindowSlot& slot, const QString& helpWindowName);

} // namespace soravel
