#pragma once
// The points a graph plots, read from an activity's table as it grows: the
// number columns it offers, and for the abscissa and ordinates chosen, the
// values row by row (row i of each column's series, as the exported table
// pairs them; NaN where a series has no row i). Each poll reads only what
// the series added since the last one when it follows the window's own
// series; it reads the whole table only when told nothing better.

#include <QString>
#include <functional>
#include <vector>

#include "shell/data/data_table.h"

namespace soravel {

struct GraphColumn {
    std::size_t series = 0;
    std::size_t column = 0;
    DataColumn info;
    QString header; // as the exported table heads it: "t (s)", "A - Simulation 2"
};

class GraphFeed {
public:
    using TableSource = std::function<DataTable()>;
    using LiveSource = std::function<std::vector<const DataSeries*>()>;

    // The table, read for its columns at once; `live` (may be empty) gives
    // the same series as they grow, in the table's order.
    void setSource(TableSource table, LiveSource live);
    const std::vector<GraphColumn>& columns() const { return m_columns; }
    // Reads the columns again (a table whose columns changed).
    void readColumns();

    // Indexes into columns(); -1 for none. Reads every row again.
    void choose(int xColumn, std::vector<int> yColumns);
    int xColumn() const { return m_x; }
    const std::vector<int>& yColumns() const { return m_ys; }

    enum class Change { None, Added, Reset };
    // What the source holds now: new rows at the end (from `firstNew()`),
    // everything again, or nothing new.
    Change poll();
    std::size_t firstNew() const { return m_firstNew; }

    std::size_t rows() const { return m_xs.size(); }
    const std::vector<double>& x() const { return m_xs; }
    // One vector per chosen ordinate, each rows() long.
    const std::vector<std::vector<double>>& y() const { return m_yv; }
    // The table as it stands (for its export): the live series copied once.
    DataTable table() const;

private:
    struct Seen {
        std::size_t count = 0, dropped = 0, clears = 0;
        bool operator==(const Seen&) const = default;
    };
    static double valueAt(const DataSeries& s, std::size_t row, std::size_t column)
    {
        return s.number(row, column);
    }
    // Every row again from `series`.
    void readAll(const std::vector<const DataSeries*>& series);
    Change pollLive();
    Change pollTable();

    TableSource m_table;
    LiveSource m_live;
    std::vector<GraphColumn> m_columns;
    int m_x = -1;
    std::vector<int> m_ys;
    std::vector<Seen> m_seen; // per series of the table
    std::vector<double> m_xs;
    std::vector<std::vector<double>> m_yv;
    std::size_t m_firstNew = 0;
};

} // namespace soravel
