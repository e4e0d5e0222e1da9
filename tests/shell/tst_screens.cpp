// Every window as it was approved: each window the walk visits (home, About,
// each activity at its opening and in each state it demonstrates, the
// windows they open, the help windows), a maximised one at 1016 x 691 (a
// 1024 x 768 screen), is grabbed and compared pixel by pixel with the
// picture approved for it in tests/screens. A caption moved, a colour
// changed, a curve drawn elsewhere fails here until someone has looked at the
// new picture and approved it:
//   SORAVEL_APPROVE_SCREENS=1 build/tests/tst_screens
// writes the pictures in place of comparing them (then `git status` lists the
// changed ones: open each before committing it). A failure leaves the picture
// shown beside its differences, in red, under the system's temporary folder.
//
// The pictures are the Linux build's. The Windows build draws the same pixels
// but for its SVG pictures' edges (its Qt Svg is another version): a picture
// that differs there is approved for it in tests/screens/windows, which the
// Windows build compares with first. Exact pictures, not a tolerance: a caption
// moved by a pixel must still fail on either.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include "app/catalogue.h"
#include "matter/common/model/clock_seed.h"
#include "shell/dialogs/dialogs.h"
#include "shell/forms/timer.h"
#include "tests/support/every_window.h"

using namespace soravel;

namespace {

const QSize kScreen(1016, 691);

// The picture shown, in one format whatever the platform's backing store.
QImage shownPicture(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ, red on the shown picture lightened; their count
// and the rectangle holding them.
struct Difference {
    int pixels = 0;
    QRect where;
    QImage marked;
};

Difference compare(const QImage& shown, const QImage& approved)
{
    Difference d;
    d.marked = shown;
    for (int y = 0; y < shown.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(d.marked.scanLine(y));
        const auto* was = reinterpret_cast<const QRgb*>(approved.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if ((row[x] & 0xffffffu) == (was[x] & 0xffffffu)) {
                const QColor c(row[x]);
                row[x] = QColor(c.red() / 3 + 170, c.green() / 3 + 170, c.blue() / 3 + 170).rgb();
                continue;
            }
            ++d.pixels;
            d.where |= QRect(x, y, 1, 1);
            row[x] = qRgb(255, 0, 0);
        }
    }
    return d;
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // no lesson of the user's in the home's menu
        prepareApplication();
        QApplication::setCursorFlashTime(0); // a text box's caret shown steadily, not as a timer leaves it
        Timer::holdAll(true); // what a window shows does not depend on how fast the machine is
        matter::setClock([] { return std::uint64_t(10 * 3600); }); // the gas scattered as at ten o'clock
    }

    void everyWindowAsApproved()
    {
        const QDir approved(QStringLiteral(SORAVEL_SCREENS_DIR));
#ifdef SORAVEL_SCREENS_PLATFORM
        const QDir own(approved.filePath(QStringLiteral(SORAVEL_SCREENS_PLATFORM)));
#endif
        const bool approve = qEnvironmentVariableIntValue("SORAVEL_APPROVE_SCREENS") != 0;
        QDir failures(QDir::temp().filePath(QStringLiteral("soravel-screens")));
        if (!approve)
            failures.removeRecursively();
        ScriptedDialogs script;
        QStringList faults, seen;
        // A maximised window stands at the screen's size before anything is
        // done in it: resized after a demonstration, the free fall starts
        // its flight again and would be seen at its launch.
        const auto atScreenSize = [](QWidget* window) {
            if (auto* suite = qobject_cast<SuiteWindow*>(window); suite && suite->opensMaximised()) {
                suite->showNormal();
                suite->resize(kScreen);
            }
        };
        test::WindowWalk walk{.help = true, .opened = atScreenSize};
        test::everyWindow(
            [&](QWidget* window) {
                atScreenSize(window);
                const QString name = QStringLiteral("%1-%2.png").arg(seen.size(), 2, 10, QLatin1Char('0')).arg(window->objectName());
                seen << name;
                const QImage shown = shownPicture(window);
                QImage expected = QImage(approved.filePath(name)).convertToFormat(QImage::Format_RGB32);
#ifdef SORAVEL_SCREENS_PLATFORM
                if (approve) {
                    // This platform's picture only where the common one differs.
                    if (shown == expected) {
                        QFile::remove(own.filePath(name));
                    } else {
                        own.mkpath(QStringLiteral("."));
                        QVERIFY2(shown.save(own.filePath(name), "PNG", 0), qPrintable(name));
                    }
                    return;
                }
                if (own.exists(name))
                    expected = QImage(own.filePath(name)).convertToFormat(QImage::Format_RGB32);
#else
                if (approve) {
                    QVERIFY2(shown.save(approved.filePath(name), "PNG", 0), qPrintable(name));
                    return;
                }
#endif
                if (expected.isNull()) {
                    faults << name + QStringLiteral(": no approved picture");
                    return;
                }
                if (expected.size() != shown.size()) {
                    faults << QStringLiteral("%1: shown %2 x %3, approved %4 x %5")
                                  .arg(name).arg(shown.width()).arg(shown.height())
                                  .arg(expected.width()).arg(expected.height());
                    return;
                }
                const Difference d = compare(shown, expected);
                if (d.pixels == 0)
                    return;
                failures.mkpath(QStringLiteral("."));
                shown.save(failures.filePath(name));
                d.marked.save(failures.filePath(QStringLiteral("diff-") + name));
                faults << QStringLiteral("%1: %2 pixels differ in %3,%4 %5x%6")
                              .arg(name).arg(d.pixels).arg(d.where.x()).arg(d.where.y())
                              .arg(d.where.width()).arg(d.where.height());
            },
            walk);
        if (approve) {
            // A picture of a window the walk no longer visits goes with it.
#ifdef SORAVEL_SCREENS_PLATFORM
            const QDir& written = own;
#else
            const QDir& written = approved;
#endif
            for (const QString& file : written.entryList({QStringLiteral("*.png")}, QDir::Files))
                if (!seen.contains(file))
                    QVERIFY(QFile::remove(written.filePath(file)));
            return;
        }
        QVERIFY2(seen.size() == int(approved.entryList({QStringLiteral("*.png")}, QDir::Files).size()),
                 "the walk visits fewer windows than there are approved pictures");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n')) + QStringLiteral("\nshown and marked in ") +
                                              failures.path()));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
