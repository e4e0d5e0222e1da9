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

#include "shell/drawing/surface.h"
#include "shell/forms/keyboard.h"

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

    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this, this, &SuiteWindow::enterMenuBar);
    menuKey->setObjectName(QStringLiteral("toucheF10"));
    auto* present = new QShortcut(QKeySequence(Qt::Key_F11), this, this, &SuiteWindow::togglePresentation);
    present->setObjectName(QStringLiteral("toucheF11"));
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
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        togglePresentation();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_defaultButton &&
        m_defaultButton->isEnabled() && m_defaultButton->isVisible()) {
        m_defaultButton->click();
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
