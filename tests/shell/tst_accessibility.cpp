// What a listener and a keyboard user get of every window of the suite: every
// visible text (caption, read-out, graduation, legend, box, list, menu entry)
// can be read back from the accessibility interface, in every state the
// activities demonstrate; names are never blank, bare numbers or clashes;
// every control a user acts on is reached with Tab from the control focused
// at the opening, and Tab selects nothing; F10 reaches the menu bar, F11 and
// Escape the full screen. What a voice cannot say ("+", "?", "<<") is heard
// in words.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextDocumentFragment>
#include <set>

#include "app/catalogue.h"
#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "tests/support/every_window.h"
#include "waves/progressive/progressive_window.h"

using namespace soravel;

namespace {

QString plain(const QString& caption)
{
    QString t = caption;
    if (Qt::mightBeRichText(t))
        t = QTextDocumentFragment::fromHtml(t).toPlainText();
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t.simplified();
}

// Everything a client can read of an object: name, value, description, and
// the whole of its Text interface.
QString heard(QAccessibleInterface* a)
{
    QString all = a->text(QAccessible::Name) + QLatin1Char('\n') + a->text(QAccessible::Value) + QLatin1Char('\n') +
                  a->text(QAccessible::Description);
    if (QAccessibleTextInterface* t = a->textInterface())
        all += QLatin1Char('\n') + t->text(0, t->characterCount());
    return all.simplified();
}

struct Census {
    int texts = 0, heardTexts = 0, controls = 0, reached = 0;
    QStringList unheard, badNames, unreachable;
};

bool showing(const QWidget* w, const QWidget* window)
{
    return w->window() == window && w->isVisibleTo(window);
}

// A scroll area's viewport and bars are its own parts: the area is heard and
// reached, and scrolls from the keys.
bool partOfScrollArea(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// The visible texts of `window` and whether each is heard.
void listen(QWidget* window, Census& c)
{
    auto check = [&](QWidget* w, const QString& shown) {
        if (shown.isEmpty())
            return;
        ++c.texts;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString said = spokenCaption(shown);
        if (a && (heard(a).contains(shown) || (!said.isEmpty() && heard(a).contains(said))))
            ++c.heardTexts;
        else
            c.unheard << QStringLiteral("%1/%2 shows \"%3\", heard \"%4\"")
                             .arg(window->objectName(), w->objectName(), shown, a ? heard(a) : QString());
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!showing(w, window) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            check(l, plain(l->text()));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(b, plain(b->text()));
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            check(e, e->text().simplified());
        else if (auto* list = qobject_cast<QComboBox*>(w))
            check(list, list->currentText().simplified());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            check(g, plain(g->title()));
    }
    // The menu bar's entries, through the menu bar's accessible children.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        QMenuBar* bar = main->menuBar();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
        QStringList entries;
        for (int i = 0; a && i < a->childCount(); ++i)
            entries << a->child(i)->text(QAccessible::Name);
        for (QAction* act : bar->actions()) {
            if (!act->isVisible() || act->isSeparator())
                continue;
            ++c.texts;
            const QString said = spokenCaption(plain(act->text()));
            if (entries.contains(said.isEmpty() ? plain(act->text()) : said))
                ++c.heardTexts;
            else
                c.unheard << window->objectName() + QStringLiteral(" menu entry \"") + act->text() + QLatin1Char('"');
        }
    }
}

// A caption as a name compares: plain, without its colon, in any case.
QString bare(const QString& caption)
{
    QString t = plain(caption);
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t.toCaseFolded();
}

// Names that are blank, digits alone (a number says nothing of what it is)
// or heard twice (name and description both) in one window.
void checkNames(QWidget* window, Census& c)
{
    static const QRegularExpression digitsOnly(QStringLiteral("^[\\s\\d.,+-]*$"));
    std::set<QString> seen, controlNames;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!showing(w, window) || qobject_cast<QComboBox*>(w->parentWidget()) || partOfScrollArea(w))
            continue;
        // Tools and automated clients find a control by its object name.
        if (w->focusPolicy() != Qt::NoFocus && test::holderOf(w) &&
            (w->objectName().isEmpty() || !controlNames.insert(w->objectName()).second))
            c.badNames << window->objectName() + QStringLiteral(" control \"") + w->accessibleName() +
                              QStringLiteral("\" (no object name of its own)");
        if (auto* label = qobject_cast<QLabel*>(w); label && (label->buddy() || plain(label->text()).isEmpty()))
            continue; // a label tied to its control is heard through it; an empty one is nothing
        if (auto* label = qobject_cast<QLabel*>(w); label && test::holderOf(label)) {
            // A caption that names a control ("GRAVITATION:" before the box
            // heard as "Gravitation") is tied to it, or a screen reader
            // gives them as two unrelated things. (A figure's own labels,
            // an axis's title, are the figure's.)
            const QString caption = bare(label->text());
            for (QWidget* control : window->findChildren<QWidget*>())
                if (control != w && showing(control, window) && !qobject_cast<QLabel*>(control) &&
                    control->focusPolicy() != Qt::NoFocus && bare(control->accessibleName()) == caption)
                    c.badNames << window->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" \"") +
                            label->text() + QStringLiteral("\" names ") + control->objectName() +
                            QStringLiteral(" but is not tied to it");
        }
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a)
            continue;
        switch (a->role()) {
        case QAccessible::StaticText:
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::ComboBox:
        case QAccessible::LayeredPane:
            break;
        case QAccessible::Grouping:
        case QAccessible::Pane:
            // A screen reader here says "panel" ("tableau de bord") for
            // these, never "group".
            if (qobject_cast<QGroupBox*>(w))
                c.badNames << window->objectName() + QLatin1Char('/') + w->objectName() +
                                  QStringLiteral(" (a frame heard as a panel)");
            break;
        default:
            if (!qobject_cast<Surface*>(w))
                continue;
        }
        const QString name = a->text(QAccessible::Name);
        const QString who = window->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" \"") + name +
                            QLatin1Char('"');
        const bool words = std::any_of(name.cbegin(), name.cend(), [](QChar ch) { return ch.isLetter(); });
        const auto relations = a->relations();
        if (digitsOnly.match(name).hasMatch())
            c.badNames << who + QStringLiteral(" (blank or digits)");
        else if (!words)
            c.badNames << who + QStringLiteral(" (signs alone)");
        else if (!w->accessibleName().isEmpty() &&
                 (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w)) &&
                 std::any_of(relations.cbegin(), relations.cend(), [w](const auto& r) {
                     // (a frame labelling what it holds is its ancestor, which a reader passes over)
                     auto* by = qobject_cast<QWidget*>(r.first->object());
                     return r.second == QAccessible::Label && !(by && by->isAncestorOf(w));
                 }))
            // A screen reader reads a control's labels in place of its name:
            // a box, bar or list named for itself is heard by its name.
            c.badNames << who + QStringLiteral(" (its own name hidden by its labels)");
        else if (!seen.insert(name + QLatin1Char('|') + a->text(QAccessible::Description)).second)
            c.badNames << who + QStringLiteral(" (heard twice)");
    }
    // Tools and automated clients find a menu or an entry by its object
    // name, as they find a control: each has one of its own in the window.
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main || !main->menuWidget())
        return;
    std::set<QString> names;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& entries) {
        for (QAction* act : entries) {
            if (act->isSeparator())
                continue;
            QObject* named = act->menu() ? static_cast<QObject*>(act->menu()) : act;
            if (named->objectName().isEmpty() || !names.insert(named->objectName()).second)
                c.badNames << window->objectName() + QStringLiteral(" menu \"") + act->text() +
                                  QStringLiteral("\" (no object name of its own)");
            if (act->menu())
                walk(act->menu()->actions());
        }
    };
    walk(main->menuBar()->actions());
}

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

// A control a user acts on: it must take the focus from Tab.
bool actedOn(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* s = qobject_cast<Surface*>(w))
        return s->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w);
}

// Tab from the control focused at the opening, round the whole window: every
// enabled control a user acts on is visited.
void tabRound(QWidget* window, Census& c)
{
    std::vector<QWidget*> wanted;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!showing(w, window) || !w->isEnabled() || qobject_cast<QComboBox*>(w->parentWidget()) ||
            partOfScrollArea(w))
            continue;
        if (actedOn(w) && !takesTab(w))
            c.unreachable << window->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" (no Tab)");
        // The arrow keys move a bar by a step, Page Up and Page Down by a page
        // of at least a step: none of them is dead.
        if (auto* bar = qobject_cast<QAbstractSlider*>(w); bar && (bar->singleStep() < 1 || bar->pageStep() < bar->singleStep()))
            c.unreachable << window->objectName() + QLatin1Char('/') + w->objectName() +
                    QStringLiteral(" (keys step by %1, pages by %2)").arg(bar->singleStep()).arg(bar->pageStep());
        else if (takesTab(w) && !w->focusProxy())
            wanted.push_back(w);
    }
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QWidget* first = QApplication::focusWidget();
    if (!wanted.empty() && (!first || first->window() != window)) {
        c.unreachable << window->objectName() + QStringLiteral(": nothing focused at the opening");
        return;
    }
    std::set<QWidget*> visited;
    for (size_t i = 0; i < 2 * wanted.size() + 2 && QApplication::focusWidget(); ++i) {
        QWidget* here = QApplication::focusWidget();
        visited.insert(here);
        // Tab selects no text: a screen reader would say it twice, "selected".
        auto* box = qobject_cast<QLineEdit*>(here);
        if (auto* list = qobject_cast<QComboBox*>(here))
            box = list->lineEdit();
        if (i > 0 && box && box->hasSelectedText())
            c.unreachable << window->objectName() + QLatin1Char('/') + here->objectName() +
                                 QStringLiteral(" (Tab selects \"%1\")").arg(box->selectedText());
        QTest::keyClick(here, Qt::Key_Tab);
    }
    c.controls += int(wanted.size());
    for (QWidget* w : wanted)
        if (visited.count(w))
            ++c.reached;
        else
            c.unreachable << window->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" (Tab never lands)");
}

using test::everyWindow;

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void everyTextHeardEveryControlReached()
    {
        ScriptedDialogs script;
        Census c;
        int windows = 0;
        everyWindow([&](QWidget* w) {
            ++windows;
            listen(w, c);
            checkNames(w, c);
            tabRound(w, c);
        }, {.help = true});
        qInfo("%d windows and states: %d of %d visible texts heard, %d of %d focusable controls reached with Tab",
              windows, c.heardTexts, c.texts, c.reached, c.controls);
        QVERIFY(windows > 30);
        for (const QString& line : c.unheard + c.badNames + c.unreachable)
            qInfo("%s", qPrintable(line));
        QVERIFY2(c.unheard.isEmpty(), qPrintable(c.unheard.join(QLatin1Char('\n'))));
        QVERIFY2(c.badNames.isEmpty(), qPrintable(c.badNames.join(QLatin1Char('\n'))));
        QVERIFY2(c.unreachable.isEmpty(), qPrintable(c.unreachable.join(QLatin1Char('\n'))));
    }

    // A button whose caption a listener cannot make out (signs alone, "+",
    // "<<", or an abbreviation with dots, "R.A.Z.") says what it does in its
    // description: words from its first letter ("- Focale" is heard "tiret"),
    // more than the caption, and no abbreviation again.
    void terseCaptionsDescribed()
    {
        static const QRegularExpression dotted(QStringLiteral("^(\\w{1,3}\\.)+\\w{0,3}$"));
        static const QRegularExpression word(QStringLiteral("\\w\\w"));
        static const QRegularExpression nonWord(QStringLiteral("\\W"));
        auto bare = [](QString t) { return t.toCaseFolded().remove(nonWord); };
        ScriptedDialogs script;
        std::set<QString> terse, faults; // once a button, whatever the states it is seen in
        everyWindow([&](QWidget* window) {
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
                const QString caption = plain(b->text());
                const bool signs = !std::any_of(caption.cbegin(), caption.cend(), [](QChar ch) { return ch.isLetter(); });
                if (!showing(b, window) || caption.isEmpty() || !(signs || dotted.match(caption).hasMatch()))
                    continue;
                terse.insert(window->objectName() + QLatin1Char('/') + b->objectName());
                const QString description =
                    QAccessible::queryAccessibleInterface(b)->text(QAccessible::Description).simplified();
                const bool understood = !description.isEmpty() && description.front().isLetter() &&
                                        word.match(description).hasMatch() && bare(description) != bare(caption) &&
                                        !dotted.match(description).hasMatch();
                if (!understood)
                    faults.insert(QStringLiteral("%1/%2 \"%3\": description \"%4\"")
                                      .arg(window->objectName(), b->objectName(), caption, description));
            }
        });
        qInfo("%zu buttons with a caption of signs or an abbreviation", terse.size());
        for (const QString& line : faults)
            qInfo("%s", qPrintable(line));
        QVERIFY(terse.size() > 20);
        QVERIFY2(faults.empty(), qPrintable(QStringLiteral("%1 of them undescribed").arg(faults.size())));
    }

    // A read-out says what it measures and the measure, as it changes, with
    // no event per change; a button says its caption as it changes, its
    // purpose in its description.
    void readoutsAndChangingCaptions()
    {
        Surface s(QSizeF(3000, 1500));
        s.resize(200, 100);
        auto* r = new Readout(&s, QStringLiteral("curseur"), QStringLiteral("Temps sous le pointeur"));
        QCOMPARE(s.findChild<QLabel*>(QStringLiteral("curseur")), r); // an automated client finds it by its name
        r->showAt(QStringLiteral(" t = .5 s"), 10, 50);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Temps sous le pointeur : t = .5 s"));
        r->showAt(QStringLiteral(" t = 1.25 s"), 10, 50);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Temps sous le pointeur : t = 1.25 s"));
        QVERIFY(a->textInterface());
        QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), QStringLiteral("t = 1.25 s"));
        // Under a reader's mouse the read-out is one piece, read from its start.
        QCOMPARE(a->textInterface()->offsetAtPoint(a->rect().center()), 0);
        QCOMPARE(a->textInterface()->characterRect(3), a->rect());

        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        for (size_t i = 0; i < home.entryLabels().size(); ++i) {
            SuiteWindow* w = home.openEntry(i);
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                const QString caption = plain(b->text());
                if (!b->isVisible() || caption.isEmpty() || !caption.contains(QRegularExpression(QStringLiteral("\\w"))))
                    continue;
                QAccessibleInterface* ba = QAccessible::queryAccessibleInterface(b);
                if (const QString said = spokenCaption(caption); !said.isEmpty()) {
                    QCOMPARE(ba->text(QAccessible::Name), said); // a caption that never changes, in words
                    continue;
                }
                QVERIFY2(ba->text(QAccessible::Name).contains(caption),
                         qPrintable(b->objectName() + QStringLiteral(": ") + ba->text(QAccessible::Name)));
                b->setText(QStringLiteral("ESSAI"));
                QVERIFY2(ba->text(QAccessible::Name).contains(QStringLiteral("ESSAI")), qPrintable(b->objectName()));
                b->setText(caption);
            }
            w->hide();
        }
    }

    // What a voice reads as signs is said in words: "+" is "plus", never
    // "pluss"; "?" "Aide"; "R.A.Z." "Remise à zéro"; "<< ... >>" « ... ».
    void spokenForms_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("plus") << "+" << "plus";
        QTest::newRow("minus") << "-" << "moins";
        QTest::newRow("minus sign") << QString(QChar(0x2212)) << "moins";
        QTest::newRow("help") << "?" << "Aide";
        QTest::newRow("reset") << "R.A.Z." << "Remise à zéro";
        QTest::newRow("reset, no dots") << "RAZ" << "Remise à zéro";
        QTest::newRow("words") << "ACTION" << "";
        QTest::newRow("arrow and words") << "< Retour" << "";
    }
    void spokenForms()
    {
        QFETCH(QString, shown);
        QFETCH(QString, said);
        QCOMPARE(spokenCaption(shown), said);
    }

    // Every closing box is heard with French quotation marks where it shows
    // the design's "<< ... >>": the box's text label is named as it is said.
    void closingBoxesHeardWithFrenchQuotes()
    {
        installAccessibleControls();
        int quoted = 0;
        for (const Activity& a : activities()) {
            const QString text = a.info.closing.text;
            QMessageBox box(QMessageBox::Question, QStringLiteral("Quitter"), text,
                            QMessageBox::Yes | QMessageBox::No);
            box.show();
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QCOMPARE(label->text(), text); // shown as written
            const QString heardText = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            QVERIFY2(!heardText.contains(QStringLiteral("<<")) && !heardText.contains(QStringLiteral(">>")),
                     qPrintable(heardText));
            if (text.contains(QStringLiteral("<<"))) {
                ++quoted;
                QVERIFY2(heardText.contains(QStringLiteral("« ")) && heardText.contains(QStringLiteral(" »")),
                         qPrintable(heardText));
            }
            box.hide();
        }
        QVERIFY(quoted >= 10);
    }

    // Frames are heard as the groups they are, by their title; "?" on a
    // menu bar is "Aide", an entry like any other (its menu or its press);
    // a temperature bar says its value in °C; a read-out box what it is,
    // which one, its figure and unit; the bench's list what it sets, the
    // step it shows as its text.
    void groupsEntriesBarsAndBoxesHeard()
    {
        ScriptedDialogs script;
        int frames = 0, helps = 0, helpMenus = 0, bars = 0, boxes = 0, lists = 0;
        std::set<QString> amplitudes;
        static const QRegularExpression temperature(QStringLiteral("^Température : (\\d+) °C$"));
        static const QRegularExpression amplitude(QStringLiteral("^Amplitude du mode \\d?fo : \\S+ cm$"));
        everyWindow([&](QWidget* window) {
            for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
                if (!showing(g, window) || plain(g->title()).isEmpty())
                    continue;
                ++frames;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(g);
                QCOMPARE(a->role(), QAccessible::LayeredPane);
                QCOMPARE(a->text(QAccessible::Name), plain(g->title()));
            }
            if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
                QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(main->menuBar());
                for (int i = 0; i < bar->childCount(); ++i) {
                    QAccessibleInterface* entry = bar->child(i);
                    auto* act = qobject_cast<QAction*>(entry->object());
                    if (!act || act->text() != QLatin1String("?"))
                        continue;
                    ++helps;
                    QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Aide"));
                    QCOMPARE(entry->role(), QAccessible::MenuItem);
                    QCOMPARE(entry->parent()->object(), main->menuBar());
                    QCOMPARE(bar->indexOfChild(entry), i);
                    QVERIFY(!entry->state().invisible);
                    QVERIFY(entry->actionInterface());
                    QCOMPARE(entry->actionInterface()->actionNames(),
                             QStringList{act->menu() ? QAccessibleActionInterface::showMenuAction()
                                                     : QAccessibleActionInterface::pressAction()});
                    QCOMPARE(entry->childCount(), act->menu() ? 1 : 0);
                    if (act->menu()) { // the menu a reader opens from the entry
                        ++helpMenus;
                        QVERIFY(entry->child(0));
                        QCOMPARE(entry->child(0)->object(), act->menu());
                    }
                    QVERIFY(bar->rect().contains(entry->rect()));
                }
            }
            for (QScrollBar* b : window->findChildren<QScrollBar*>(QStringLiteral("températu"))) {
                ++bars;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
                const auto m = temperature.match(a->text(QAccessible::Name));
                QVERIFY2(m.hasMatch(), qPrintable(a->text(QAccessible::Name)));
                QCOMPARE(m.captured(1).toInt(), b->value());
                QCOMPARE(a->valueInterface()->currentValue().toInt(), b->value());
            }
            for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
                if (!e->objectName().startsWith(QStringLiteral("amplitudetext")) || !showing(e, window))
                    continue;
                ++boxes;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e);
                const QString name = a->text(QAccessible::Name);
                QVERIFY2(amplitude.match(name).hasMatch() && name.contains(e->text().simplified()), qPrintable(name));
                QCOMPARE(a->role(), QAccessible::StaticText); // a read-out, heard once
                amplitudes.insert(window->objectName() + name.section(QLatin1Char(':'), 0, 0));
            }
            if (auto* list = window->findChild<QComboBox*>(QStringLiteral("Comboxpas")); list && showing(list, window)) {
                ++lists;
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
                QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Précision"));
                QVERIFY(a->textInterface());
                QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), list->currentText());
            }
        });
        QVERIFY(frames > 5);
        QVERIFY(helps >= 8);
        QVERIFY2(helpMenus > 0, "no \"?\" entry was walked with its menu");
        QVERIFY(bars > 0);
        QVERIFY(boxes >= 5);
        QVERIFY(lists > 0);
        QVERIFY(amplitudes.size() >= 5); // each mode's box says which
    }

    // F10 takes the keyboard to the menu bar's first entry; F11 shows the
    // window full screen, F11 or Escape brings it back as it was.
    void menuBarAndPresentationFromTheKeys()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.showMaximized();
        QApplication::setActiveWindow(&home);
        for (size_t i = 0; i < home.entryLabels().size(); ++i) {
            SuiteWindow* w = home.openEntry(i);
            // The first control has the focus as the window shows, before the
            // system activates it.
            QVERIFY2(w->focusWidget() && w->focusWidget() != w, qPrintable(w->objectName()));
            QApplication::setActiveWindow(w);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused && focused->window() == w, qPrintable(w->objectName()));
            QTest::keyClick(focused, Qt::Key_F10);
            QVERIFY2(w->menuBar()->activeAction() == w->menuBar()->actions().first(), qPrintable(w->objectName()));
            QTest::keyClick(w->menuBar(), Qt::Key_Escape);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            // The keys are named, for a client that drives the window by them.
            for (const QString& key : {QStringLiteral("F10"), QStringLiteral("F11")}) {
                auto* shortcut = w->findChild<QShortcut*>(QStringLiteral("touche") + key);
                QVERIFY2(shortcut && shortcut->key() == QKeySequence(key), qPrintable(key));
            }
            const bool wasMaximised = w->isMaximized();
            QTest::keyClick(w, Qt::Key_F11);
            QVERIFY(w->isFullScreen());
            QTest::keyClick(w, i % 2 ? Qt::Key_F11 : Qt::Key_Escape);
            QVERIFY(!w->isFullScreen());
            QCOMPARE(w->isMaximized(), wasMaximised);
            w->hide();
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
