#pragma once
// A window of the suite: caption, design size, menu bar, a load step run once
// at creation, an explicit paint event, a default button pressed by Enter,
// and modality over the window that opened it. From the keyboard: Tab in
// reading order from the first control, focused at the opening; F10 to the
// menu bar; F11 full screen (presentation), F11 or Escape back. For a
// listener: F1 says where the window stands (summary), F2 its figures, Maj+F1
// opens the keyboard help. Every one of these keys is a row of the window's
// KeyTable, bound from it.

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>

#include "shell/dialogs/dialogs.h"
#include "shell/forms/design_form.h"
#include "shell/forms/key_table.h"


namespace soravel {

class WindowSlot;

// The commands of the suite's own keys (rows of kWindowKeys in every window).
enum SuiteKey {
    MenuBarKey = 1,     // F10
    PresentationKey,    // F11
    LeavePresentationKey, // Escape, full screen
    DefaultButtonKey,   // Enter
    NextControlKey,     // Tab, Maj+Tab (Qt's own)
    FigureMenuKey,      // Maj+F10, Menu
    SummaryKey,         // F1
    FiguresKey,         // F2
    KeyboardHelpKey,    // Maj+F1
    CloseKey,           // Escape, a help window
};

class SuiteWindow : public QMainWindow {
    Q_OBJECT
public:
    SuiteWindow(const QString& objectName, const QString& caption, QSizeF designTwips, QWidget* parent = nullptr);
    ~SuiteWindow() override;

    DesignForm* form() const { return m_form; }

    // The window's initialisation, run once when it is created.
    virtual void load() {}

    // The paint event: the window's own paint step, then every surface's.
    // Fired by the layer at the first display, each re-showing, the close of
    // a modal window or message box over it, a closing child's request and a
    // resize (surfaces only) — never by Qt's own painting.
    void requestPaint();

    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return m_defaultButton; }

    // Whether the window opens maximised (most do) or at its design size, centred.
    void setOpensMaximised(bool on) { m_maximised = on; }
    bool opensMaximised() const { return m_maximised; }
    // A window at its design size opens centred on the screen, or where the
    // system puts new windows.
    void setOpensCentred(bool on) { m_centred = on; }

    SuiteWindow* opener() const { return m_opener; }
    void setOpener(SuiteWindow* w) { m_opener = w; }

    // Shows this window modally over its opener (every opening after the first
    // shows it as it was left).
    void showOverOpener();
    // Hides this window and asks its opener to repaint (closing a secondary
    // window, or the accepted closing of an activity).
    void hideToOpener();

    // A message box over this window; the window repaints when it closes.
    Answer ask(const QString& text, Buttons buttons, const QString& title);
    QString askText(const QString& prompt);

    // Full screen for a projector, and back to how the window was.
    void togglePresentation();
    bool presenting() const { return isFullScreen(); }
    // F10: the menu bar's first entry highlighted, the arrows and Enter take
    // it from there (Escape gives the focus back).
    void enterMenuBar();

    // --- For a listener ---
    // The window's keys: the suite's rows, then those the window adds.
    KeyTable* keys() const { return m_keys; }
    // What F1 says: what the window shows, what is going on, what to do
    // next from the keys. The window's registered summary (registerSummary),
    // else its title and the keys that say more.
    virtual QString summary() const;
    // What F2 says: the figures shown, "what : value unit", in reading order.
    QStringList figures() const;
    void sayFigures();
    void saySummary();
    // The keyboard help over this window ("Aide du clavier"), listing its keys.
    SuiteWindow* openKeyboardHelp();
    // Escape hides the window to its opener (the help windows).
    void setClosesOnEscape(bool on);

    // Whether closing from the title bar discards the window (the default).
    void setDiscardOnClose(bool on) { m_discardOnClose = on; }
    // Hides the window and deletes it later, with its state (its slot forgets it).
    void discard();
    // Runs `add` once, at the first showing, when the window's own menus all
    // exist (a menu that must come after them).
    void addAtFirstShowing(std::function<void(SuiteWindow*)> add) { m_atFirstShowing = std::move(add); }

signals:
    void hidden();
    void discarded();

protected:
    virtual void paint() {}
    // Runs after the window is hidden by hideToOpener and before the opener repaints.
    virtual void afterHidden() {}
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void bindKeys();
    void runKey(int command);
    // At the first showing: "Aide du clavier…" in the "?" menu the design has
    // (made a menu), and the controls wired to say what their presses did.
    void prepareForListeners();
    // The menu bar's font at `scale` times the design (quarter steps).
    void scaleMenuBar(double scale);
    DesignForm* m_form;
    QPointer<QPushButton> m_defaultButton;
    QPointer<SuiteWindow> m_opener;
    bool m_maximised = true;
    bool m_centred = true;
    bool m_placed = false; // a window at design size is sized and placed at its first showing only
    bool m_discardOnClose = true;
    Qt::WindowState m_shownBeforePresenting = Qt::WindowNoState;
    std::function<void(SuiteWindow*)> m_atFirstShowing;
    KeyTable* m_keys;
    std::vector<QObject*> m_shortcuts; // made from m_keys
    std::unique_ptr<WindowSlot> m_keyboardHelp;
    bool m_preparedForListeners = false;
};

// The summary F1 says for the windows named `windowName` (an activity's
// windows, registered by its description).
void registerSummary(const QString& windowName, std::function<QString(const SuiteWindow*)> summary);
// What every summary ends with: the keys that say more.
QString commonKeysHint();
// What wires the windows named `windowName`, at their first showing, to say
// what a press of their controls did.
void registerSpokenControls(const QString& windowName, std::function<void(SuiteWindow*)> wire);

// The place an opener keeps one of the windows it opens: created at the first
// opening (running its load step), afterwards only shown again; a window
// closed from its title bar is discarded and made anew next time.
class WindowSlot {
public:
    // Makes the window as a child window of `parent` (the opener).
    using Factory = std::function<SuiteWindow*(QWidget* parent)>;
    explicit WindowSlot(Factory make = {}) : m_make(std::move(make)) {}
    void setFactory(Factory make) { m_make = std::move(make); }

    SuiteWindow* open(SuiteWindow* opener);
    SuiteWindow* window() const { return m_window; }
    // A new window of the slot's kind, loaded and not shown, not yet held.
    SuiteWindow* create(SuiteWindow* opener) const;
    // Holds `w` (made by create) in place of the window held, which is discarded.
    void adopt(SuiteWindow* w);
    bool exists() const { return !m_window.isNull(); }

private:
    Factory m_make;
    QPointer<SuiteWindow> m_window;
};

} // namespace soravel
