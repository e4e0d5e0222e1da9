// The suite draws with its own copies of the faces it is designed with,
// whatever other faces of the same names the machine has: a design name, the
// menus, the standard dialogs and the help documents all resolve to the files
// the suite loaded, and the signs those lack come from the suite's DejaVu.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QListView>
#include <QMenuBar>
#include <QRawFont>
#include <QTest>
#include <QTextBrowser>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include "app/catalogue.h"
#include "shell/core/font_names.h"
#include "shell/forms/fonts.h"
#include "shell/windows/help_window.h"

using namespace soravel;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::span<const std::uint8_t> span(const QByteArray& b)
{
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())};
}

QString facePath(const QString& file)
{
    for (const QString& folder : suiteFontFolders())
        if (QFile::exists(folder + QLatin1Char('/') + file))
            return folder + QLatin1Char('/') + file;
    return {};
}

// What tells one build of a face from another: its glyph count and its
// character map, read by Qt from the file itself.
QByteArray identity(const QRawFont& f) { return f.fontTable("maxp") + f.fontTable("cmap"); }

// The faces a text is drawn with, in order.
QStringList familiesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList out;
    for (const QGlyphRun& run : layout.glyphRuns())
        out << run.rawFont().familyName();
    return out;
}

std::uint32_t wholeSum(std::span<const std::uint8_t> b)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < b.size(); i += 4) {
        std::uint32_t w = 0;
        for (std::size_t k = 0; k < 4; ++k)
            w = (w << 8) | (i + k < b.size() ? b[i + k] : 0u);
        sum += w;
    }
    return sum;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareApplication();
        QVERIFY2(installSuiteFonts().isEmpty(), qPrintable(installSuiteFonts().join(QLatin1Char(' '))));
    }

    // Liberation names its family once; DejaVu also by a typographic family
    // (name 16), which readers prefer and must go too.
    void renamedFaceKeepsItsGlyphs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shipped");
        QTest::newRow("Liberation") << "LiberationSans-Bold.ttf" << "Liberation Sans";
        QTest::newRow("DejaVu, with a typographic family") << "DejaVuSans.ttf" << "DejaVu Sans";
    }
    void renamedFaceKeepsItsGlyphs()
    {
        QFETCH(QString, file);
        QFETCH(QString, shipped);
        const QByteArray original = fileBytes(facePath(file));
        QVERIFY(!original.isEmpty());
        QCOMPARE(QString::fromStdString(fontFamilyName(span(original))), shipped);
        const std::vector<std::uint8_t> renamed = renamedFontFamily(span(original), "Soravel Sans");
        QVERIFY(!renamed.empty());
        QCOMPARE(QString::fromStdString(fontFamilyName(renamed)), QStringLiteral("Soravel Sans"));
        // A reader that checks sums finds them right.
        QCOMPARE(wholeSum(renamed), 0xB1B0AFBAu);
        const QByteArray copy(reinterpret_cast<const char*>(renamed.data()), qsizetype(renamed.size()));
        QRawFont before(original, 20), after(copy, 20);
        QVERIFY(after.isValid());
        QCOMPARE(after.familyName(), QStringLiteral("Soravel Sans"));
        QCOMPARE(after.styleName(), before.styleName());
        QCOMPARE(after.weight(), before.weight());
        for (const char* table : {"glyf", "hmtx", "cmap", "maxp", "kern", "OS/2", "post"})
            QVERIFY2(after.fontTable(table) == before.fontTable(table), table);
    }

    void unreadableFacesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("family");
        const QByteArray face = fileBytes(facePath(QStringLiteral("DejaVuSans.ttf")));
        QTest::newRow("empty") << QByteArray() << QByteArray("Soravel Sans");
        QTest::newRow("directory only") << face.left(12 + 16 * 3) << QByteArray("Soravel Sans");
        QTest::newRow("cut in its tables") << face.left(face.size() / 2) << QByteArray("Soravel Sans");
        QByteArray collection = face;
        collection.replace(0, 4, "ttcf");
        QTest::newRow("a collection") << collection << QByteArray("Soravel Sans");
        QTest::newRow("not a font") << QByteArray(4096, 'x') << QByteArray("Soravel Sans");
        QTest::newRow("family not ASCII") << face << QByteArray("Soravel Sans é");
        QTest::newRow("family empty") << face << QByteArray();
    }

    void unreadableFacesRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, family);
        QVERIFY(renamedFontFamily(span(bytes), std::string_view(family.constData(), std::size_t(family.size()))).empty());
    }

    // Every design name, in every style, is drawn with the file the suite
    // loaded, not with a face of the same name the machine would pick.
    void designNamesDrawWithTheLoadedFiles_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("file");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << false << "LiberationSans-Regular.ttf";
        QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << false << "LiberationSans-Bold.ttf";
        QTest::newRow("Arial italic") << "Arial" << false << true << "LiberationSans-Italic.ttf";
        QTest::newRow("MS Serif bold italic") << "MS Serif" << true << true << "LiberationSerif-BoldItalic.ttf";
        QTest::newRow("Times New Roman") << "Times New Roman" << false << false << "LiberationSerif-Regular.ttf";
        QTest::newRow("Times New Roman bold") << "Times New Roman" << true << false << "LiberationSerif-Bold.ttf";
        QTest::newRow("Soravel Mono") << "Soravel Mono" << false << false << "LiberationMono-Regular.ttf";
    }

    void designNamesDrawWithTheLoadedFiles()
    {
        QFETCH(QString, design);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, file);
        QFont font = designFont(design, 12, bold);
        font.setItalic(italic);
        const QRawFont shown = QRawFont::fromFont(font);
        const QRawFont loaded(facePath(file), 12);
        QVERIFY(loaded.isValid());
        QVERIFY(identity(shown) == identity(loaded));
        QCOMPARE(shown.styleName(), loaded.styleName());
    }

    // A sign Liberation lacks (the tick of a done step) comes from the
    // suite's DejaVu, whatever the machine's own fall-back faces are.
    void missingSignsComeFromTheSuiteFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("a design name") << "MS Sans Serif";
        QTest::newRow("the suite's own name") << "Soravel Sans"; // as a picture of the suite names it
    }
    void missingSignsComeFromTheSuiteFaces()
    {
        QFETCH(QString, family);
        const QStringList faces = familiesDrawing(QStringLiteral("a✓"), designFont(family, 12));
        QVERIFY2(faces.contains(QStringLiteral("Soravel Sans"), Qt::CaseInsensitive) &&
                     faces.contains(QStringLiteral("Soravel Signs"), Qt::CaseInsensitive),
                 qPrintable(faces.join(QLatin1Char(','))));
        QCOMPARE(faces.size(), 2);
    }

    // What the desktop would otherwise give its own face: the menu bar, the
    // file dialog's views and the help documents.
    void menusDialogsAndHelpUseTheSuiteFaces()
    {
        QMenuBar bar;
        QCOMPARE(QFontInfo(bar.font()).family(), QStringLiteral("Soravel Sans"));
        QMenu menu;
        QCOMPARE(QFontInfo(menu.font()).family(), QStringLiteral("Soravel Sans"));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto views = dialog.findChildren<QAbstractItemView*>();
        QVERIFY(!views.isEmpty());
        for (const QAbstractItemView* v : views)
            QCOMPARE(QFontInfo(v->font()).family(), QStringLiteral("Soravel Sans"));
        for (const QHeaderView* h : dialog.findChildren<QHeaderView*>())
            QCOMPARE(QFontInfo(h->font()).family(), QStringLiteral("Soravel Sans"));

        HelpWindow help(*helpPage(QStringLiteral("Aidebancoptique")));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // The document's text, as it is laid out.
        // Each stretch of text, with what its format leaves unset taken from
        // the document's default, as the layout resolves it.
        const QTextDocument* doc = help.viewer()->document();
        int fragments = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it, ++fragments) {
                const QFont f = it.fragment().charFormat().font().resolve(doc->defaultFont());
                QCOMPARE(QFontInfo(f).family(), QStringLiteral("Soravel Serif"));
            }
        QVERIFY(fragments > 10);
    }

    // An exported SVG names the face as other programs know it.
    void shippedNames()
    {
        QCOMPARE(shippedFamily(QStringLiteral("Soravel Sans")), QStringLiteral("Liberation Sans"));
        QCOMPARE(shippedFamily(QStringLiteral("Soravel Serif")), QStringLiteral("Liberation Serif"));
        QCOMPARE(shippedFamily(QStringLiteral("Soravel Signs")), QStringLiteral("DejaVu Sans"));
        QCOMPARE(shippedFamily(QStringLiteral("Noto Sans")), QStringLiteral("Noto Sans"));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
