#pragma once
// The suite's dialogs answered at random, as a user clicking through them
// would: any button the box offers, any text in an input box, and for file
// dialogs a cancel or a path inside the run's own temporary folder (never
// anywhere else).

#include <QDir>
#include <QString>
#include <functional>

#include "shell/dialogs/dialogs.h"

namespace soravel::test {

class MonkeyDialogs : public Dialogs {
public:
    // `pick(n)` draws an integer in [0, n); `folder` holds the run's files.
    MonkeyDialogs(std::function<int(int)> pick, QString folder);
    ~MonkeyDialogs() override;
    MonkeyDialogs(const MonkeyDialogs&) = delete;
    MonkeyDialogs& operator=(const MonkeyDialogs&) = delete;

    Answer message(QWidget* parent, const QString& text, Buttons buttons, const QString& title) override;
    QString input(QWidget* parent, const QString& prompt) override;
    QString openPath(QWidget* parent, const QString& filter) override;
    QString savePath(QWidget* parent, const QString& filter) override;

    // What the last box asked and what it was answered, for the event log.
    QString lastExchange;

    // A text a user might type anywhere a number is expected.
    static QString randomText(const std::function<int(int)>& pick);

private:
    QString pathIn(const QString& filter, bool forSaving);
    Answer pick2(Answer a, Answer b) { return m_pick(2) ? b : a; }
    std::function<int(int)> m_pick;
    QDir m_folder;
};

} // namespace soravel::test
