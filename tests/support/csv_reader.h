#pragma once
// A reader of delimited text written apart from the suite's writer, as a
// spreadsheet reads a file: the byte-order mark stripped, quoted cells
// unquoted (doubled quotes), CR LF or LF line ends, numbers read back with
// the decimal mark the file says it uses.

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <vector>

namespace soravel::test {

struct ReadTable {
    bool hadByteOrderMark = false;
    QStringList headers;
    std::vector<QStringList> rows; // each as many cells as the header (checked by the caller)

    // The column whose header is `header`, -1 when none is.
    int column(const QString& header) const { return int(headers.indexOf(header)); }
};

inline ReadTable readDelimited(const QByteArray& bytes, QChar separator)
{
    ReadTable t;
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) {
        t.hadByteOrderMark = true;
        body.remove(0, 3);
    }
    const QString text = QString::fromUtf8(body);
    std::vector<QStringList> lines;
    QStringList line;
    QString cell;
    bool quoted = false;   // inside a quoted cell
    bool any = false;      // the line has begun
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && cell.isEmpty()) {
            quoted = true;
            any = true;
        } else if (c == separator) {
            line << cell;
            cell.clear();
            any = true;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            continue; // the LF ends the line
        } else if (c == QLatin1Char('\n')) {
            line << cell;
            lines.push_back(line);
            line.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    if (any) {
        line << cell;
        lines.push_back(line);
    }
    if (!lines.empty()) {
        t.headers = lines.front();
        t.rows.assign(lines.begin() + 1, lines.end());
    }
    return t;
}

inline ReadTable readDelimitedFile(const QString& path, QChar separator)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return readDelimited(f.readAll(), separator);
}

// A cell as a number, with a decimal comma or point; NaN for a blank cell or
// one that is not wholly a number.
inline double cellNumber(QString cell, bool decimalComma)
{
    if (cell.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    if (decimalComma) {
        if (cell.contains(QLatin1Char('.')))
            return std::numeric_limits<double>::quiet_NaN(); // a point has no place in a French cell
        cell.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(cell, &ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

} // namespace soravel::test
