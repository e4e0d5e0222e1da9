#pragma once
// A seeded stream of random user events over the suite's windows, with the
// invariants checked after every event. The same seed replays the same
// stream: the suite's generator, the gas windows' clock and the timers are
// held, and every draw comes from the stream's own generator.

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <random>

class QWidget;

namespace soravel {
class HomeWindow;
class Surface;
}

namespace soravel::test {

class Monkey {
public:
    Monkey(std::uint64_t seed, QString folder);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs `events` random events starting from the catalogue's activity
    // window `windowName` (or the home window itself for "home"). Returns
    // an empty string, or what failed with the seed and the last events.
    QString run(const QString& windowName, int events);

    // The windows the stream reached (their captions), for coverage.
    const QSet<QString>& visited() const { return m_visited; }
    int eventsRun() const { return m_count; }

private:
    int pick(int n);
    void log(const QString& what);
    QString failure(const QString& why) const;

    QWidget* targetWindow();
    QWidget* targetWidget(QWidget* top);
    void oneEvent();
    void click(QWidget* w, bool twice);
    void drag(QWidget* w);
    void wheel(QWidget* w);
    void key(QWidget* top);
    void type(QWidget* top);
    void slide(QWidget* top);
    bool menu(QWidget* top);
    bool tick(QWidget* top);
    void resize(QWidget* top);
    void closeWindow(QWidget* top);
    void answerPopup();
    void settle();

    QString checkInvariants();
    QString checkTexts(QWidget* top);
    QString checkSurface(Surface* s);
    QString reopenIfClosed();

    std::mt19937_64 m_rng;
    std::uint64_t m_seed;
    QString m_folder;
    QString m_windowName;
    HomeWindow* m_home = nullptr;
    bool m_ended = false;
    int m_entry = -1;
    int m_count = 0;
    std::deque<QString> m_last;
    QSet<QString> m_visited;
    // Each surface's count of NaN refused, with a guard telling a live one from a deleted one.
    std::map<Surface*, std::pair<QPointer<Surface>, int>> m_refused;
    int m_formattedNaN = 0;
    // What the stream last typed into each box: a box showing the user's own
    // "nan" is not the program writing one.
    std::map<QWidget*, QString> m_typed;
    // The same, by window and box names: a lesson saved and opened again
    // shows in a new window's box what the user typed in the old one's.
    QSet<QString> m_typedByName;
    static QString typedKey(const QWidget* box, const QString& text);
};

} // namespace soravel::test
