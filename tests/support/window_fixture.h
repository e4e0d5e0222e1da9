#pragma once
// The window fixture every window test shares: scripted dialogs installed
// before the window exists, the shared random generator back at its seed, the
// window made as the catalogue makes it and loaded, and controls found by the
// names of the window definition (their Qt object names).

#include <QTest>
#include <memory>

#include "app/catalogue.h"
#include "shell/core/shared_random.h"
#include "shell/drawing/surface.h"

namespace soravel::test {

template <class W>
class WindowFixture {
public:
    ScriptedDialogs script;

    // Made on its own (no opener) and loaded: what most tests need.
    explicit WindowFixture(const QString& windowName)
    {
        sharedRandom().reset();
        const Activity* a = activity(windowName);
        if (!a)
            qFatal("no activity window %s", qPrintable(windowName));
        m_window.reset(qobject_cast<W*>(makeActivityWindow(*a, nullptr)));
        if (!m_window)
            qFatal("window %s is not of the class asked", qPrintable(windowName));
        m_window->load();
    }

    // Opened as the home window opens an activity: over a shown opener,
    // through a window slot (made, loaded once, shown maximised and modal),
    // for the windows whose own dialogs and modality need an opener.
    struct OverOpener {};
    WindowFixture(const QString& windowName, OverOpener)
        : m_opener(std::make_unique<SuiteWindow>(QStringLiteral("Acceuil"), QStringLiteral("Soravel."),
                                                 QSizeF(15240, 10530)))
    {
        sharedRandom().reset();
        const Activity* a = activity(windowName);
        if (!a)
            qFatal("no activity window %s", qPrintable(windowName));
        m_opener->show();
        m_slot.setFactory([a](QWidget* opener) { return makeActivityWindow(*a, opener); });
        m_window.reset(qobject_cast<W*>(m_slot.open(m_opener.get())));
        if (!m_window)
            qFatal("window %s is not of the class asked", qPrintable(windowName));
    }
    SuiteWindow* opener() const { return m_opener.get(); }

    W& window() const { return *m_window; }
    W* operator->() const { return m_window.get(); }

    // Shown at a size, as a user would see it, and painted.
    void show(QSize size = {1024, 740})
    {
        m_window->resize(size);
        m_window->show();
        m_window->requestPaint();
    }

    // A control of the window by its name ("Text1", "Check1(4)", "Tableau").
    // Fails the test (and returns null) when there is none.
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* c = m_window->template findChild<T*>(name);
        if (!c)
            QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
        return c;
    }

    // A surface of the window, recording what is drawn on it from now on.
    Surface& recorded(const QString& name) const
    {
        Surface* s = find<Surface>(name);
        if (!s)
            qFatal("no surface %s", qPrintable(name));
        s->setRecording(true);
        return *s;
    }

private:
    // Declared before the window: the window (its child) goes first.
    std::unique_ptr<SuiteWindow> m_opener;
    WindowSlot m_slot;
    std::unique_ptr<W> m_window;
};

} // namespace soravel::test
