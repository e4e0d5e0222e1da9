#pragma once
// What an activity tells its graph: which of its columns make sense
// together (the abscissa and ordinates shown first), where its series grow
// (read as they grow, so the graph follows a run without copying the table
// at each tick), and, where a law is found across runs, its table of runs:
// the quantities one run gives, read from the window when the pupil presses
// "Ajouter la mesure", and those the law needs computed from them (T², r³, √T).

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "shell/data/data_table.h"
#include "shell/fitting/fit.h"

namespace soravel {

// A column computed from a run's measured row (in the order of `measured`).
struct DerivedColumn {
    DataColumn column;
    std::function<double(const std::vector<double>& measured)> value;
};

struct RunTablePlan {
    QString title = QStringLiteral("Essais");
    std::vector<DataColumn> measured;
    // One run's row, read when "Ajouter la mesure" is pressed; empty, with
    // `refusal` said, when the window cannot give one now (no orbit yet).
    std::function<std::vector<double>(QString& refusal)> read;
    std::vector<DerivedColumn> derived;
    // Shown first: by column name.
    QString abscissa;
    QStringList ordinates;
    fitting::Model model = fitting::Model::Affine;
};

struct GraphPlan {
    // By column name ("t", {"N"}); the first columns when empty or unknown.
    QString abscissa;
    QStringList ordinates;
    // The window's own series, in the order of its table, as they grow (the
    // graph reads only their new rows). Without it the graph reads the table
    // itself, a few times a second.
    std::function<std::vector<const DataSeries*>()> live;
    std::optional<RunTablePlan> runs;
};

} // namespace soravel
