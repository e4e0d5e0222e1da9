// A window that opens at its own size on a large screen (a projector at
// 2048 x 1536, a wide screen beside it) grows like the activities: by the
// smaller of the screen's two ratios to 1024 x 768, never below its design,
// centred on the screen of the window that opened it.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "shell/windows/suite_window.h"
#include "tests/support/offscreen_screens.h"

using namespace soravel;

namespace {

const QSizeF kDesignTwips(15240, 10530); // 1016 x 702 pixels

QScreen* screenNamed(const QString& name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

} // namespace

class TestProjector : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 4); }

    void opensScaledAndCentred_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<double>("scale");
        QTest::newRow("4:3 projector, twice 1024 x 768") << QStringLiteral("projecteur") << 2.0;
        QTest::newRow("wide screen: its height's ratio") << QStringLiteral("large") << 1.5;
        QTest::newRow("portrait screen: its width's ratio") << QStringLiteral("portrait") << 1.5;
        QTest::newRow("small screen: never below the design") << QStringLiteral("petit") << 1.0;
    }
    void opensScaledAndCentred()
    {
        QFETCH(QString, screen);
        QFETCH(double, scale);
        QScreen* where = screenNamed(screen);
        QVERIFY(where);
        SuiteWindow opener(QStringLiteral("Ouvreur"), QStringLiteral("Ouvreur"), kDesignTwips);
        opener.setOpensMaximised(false);
        opener.setScreen(where);
        opener.move(where->geometry().topLeft());
        SuiteWindow w(QStringLiteral("Aide"), QStringLiteral("Aide"), kDesignTwips);
        w.menuBar()->addMenu(QStringLiteral("Fichier"));
        w.setOpensMaximised(false);
        w.setOpener(&opener);
        w.showOverOpener();
        // Once laid out (the menu bar's new font takes effect through an
        // event), the form has the whole design at the scale, under the menu bar.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(w.centralWidget()->size(), QSize(int(1016 * scale), int(702 * scale)));
        QCOMPARE(w.height(), w.centralWidget()->height() + w.menuBar()->height());
        const QRect avail = where->availableGeometry();
        QVERIFY2(qAbs(w.frameGeometry().center().x() - avail.center().x()) <= 1 &&
                     qAbs(w.frameGeometry().center().y() - avail.center().y()) <= 1,
                 qPrintable(QStringLiteral("window centre (%1, %2), screen centre (%3, %4)")
                                .arg(w.frameGeometry().center().x())
                                .arg(w.frameGeometry().center().y())
                                .arg(avail.center().x())
                                .arg(avail.center().y())));
    }
};

// The screens are the offscreen platform's, described in a file made before
// the application starts; its windows have no frame, so the window itself is
// what is centred.
int main(int argc, char** argv)
{
    QTemporaryDir dir(QStringLiteral("ecrans-XXXXXX"));
    if (!test::useOffscreenScreens(dir, R"({"windowFrameMargins": false, "screens": [
        {"name": "projecteur", "x": 0, "y": 0, "width": 2048, "height": 1536, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "large", "x": 2048, "y": 0, "width": 3840, "height": 1152, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "portrait", "x": 5888, "y": 0, "width": 1536, "height": 2048, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "petit", "x": 7424, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})"))
        return 2;
    QApplication app(argc, argv);
    TestProjector test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projector.moc"
