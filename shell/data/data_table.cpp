/*
 * Stores measures in series of bounded length and writes them as clipboard text or CSV. Each
 * DataSeries works as a ring: once m_maxRows is reached, a new row overwrites the oldest, and
 * slot() turns a row number into its place in the arrays. Numbers and texts lie in two separate
 * arrays. DataTable sets the series side by side, down to the longest one; number() and text()
 * answer blanks past a series' end, which is what fills the shorter ones. note() tells in words
 * what the table lacks.
 */
#include "shell/data/data_table.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace soravel {

QString DataColumn::header() const { return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')'); }

// The bound is at least one row, because append() reuses a slot when full and takes a remainder by
// m_maxRows.
DataSeries::DataSeries(QString title, std::vector<DataColumn> columns, std::size_t maxRows)
    : m_title(std::move(title)), m_columns(std::move(columns)), m_maxRows(std::max<std::size_t>(maxRows, 1))
{
    // Columns number, text, number get the indexes 0, 0, 1: each counts only the columns of its
    // own kind.
    for (const DataColumn& c : m_columns)
        m_index.push_back(c.text ? int(m_textColumns++) : int(m_numberColumns++));
}

void DataSeries::clear()
{
    // The arrays and m_slots stay as they are; append() overwrites the old slots from the start
    // and grows again only past them.
    m_first = 0;
    m_count = 0;
    m_dropped = 0;
    ++m_clears;
}

void DataSeries::append(const std::vector<double>& numbers)
{
    append(std::initializer_list<double>{});
    // The blank row just added is the last one, whether the ring is full or not; numbers missing
    // from the vector stay NaN and surplus ones are ignored.
    const std::size_t at = slot(m_count - 1);
    for (std::size_t i = 0; i < m_numberColumns && i < numbers.size(); ++i)
        m_numbers[at * m_numberColumns + i] = numbers[i];
}

void DataSeries::append(std::initializer_list<double> numbers, std::initializer_list<QString> texts)
{
    std::size_t at;
    if (m_count < m_maxRows) {
        at = slot(m_count);
        ++m_count;
    } else { // full: the oldest row's slot takes the new row
        // With a bound of 3 and m_first at 0, the fourth row lands in slot 0 and m_first becomes
        // 1, now the oldest; m_count stays 3.
        at = m_first;
        m_first = (m_first + 1) % m_maxRows;
        ++m_dropped;
    }
    if (at == m_slots) { // grown one slot at a time, up to the bound
        m_numbers.resize(m_numbers.size() + m_numberColumns);
        m_texts.resize(m_texts.size() + m_textColumns);
        ++m_slots;
    }
    // Every cell of the slot is written, given or not, since a reused slot still holds its old
    // row.
    const double blank = std::numeric_limits<double>::quiet_NaN();
    auto n = numbers.begin();
    for (std::size_t i = 0; i < m_numberColumns; ++i)
        m_numbers[at * m_numberColumns + i] = n != numbers.end() ? *n++ : blank;
    auto t = texts.begin();
    for (std::size_t i = 0; i < m_textColumns; ++i)
        m_texts[at * m_textColumns + i] = t != texts.end() ? *t++ : QString();
}

double DataSeries::number(std::size_t row, std::size_t column) const
{
    if (row >= m_count || column >= m_columns.size() || m_columns[column].text)
        return std::numeric_limits<double>::quiet_NaN();
    return m_numbers[slot(row) * m_numberColumns + std::size_t(m_index[column])];
}

QString DataSeries::text(std::size_t row, std::size_t column) const
{
    if (row >= m_count || column >= m_columns.size() || !m_columns[column].text)
        return {};
    return m_texts[slot(row) * m_textColumns + std::size_t(m_index[column])];
}

std::size_t DataTable::rowCount() const
{
    std::size_t rows = 0;
    for (const DataSeries& s : m_series)
        rows = std::max(rows, s.rowCount());
    return rows;
}

QStringList DataTable::headers() const
{
    QStringList headers;
    const bool several = m_series.size() > 1;
    for (const DataSeries& s : m_series)
        for (const DataColumn& c : s.columns())
            headers << (several && !s.title().isEmpty() ? c.header() + QStringLiteral(" - ") + s.title() : c.header());
    return headers;
}

QString dataNumberText(double value, bool decimalComma)
{
    // NaN, which marks a missing measure, and the infinities become an empty cell.
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        value = 0; // -0 is written 0
    // The shortest digits that read back as the same double, never rounded to
    // what a window shows; plain decimals for the magnitudes of a pupil's
    // measures (100000 nuclei, not 1e+05), the exponent form beyond them.
    char buffer[400];
    const double magnitude = std::fabs(value);
    // 0.00002 is written in full, but 0.000002 as 2e-06 and 1e15 as 1e+15.
    const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (decimalComma)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

namespace {

// A CSV cell in quotes where it holds the separator, a quote or a line break
// (its quotes doubled); a clipboard cell has no quoting, so those become blanks.
QString cell(QString text, DataFormat format, QChar separator)
{
    if (format == DataFormat::Clipboard) {
        for (QChar& c : text)
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
        return text;
    }
    if (text.contains(separator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r'))) {
        // Doubling comes before the outer quotes are added, or those would be doubled too: a"b
        // becomes "a""b".
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

} // namespace

QString DataTable::text(DataFormat format) const
{
    const QChar separator = format == DataFormat::Clipboard ? QLatin1Char('\t')
                          : format == DataFormat::FrenchCsv ? QLatin1Char(';')
                                                            : QLatin1Char(',');
    // The decimal comma goes with a tab or a semicolon, never with the comma separator, so numbers
    // need no quotes.
    const bool comma = format != DataFormat::InternationalCsv;
    const QString end = format == DataFormat::Clipboard ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QString out;
    auto line = [&](const QStringList& cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += separator;
            out += cell(cells[i], format, separator);
        }
        out += end;
    };
    line(headers());
    const std::size_t rows = rowCount();
    QStringList cells;
    for (std::size_t r = 0; r < rows; ++r) {
        cells.clear();
        // Same order of series and columns as in headers(), or titles and values would part.
        for (const DataSeries& s : m_series)
            for (std::size_t c = 0; c < s.columns().size(); ++c)
                cells << (s.columns()[c].text ? s.text(r, c) : dataNumberText(s.number(r, c), comma));
        line(cells);
    }
    return out;
}

QByteArray DataTable::fileBytes(DataFormat format) const
{
    // The UTF-8 byte order mark, by which spreadsheets can recognise the encoding and show the
    // accents right.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text(format).toUtf8();
}

QString DataTable::note() const
{
    const QLocale french(QLocale::French, QLocale::France);
    QStringList lines;
    const bool several = m_series.size() > 1;
    // One sentence then stands for the whole table instead of one for each empty series.
    const bool allEmpty = rowCount() == 0;
    if (allEmpty)
        lines << QStringLiteral("Aucune mesure pour l'instant : la simulation n'a pas encore tourné. "
                                "Seule la ligne des titres est donnée.");
    for (const DataSeries& s : m_series) {
        const QString which = several && !s.title().isEmpty() ? QStringLiteral("« %1 » : ").arg(s.title()) : QString();
        if (!allEmpty && s.rowCount() == 0)
            lines << which + QStringLiteral("aucune mesure pour l'instant, la colonne est vide.");
        if (s.dropped() > 0)
            lines << which +
                         QStringLiteral("seules les %1 mesures les plus récentes sont gardées ; ")
                             .arg(french.toString(qulonglong(s.maxRows()))) +
                         (s.dropped() == 1 ? QStringLiteral("la plus ancienne a été retirée.")
                                           : QStringLiteral("les %1 plus anciennes ont été retirées.")
                                                 .arg(french.toString(qulonglong(s.dropped()))));
    }
    // A line that names its series starts with « and stays as it is; the others get their capital.
    // No line is empty, so l[0] exists.
    for (QString& l : lines)
        l[0] = l[0].toUpper();
    return lines.join(QLatin1Char('\n'));
}

} // namespace soravel
