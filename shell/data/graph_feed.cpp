/*
 * Turns an activity's table into parallel vectors of points: one for the abscissa and one per
 * ordinate, row by row. A source is set first, which lists the number columns; a choice of columns
 * then loads their rows, and repeated polls say whether points were added or replaced. With a live
 * source a poll reads the series in place; without one it has the whole table built again and
 * compares the points. Reading a table's columns again drops the choice, so columns must be chosen
 * anew afterwards.
 */
#include "shell/data/graph_feed.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace soravel {

namespace {
constexpr double kBlank = std::numeric_limits<double>::quiet_NaN();

// NaN never equals itself, so without the second test one blank cell would make every poll of an
// unchanged table look like a new run.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
} // namespace

void GraphFeed::setSource(TableSource table, LiveSource live)
{
    m_table = std::move(table);
    m_live = std::move(live);
    readColumns();
}

void GraphFeed::readColumns()
{
    m_columns.clear();
    if (!m_table)
        return;
    const DataTable t = m_table();
    const QStringList headers = t.headers();
    // h counts the text columns too, because the headers cover the whole table. With columns t,
    // kind (text) and N, N takes header 2 but becomes entry 1 of m_columns.
    int h = 0;
    for (std::size_t s = 0; s < t.series().size(); ++s) {
        const auto& cols = t.series()[s].columns();
        for (std::size_t c = 0; c < cols.size(); ++c, ++h)
            if (!cols[c].text)
                m_columns.push_back({s, c, cols[c], headers.value(h)});
    }
    // The chosen indexes pointed into the previous list of columns and could now name others, so
    // the choice goes with its points.
    m_x = -1;
    m_ys.clear();
    m_xs.clear();
    m_yv.clear();
    m_seen.clear();
}

void GraphFeed::choose(int xColumn, std::vector<int> yColumns)
{
    const int n = int(m_columns.size());
    m_x = xColumn >= 0 && xColumn < n ? xColumn : -1;
    m_ys.clear();
    // An index out of range is skipped, so y() can hold fewer vectors than were asked for.
    for (int y : yColumns)
        if (y >= 0 && y < n)
            m_ys.push_back(y);
    m_xs.clear();
    m_yv.assign(m_ys.size(), {});
    // With nothing seen, the live poll below cannot take the shortcut for an unchanged or grown
    // series and reads every row. Its result is not passed on: the points are ready on return, and
    // a later poll of an unchanged source says None.
    m_seen.clear();
    poll();
}

void GraphFeed::readAll(const std::vector<const DataSeries*>& series)
{
    m_xs.clear();
    for (auto& v : m_yv)
        v.clear();
    if (m_x < 0)
        return;
    const GraphColumn& xc = m_columns[std::size_t(m_x)];
    // A live source may give fewer series than the table had when its columns were read; a column
    // of a missing series is filled with NaN, and all vectors keep the same length.
    std::size_t rows = xc.series < series.size() ? series[xc.series]->rowCount() : 0;
    for (int y : m_ys) {
        const GraphColumn& yc = m_columns[std::size_t(y)];
        if (yc.series < series.size())
            rows = std::max(rows, series[yc.series]->rowCount());
    }
    m_xs.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r)
        m_xs.push_back(xc.series < series.size() ? valueAt(*series[xc.series], r, xc.column) : kBlank);
    for (std::size_t i = 0; i < m_ys.size(); ++i) {
        const GraphColumn& yc = m_columns[std::size_t(m_ys[i])];
        m_yv[i].reserve(rows);
        for (std::size_t r = 0; r < rows; ++r)
            m_yv[i].push_back(yc.series < series.size() ? valueAt(*series[yc.series], r, yc.column) : kBlank);
    }
}

GraphFeed::Change GraphFeed::poll()
{
    // Set to the end beforehand, so that when nothing changed no row counts as new.
    m_firstNew = m_xs.size();
    if (m_x < 0) {
        const bool had = !m_xs.empty();
        m_xs.clear();
        for (auto& v : m_yv)
            v.clear();
        return had ? Change::Reset : Change::None;
    }
    return m_live ? pollLive() : pollTable();
}

// Only the rows added since the last poll are read, when every column
// plotted is of one series that only grew (a run going on); any other
// change (a new run, rows dropped, series of different lengths) reads the
// chosen columns again, never the whole table.
GraphFeed::Change GraphFeed::pollLive()
{
    const std::vector<const DataSeries*> series = m_live();
    std::vector<Seen> now;
    now.reserve(series.size());
    for (const DataSeries* s : series)
        now.push_back({s->rowCount(), s->dropped(), s->clears()});
    // A full series keeps the same count as it takes new rows, but its dropped count rises, so the
    // change is still noticed.
    if (now == m_seen)
        return Change::None;
    const std::size_t xs = m_columns[std::size_t(m_x)].series;
    bool one = xs < series.size();
    for (int y : m_ys)
        one = one && m_columns[std::size_t(y)].series == xs;
    // Appending is right only if row numbers still mean the same rows: a clear or a dropped row
    // shifts them. `one` comes first because it also guards the index xs. With 100 points held and
    // 103 rows now, rows 100 to 102 are read and firstNew() is 100.
    const bool grewOnly = one && m_seen.size() == now.size() && now[xs].clears == m_seen[xs].clears &&
                          now[xs].dropped == m_seen[xs].dropped && now[xs].count >= m_seen[xs].count &&
                          m_xs.size() == m_seen[xs].count;
    m_seen = now;
    if (!grewOnly) {
        readAll(series);
        m_firstNew = 0;
        return Change::Reset;
    }
    const DataSeries& s = *series[xs];
    const std::size_t from = m_xs.size();
    const std::size_t xc = m_columns[std::size_t(m_x)].column;
    for (std::size_t r = from; r < s.rowCount(); ++r) {
        m_xs.push_back(s.number(r, xc));
        for (std::size_t i = 0; i < m_ys.size(); ++i)
            m_yv[i].push_back(s.number(r, m_columns[std::size_t(m_ys[i])].column));
    }
    m_firstNew = from;
    return m_xs.size() > from ? Change::Added : Change::None;
}

// A table computed at each reading (no series of the window's to follow):
// read whole, then compared with the points held.
GraphFeed::Change GraphFeed::pollTable()
{
    const DataTable t = m_table();
    std::vector<const DataSeries*> series;
    for (const DataSeries& s : t.series())
        series.push_back(&s);
    std::vector<double> oldX = std::move(m_xs);
    std::vector<std::vector<double>> oldY = std::move(m_yv);
    m_xs = {};
    m_yv.assign(m_ys.size(), {});
    readAll(series);
    const std::size_t common = std::min(oldX.size(), m_xs.size());
    bool samePrefix = oldX.size() <= m_xs.size();
    for (std::size_t r = 0; samePrefix && r < common; ++r) {
        samePrefix = sameValue(oldX[r], m_xs[r]);
        for (std::size_t i = 0; samePrefix && i < m_ys.size() && i < oldY.size(); ++i)
            samePrefix = sameValue(oldY[i][r], m_yv[i][r]);
    }
    // With 10 points held and 12 read, the first 10 identical, the result is Added from row 10;
    // one differing value or a shorter table gives Reset.
    if (!samePrefix || oldY.size() != m_yv.size()) {
        m_firstNew = 0;
        return Change::Reset;
    }
    m_firstNew = oldX.size();
    return m_xs.size() > oldX.size() ? Change::Added : Change::None;
}

DataTable GraphFeed::table() const { return m_table ? m_table() : DataTable(); }

} // namespace soravel
