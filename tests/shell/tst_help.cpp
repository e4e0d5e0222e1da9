// The help windows: each document under its title, read-only, following no
// link; "OK" and Enter return to the activity as it was.
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "app/catalogue.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"

using namespace soravel;

namespace {

// An opener that counts its paint steps.
class Opener : public SuiteWindow {
public:
    Opener() : SuiteWindow(QStringLiteral("Acceuil"), QStringLiteral("Soravel."), {15240, 10530}) {}
    int paints = 0;

protected:
    void paint() override { ++paints; }
};

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void documents_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSizeF>("design");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mentions"); // a control quoted as it reads, or the level
        QTest::newRow("bench") << "Aidebancoptique" << QSizeF(13815, 10575) << "SIMULATION D'UN BANC D'OPTIQUE"
                               << "« VALIDATION »";
        QTest::newRow("reaction") << "Aideequlibrechimique" << QSizeF(10725, 6375)
                                  << "MODELE D'UNE TRANSFORMATION CHIMIQUE" << "équilibre";
        QTest::newRow("wave") << "Aideondeprogressive" << QSizeF(10515, 7335)
                              << "ANIMATION DE LA PROPAGATION D'UNE ONDE PROGRESSIVE LE LONG D'UNE CORDE."
                              << "Niveau : Terminale S.";
        QTest::newRow("eigenmodes") << "aideharmoniques" << QSizeF(9495, 7545)
                                    << "LES MODES PROPRES D'UNE CORDE TENDUE" << "période vaut 2 s";
        QTest::newRow("sinusoids") << "Aidesinus" << QSizeF(6345, 3120) << "ADDITIONNEZ LES SINUS"
                                   << "Terminale S spécialité";
        QTest::newRow("free fall") << "Aidesatellisation" << QSizeF(11220, 4725) << "CHUTE LIBRE OU SATELLISATION"
                                   << "6419 m/s";
        QTest::newRow("inertia") << "aideinertie" << QSizeF(9765, 5340) << "JOUEZ AVEC L'INERTIE"
                                 << "cinq repères jaunes";
        QTest::newRow("gravitation") << "Aidegravitation" << QSizeF(10455, 5940) << "GRAVITATION"
                                     << "géostationnaire";
    }
    void documents()
    {
        QFETCH(QString, window);
        QFETCH(QSizeF, design);
        QFETCH(QString, title);
        QFETCH(QString, mentions);
        const HelpPage* page = helpPage(window);
        QVERIFY(page);
        HelpWindow w(*page);
        QCOMPARE(w.objectName(), window);
        QCOMPARE(w.windowTitle(), QStringLiteral("Aide"));
        QCOMPARE(w.form()->designTwips(), design);
        QTextDocument* doc = w.viewer()->document();
        QCOMPARE(doc->firstBlock().text(), title);
        QCOMPARE(doc->firstBlock().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        const QString text = doc->toPlainText();
        QVERIFY2(text.contains(mentions), qPrintable(mentions));
        // Accents intact: French letters present, no UTF-8 read as Latin-1.
        QVERIFY(text.contains(QStringLiteral("é")) || text.contains(QStringLiteral("è")));
        QVERIFY(!text.contains(QStringLiteral("Ã")));
        QCOMPARE(w.defaultButton(), w.okButton());
        // Read-only: a pupil cannot delete the text.
        w.show();
        w.viewer()->setFocus();
        w.viewer()->selectAll();
        QTest::keyClick(w.viewer(), Qt::Key_Delete);
        QTest::keyClicks(w.viewer(), QStringLiteral("abc"));
        QCOMPARE(doc->toPlainText(), text);
        QCOMPARE(w.viewer()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://example.org/a.png"))),
                 QVariant());
        QVERIFY(!w.viewer()->openLinks() && !w.viewer()->openExternalLinks());
    }

    // The text and "OK" grow with the window, like every window of the suite:
    // twice the design, twice the points and the button, still centred.
    void textAndButtonGrowWithTheWindow()
    {
        HelpWindow w(*helpPage(QStringLiteral("aideinertie")));
        w.show();
        const QSize design = (w.form()->designTwips() / 15).toSize();
        w.form()->resize(design);
        const double textPt = w.viewer()->font().pointSizeF(), okPt = w.okButton()->font().pointSizeF();
        const QSize ok = w.okButton()->size();
        w.form()->resize(design * 2);
        QCOMPARE(w.viewer()->font().pointSizeF(), 2 * textPt);
        QCOMPARE(w.okButton()->font().pointSizeF(), 2 * okPt);
        QVERIFY(std::abs(w.okButton()->width() - 2 * ok.width()) <= 1 && std::abs(w.okButton()->height() - 2 * ok.height()) <= 1);
        QVERIFY(std::abs(w.okButton()->geometry().center().x() - w.form()->width() / 2) <= 1);
        // Out of the design's proportions, the smaller ratio sets the scale: the width's, then the height's.
        for (const QSize stretched : {QSize(design.width() * 2, design.height() * 3), QSize(design.width() * 3, design.height() * 2)}) {
            w.form()->resize(stretched);
            QCOMPARE(w.viewer()->font().pointSizeF(), 2 * textPt);
        }
    }

    // "OK", or Enter while the document has the focus, hides the help window
    // and the opener repaints; it reopens where it was scrolled to.
    void okAndEnterReturnToTheOpener_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("OK") << false;
        QTest::newRow("Enter in the document") << true;
    }
    void okAndEnterReturnToTheOpener()
    {
        QFETCH(bool, enter);
        Opener opener;
        opener.show();
        WindowSlot slot([](QWidget* parent) { return new HelpWindow(*helpPage(QStringLiteral("Aidebancoptique")), parent); });
        auto* help = qobject_cast<HelpWindow*>(slot.open(&opener));
        QVERIFY(help && help->isVisible());
        help->resize(400, 300); // small enough to scroll
        QScrollBar* bar = help->viewer()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const int scrolled = bar->value();
        const int paintsBefore = opener.paints;
        if (enter) {
            help->viewer()->setFocus();
            QTest::keyClick(help->viewer(), Qt::Key_Return);
        } else {
            help->okButton()->click();
        }
        QVERIFY(!help->isVisible());
        QCOMPARE(opener.paints, paintsBefore + 1);
        QCOMPARE(slot.open(&opener), help); // the same window, as it was left
        QCOMPARE(bar->value(), scrolled);
    }

    // The "?" entries of the built activities open their help windows; the
    // activity's timers run while its help is open.
    void activitiesOpenTheirHelp_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("help");
        QTest::newRow("bench") << "Bancoptique1" << "Aidebancoptique";
        QTest::newRow("wave") << "Ondeprogressive1" << "Aideondeprogressive";
        QTest::newRow("sinusoids") << "additionsinus1" << "Aidesinus";
        QTest::newRow("reaction") << "Equilibrechimique1" << "Aideequlibrechimique";
        QTest::newRow("satellites") << "Gravintro" << "Aidegravitation";
    }
    void activitiesOpenTheirHelp()
    {
        QFETCH(QString, activity);
        QFETCH(QString, help);
        ScriptedDialogs script;
        HomeWindow home(catalogueEntries());
        home.show();
        SuiteWindow* w = nullptr;
        for (size_t i = 0; i < home.entryLabels().size() && !w; ++i)
            if (activityInfo(activity) && catalogueEntries()[i].windowName == activity)
                w = home.openEntry(i);
        QVERIFY(w);
        QAction* entry = nullptr;
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QStringLiteral("?"))
                entry = a;
        QVERIFY(entry);
        entry->trigger();
        auto* opened = w->findChild<HelpWindow*>(help);
        QVERIFY(opened && opened->isVisible());
        QVERIFY(opened->isModal() || opened->windowModality() != Qt::NonModal);
        opened->okButton()->click();
        QVERIFY(!opened->isVisible());
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
