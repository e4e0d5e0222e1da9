// The bench's elements and images exported from its "Fichier" menu, in the
// French and the international kind, read back apart and compared with the
// thin-lens chain written out here.
#include <QMenu>
#include <QTest>
#include <cmath>

#include "tests/optics/bench/bench_fixture.h"
#include "tests/support/data_export.h"

using namespace soravel;
using namespace soravel::test;

// Each data row starts from a fresh window, enters the object's abscissa through its text box,
// exports the table and follows the image from lens to lens in step with the rows read back.
class TestBenchData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    void entriesInTheFileMenu()
    {
        BenchFixture f;
        QAction* exportFigure = f.action("exporterfigure_Tableau");
        QMenu* file = nullptr;
        // The menu is recognised by the action it holds, so its own name doesn't matter; with no
        // match the pointer stays null and the check below ends the test.
        for (QMenu* m : f->findChildren<QMenu*>())
            if (m->actions().contains(exportFigure))
                file = m;
        QVERIFY(file);
        const QList<QAction*> entries = file->actions();
        const qsizetype at = entries.indexOf(exportFigure);
        // value() gives a null pointer past the end of the list instead of asserting, so a missing
        // entry shows up as a failed comparison.
        QCOMPARE(entries.value(at + 1), f.action("copierdonnees_Tableau"));
        QCOMPARE(entries.value(at + 2), f.action("exporterdonnees_Tableau"));
        QCOMPARE(entries.value(at + 3), f.action("tracerdonnees_Tableau"));
        QCOMPARE(entries.value(at + 4), f.action("Quitte"));
    }

    void elementsAndImages_data()
    {
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("objectAt"); // typed abscissa of A
        QTest::newRow("French, two lenses") << true << "-.5";
        QTest::newRow("international, two lenses") << false << "-.5";
        // A lies on the first lens's object focal point: 1/-0.2 + 1/0.2 = 0.
        QTest::newRow("French, first image at infinity") << true << "-.2";
    }
    void elementsAndImages()
    {
        QFETCH(bool, french);
        QFETCH(QString, objectAt);
        BenchFixture f;
        f.show();
        f.check("Checklentille", 1)->setChecked(true);
        f.check("Checklentille", 2)->setChecked(true);
        f.check(10)->setChecked(true);
        f.text("positionobjet")->setText(objectAt);
        f.text("positionobjet")->setFocus();
        // setText() alone does not count as an edit being finished; Return does, and the state is
        // read only after it.
        QTest::keyClick(f.text("positionobjet"), Qt::Key_Return);
        const double A = f->state().abscisseA;
        QCOMPARE(A, objectAt.toDouble());
        const ReadTable read = exportedData(&f.window(), f.script, QStringLiteral("Tableau"), french);
        QCOMPARE(read.headers,
                 (QStringList{"Élément - Éléments", "Position (m) - Éléments", "Focale (m) - Éléments", "Image - Images",
                              "Position (m) - Images", "Taille (m) - Images", "Grandissement - Images"}));
        QCOMPARE(read.rows.size(), size_t(3)); // the object and two images
        // Two lists share the rows: lens j + 1 is on row j, but its image is on row j + 1 because
        // the object takes row 0. The third row therefore has no lens.
        QCOMPARE(read.rows[0][0], QStringLiteral("Lentille 1 (convergente)"));
        QCOMPARE(read.rows[1][0], QStringLiteral("Lentille 2 (convergente)"));
        QCOMPARE(read.rows[2][0], QString());
        QCOMPARE(cellNumber(read.rows[1][1], french), 0.5);
        QCOMPARE(cellNumber(read.rows[1][2], french), 0.2);
        QCOMPARE(read.rows[0][3], QStringLiteral("AB (objet)"));
        // 1/OA' - 1/OA = 1/f', gamma = OA'/OA, lens by lens.
        double x = A, y = 0.05;
        const double centres[] = {0, 0.5};
        for (int j = 0; j < 2; ++j) {
            const QStringList& row = read.rows[size_t(j + 1)];
            const double OA = x - centres[j];
            // The exact test against zero holds because 1/-0.2 and 1/0.2 are exact opposites in
            // floating point.
            if (1 / OA + 1 / 0.2 == 0) {
                QCOMPARE(row[3], QStringLiteral("A%1B%1 (à l'infini)").arg(j + 1));
                QVERIFY(row[4].isEmpty() && row[5].isEmpty() && row[6].isEmpty());
                // No finite position is left to pass to the second lens, so the last row goes
                // unchecked here.
                break;
            }
            const double OAp = 1 / (1 / OA + 1 / 0.2);
            // From A = -0.5, lens 1 gives OA' = 1/3 and y = -1/30; lens 2 then has OA = -1/6, OA'
            // = -1, so x = -0.5 and y = -0.2.
            y *= OAp / OA;
            x = centres[j] + OAp;
            QCOMPARE(row[3], QStringLiteral("A%1B%1").arg(j + 1));
            QVERIFY(std::fabs(cellNumber(row[4], french) - x) < 1e-12);
            QVERIFY(std::fabs(cellNumber(row[5], french) - y) < 1e-12);
            // The magnification is cumulative, relative to the object: -4 for the second image,
            // not lens 2's own 6.
            QVERIFY(std::fabs(cellNumber(row[6], french) - y / 0.05) < 1e-10);
        }
    }
};

QTEST_MAIN(TestBenchData)
#include "tst_bench_data.moc"
