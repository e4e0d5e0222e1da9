#pragma once
// What an activity measured, as a table a pupil pastes into a spreadsheet or
// opens as a CSV file for a lab report: named series of columns with units,
// filled with the model's own numbers at the moments it computed them.
//
// A series keeps at most `kMaxRows` rows (by default): a run left going for a
// day of ticks keeps its newest rows and counts the oldest it dropped, so a
// table never grows without bound and says what it left out.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace soravel {

struct DataColumn {
    DataColumn(QString name, QString unit = {}, bool text = false)
        : name(std::move(name)), unit(std::move(unit)), text(text)
    {
    }
    QString name;       // "t", "N", "A"
    QString unit;       // "s", "m"; empty for a count or a ratio
    bool text = false;  // words (an element's kind), not numbers

    // "t (s)", or the name alone without a unit: "N".
    QString header() const;
};

class DataSeries {
public:
    // The newest rows kept by default: 100 000 (over a day of ticks at one a
    // second; a few megabytes of numbers).
    static constexpr std::size_t kMaxRows = 100000;

    DataSeries(QString title, std::vector<DataColumn> columns, std::size_t maxRows = kMaxRows);

    const QString& title() const { return m_title; }
    const std::vector<DataColumn>& columns() const { return m_columns; }
    std::size_t maxRows() const { return m_maxRows; }
    // Rows kept, and the oldest rows dropped to keep within the bound.
    std::size_t rowCount() const { return m_count; }
    std::size_t dropped() const { return m_dropped; }
    // How many times the series was cleared: a reader that follows it row by
    // row tells a new run from the same one grown.
    std::size_t clears() const { return m_clears; }

    // Forgets every row (a new run); the storage is kept, so a run that
    // starts again allocates nothing until it outgrows the last one.
    void clear();

    // One row: `numbers` fill the number columns in order, `texts` the text
    // columns in order (a missing value is left blank). Once the series holds
    // its bound, the oldest row is dropped.
    void append(std::initializer_list<double> numbers, std::initializer_list<QString> texts = {});
    // A row of numbers only, of any length (a run's row of the graph).
    void append(const std::vector<double>& numbers);

    // Row 0 is the oldest kept. A number column's value (NaN for a blank or
    // a text column), a text column's words (empty for a number column).
    double number(std::size_t row, std::size_t column) const;
    QString text(std::size_t row, std::size_t column) const;

private:
    std::size_t slot(std::size_t row) const { return (m_first + row) % m_maxRows; }

    QString m_title;
    std::vector<DataColumn> m_columns;
    std::vector<int> m_index; // per column: its place among the number or text columns
    std::size_t m_numberColumns = 0;
    std::size_t m_textColumns = 0;
    std::size_t m_maxRows = kMaxRows;
    // Rows as a ring of at most m_maxRows slots, row-major; grown up to the
    // bound, then overwritten from the oldest.
    std::vector<double> m_numbers;
    std::vector<QString> m_texts;
    std::size_t m_slots = 0; // slots grown so far
    std::size_t m_first = 0; // slot of the oldest kept row
    std::size_t m_count = 0;
    std::size_t m_dropped = 0;
    std::size_t m_clears = 0;
};

// How a table is written.
enum class DataFormat {
    Clipboard,        // tab-separated, decimal comma, one row a line: pastes cell by cell
    FrenchCsv,        // semicolon, decimal comma, UTF-8 with its byte-order mark
    InternationalCsv, // comma, decimal point, UTF-8 with its byte-order mark
};

// Series side by side, left to right: one header row, then row i of every
// series on line i + 1, a series shorter than the longest left blank below
// its last row.
class DataTable {
public:
    DataTable() = default;
    explicit DataTable(std::vector<DataSeries> series) : m_series(std::move(series)) {}

    void add(DataSeries series) { m_series.push_back(std::move(series)); }
    const std::vector<DataSeries>& series() const { return m_series; }
    std::size_t rowCount() const; // the longest series' rows

    // Headers: "t (s)"; where the table holds several series, each header
    // also says which one: "A - Simulation 2".
    QStringList headers() const;

    // The whole table as text (no byte-order mark), lines ended by CR LF in a
    // CSV file and by LF on the clipboard.
    QString text(DataFormat format) const;
    // The bytes of a CSV file: the byte-order mark, then the text in UTF-8.
    QByteArray fileBytes(DataFormat format) const;

    // What a pupil must be told about the table, in French: series empty
    // (nothing run yet, the header alone is given) and rows dropped. Empty
    // when the table is whole.
    QString note() const;

private:
    std::vector<DataSeries> m_series;
};

// A number in full: the shortest text that reads back as the same double
// ("0.1", "1e-05", "6371000"), with a comma for `decimalComma`; empty for
// NaN or an infinity, which no spreadsheet reads.
QString dataNumberText(double value, bool decimalComma);

} // namespace soravel
