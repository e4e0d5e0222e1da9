// The composition of sinusoids' lessons: its scroll bars hold every setting.
// Amplitudes and the sum's scale set by hand, written, read back and applied
// to a fresh window give the same figures' settings; a lesson that does not
// suit (a state the activity has none of, a bar's value out of range or not
// whole, a bar it does not have) is refused with the window as it was.
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "app/catalogue.h"
#include "tests/support/lesson.h"
#include "waves/sinusoids/sinusoids_window.h"

using namespace soravel;

namespace {

const QString kName = QStringLiteral("additionsinus1");

std::unique_ptr<SinusoidsWindow> freshWindow() { return test::freshWindow<SinusoidsWindow>(kName); }

QScrollBar* bar(QWidget* w, const QString& name)
{
    auto* b = w->findChild<QScrollBar*>(name);
    if (!b)
        qFatal("no scroll bar %s", qPrintable(name));
    return b;
}

} // namespace

class SinusoidsLessonTest : public QObject {
    Q_OBJECT
private slots:
    void amplitudesComeBackInAFreshWindow();
    void refusedLessonChangesNothing_data();
    void refusedLessonChangesNothing();
};

void SinusoidsLessonTest::amplitudesComeBackInAFreshWindow()
{
    auto w = freshWindow();
    // A square-like wave: odd harmonics 1, 1/3, 1/5 (to the bars' 0.04 steps),
    // a negative third one, and the sum at 0.4.
    bar(w.get(), QStringLiteral("VScroll1(3)"))->setValue(17);
    bar(w.get(), QStringLiteral("VScroll1(5)"))->setValue(20);
    bar(w.get(), QStringLiteral("VScroll1(4)"))->setValue(40);
    bar(w.get(), QStringLiteral("VScroll2"))->setValue(2);
    const sinusoids::SinusState set = w->state();
    QVERIFY(set.amplitude[4] < 0);
    const QByteArray bytes = writeLesson(w->lesson());
    w.reset();
    const LessonReading read = readLesson(bytes);
    QVERIFY2(read.lesson, qPrintable(read.error));
    QVERIFY(read.lesson->state.empty());

    auto fresh = freshWindow();
    QCOMPARE(fresh->applyLesson(*read.lesson), QString());
    QCOMPARE(QString::fromUtf8(writeLesson(fresh->lesson())), QString::fromUtf8(bytes));
    QCOMPARE(fresh->state().amplitude, set.amplitude);
    QCOMPARE(fresh->state().echelleverticale, set.echelleverticale);
}

void SinusoidsLessonTest::refusedLessonChangesNothing_data()
{
    QTest::addColumn<QString>("control"); // empty: a state entry
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addRow("any state") << "" << "fréquence" << "2";
    QTest::addRow("scale out of range") << "VScroll2" << "VScroll2" << "11";
    QTest::addRow("amplitude not whole") << "VScroll1(2)" << "VScroll1(2)" << "12.5";
    QTest::addRow("amplitude not a number") << "VScroll1(2)" << "VScroll1(2)" << "haut";
    QTest::addRow("no such bar") << "VScroll1(8)" << "VScroll1(8)" << "10";
}

void SinusoidsLessonTest::refusedLessonChangesNothing()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, value);
    auto fresh = freshWindow();
    Lesson lesson = fresh->lesson();
    // The first bar moved first: a refusal must not leave it set.
    lesson.windows[0].controls.insert(lesson.windows[0].controls.begin(), {QStringLiteral("VScroll1(1)"), QStringLiteral("40")});
    if (control.isEmpty())
        lesson.state.push_back({name, value});
    else
        lesson.windows[0].controls.push_back({name, value});
    const Lesson before = fresh->lesson();
    const sinusoids::SinusState state = fresh->state();

    QVERIFY(!fresh->applyLesson(lesson).isEmpty());
    QCOMPARE(fresh->lesson(), before);
    QCOMPARE(fresh->state().amplitude, state.amplitude);
    QCOMPARE(fresh->state().echelleverticale, state.echelleverticale);
}

QTEST_MAIN(SinusoidsLessonTest)
#include "tst_sinusoids_lesson.moc"
