#pragma once
// A table of runs: one row per run of the quantities a law needs, kept when
// the pupil presses "Ajouter la mesure", with the columns the law is plotted
// in computed from them (T², r³, √T). Plotted and fitted as any series.

#include <QString>
#include <QStringList>

#include "shell/data/data_table.h"
#include "shell/data/graph_plan.h"

namespace soravel {

class GraphRuns {
public:
    explicit GraphRuns(RunTablePlan plan);

    const RunTablePlan& plan() const { return m_plan; }
    const DataSeries& series() const { return m_series; }
    // Reads one run from the window and keeps it; returns why not, empty when kept.
    QString add();
    void clear() { m_series.clear(); }
    // Each run as a line a pupil reads: "Essai 2 : T = 50 °C ; xp = 6 812 twip".
    QStringList lines() const;

private:
    static std::vector<DataColumn> columnsOf(const RunTablePlan& plan);
    RunTablePlan m_plan;
    DataSeries m_series;
};

// The mean of `column` over the last `rows` rows of `series` whose
// `keyColumn` holds `key` (a quantity settled at the setting kept): NaN when
// fewer rows than that hold the key at the end of the series.
double settledMean(const DataSeries& series, std::size_t column, std::size_t keyColumn, double key, std::size_t rows);

} // namespace soravel
