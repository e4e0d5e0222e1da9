#include "shell/forms/fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>

#include "shell/core/font_names.h"
#include "shell/forms/design_form.h"

namespace soravel {

const std::vector<SuiteFace>& suiteFaces()
{
    static const std::vector<SuiteFace> faces = {
        {"LiberationSans-Regular.ttf", "Soravel Sans", "Liberation Sans"},
        {"LiberationSans-Bold.ttf", "Soravel Sans", "Liberation Sans"},
        {"LiberationSans-Italic.ttf", "Soravel Sans", "Liberation Sans"},
        {"LiberationSans-BoldItalic.ttf", "Soravel Sans", "Liberation Sans"},
        {"LiberationSerif-Regular.ttf", "Soravel Serif", "Liberation Serif"},
        {"LiberationSerif-Bold.ttf", "Soravel Serif", "Liberation Serif"},
        {"LiberationSerif-Italic.ttf", "Soravel Serif", "Liberation Serif"},
        {"LiberationSerif-BoldItalic.ttf", "Soravel Serif", "Liberation Serif"},
        {"LiberationMono-Regular.ttf", "Soravel Mono", "Liberation Mono"},
        {"LiberationMono-Bold.ttf", "Soravel Mono", "Liberation Mono"},
        {"LiberationMono-Italic.ttf", "Soravel Mono", "Liberation Mono"},
        {"LiberationMono-BoldItalic.ttf", "Soravel Mono", "Liberation Mono"},
        // The signs Liberation lacks (a tick mark) come from DejaVu, never
        // from whichever face the machine would pick.
        {"DejaVuSans.ttf", "Soravel Signs", "DejaVu Sans"},
        {"DejaVuSans-Bold.ttf", "Soravel Signs", "DejaVu Sans"},
        {"DejaVuSerif.ttf", "Soravel Serif Signs", "DejaVu Serif"},
        {"DejaVuSerif-Bold.ttf", "Soravel Serif Signs", "DejaVu Serif"},
        {"DejaVuSansMono.ttf", "Soravel Mono Signs", "DejaVu Sans Mono"},
        {"DejaVuSansMono-Bold.ttf", "Soravel Mono Signs", "DejaVu Sans Mono"},
    };
    return faces;
}

QStringList suiteFontFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
#ifdef SORAVEL_SYSTEM_FONT_DIRS
    folders << QString::fromUtf8(SORAVEL_SYSTEM_FONT_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts);
#endif
    return folders;
}

namespace {

// The file of `name` in the first folder that has it, read whole.
QByteArray faceFile(const QString& name)
{
    for (const QString& folder : suiteFontFolders()) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return {};
}

} // namespace

QStringList installSuiteFonts()
{
    auto* app = QCoreApplication::instance();
    if (app && app->property("soravelFonts").isValid())
        return app->property("soravelFonts").toStringList();
    QStringList missing;
    for (const SuiteFace& face : suiteFaces()) {
        const QByteArray bytes = faceFile(QString::fromLatin1(face.file));
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const std::vector<std::uint8_t> renamed =
            renamedFontFamily(std::span(data, std::size_t(bytes.size())), face.family);
        if (renamed.empty() ||
            QFontDatabase::addApplicationFontFromData(
                QByteArray(reinterpret_cast<const char*>(renamed.data()), qsizetype(renamed.size()))) < 0)
            missing << QString::fromLatin1(face.file);
    }
    // Each design name, then the suite's face that has its signs, then the
    // system's faces of the same name should a file be missing.
    const QStringList sans = {QStringLiteral("Soravel Sans"), QStringLiteral("Soravel Signs"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif = {QStringLiteral("Soravel Serif"), QStringLiteral("Soravel Serif Signs"),
                               QStringLiteral("Soravel Signs"), QStringLiteral("Liberation Serif"),
                               QStringLiteral("DejaVu Serif")};
    for (const char* name : {"MS Sans Serif", "Arial", "Helvetica"})
        QFont::insertSubstitutions(QString::fromLatin1(name), sans);
    for (const char* name : {"MS Serif", "Times New Roman", "Times"})
        QFont::insertSubstitutions(QString::fromLatin1(name), serif);
    QFont::insertSubstitutions(QStringLiteral("Soravel Sans"), sans.mid(1));
    QFont::insertSubstitutions(QStringLiteral("Soravel Serif"), serif.mid(1));
    QFont::insertSubstitutions(QStringLiteral("Soravel Mono"),
                               {QStringLiteral("Soravel Mono Signs"), QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono")});
    if (app)
        app->setProperty("soravelFonts", missing);
    return missing;
}

void setApplicationFonts(const QFont& font)
{
    QApplication::setFont(font);
    // The widget classes Qt gives a platform theme's fonts to.
    for (const char* kind : {"QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel", "QTipLabel", "QStatusBar",
                             "QMdiSubWindowTitleBar", "QDockWidgetTitle", "QPushButton", "QCheckBox", "QRadioButton",
                             "QToolButton", "QAbstractItemView", "QListView", "QHeaderView", "QListBox",
                             "QComboMenuItem", "QComboLineEdit", "QSmallFont", "QMiniFont", "QLineEdit",
                             "QTextEdit", "QPlainTextEdit", "QComboBox", "QAbstractSpinBox", "QGroupBox", "QTabBar"})
        QApplication::setFont(font, kind);
}

namespace {

constexpr double kDefaultPoints = 8.25;

// Whatever program draws with the layer (the suite, a test, a tool) draws with
// the suite's faces from its application's start, before any text is laid
// out, its default text included (the design's 8.25-point sans serif).
void installAtStart()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    installSuiteFonts();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        setApplicationFonts(sansSerif(kDefaultPoints));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAtStart)

QString shippedFamily(const QString& family)
{
    for (const SuiteFace& face : suiteFaces())
        if (family == QLatin1String(face.family))
            return QString::fromLatin1(face.shipped);
    return family;
}

QFont designFont(const QString& family, double pointSize, bool bold, bool underline)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    // Unhinted metrics scale linearly, so a caption that fits its design box
    // at 1x fits it at every scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFontMetricsF designMetrics(const QFont& font)
{
    static const QImage paper = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780); // 96.01 dpi, read back as 96
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return QFontMetricsF(font, &paper);
}

QSizeF autoSizeTwips(const QString& text, const QFont& font)
{
    // Point sizes are for the 96-dpi design screen.
    const QFontMetricsF fm = designMetrics(font);
    double width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, fm.horizontalAdvance(line));
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    return QSizeF(std::ceil(width + 2) * kTwipsPerPixel, std::ceil(fm.height() * lines) * kTwipsPerPixel);
}

} // namespace soravel
