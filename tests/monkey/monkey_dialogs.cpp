/*
 * Stands in for the user at every dialog, with all choices drawn through one pick function, so the
 * same sequence of draws gives the same answers. Construction fills the run's folder with bait
 * files and then registers the object; destruction withdraws it. Each dialog override draws its
 * answer and writes question and answer to lastExchange before returning, so that field holds just
 * the latest box. Adding, removing or reordering a draw shifts all later answers of a seeded run.
 */
#include "monkey_dialogs.h"

#include <QFile>
#include <QRegularExpression>

namespace soravel::test {

MonkeyDialogs::MonkeyDialogs(std::function<int(int)> pick, QString folder)
    : m_pick(std::move(pick)), m_folder(std::move(folder))
{
    // Files a user might open by mistake: empty, binary, text of another kind.
    auto write = [this](const char* name, const QByteArray& bytes) {
        QFile f(m_folder.filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    };
    write("vide.txt", {});
    // The length is passed explicitly because the first byte is zero: measured as a C string, the
    // array would come out empty. Forty copies of 7 bytes make 280.
    write("binaire.bin", QByteArray("\x00\xff\x13\x37\xfe\x00\x01", 7).repeated(40));
    write("texte.txt", "1\n2\n3\nnan\n1e400\n-0\n;;;\n");
    // A folder inside the run's own: a save to it writes "dossier.<ext>"
    // beside it, still inside the run's folder.
    m_folder.mkpath(QStringLiteral("dossier"));
    // Registered last, once the files and the folder are in place.
    installDialogs(this);
}

MonkeyDialogs::~MonkeyDialogs() { installDialogs(nullptr); }

QString MonkeyDialogs::randomText(const std::function<int(int)>& pick)
{
    static const char* const kTexts[] = {
        "",     "0",    "-0",     "1",      "2",       "12,5",     "3.7",   "-4",  "1e400", "-1e400", "1e-400",
        "abc",  "-",    ",",      ".",      "99999999999999", "0,0001", " 7 ", "1,2,3", "nan",  "inf",    "5e",
        "100",  "-100", "1000000", "0.5",   "e",       "+3",       "--2",   "1..2"};
    constexpr int n = int(sizeof kTexts / sizeof *kTexts);
    // One value more than the table holds: with 30 texts the draw is 0 to 30, and 30 falls through
    // to the random string.
    const int i = pick(n + 1);
    if (i < n)
        return QString::fromLatin1(kTexts[i]);
    // Or a few random digits and signs.
    QString s;
    const int len = 1 + pick(8);
    // The alphabet has 14 characters, so pick(14) stays on indices 0 to 13 and off the terminating
    // zero.
    for (int k = 0; k < len; ++k)
        s += QLatin1Char("0123456789-,.e"[pick(14)]);
    return s;
}

Answer MonkeyDialogs::message(QWidget*, const QString& text, Buttons buttons, const QString&)
{
    Answer a = Answer::Ok;
    switch (buttons) {
    case Buttons::Ok: a = Answer::Ok; break;
    case Buttons::OkCancel: a = pick2(Answer::Ok, Answer::Cancel); break;
    case Buttons::YesNo: a = pick2(Answer::Yes, Answer::No); break;
    case Buttons::YesNoCancel: {
        const Answer all[] = {Answer::Yes, Answer::No, Answer::Cancel};
        a = all[m_pick(3)];
        break;
    }
    }
    // Indexed by the numeric value of Answer, so the names must stay in the enumerators' order.
    static const char* const kNames[] = {"Ok", "Cancel", "Yes", "No"};
    // Both texts go in through a single arg() call, so a "%2" inside the message is not taken for
    // a placeholder.
    lastExchange = QStringLiteral("message \"%1\" -> %2").arg(text.left(60), QLatin1String(kNames[int(a)]));
    return a;
}

QString MonkeyDialogs::input(QWidget*, const QString& prompt)
{
    const QString t = randomText(m_pick);
    lastExchange = QStringLiteral("input \"%1\" -> \"%2\"").arg(prompt.left(60), t);
    return t;
}

QString MonkeyDialogs::openPath(QWidget*, const QString& filter)
{
    const QString p = pathIn(filter, false);
    lastExchange = QStringLiteral("open %1 -> \"%2\"").arg(filter.left(40), p);
    return p;
}

QString MonkeyDialogs::savePath(QWidget*, const QString& filter)
{
    const QString p = pathIn(filter, true);
    lastExchange = QStringLiteral("save %1 -> \"%2\"").arg(filter.left(40), p);
    return p;
}

QString MonkeyDialogs::pathIn(const QString& filter, bool forSaving)
{
    // The extensions the filter offers ("Schémas (*.opt);;Tous (*.*)").
    QStringList extensions;
    // "*.*" does not match, since a letter or digit must follow the dot: "(*.opt);;(*.*)" yields
    // just "opt".
    static const QRegularExpression kPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    for (auto it = kPattern.globalMatch(filter); it.hasNext();)
        extensions << it.next().captured(1);
    // Keeps the draw below from being asked for a number in an empty range.
    if (extensions.isEmpty())
        extensions << QStringLiteral("txt");
    const QString ext = extensions[m_pick(int(extensions.size()))];
    // Saving draws 0 to 5 and so never reaches the default case, which leaves the bait files
    // unwritten. Opening shares the names "figure" and "autre" with saving, so it can read back
    // what an earlier save wrote.
    switch (m_pick(forSaving ? 6 : 7)) {
    case 0: return {}; // cancelled
    case 1: return m_folder.filePath(QStringLiteral("figure.") + ext);
    case 2: return m_folder.filePath(QStringLiteral("autre.") + ext);
    case 3: return m_folder.filePath(QStringLiteral("absent/dossier.") + ext); // a folder that does not exist
    case 4: return m_folder.filePath(QStringLiteral("dossier")); // a folder, not a file
    case 5: return m_folder.filePath(forSaving ? QStringLiteral("espace é.") + ext : QStringLiteral("vide.txt"));
    default: {
        static const char* const kOdd[] = {"binaire.bin", "texte.txt", "vide.txt"};
        return m_folder.filePath(QString::fromLatin1(kOdd[m_pick(3)]));
    }
    }
}

} // namespace soravel::test
