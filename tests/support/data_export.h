#pragma once
// An activity's measured table exported as a pupil does it, through its
// "Exporter les données…" entry and the save dialog's file kind, and read
// back by the independent reader; and its rows compared with the model's.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <vector>

#include "shell/dialogs/dialogs.h"
#include "tests/support/csv_reader.h"

namespace soravel::test {

// The file written by the entry "exporterdonnees_<surfaceName>" of `window`,
// French (the dialog's first kind) or international, read back. Fails the
// test when there is no such entry or no file.
inline ReadTable exportedData(QObject* window, ScriptedDialogs& script, const QString& surfaceName, bool french)
{
    auto* entry = window->findChild<QAction*>(QStringLiteral("exporterdonnees_") + surfaceName);
    if (!entry) {
        QTest::qFail(qPrintable(QStringLiteral("no data entry for %1").arg(surfaceName)), __FILE__, __LINE__);
        return {};
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mesures.csv"));
    script.texts.push_back(path);
    script.fileKinds.push_back(french ? 0 : 1);
    entry->trigger();
    return readDelimitedFile(path, french ? QLatin1Char(';') : QLatin1Char(','));
}

// Every cell of `read` as a number against `expected`, row by row: equal
// within `tolerance` relative (0: the very same double), a NaN expected for a
// blank cell. Returns the first difference, empty when none.
inline QString differenceFrom(const ReadTable& read, const std::vector<std::vector<double>>& expected, bool french,
                              double tolerance = 0)
{
    if (read.rows.size() != expected.size())
        return QStringLiteral("%1 rows read, %2 expected").arg(read.rows.size()).arg(expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        if (size_t(read.rows[r].size()) != expected[r].size())
            return QStringLiteral("row %1: %2 cells, %3 expected").arg(r).arg(read.rows[r].size()).arg(expected[r].size());
        for (size_t c = 0; c < expected[r].size(); ++c) {
            const double got = cellNumber(read.rows[r][qsizetype(c)], french);
            const double want = expected[r][c];
            const bool same = std::isnan(want) ? read.rows[r][qsizetype(c)].isEmpty()
                                               : std::fabs(got - want) <= tolerance * std::fabs(want) || got == want;
            if (!same)
                return QStringLiteral("row %1 column %2: read \"%3\", expected %4")
                    .arg(r)
                    .arg(c)
                    .arg(read.rows[r][qsizetype(c)])
                    .arg(want, 0, 'g', 17);
        }
    }
    return {};
}

// The two kinds of file as a test's rows: French, then international.
inline void addKinds()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("French") << true;
    QTest::newRow("international") << false;
}

} // namespace soravel::test

// Fails the test with the first cell that differs.
#define COMPARE_ROWS(read, rows, french, tolerance)                                  \
    do {                                                                             \
        const QString diff = soravel::test::differenceFrom(read, rows, french, tolerance); \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                  \
    } while (false)
