#include "shell/windows/suite_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <QContextMenuEvent>
#include <map>

#include "shell/drawing/surface.h"
#include "shell/forms/announcer.h"
#include "shell/forms/caption_text.h"
#include "shell/forms/keyboard.h"
#include "shell/forms/spoken_figures.h"
#include "shell/windows/keyboard_help_window.h"

namespace soravel {

SuiteWindow::SuiteWindow(const QString& objectName, const QString& caption, QSizeF designTwips, QWidget* parent)
    : QMainWindow(parent, parent ? Qt::Window : Qt::WindowFlags())
{
    setObjectName(objectName);
    // No accessible name of its own: a window's name is its current caption,
    // which some windows change after their creation.
    setWindowTitle(caption);
    m_form = new DesignForm(designTwips, this);
    m_form->setObjectName(objectName + QStringLiteral("_form"));
    setCentralWidget(m_form);
    const QSizeF px = designTwips / kTwipsPerPixel;
    resize(px.toSize());

    installAnnouncer();
    m_keys = KeyTable::of(this);
    // The suite's keys, in every window; a window adds its own after them.
    const QString all = kWindowKeys;
    m_keys->add({all, {QKeySequence(Qt::Key_F1)}, QStringLiteral("Dit ce que montre la fenêtre, ce qui s'y passe et ce qu'on peut faire"), SummaryKey, true});
    m_keys->add({all, {QKeySequence(Qt::Key_F2)}, QStringLiteral("Dit les valeurs affichées, dans l'ordre de lecture"), FiguresKey, true});
    m_keys->add({all, {QKeySequence(Qt::SHIFT | Qt::Key_F1)}, QStringLiteral("Ouvre l'aide du clavier (cette liste)"), KeyboardHelpKey, true});
    m_keys->add({all, {QKeySequence(Qt::Key_F10)}, QStringLiteral("Va à la barre des menus (les flèches et Entrée continuent, Échap revient)"), MenuBarKey, true});
    m_keys->add({all, {QKeySequence(Qt::Key_F11)}, QStringLiteral("Plein écran pour un vidéoprojecteur, et retour"), PresentationKey, true});
    m_keys->add({all, {QKeySequence(Qt::Key_Escape)}, QStringLiteral("Quitte le plein écran"), LeavePresentationKey});
    m_keys->add({all, {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)}, QStringLiteral("Passe au contrôle suivant ou précédent, dans l'ordre de lecture"), NextControlKey});
    m_keys->add({all, {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}, QStringLiteral("Sur une figure : ouvre son menu (copier, exporter)"), FigureMenuKey, true});
    connect(m_keys, &KeyTable::changed, this, &SuiteWindow::bindKeys);
    bindKeys();
}

SuiteWindow::~SuiteWindow() = default;

void SuiteWindow::bindKeys()
{
    // The shortcuts are the table's window rows: a row gone is a key unbound.
    for (QObject* s : m_shortcuts)
        delete s;
    m_shortcuts.clear();
    for (const KeyBinding& row : m_keys->rowsOf(kWindowKeys)) {
        if (!row.shortcut || row.keys.isEmpty())
            continue;
        auto* s = new QShortcut(this);
        s->setKeys(row.keys);
        // Found by tools by its first key: "toucheF10", "toucheShift+F1".
        s->setObjectName(QStringLiteral("touche") + row.keys.first().toString(QKeySequence::PortableText));
        const int command = row.command;
        connect(s, &QShortcut::activated, this, [this, command] { runKey(command); });
        m_shortcuts.push_back(s);
    }
}

void SuiteWindow::runKey(int command)
{
    switch (command) {
    case MenuBarKey:
        enterMenuBar();
        break;
    case PresentationKey:
        togglePresentation();
        break;
    case SummaryKey:
        saySummary();
        break;
    case FiguresKey:
        sayFigures();
        break;
    case KeyboardHelpKey:
        openKeyboardHelp();
        break;
    case FigureMenuKey:
        // As the Menu key does by itself: the focused control's own menu.
        if (QWidget* focused = focusWidget()) {
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, focused->rect().center(),
                                   focused->mapToGlobal(focused->rect().center()));
            QCoreApplication::sendEvent(focused, &menu);
        }
        break;
    case LeavePresentationKey:
        if (isFullScreen())
            togglePresentation();
        break;
    case CloseKey:
        hideToOpener();
        break;
    case DefaultButtonKey:
        if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible())
            m_defaultButton->click();
        break;
    default:
        break;
    }
}

void SuiteWindow::setDefaultButton(QPushButton* button)
{
    m_defaultButton = button;
    if (button)
        m_keys->add({kWindowKeys, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                     QStringLiteral("Appuie sur le bouton « %1 »").arg(withoutAccessKey(button->text())),
                     DefaultButtonKey});
    else
        m_keys->remove(kWindowKeys, DefaultButtonKey);
}

void SuiteWindow::setClosesOnEscape(bool on)
{
    if (on)
        m_keys->add({kWindowKeys, {QKeySequence(Qt::Key_Escape)}, QStringLiteral("Ferme la fenêtre"), CloseKey});
    else
        m_keys->remove(kWindowKeys, CloseKey);
}

namespace {

std::map<QString, std::function<QString(const SuiteWindow*)>>& summaries()
{
    static std::map<QString, std::function<QString(const SuiteWindow*)>> all;
    return all;
}

std::map<QString, std::function<void(SuiteWindow*)>>& spokenControls()
{
    static std::map<QString, std::function<void(SuiteWindow*)>> all;
    return all;
}

} // namespace

QString commonKeysHint()
{
    return QStringLiteral("F2 dit les valeurs affichées, Maj+F1 donne la liste des touches.");
}

void registerSpokenControls(const QString& windowName, std::function<void(SuiteWindow*)> wire)
{
    spokenControls()[windowName] = std::move(wire);
}

void registerSummary(const QString& windowName, std::function<QString(const SuiteWindow*)> summary)
{
    summaries()[windowName] = std::move(summary);
}

QString SuiteWindow::summary() const
{
    const auto it = summaries().find(objectName());
    if (it != summaries().end() && it->second)
        return it->second(this);
    return QStringLiteral("Fenêtre « %1 ». ").arg(windowTitle().trimmed()) + commonKeysHint();
}

QStringList SuiteWindow::figures() const { return spokenFigures(const_cast<SuiteWindow*>(this)); }

void SuiteWindow::sayFigures()
{
    const QStringList lines = figures();
    announce(this, lines.isEmpty() ? QStringLiteral("Aucune valeur affichée.") : lines.join(QStringLiteral(". ")) + QLatin1Char('.'));
}

void SuiteWindow::saySummary() { announce(this, summary()); }

SuiteWindow* SuiteWindow::openKeyboardHelp()
{
    if (!m_keyboardHelp)
        m_keyboardHelp = std::make_unique<WindowSlot>([](QWidget* opener) {
            return new KeyboardHelpWindow(static_cast<SuiteWindow*>(opener), opener);
        });
    SuiteWindow* help = m_keyboardHelp->open(this);
    if (auto* k = qobject_cast<KeyboardHelpWindow*>(help))
        k->list(this);
    return help;
}

void SuiteWindow::prepareForListeners()
{
    if (m_preparedForListeners)
        return;
    m_preparedForListeners = true;
    const auto wire = spokenControls().find(objectName());
    if (wire != spokenControls().end() && wire->second)
        wire->second(this);
    // The design's "?" is an entry of the menu bar that opens the window's
    // help: it becomes a menu of that help and the keyboard's.
    for (QAction* entry : menuBar()->actions()) {
        if (entry->text() != QStringLiteral("?") || entry->menu())
            continue;
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("menuaide"));
        QAction* help = menu->addAction(QStringLiteral("Aide…"));
        help->setObjectName(QStringLiteral("aidefenetre"));
        connect(help, &QAction::triggered, entry, &QAction::trigger);
        QAction* keys = menu->addAction(QStringLiteral("Aide du clavier…"));
        keys->setObjectName(QStringLiteral("aideclavier"));
        connect(keys, &QAction::triggered, this, [this] { openKeyboardHelp(); });
        entry->setMenu(menu);
        return;
    }
}

void SuiteWindow::togglePresentation()
{
    if (isFullScreen()) {
        if (m_shownBeforePresenting == Qt::WindowMaximized)
            showMaximized();
        else
            showNormal();
    } else {
        m_shownBeforePresenting = isMaximized() ? Qt::WindowMaximized : Qt::WindowNoState;
        showFullScreen();
    }
}

void SuiteWindow::enterMenuBar()
{
    QMenuBar* bar = menuBar();
    if (!bar || bar->actions().isEmpty())
        return;
    for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            bar->setFocus(Qt::MenuBarFocusReason);
            bar->setActiveAction(a);
            return;
        }
}

void SuiteWindow::showEvent(QShowEvent* event)
{
    if (m_atFirstShowing)
        std::exchange(m_atFirstShowing, {})(this);
    prepareForListeners();
    QMainWindow::showEvent(event);
    // Controls made since the last showing (a scheme's elements) take their
    // places in the reading order too.
    setReadingTabOrder(this);
    focusFirstControl(this);
}

void SuiteWindow::resizeEvent(QResizeEvent* event)
{
    // The menu bar grows with the design, so a projected window stays legible.
    // Its scale is taken from the whole window, so that the menu's own height
    // does not feed back into it.
    const QSizeF design = m_form->designTwips() / kTwipsPerPixel;
    scaleMenuBar(std::min(width() / design.width(), height() / design.height()));
    QMainWindow::resizeEvent(event);
}

void SuiteWindow::scaleMenuBar(double scale)
{
    QFont f = QApplication::font();
    // Quarter steps: no churn on small changes; never below the design.
    f.setPointSizeF(f.pointSizeF() * std::floor(std::max(1.0, scale) * 4) / 4);
    if (menuBar()->font() != f) {
        menuBar()->setFont(f);
        for (QMenu* m : menuBar()->findChildren<QMenu*>())
            m->setFont(f);
    }
}

void SuiteWindow::requestPaint()
{
    paint();
    for (Surface* s : findChildren<Surface*>())
        if (s->window() == this)
            s->requestPaint();
}

void SuiteWindow::showOverOpener()
{
    if (m_opener)
        setWindowModality(Qt::ApplicationModal);
    if (m_maximised) {
        showMaximized();
    } else if (m_placed) {
        show(); // as it was left: its size, place and scroll positions
    } else {
        m_placed = true;
        // At design size scaled like the activities (never below 1x), centred.
        const QScreen* screen = m_opener ? m_opener->screen() : QGuiApplication::primaryScreen();
        const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const double s = std::max(1.0, std::min(avail.width() / 1024.0, avail.height() / 768.0));
        const QSizeF design = m_form->designTwips() / kTwipsPerPixel * s;
        // The menu bar measured at the font it will have, so that the form
        // gets the whole scaled design.
        scaleMenuBar(s);
        const int menu = menuBar() && !menuBar()->actions().isEmpty() ? menuBar()->sizeHint().height() : 0;
        resize(design.toSize() + QSize(0, menu));
        if (m_centred)
            move(avail.center() - rect().center());
        show();
    }
    raise();
    activateWindow();
    requestPaint();
}

void SuiteWindow::hideToOpener()
{
    hide();
    emit hidden();
    afterHidden();
    if (m_opener)
        m_opener->requestPaint();
}

Answer SuiteWindow::ask(const QString& text, Buttons buttons, const QString& title)
{
    const Answer a = dialogs().message(this, text, buttons, title);
    if (isVisible())
        requestPaint();
    return a;
}

QString SuiteWindow::askText(const QString& prompt)
{
    QString t = dialogs().input(this, prompt);
    if (isVisible())
        requestPaint();
    return t;
}

void SuiteWindow::keyPressEvent(QKeyEvent* event)
{
    // The window's keys a control left to it, read from the table. Escape
    // leaves full screen first; only then does it close a help window.
    const auto bound = [&](int c) { return m_keys->binds(kWindowKeys, c, event); };
    int command = 0;
    if (isFullScreen() && bound(LeavePresentationKey))
        command = LeavePresentationKey;
    else if (bound(CloseKey))
        command = CloseKey;
    else if (bound(DefaultButtonKey) && m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible())
        command = DefaultButtonKey;
    if (command) {
        runKey(command);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void SuiteWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_discardOnClose)
        return;
    // Closing from the title bar discards the window with its state; the
    // opener becomes usable again and repaints.
    discard();
    if (m_opener && m_opener->isVisible())
        m_opener->requestPaint();
}

void SuiteWindow::discard()
{
    hide();
    emit discarded();
    deleteLater();
}

SuiteWindow* WindowSlot::create(SuiteWindow* opener) const
{
    if (!m_make)
        return nullptr;
    SuiteWindow* w = m_make(opener);
    w->setOpener(opener);
    w->load();
    return w;
}

void WindowSlot::adopt(SuiteWindow* w)
{
    if (m_window && m_window != w)
        m_window->discard();
    m_window = w;
    // A discarded window is gone for the slot at once (before its deferred
    // deletion), so that an opening in between makes a new one.
    QObject::connect(w, &SuiteWindow::discarded, w, [this, w] {
        if (m_window == w)
            m_window.clear();
    });
}

SuiteWindow* WindowSlot::open(SuiteWindow* opener)
{
    if (!m_window) {
        SuiteWindow* w = create(opener);
        if (!w)
            return nullptr;
        adopt(w);
    }
    m_window->showOverOpener();
    return m_window;
}

} // namespace soravel
