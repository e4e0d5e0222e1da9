// Measured series as tables: the texts written for the clipboard and the two
// kinds of CSV file, read back by a reader written apart; the bound on rows
// and what a pupil is told; the data entries beside the figure's.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

#include "shell/dialogs/dialogs.h"
#include "shell/data/data_table.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/design_form.h"
#include "tests/support/csv_reader.h"

using namespace soravel;
using soravel::test::cellNumber;
using soravel::test::readDelimited;
using soravel::test::readDelimitedFile;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One column with a unit and one without, so the headers come out as "t (s)" and "N". The series'
// own name stays out of the headers as long as its table holds no other series.
DataSeries decaySeries()
{
    return DataSeries(QStringLiteral("Désintégration"), {{QStringLiteral("t"), QStringLiteral("s")},
                                                         {QStringLiteral("N"), QString()}});
}

// The tests read with the separator given here, not with one asked of the table. A form that
// starts writing another separator therefore no longer splits into the expected cells.
QChar separatorOf(DataFormat f)
{
    return f == DataFormat::Clipboard ? QLatin1Char('\t') : f == DataFormat::FrenchCsv ? QLatin1Char(';') : QLatin1Char(',');
}

// A surface inside a form, ready to be given menus. The object name "Courbe" matters: the data
// entries take it as the end of their own names, as in "copierdonnees_Courbe".
struct Surfaced {
    DesignForm form{QSizeF(3000, 1500)};
    Surface* surface;
    Surfaced()
    {
        surface = new Surface(QSizeF(3000, 1500), false);
        surface->setObjectName(QStringLiteral("Courbe"));
        form.place(surface, QRectF(0, 0, 3000, 1500));
        form.resize(200, 100);
    }
};

} // namespace

// Lets a DataFormat stand in a column of test data and be fetched back. The macro specialises a
// template of Qt's, so it has to stay outside any namespace and name the type in full.
Q_DECLARE_METATYPE(soravel::DataFormat)

class TestDataTable : public QObject {
    Q_OBJECT
private slots:
    // The files and the clipboard text as a spreadsheet reads them: each value
    // in its own column, numbers taken as numbers (decimal comma in French),
    // accents and a separator inside a cell kept. Run where LibreOffice is
    // installed (its headless converter turns the import into a plain CSV
    // whose text cells are quoted); skipped elsewhere.
    void spreadsheetReadsTheColumns_data()
    {
        // The format travels as an int here and is cast back to DataFormat in the test itself.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("importOptions"); // separator, quote, UTF-8, first line, -, language
        // 59, 44 and 9 are the character codes of semicolon, comma and tab, and must match what
        // each form writes. The language decides how numbers are read: 1036 goes with the two
        // forms that have a decimal comma, 1033 with the decimal point.
        QTest::newRow("French CSV") << int(DataFormat::FrenchCsv) << QStringLiteral("59,34,76,1,,1036");
        QTest::newRow("international CSV") << int(DataFormat::InternationalCsv) << QStringLiteral("44,34,76,1,,1033");
        QTest::newRow("pasted text") << int(DataFormat::Clipboard) << QStringLiteral("9,34,76,1,,1036");
    }
    void spreadsheetReadsTheColumns()
    {
        QFETCH(int, format);
        QFETCH(QString, importOptions);
        // Looks through the PATH and gives an empty string when nothing is found, in which case
        // the row counts as skipped and not as failed.
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        // The third value, true, marks a column of words. A row is then given as its numbers and
        // its words apart, and each list fills the columns of its own sort from left to right.
        DataSeries s(QStringLiteral("Éléments"), {{QStringLiteral("Élément"), QString(), true},
                                                  {QStringLiteral("Position"), QStringLiteral("m")},
                                                  {QStringLiteral("N"), QString()}});
        s.append({-0.125, 1000}, {QStringLiteral("Lentille 1")});
        // The word holds the French separator and quotes, and 1e-7 is small enough to be written
        // with an exponent: both have to survive the import.
        s.append({1e-7, -3.141592653589793}, {QStringLiteral("Objet; AB \"réel\"")});
        DataTable table;
        table.add(s);
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("mesures.csv"));
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const auto kind = DataFormat(format);
        // Only the file forms come as bytes, with their byte-order mark. The clipboard text is a
        // QString without one, so it is encoded here to the UTF-8 that the import options
        // announce.
        f.write(kind == DataFormat::Clipboard ? table.text(kind).toUtf8() : table.fileBytes(kind));
        f.close();
        QProcess lo;
        // The profile inside the temporary folder keeps the converter apart from the user's own
        // settings and from a LibreOffice already open, which could otherwise take over the
        // request. The input filter reads the form under test; the output is the same plain CSV
        // for the three rows.
        lo.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profil")),
                           QStringLiteral("--infilter=Text - txt - csv (StarCalc):") + importOptions,
                           QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true"),
                           QStringLiteral("--outdir"), dir.filePath(QStringLiteral("sortie")), in});
        // Starting on an empty profile can be slow, hence two minutes. Finishing does not mean
        // success: a failed conversion shows in the next step, where the output file is missing
        // and the converter's error text is printed.
        QVERIFY(lo.waitForFinished(120000));
        QFile out(dir.filePath(QStringLiteral("sortie/mesures.csv")));
        QVERIFY2(out.open(QIODevice::ReadOnly), lo.readAllStandardError().constData());
        // The last line end leaves an empty piece, which is dropped here; what remains is the
        // header and the two rows.
        const QStringList lines = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].trimmed(), QStringLiteral("\"Élément\",\"Position (m)\",\"N\""));
        // Text cells come back quoted; numbers unquoted, with a decimal point.
        QVERIFY2(lines[1].startsWith(QStringLiteral("\"Lentille 1\",-0.125,1000")), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith(QStringLiteral("\"Objet; AB \"\"réel\"\"\",")), qPrintable(lines[2]));
        // Cuts after the closing quote and comma of the word, the only place where a quote is
        // followed by a comma. What is left is the two numbers, which splitting the whole line
        // could not promise for a word with commas.
        const QStringList numbers = lines[2].section(QStringLiteral("\","), 1).trimmed().split(QLatin1Char(','));
        QCOMPARE(numbers.size(), 2);
        bool ok1 = false, ok2 = false;
        QCOMPARE(numbers[0].toDouble(&ok1), 1e-7);
        // The number is negative, so adding pi leaves the error alone. Fifteen digits give
        // 3.14159265358979, about 3e-15 away, well inside the bound.
        QVERIFY(std::abs(numbers[1].toDouble(&ok2) + 3.141592653589793) < 1e-13); // shown to 15 digits
        QVERIFY(ok1 && ok2);
    }

    // Every double comes back bit for bit, in each of the three forms; what
    // no spreadsheet reads (NaN, infinities) is a blank cell.
    void numbersKeepTheirFullPrecision_data()
    {
        QTest::addColumn<DataFormat>("format");
        QTest::newRow("clipboard") << DataFormat::Clipboard;
        QTest::newRow("French CSV") << DataFormat::FrenchCsv;
        QTest::newRow("international CSV") << DataFormat::InternationalCsv;
    }
    void numbersKeepTheirFullPrecision()
    {
        QFETCH(DataFormat, format);
        // Among them are a value needing 17 digits (0.30000000000000004), the smallest double
        // above zero (4.9e-324), and whole numbers on both sides of the change to exponent form (2
        // and 1e15).
        const std::vector<double> values{0.1,   1.0 / 3,  -2.5,   6.02214076e23, 1e-300, 4.9e-324, -1e21,
                                         1e15,  123456789.123456789, 0.30000000000000004, 2, -0.0};
        DataSeries s(QString(), {{QStringLiteral("v"), QStringLiteral("m")}});
        for (double v : values)
            s.append({v});
        // These three rows go last, so that the index of a value in the list is also the index of
        // its row when read back.
        s.append({kNaN});
        s.append({kInf});
        s.append({-kInf});
        const QString text = DataTable({s}).text(format);
        const auto read = readDelimited(text.toUtf8(), separatorOf(format));
        QCOMPARE(read.headers, QStringList{"v (m)"});
        // Twelve values and three blank cells make fifteen rows. A blank cell alone on its line
        // must still count as a row, or later rows would move up beside other measures.
        QCOMPARE(read.rows.size(), values.size() + 3);
        // The clipboard shares the decimal comma of the French file; only the international file
        // has a point.
        const bool comma = format != DataFormat::InternationalCsv;
        for (size_t i = 0; i < values.size(); ++i) {
            QCOMPARE(read.rows[i].size(), 1);
            const double back = cellNumber(read.rows[i][0], comma);
            // Compared with == because QCOMPARE allows doubles a small relative difference, which
            // would hide a lost last digit. Zero is the one exception to exactness: -0.0 is
            // written "0", and == holds the two equal.
            QVERIFY2(back == values[i], qPrintable(read.rows[i][0]));
        }
        for (size_t i = values.size(); i < read.rows.size(); ++i)
            QCOMPARE(read.rows[i], QStringList{QString()});
        QCOMPARE(dataNumberText(0.1, comma), comma ? QStringLiteral("0,1") : QStringLiteral("0.1"));
        QCOMPARE(dataNumberText(-0.0, comma), QStringLiteral("0"));
        QCOMPARE(dataNumberText(100000, comma), QStringLiteral("100000"));
        // Small numbers change form between these two values: 1e-5 is still written out in full,
        // 2.5e-6 has an exponent, padded to two digits.
        QCOMPARE(dataNumberText(1e-5, false), QStringLiteral("0.00001"));
        QCOMPARE(dataNumberText(2.5e-6, false), QStringLiteral("2.5e-06"));
        QCOMPARE(dataNumberText(6.02214076e23, false), QStringLiteral("6.02214076e+23"));
        // The largest plain number, and the first in the exponent form.
        QCOMPARE(dataNumberText(999999999999999, false), QStringLiteral("999999999999999"));
        QCOMPARE(dataNumberText(1e15, false), QStringLiteral("1e+15"));
    }

    // The exact bytes of each form: separators, decimal mark, line ends, the
    // byte-order mark of a file, headers with units, quoted words; a tab or
    // a line break in a word is a blank on the clipboard.
    void theThreeForms_data()
    {
        QTest::addColumn<DataFormat>("format");
        QTest::addColumn<QByteArray>("expected");
        // Quotes stay as they are here, neither doubled nor wrapped. Each tab, carriage return or
        // line feed becomes one blank, so the "\r\n" before M1 leaves two.
        QTest::newRow("clipboard") << DataFormat::Clipboard
                                   << QByteArray("Élément\tx (m)\n"
                                                 "lentille \"L1\" ; a,b\t0,25\n"
                                                 "miroir plan  M1\t-1,5\n"
                                                 "écran \"E\"\t2\n"
                                                 "bord libre\t3\n");
        // Inside quotes the word keeps its tab and its line breaks as given, "\r\n" or a lone
        // "\n", while the rows themselves end in "\r\n".
        QTest::newRow("French CSV") << DataFormat::FrenchCsv
                                    << QByteArray("\xEF\xBB\xBF"
                                                  "Élément;x (m)\r\n"
                                                  "\"lentille \"\"L1\"\" ; a,b\";0,25\r\n"
                                                  "\"miroir\tplan\r\nM1\";-1,5\r\n"
                                                  "\"écran \"\"E\"\"\";2\r\n"
                                                  "\"bord\nlibre\";3\r\n");
        QTest::newRow("international CSV") << DataFormat::InternationalCsv
                                           << QByteArray("\xEF\xBB\xBF"
                                                         "Élément,x (m)\r\n"
                                                         "\"lentille \"\"L1\"\" ; a,b\",0.25\r\n"
                                                         "\"miroir\tplan\r\nM1\",-1.5\r\n"
                                                         "\"écran \"\"E\"\"\",2\r\n"
                                                         "\"bord\nlibre\",3\r\n");
    }
    void theThreeForms()
    {
        QFETCH(DataFormat, format);
        QFETCH(QByteArray, expected);
        DataSeries s(QString(), {{QStringLiteral("Élément"), QString(), true}, {QStringLiteral("x"), QStringLiteral("m")}});
        // Holds both separators and a quote, so it needs quoting in either kind of file.
        s.append({0.25}, {QStringLiteral("lentille \"L1\" ; a,b")});
        s.append({-1.5}, {QStringLiteral("miroir\tplan\r\nM1")}); // a pasted cell keeps to its row and column
        // Quoted for a quote alone, for a line feed alone.
        s.append({2}, {QStringLiteral("écran \"E\"")});
        s.append({3}, {QStringLiteral("bord\nlibre")});
        const DataTable table({s});
        const QByteArray bytes = format == DataFormat::Clipboard ? table.text(format).toUtf8() : table.fileBytes(format);
        QCOMPARE(bytes, expected);
        const auto read = readDelimited(bytes, separatorOf(format));
        // The mark belongs to the file alone: pasted into a cell, it would be a stray character at
        // the start of the first header.
        QCOMPARE(read.hadByteOrderMark, format != DataFormat::Clipboard);
        QCOMPARE(read.rows.front().front(), QStringLiteral("lentille \"L1\" ; a,b"));
        // With rows present and none dropped there is nothing to tell the pupil.
        QVERIFY(table.note().isEmpty());
    }

    // Several series side by side, each header saying which series it is
    // from; a shorter series is blank below its last row.
    void seriesSideBySide()
    {
        // Both series have the same column names, so only the series' name added behind can tell
        // the four headers apart.
        DataSeries one(QStringLiteral("Simulation 1"), {{QStringLiteral("Pas"), {}}, {QStringLiteral("A"), {}}});
        DataSeries two(QStringLiteral("Simulation 2"), {{QStringLiteral("Pas"), {}}, {QStringLiteral("A"), {}}});
        for (int i = 0; i < 3; ++i)
            one.append({double(i), 100.0 - i});
        two.append({0, 7});
        // The table has as many rows as its longest series. The second one stops after row 0, so
        // its two cells in row 2 are empty, not zero.
        const auto read = readDelimited(DataTable({one, two}).fileBytes(DataFormat::FrenchCsv), QLatin1Char(';'));
        QCOMPARE(read.headers, (QStringList{"Pas - Simulation 1", "A - Simulation 1", "Pas - Simulation 2",
                                            "A - Simulation 2"}));
        QCOMPARE(read.rows.size(), size_t(3));
        QCOMPARE(read.rows[0], (QStringList{"0", "100", "0", "7"}));
        QCOMPARE(read.rows[2], (QStringList{"2", "98", "", ""}));
        // One series alone: its headers are the columns' own.
        QCOMPARE(DataTable({one}).headers(), (QStringList{"Pas", "A"}));
    }

    // A series holds its newest rows up to its bound and says how many older
    // ones it dropped; a new run forgets them all.
    void boundedRows()
    {
        // Row i holds i/10 and total - i. With a bound of 100000, 100005 rows are added and the
        // first five go: the oldest one kept is i = 5, read as 0.5 and 100000, and the newest ends
        // in 1.
        DataSeries s = decaySeries();
        const size_t total = DataSeries::kMaxRows + 5;
        for (size_t i = 0; i < total; ++i)
            s.append({double(i) / 10, double(total - i)});
        QCOMPARE(s.rowCount(), DataSeries::kMaxRows);
        QCOMPARE(s.dropped(), size_t(5));
        QCOMPARE(s.number(0, 0), 0.5);
        QCOMPARE(s.number(DataSeries::kMaxRows - 1, 1), 1.0);
        const DataTable table({s});
        const auto read = readDelimited(table.text(DataFormat::InternationalCsv).toUtf8(), QLatin1Char(','));
        QCOMPARE(read.rows.size(), DataSeries::kMaxRows);
        QCOMPARE(read.rows.front(), (QStringList{"0.5", QString::number(total - 5)}));
        // The thousands are grouped with a narrow no-break space (U+202F), so an ordinary space in
        // the sentence would make the comparison fail.
        QCOMPARE(table.note(), QStringLiteral("Seules les 100\u202F000 mesures les plus récentes sont gardées ; les 5 plus "
                                              "anciennes ont été retirées."));
        // One row past a small bound: said in the singular.
        DataSeries small(QString(), {{QStringLiteral("t"), QStringLiteral("s")}}, 3);
        // Four rows for a bound of three: only t = 0 is dropped.
        for (double t : {0.0, 1.0, 2.0, 3.0})
            small.append({t});
        QCOMPARE(small.dropped(), size_t(1));
        QCOMPARE(DataTable({small}).note(),
                 QStringLiteral("Seules les 3 mesures les plus récentes sont gardées ; la plus ancienne a été retirée."));
        s.clear();
        QCOMPARE(s.rowCount(), size_t(0));
        QCOMPARE(s.dropped(), size_t(0));
        // The rows had gone round the ring before the clearing; the next one must again be row 0,
        // with no trace of the old start.
        s.append({1, 2});
        QCOMPARE(s.number(0, 1), 2.0);
        QVERIFY(std::isnan(s.number(1, 1))); // past the last row
        DataSeries named(QString(), {{QStringLiteral("t"), QStringLiteral("s")}, {QStringLiteral("état"), {}, true}}, 3);
        named.append({1}, {QStringLiteral("fin")});
        // The column is counted among all of the series' columns, so the only column of words is
        // asked for as 1 and not as 0.
        QCOMPARE(named.text(0, 1), QStringLiteral("fin"));
        QVERIFY(named.text(1, 1).isNull()); // past the last row
        // A row given more numbers than the series has columns keeps to its
        // own: the next row of the ring is untouched.
        DataSeries ring(QString(), {{QStringLiteral("t"), QStringLiteral("s")}, {QStringLiteral("N")}}, 2);
        ring.append({1, 2});
        ring.append({3, 4});
        // The bound is two rows, so this one replaces (1, 2) and becomes the newest. The 7 has no
        // column and is left out; written on into the neighbouring slot, it would turn the 3 of
        // the oldest row into a 7.
        ring.append(std::vector<double>{5, 6, 7}); // in the oldest row's slot, beside (3, 4)
        QCOMPARE(ring.number(0, 0), 3.0);
        QCOMPARE(ring.number(0, 1), 4.0);
        QCOMPARE(ring.number(1, 0), 5.0);
        QCOMPARE(ring.number(1, 1), 6.0);
    }

    void emptyTablesSaySo()
    {
        const DataTable empty({decaySeries()});
        // An empty series still gives its header line. text() leaves out the byte-order mark even
        // for a file's format; fileBytes() is what adds it.
        QCOMPARE(empty.text(DataFormat::FrenchCsv), QStringLiteral("t (s);N\r\n"));
        QCOMPARE(empty.note(), QStringLiteral("Aucune mesure pour l'instant : la simulation n'a pas encore tourné. "
                                              "Seule la ligne des titres est donnée."));
        DataSeries ran(QStringLiteral("Repère 1"), {{QStringLiteral("t"), QStringLiteral("s")}});
        ran.append({0});
        DataSeries idle(QStringLiteral("Repère 2"), {{QStringLiteral("t"), QStringLiteral("s")}});
        // When only some series are empty the general sentence would be wrong, so the note names
        // the empty one.
        QCOMPARE(DataTable({ran, idle}).note(),
                 QStringLiteral("« Repère 2 » : aucune mesure pour l'instant, la colonne est vide."));
    }

    // The entries follow the figure's, in a context menu and in a window's
    // menu before a given entry, named after the surface.
    void entriesBesideTheFigures()
    {
        Surfaced f;
        FigureActions* context = FigureActions::addContextMenu(f.surface);
        // Only the figure's actions are passed: the data entries find the menu through them and go
        // in behind the figure's two.
        DataActions* data = DataActions::add(context, [] { return DataTable(); });
        QCOMPARE(context->contextMenu()->actions(),
                 (QList<QAction*>{context->copyAction(), context->exportAction(), data->copyDataAction(),
                                  data->exportDataAction(), data->plotAction()}));
        QCOMPARE(data->copyDataAction()->objectName(), QStringLiteral("copierdonnees_Courbe"));
        QCOMPARE(data->exportDataAction()->objectName(), QStringLiteral("exporterdonnees_Courbe"));
        QCOMPARE(data->plotAction()->objectName(), QStringLiteral("tracerdonnees_Courbe"));
        QCOMPARE(data->copyDataAction()->text(), QStringLiteral("Copier les données"));
        QCOMPARE(data->exportDataAction()->text(), QStringLiteral("Exporter les données…"));
        QCOMPARE(data->plotAction()->text(), QStringLiteral("Tracer les données…"));
        QMenu menu;
        QAction* quit = menu.addAction(QStringLiteral("Quitter"));
        // The figure's entries are placed before "Quitter". The data entries are not told of it,
        // yet must land between the figure's and "Quitter" rather than at the end of the menu.
        FigureActions* inMenu = FigureActions::addToMenu(f.surface, &menu, quit);
        DataActions* inMenuData = DataActions::add(inMenu, [] { return DataTable(); });
        QCOMPARE(menu.actions(), (QList<QAction*>{inMenu->copyAction(), inMenu->exportAction(), inMenuData->copyDataAction(),
                                                  inMenuData->exportDataAction(), inMenuData->plotAction(), quit}));
    }

    void copyPutsTabSeparatedText()
    {
        Surfaced f;
        DataSeries s = decaySeries();
        s.append({0.5, 10});
        // The series is captured by reference and the table built at each call, so the second copy
        // below sees the cleared series. The series has to outlive each triggering of the actions.
        DataActions* a = DataActions::add(FigureActions::addContextMenu(f.surface), [&s] { return DataTable({s}); });
        // Stands in for the real boxes while it exists, and keeps what was asked. It must be there
        // before an action is triggered, since a real box would wait for a pupil.
        ScriptedDialogs script;
        a->copyDataAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("t (s)\tN\n0,5\t10\n"));
        QVERIFY(script.asked.empty());
        // Read when chosen: a table that has since been emptied says so.
        s.clear();
        // The header line replaces the earlier copy on the clipboard even though there is nothing
        // to measure, and one box then explains why it is alone.
        a->copyDataAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("t (s)\tN\n"));
        QCOMPARE(script.asked.size(), size_t(1));
        QVERIFY(script.asked[0].text.startsWith(QStringLiteral("Aucune mesure")));
        QCOMPARE(script.asked[0].title, QStringLiteral("Copier les données"));
    }

    // The kind chosen in the save dialog sets the separators; a dialog that
    // cannot tell keeps the French default; a name without extension gets ".csv".
    void exportByFileKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind"); // -1: the dialog tells no kind
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("french");
        QTest::newRow("French kind") << "m.csv" << 0 << "m.csv" << true;
        QTest::newRow("international kind") << "m.csv" << 1 << "m.csv" << false;
        QTest::newRow("no kind told") << "m.csv" << -1 << "m.csv" << true;
        // The extension is added after the dialog has answered, and leaves the chosen kind as it
        // was.
        QTest::newRow("no extension, international") << "m" << 1 << "m.csv" << false;
        QTest::newRow("another extension kept") << "m.txt" << 0 << "m.txt" << true;
    }
    void exportByFileKind()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(QString, written);
        QFETCH(bool, french);
        Surfaced f;
        DataSeries s = decaySeries();
        s.append({0.25, 1000});
        // Written out as 0,00001 or 0.00001, so the decimal mark is tested on a small number too.
        s.append({1e-5, 999});
        DataActions* a = DataActions::add(FigureActions::addContextMenu(f.surface), [&s] { return DataTable({s}); });
        QTemporaryDir dir;
        ScriptedDialogs script;
        script.texts.push_back(dir.filePath(file));
        // Left without an entry for -1, which is how the script plays a dialog that cannot tell
        // the kind.
        if (kind >= 0)
            script.fileKinds.push_back(kind);
        a->exportDataAction()->trigger();
        // The save box is the only one: an export that succeeds says nothing more.
        QCOMPARE(script.asked.size(), size_t(1));
        QCOMPARE(script.asked[0].kind, ScriptedDialogs::Question::Save);
        // The order of this list gives the kinds their numbers: 0 is the French file, 1 the
        // international one.
        QCOMPARE(script.asked[0].text,
                 QStringLiteral("CSV français, point-virgule et virgule décimale (*.csv);;"
                                "CSV international, virgule et point décimal (*.csv)"));
        // The whole list of files is compared, so a second file left under the name as typed, such
        // as "m" beside "m.csv", would be caught.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        const auto read = readDelimitedFile(dir.filePath(written), french ? QLatin1Char(';') : QLatin1Char(','));
        QVERIFY(read.hadByteOrderMark);
        QCOMPARE(read.headers, (QStringList{"t (s)", "N"}));
        QCOMPARE(read.rows.size(), size_t(2));
        QCOMPARE(cellNumber(read.rows[0][0], french), 0.25);
        QCOMPARE(cellNumber(read.rows[1][0], french), 1e-5);
        QCOMPARE(cellNumber(read.rows[1][1], french), 999.0);
    }

    void exportRefusedOrEmpty_data()
    {
        QTest::addColumn<QString>("file");  // empty: the dialog cancelled
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("message"); // empty: nothing said
        QTest::addColumn<bool>("written");
        QTest::newRow("cancelled") << "" << true << "" << false;
        QTest::newRow("folder that does not exist")
            << "nowhere/m.csv" << true << "Les données n'ont pas pu être enregistrées dans ce fichier." << false;
        // The test makes a folder called d.csv, so the path exists but cannot be opened for
        // writing.
        QTest::newRow("a folder's name")
            << "d.csv" << true << "Les données n'ont pas pu être enregistrées dans ce fichier." << false;
        QTest::newRow("nothing run yet: the header, said")
            << "m.csv" << false
            << "Aucune mesure pour l'instant : la simulation n'a pas encore tourné. Seule la ligne des titres est donnée."
            << true;
    }
    void exportRefusedOrEmpty()
    {
        QFETCH(QString, file);
        QFETCH(bool, withRows);
        QFETCH(QString, message);
        QFETCH(bool, written);
        Surfaced f;
        DataSeries s = decaySeries();
        if (withRows)
            s.append({0, 10});
        DataActions* a = DataActions::add(FigureActions::addContextMenu(f.surface), [&s] { return DataTable({s}); });
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d.csv")));
        ScriptedDialogs script;
        // A cancelled dialog answers with an empty string. Joining the empty name to the folder
        // would give a path instead, and the export would go on.
        script.texts.push_back(file.isEmpty() ? QString() : dir.filePath(file));
        a->exportDataAction()->trigger();
        const auto& last = script.asked.back();
        if (message.isEmpty()) {
            // Giving up is no error: the save box was asked and nothing follows it.
            QCOMPARE(script.asked.size(), size_t(1));
        } else {
            QCOMPARE(last.kind, ScriptedDialogs::Question::Message);
            QCOMPARE(last.text, message);
            QCOMPARE(last.title, QStringLiteral("Exporter les données"));
        }
        // Counts files only, so the folder d.csv is left out and a refused export must leave zero.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), written ? 1 : 0);
        if (written)
            QCOMPARE(readDelimitedFile(dir.filePath(file), QLatin1Char(';')).headers, (QStringList{"t (s)", "N"}));
    }
};

// Makes the application object that the widgets, menus and clipboard need, then runs the test
// slots. The moc file is included after it because the class with Q_OBJECT is defined in a source
// file, not in a header.
QTEST_MAIN(TestDataTable)
#include "tst_data_table.moc"
