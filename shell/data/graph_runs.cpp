/*
 * Keeps a pupil's runs as rows of a series and writes them out as French text. add() has the plan
 * read one row, refuses it when incomplete, then appends the derived values, so measured columns
 * come first and lines() can stop after them. settledMean() stands apart and averages the tail of
 * a series.
 */
#include "shell/data/graph_runs.h"

#include <cmath>

#include "shell/data/graph_numbers.h"

namespace soravel {

// m_plan must stay declared before m_series: members are initialised in that order, and the series
// takes its title and columns from the plan.
GraphRuns::GraphRuns(RunTablePlan plan) : m_plan(std::move(plan)), m_series(m_plan.title, columnsOf(m_plan), 1000) {}

std::vector<DataColumn> GraphRuns::columnsOf(const RunTablePlan& plan)
{
    std::vector<DataColumn> out = plan.measured;
    for (const DerivedColumn& d : plan.derived)
        out.push_back(d.column);
    return out;
}

QString GraphRuns::add()
{
    if (!m_plan.read)
        return QStringLiteral("Cette activité ne donne pas de mesure.");
    QString refusal;
    std::vector<double> row = m_plan.read(refusal);
    if (row.size() != m_plan.measured.size()) {
        return refusal.isEmpty() ? QStringLiteral("La mesure n'a pas pu être lue.") : refusal;
    }
    for (double v : row)
        if (!std::isfinite(v))
            return refusal.isEmpty() ? QStringLiteral("La mesure n'est pas encore disponible.") : refusal;
    // The derived functions get this copy of the measured values, not one another's results.
    const std::vector<double> measured = row;
    for (const DerivedColumn& d : m_plan.derived)
        row.push_back(d.value ? d.value(measured) : std::nan(""));
    m_series.append(row);
    return {};
}

QStringList GraphRuns::lines() const
{
    QStringList out;
    const auto& cols = m_series.columns();
    for (std::size_t r = 0; r < m_series.rowCount(); ++r) {
        QStringList cells;
        for (std::size_t c = 0; c < m_plan.measured.size(); ++c) {
            const QString unit = cols[c].unit.isEmpty() ? QString() : QLatin1Char(' ') + cols[c].unit;
            cells << cols[c].name + QStringLiteral(" = ") + frenchNumber(m_series.number(r, c), 4) + unit;
        }
        // Numbering counts the rows dropped: with 3 dropped, the first row left is "Essai 4".
        out << QStringLiteral("Essai %1 : ").arg(r + 1 + m_series.dropped()) + cells.join(QStringLiteral(" ; "));
    }
    return out;
}

double settledMean(const DataSeries& series, std::size_t column, std::size_t keyColumn, double key, std::size_t rows)
{
    const std::size_t n = series.rowCount();
    if (rows == 0 || n < rows)
        return std::nan("");
    double sum = 0;
    // With 10 rows and rows = 3, rows 7 to 9 are read, and one other key among them gives NaN.
    for (std::size_t r = n - rows; r < n; ++r) {
        if (series.number(r, keyColumn) != key)
            return std::nan("");
        sum += series.number(r, column);
    }
    return sum / double(rows);
}

} // namespace soravel
