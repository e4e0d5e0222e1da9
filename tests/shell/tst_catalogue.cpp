// The home catalogue: entries, hover rules, opening, the closing protocol of
// every activity, About, and the end of the suite.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QLibraryInfo>
#include <QFile>
#include <QLocale>

#include "app/catalogue.h"
#include "shell/windows/about_window.h"
#include "shell/windows/catalogue_label.h"

using namespace soravel;

// Registers Answer with Qt's meta-type system so that data columns and QFETCH can carry it. The
// macro specialises a global template, so it has to stay outside every namespace.
Q_DECLARE_METATYPE(soravel::Answer)

namespace {

// Looks through the window's descendants at any depth and compares the whole text, mnemonic mark
// included: "&Quitter" is not found under "Quitter". The first match wins, and null means no such
// action.
QAction* findAction(QWidget* window, const QString& caption)
{
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// The accessible interface of the first descendant of `root` called `name`.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, const QString& name)
{
    // A widget or child without an interface counts as not found, so callers can pass on a query's
    // result unchecked.
    if (!root)
        return nullptr;
    // The node itself is tested before its children, so the search goes depth first and an outer
    // element wins over an inner one of the same name.
    if (root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = findAccessible(root->child(i), name))
            return found;
    return nullptr;
}

} // namespace

// Each test that needs the home window builds its own, so activities loaded by one test are not
// found open by the next. ScriptedDialogs plays the user: it hands out the prepared answers and
// records what was asked, so it must exist before the action that raises a question. Functions
// ending in _data supply the rows for the test of the same name.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test and after the application object exists, so the locale and
    // translation checks see the application as it leaves it.
    void initTestCase() { prepareApplication(); }

    void standardDialogsSpeakFrench_data()
    {
        // A translation is looked up by context and source text together, so the English must
        // match Qt's own string to the letter, with its "&", "%1" and line break.
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        QTest::newRow("file name") << "QFileDialog" << "File &name:" << "&Nom de fichier :";
        QTest::newRow("look in") << "QFileDialog" << "Look in:" << "Voir dans :";
        QTest::newRow("overwrite question") << "QFileDialog" << "%1 already exists.\nDo you want to replace it?"
                                            << "Le fichier %1 existe déjà\nVoulez-vous l'écraser ?";
        QTest::newRow("cancel button") << "QPlatformTheme" << "Cancel" << "Annuler";
    }
    void standardDialogsSpeakFrench()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, french);
        // Without this file translate() would return the English text and each row would fail
        // because of the machine's packages, so the row is skipped instead.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm")))
            QSKIP("Qt's French translations are not installed (qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate(context.toLatin1(), english.toUtf8()), french);
    }

    void suiteIsFrenchAndNamedForItsMenuEntry()
    {
        // A default-built QLocale is the one that number formatting in the application picks up,
        // hence the decimal comma expected for 1.5 on the next line.
        QCOMPARE(QLocale().language(), QLocale::French);
        QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("fr.soravel.soravel"));
        // The desktop file name is set without its suffix, while the file on disk carries
        // ".desktop". Renaming one without the other would part the windows from their menu entry.
        QVERIFY(QFile::exists(QStringLiteral(SORAVEL_SOURCE_DIR "/packaging/fr.soravel.soravel.desktop")));
    }

    void entries()
    {
        HomeWindow home(catalogueEntries());
        QCOMPARE(home.objectName(), QStringLiteral("Acceuil"));
        QCOMPARE(home.windowTitle(), QStringLiteral("Soravel."));
        QCOMPARE(home.entryLabels().size(), size_t(11));
        // Later tests trigger these two actions straight from findAction(), without a null check
        // of their own, so their presence is established here.
        QVERIFY(findAction(&home, QStringLiteral("&Quitter")));
        QVERIFY(findAction(&home, QStringLiteral("Info")));
        auto* level = home.findChild<QLabel*>(QStringLiteral("Label11(1)"));
        QVERIFY(level);
        QCOMPARE(level->text(), QStringLiteral("(Première et Terminale S)"));
        // Heard with the activity it is meant for.
        QCOMPARE(QAccessible::queryAccessibleInterface(level)->text(QAccessible::Description),
                 QStringLiteral("Simulation d'un banc d'optique"));
        // Design places at the design scale.
        home.form()->resize(1016, 702);
        QCOMPARE(home.entryLabel(QStringLiteral("Label3"))->pos(), QPoint(520, 232));
        QCOMPARE(level->pos(), QPoint(800, 232));
        // Drawn: a rule across the top under the menus, one down the middle
        // between chemistry and physics (x = 7560 twips, y from 2280 to 9120).
        const QImage form = home.form()->grab().toImage();
        // Turns a design point in twips into a pixel of the grabbed image: 15 twips to a pixel,
        // times the form's scale, from the design's origin. With scale 1 and origin 0, x = 7560
        // falls on column 504 and y = 2300 on row 153.
        const auto at = [&](double xTwips, double yTwips) {
            const QPointF o = home.form()->designOrigin();
            const double k = home.form()->scale() / 15;
            return form.pixelColor(int(o.x() + xTwips * k), int(o.y() + yTwips * k));
        };
        // Near the left edge, in the middle and near the right edge, so a rule that stops short
        // fails. At scale 1, 30 twips is two pixels down, where the black must already have ended.
        for (double x : {15.0, 7560.0, 15100.0}) {
            QCOMPARE(at(x, 0), QColor(Qt::black));
            QVERIFY(at(x, 30) != QColor(Qt::black));
        }
        // Just inside both ends of the rule and halfway. At scale 1 the samples fall on columns
        // 504, 500 and 509: the first must be black and the other two clear, which bounds both the
        // place and the width of the line.
        for (double y : {2300.0, 5000.0, 9100.0}) {
            QCOMPARE(at(7565, y), QColor(Qt::black));
            QVERIFY(at(7500, y) != QColor(Qt::black) && at(7640, y) != QColor(Qt::black));
        }
        // Ten entries show the suite's pointer; the decay entry keeps the arrow.
        int custom = 0;
        // The attribute is set only on a widget given a cursor of its own. Asking cursor() would
        // not do, as it also returns one inherited from a parent.
        for (auto* l : home.entryLabels())
            custom += l->testAttribute(Qt::WA_SetCursor);
        QCOMPARE(custom, 10);
        // The suite's pointer: a finger drawn at 32 pixels, its tip the hot spot.
        const QCursor finger = home.entryLabel(QStringLiteral("Label3"))->cursor();
        QCOMPARE(finger.hotSpot(), QPoint(9, 1));
        const QImage drawn = finger.pixmap().toImage();
        QCOMPARE(drawn.size(), QSize(32, 32));
        // Counts the fully opaque pixels; soft edges are left out. More than 100 and fewer than
        // 512 of the 1024 must be solid, so neither an empty pixmap nor a filled square passes.
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += qAlpha(drawn.pixel(x, y)) == 255;
        QVERIFY2(opaque > 100 && opaque < 32 * 32 / 2, qPrintable(QString::number(opaque)));
        QVERIFY(!home.entryLabel(QStringLiteral("Label13"))->testAttribute(Qt::WA_SetCursor));
    }

    void hoverRules()
    {
        // Red stays on an entry after the pointer has left it, so the moves below build on one
        // another and their order is part of the test.
        HomeWindow home(catalogueEntries());
        home.resize(1016, 760);
        home.show();
        // The simulated moves are aimed at widgets laid out on screen, so the test waits until the
        // window is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        CatalogueLabel* optics = home.entryLabel(QStringLiteral("Label3"));
        CatalogueLabel* decay = home.entryLabel(QStringLiteral("Label13"));
        auto* level = home.findChild<QLabel*>(QStringLiteral("Label11(1)"));
        auto* heading = home.findChild<QLabel*>(QStringLiteral("Label5"));

        QTest::mouseMove(optics, QPoint(5, 5));
        QCOMPARE(optics->textColour(), QColor(255, 0, 0));
        // From the entry straight onto its level label, then a heading: still red.
        QTest::mouseMove(level, QPoint(3, 3));
        QTest::mouseMove(heading, QPoint(3, 3));
        QCOMPARE(optics->textColour(), QColor(255, 0, 0));
        // Onto another entry: two entries are red at once.
        QTest::mouseMove(decay, QPoint(3, 3));
        QCOMPARE(decay->textColour(), QColor(255, 0, 0));
        QCOMPARE(optics->textColour(), QColor(255, 0, 0));
        // The window's own background turns every entry black.
        QTest::mouseMove(home.form(), QPoint(2, home.form()->height() - 3));
        for (auto* l : home.entryLabels())
            QCOMPARE(l->textColour(), QColor(0, 0, 0));
    }

    void closingProtocol_data()
    {
        // The column types must be those fetched by the test. The buttons travel as int, which
        // spares Buttons a meta-type declaration; Answer is declared at the top.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("quitEntry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<soravel::Answer>("answer");
        QTest::addColumn<bool>("closes");
        struct Row {
            const char* window;
            const char* caption;
            const char* quit;
            const char* text;
            Buttons buttons;
        };
        // The texts are compared exactly, so their irregularities count: the space before "La
        // découverte", and the ">>" that comes after the question mark in three of the questions.
        const Row rows[] = {
            {"Equilibrechimique1", "Modèle d'une transformation chimique", "&Quitter",
             "Voulez-vous quitter << Equilibre Chimique >> ?", Buttons::YesNoCancel},
            {"bulle", "Un gaz dans un bain thermostaté", "Quitter",
             "Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?", Buttons::OkCancel},
            {"piston", "Piston soumis à une pression constante", "Quitter",
             "Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?", Buttons::OkCancel},
            {"Ondeprogressive1", "Propagation d'une onde progressive le long d'une corde.", "&Quitter",
             "Voulez-vous quitter << Onde progressive >> ?", Buttons::YesNoCancel},
            // The bench's load step sets its own caption over the catalogue's.
            {"Bancoptique1", "Simulation d'un banc d'optique", "&Quitter",
             "Voulez-vous quitter << Banc d'optique >> ?", Buttons::YesNoCancel},
            {"Inertie1", " La découverte du principe d'inertie", "&Quitter",
             "Voulez-vous quitter << Petit jeux sur l'inertie ? >>", Buttons::YesNoCancel},
            {"satellitechutelibre1", "chute libre ou satellisation ?", "&Quitter",
             "Voulez-vous quitter << Satellisation ou chute libre ? >>", Buttons::YesNoCancel},
            {"additionsinus1", "La magie des signaux sinusoïdaux", "&Quitter",
             "Voulez-vous quitter << Composition de sinusoïdes ? >>", Buttons::YesNoCancel},
            {"Gravintro", "Mouvements des satellites", "&Quitter",
             "Voulez-vous quitter << Mouvements des satellites >> ?", Buttons::YesNoCancel},
            {"Harmoniques", "Les modes propres d'une corde tendue", "Quitter",
             "Voulez-vous quitter << Modes propres d'une guitare >> ?", Buttons::YesNoCancel},
            {"désintégration", "DESINTEGRATION DES NOYAUX", "Quitter",
             "Voulez-vous quitter << Désintégration des noyaux >> ?", Buttons::OkCancel},
        };
        const auto entries = catalogueEntries();
        // One test row for each answer a window offers: three for the eight Yes/No/Cancel windows
        // and two for the three OK/Cancel ones, thirty in all.
        for (const Row& r : rows) {
            const QString window = QString::fromUtf8(r.window);
            // The entry is looked up by window name, so this table need not follow the catalogue's
            // order. A name that matches nothing leaves -1, which the test refuses before it
            // converts the number to an unsigned index.
            int entry = -1;
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].windowName == window)
                    entry = int(i);
            const std::vector<Answer> answers = r.buttons == Buttons::OkCancel
                ? std::vector<Answer>{Answer::Ok, Answer::Cancel}
                : std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel};
            for (Answer a : answers) {
                // Yes and OK are the accepting answers. No and Cancel must both leave the activity
                // open.
                const bool closes = a == Answer::Yes || a == Answer::Ok;
                const char* answerName = a == Answer::Yes ? "Oui" : a == Answer::No ? "Non"
                                       : a == Answer::Ok  ? "OK"  : "Annuler";
                QTest::addRow("%s %s", r.window, answerName)
                    << entry << window << QString::fromUtf8(r.caption) << QString::fromUtf8(r.quit)
                    << QString::fromUtf8(r.text) << int(r.buttons) << a << closes;
            }
        }
    }
    void closingProtocol()
    {
        QFETCH(int, entry);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, quitEntry);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        QFETCH(soravel::Answer, answer);
        QFETCH(bool, closes);

        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        QVERIFY(entry >= 0);
        // The cast gives null for a window that is not an activity, and the check after it stops
        // the test before the pointer is used.
        auto* w = qobject_cast<ActivityWindow*>(home.openEntry(size_t(entry)));
        QVERIFY(w);
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isMaximized());
        // While an activity is open, the home window behind it takes no input.
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w->quitAction()->text(), quitEntry);
        // The bench keeps its quit entry inside "&Fichier".
        if (window == QStringLiteral("Bancoptique1"))
            QCOMPARE(w->quitMenu()->title(), QStringLiteral("&Fichier"));
        else
            QVERIFY(!w->quitMenu());

        // Exactly one answer for the one question expected. The trigger returns once the question
        // has been answered, so the checks can follow without waiting for events.
        script.answers = {answer};
        w->quitAction()->trigger();
        // A failed comparison leaves the function, so this check also guards the reading of the
        // first question below.
        QCOMPARE(script.asked.size(), size_t(1));
        QCOMPARE(script.asked[0].text, text);
        QCOMPARE(script.asked[0].title, QStringLiteral("Quitter"));
        QCOMPARE(int(script.asked[0].buttons), buttons);
        QCOMPARE(w->isVisible(), !closes);
        // Reopening shows the same window, without a new load.
        QCOMPARE(home.openEntry(size_t(entry)), w);
    }

    void reopenKeepsTheWindowAndCloseBoxDiscards()
    {
        HomeWindow home(catalogueEntries());
        home.show();
        SuiteWindow* first = home.openEntry(0);
        // A dynamic property serves as a mark on this one object: it lasts as long as the object
        // does, and a newly loaded window cannot have it.
        first->setProperty("changed", true);
        static_cast<ActivityWindow*>(first)->hideToOpener();
        SuiteWindow* again = home.openEntry(0);
        QCOMPARE(again, first);
        QVERIFY(again->property("changed").toBool());
        first->close(); // title bar: discarded
        SuiteWindow* fresh = home.openEntry(0);
        // After the close the old pointer is only compared, no longer followed. The missing mark,
        // read as an invalid variant, confirms a new load.
        QVERIFY(fresh != first);
        QVERIFY(!fresh->property("changed").isValid());
    }

    void about()
    {
        HomeWindow home(catalogueEntries());
        home.show();
        findAction(&home, QStringLiteral("Info"))->trigger();
        // Triggering the action fills the slot at once, so the window can be read from it on the
        // next line.
        auto* about = qobject_cast<AboutWindow*>(home.aboutSlot().window());
        QVERIFY(about);
        QCOMPARE(about->objectName(), QStringLiteral("Apropos"));
        QCOMPARE(about->windowTitle(), QStringLiteral("A propos"));
        QVERIFY(!about->isMaximized());
        // A box to read and close: no button to shrink or enlarge it.
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Version 2003.02"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                 QStringLiteral("Résolution de l'écran exigée: 1024*768"));
        // As the default button, OK also answers the Enter key.
        QCOMPARE(about->defaultButton(), about->okButton());
        QVERIFY(about->isVisible());
        about->okButton()->click();
        QVERIFY(!about->isVisible());
        QVERIFY(home.isVisible());
    }

    void quitTheSuite_data()
    {
        QTest::addColumn<soravel::Answer>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Oui") << Answer::Yes << true;
        QTest::newRow("Non") << Answer::No << false;
        QTest::newRow("Annuler") << Answer::Cancel << false;
    }
    void quitTheSuite()
    {
        QFETCH(soravel::Answer, answer);
        QFETCH(bool, ends);
        ScriptedDialogs script;
        script.answers = {answer};
        HomeWindow home(catalogueEntries());
        // A spy counts only what is emitted after it is made, so it comes before the trigger. The
        // home window need not be shown for its action to work.
        QSignalSpy end(&home, &HomeWindow::endRequested);
        findAction(&home, QStringLiteral("&Quitter"))->trigger();
        // at() throws when nothing was asked, so a missing question ends the test rather than
        // reading past the end.
        QCOMPARE(script.asked.at(0).text, QStringLiteral("Voulez-vous quitter le logiciel ?"));
        QCOMPARE(script.asked.at(0).title, QStringLiteral("Quitter le logiciel"));
        QCOMPARE(script.asked.at(0).buttons, Buttons::YesNoCancel);
        // Ending is only requested by signal, which lets the test count it while the application
        // goes on running: one for Oui, none for Non or Annuler.
        QCOMPARE(end.count(), ends ? 1 : 0);
    }

    void closeBoxEndsTheSuite()
    {
        // No answer is prepared; the object is here to record any question the close might raise.
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        QSignalSpy end(&home, &HomeWindow::endRequested);
        home.close();
        QCOMPARE(end.count(), 1);
        QVERIFY(script.asked.empty()); // asks nothing
    }

    void drivenThroughTheAccessibilityTree_data()
    {
        QTest::addColumn<int>("entry");
        const auto entries = catalogueEntries();
        // One row per catalogue entry, so an entry added later is tested here without a change.
        for (size_t i = 0; i < entries.size(); ++i)
            QTest::newRow(entries[i].caption.toUtf8().constData()) << int(i);
    }
    void drivenThroughTheAccessibilityTree()
    {
        // As an assistive client would: find the entry by its name and press
        // it, then find the window's quit entry by its name and press it.
        QFETCH(int, entry);
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        // Labels, catalogue entries and slots share one index: the label at position n opens the
        // window kept in slot n.
        const QString caption = home.entryLabels()[size_t(entry)]->text();
        QAccessibleInterface* item = findAccessible(QAccessible::queryAccessibleInterface(&home), caption);
        QVERIFY(item && item->actionInterface());
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Read straight after the press, with no wait for events: pressing must open the window
        // before it returns.
        auto* w = qobject_cast<ActivityWindow*>(home.slot(size_t(entry)).window());
        QVERIFY(w && w->isVisible());
        // The accessible name has no mnemonic mark, so "&Quitter" has to be sought as "Quitter".
        // The search starts at the activity's window because the home window has a quit entry too.
        const QString quitName = QString(w->quitAction()->text()).remove(QLatin1Char('&'));
        QAccessibleInterface* quit = findAccessible(QAccessible::queryAccessibleInterface(w), quitName);
        QVERIFY2(quit && quit->actionInterface(), qPrintable(quitName));
        // The window's own description says which answer accepts, Yes or OK, so the same steps
        // serve every entry.
        script.answers = {w->info().closing.accept};
        quit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(script.asked.size(), size_t(1));
        QCOMPARE(script.asked[0].title, QStringLiteral("Quitter"));
        QVERIFY(!w->isVisible());
    }

    void keyboardAndAssistiveTechnology()
    {
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        // Enter on a focused entry opens it.
        CatalogueLabel* sinus = home.entryLabel(QStringLiteral("Label8"));
        QCOMPARE(sinus->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Reached from the keyboard, it shows a focus frame (its left and top
        // edges on the label's first column and row).
        const QImage plain = sinus->grab().toImage();
        // Each Tab goes to whatever holds the focus at that moment, or to the window when nothing
        // does. The limit of 40 presses keeps an unreachable label from looping for ever; the
        // check below then fails.
        for (int i = 0; i < 40 && !sinus->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &home, Qt::Key_Tab);
        QVERIFY(sinus->hasFocus());
        const QImage framed = sinus->grab().toImage();
        // Counts the pixels along one column or row that differ between the two grabs. More than a
        // third must have changed, so a dotted frame is accepted and a few stray pixels are not:
        // an edge of 90 pixels needs at least 31. Both grabs must have the same size.
        const auto edgeChanged = [&](bool column, int at) {
            const int length = column ? framed.height() : framed.width();
            int changed = 0;
            for (int i = 0; i < length; ++i) {
                const QPoint p = column ? QPoint(at, i) : QPoint(i, at);
                changed += framed.pixel(p) != plain.pixel(p);
            }
            return changed > length / 3;
        };
        QVERIFY(edgeChanged(true, 0) && edgeChanged(false, 0));
        QTest::keyClick(sinus, Qt::Key_Return);
        // The position of Label8 in the catalogue, counted from zero; it has to follow any change
        // in the order of the entries.
        const size_t sinusIndex = 7;
        QVERIFY(home.slot(sinusIndex).exists());
        QVERIFY(home.slot(sinusIndex).window()->isVisible());
        // An open activity is application modal, so it is hidden before the home window is used
        // again.
        home.slot(sinusIndex).window()->hide();

        // Through the accessibility tree: find the entry by name and press it.
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&home);
        QAccessibleInterface* decay = findAccessible(root, QStringLiteral("Désintégration de noyaux"));
        QVERIFY(decay);
        // The widget is a label, but it must present itself as a button, or an assistive client
        // would read it as plain text with nothing to press.
        QCOMPARE(decay->role(), QAccessible::Button);
        QAccessibleActionInterface* action = decay->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        SuiteWindow* w = home.slot(10).window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("DESINTEGRATION DES NOYAUX"));
        // And its quit entry, answered OK, closes it.
        script.answers = {Answer::Ok};
        static_cast<ActivityWindow*>(w)->quitAction()->trigger();
        QVERIFY(!w->isVisible());
    }
};

// Supplies main(), with the application object the widgets need. The class is declared in a source
// file, so its generated meta-object code has to be included below it.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
