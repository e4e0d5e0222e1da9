// The suite's own message, input and file boxes, answered from the keyboard
// and the mouse as a pupil would: French captions, the first button by
// default, Escape for the way out, the kinds of file asked.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell/dialogs/user_settings.h"
#include "shell/dialogs/dialogs.h"
#include "shell/windows/translations.h"
#include "shell/windows/translations.h"

using namespace soravel;

// Drives the modal boxes of QtDialogs and checks both what they show and what they return. Each
// test queues an action with whenShown, then makes the blocking dialog call; the action runs
// inside the box's own event loop, copies what is on show into the test's locals and closes the
// box. Only then does the call return, so the comparisons come last. The order matters: an action
// queued after the call would have no box to answer.
Q_DECLARE_METATYPE(soravel::Buttons)
Q_DECLARE_METATYPE(soravel::Answer)

namespace {

// Runs `act` on the modal box as soon as it shows.
void whenShown(std::function<void(QWidget*)> act)
{
    // The zero timer cannot fire until an event loop runs, and the first to run is normally the
    // one the dialog call opens, when the box is already modal.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        act(box);
    });
}

QStringList captions(QWidget* box)
{
    // Hidden buttons are left out, and sorting makes the result independent of the order in which
    // the platform's style lays the buttons out.
    QStringList out;
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->isVisible())
            out << b->text();
    out.sort();
    return out;
}

// Answers the box as a pupil would: "" presses Enter on `keys`, "Escape"
// presses Escape there, a caption clicks that button.
void reply(QWidget* box, QWidget* keys, const QString& how)
{
    // The caption match is exact: a text holding a mnemonic ampersand would not be clicked and the
    // box would stay open.
    if (how.isEmpty())
        QTest::keyClick(keys, Qt::Key_Return);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(keys, Qt::Key_Escape);
    else
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == how)
                b->click();
}

// Every text a file dialog shows or says: captions, tips and accessible
// names of its widgets, its lists' entries, its views' headings and the
// entries of the folder it shows (the type of a folder and of a file among
// them), its context menu.
QStringList textsOf(QFileDialog* dialog)
{
    QStringList out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        out << w->toolTip() << w->accessibleName() << w->whatsThis();
        if (auto* label = qobject_cast<QLabel*>(w))
            out << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            out << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            for (int c = 0; c < m->columnCount(view->rootIndex()); ++c)
                out << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(view->rootIndex()); ++r)
                for (int c = 0; c < m->columnCount(view->rootIndex()); ++c) {
                    const QModelIndex i = m->index(r, c, view->rootIndex());
                    out << i.data().toString() << i.data(Qt::ToolTipRole).toString();
                }
        }
    }
    for (const QAction* a : dialog->findChildren<QAction*>())
        out << a->text() << a->toolTip();
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

// Waits, in the event loop of whatever box is up, until `done` holds.
bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 5000);
}

// The files of a folder and their bytes.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QFileInfo& i : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(i.filePath());
        if (f.open(QIODevice::ReadOnly))
            out[i.fileName()] = f.readAll();
    }
    return out;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The last folder used is kept in the user's settings: here, a
        // folder of the test's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    }
    void init() { settings().clear(); }

    // The suite's file dialog has no word left in English: every text it
    // shows is compared with those Qt's own shows untranslated. Runs first,
    // while no translation is installed yet.
    void aFileDialogSpeaksFrench()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cours")));
        QFile csv(dir.filePath(QStringLiteral("mesures.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly) && csv.write("t;N\n") > 0);
        csv.close();
        settings().setValue(QStringLiteral("dialogues/dossier"), dir.path());
        // Qt's own dialog, untranslated, over the same folder.
        QStringList english;
        {
            QFileDialog plain(nullptr, QStringLiteral("Enregistrer"), dir.path(), QStringLiteral("Mesures (*.csv)"));
            plain.setOption(QFileDialog::DontUseNativeDialog);
            plain.setAcceptMode(QFileDialog::AcceptSave);
            plain.setViewMode(QFileDialog::Detail);
            plain.show();
            QVERIFY(waitFor([&] { return textsOf(&plain).contains(QStringLiteral("cours")); }));
            english = textsOf(&plain);
        }
        QVERIFY2(QCoreApplication::instance()->property("soravelFrench").isNull(), "translations installed already");
        QVERIFY(installFrenchTranslations());
        QStringList french;
        whenShown([&](QWidget* box) {
            auto* files = qobject_cast<QFileDialog*>(box);
            QVERIFY(files);
            // The folder's entries, listed once the model has read them.
            QVERIFY(waitFor([&] { return textsOf(files).contains(QStringLiteral("cours")); }));
            french = textsOf(files);
            files->reject();
        });
        QWidget window;
        window.show();
        QtDialogs().savePathAndFilter(&window, QStringLiteral("Mesures (*.csv)"), nullptr);
        QVERIFY(!english.isEmpty());
        // What the suite itself gave, or the folder holds, is no word of Qt's.
        // "Type" is French too.
        const QStringList ours = {QStringLiteral("Enregistrer"), QStringLiteral("Mesures (*.csv)"), QStringLiteral("cours"),
                                  QStringLiteral("mesures.csv"), QDir::rootPath(), QDir::homePath(),
                                  QFileInfo(QDir::homePath()).fileName(), QStringLiteral("Type"),
                                  // the paths again as the system writes them
                                  QDir::toNativeSeparators(QDir::rootPath()),
                                  QDir::toNativeSeparators(QDir::homePath())};
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        QStringList left;
        for (const QString& t : french)
            if (english.contains(t) && !ours.contains(t) && !t.startsWith(dir.path()) &&
                !t.startsWith(QDir::toNativeSeparators(dir.path())) && t.contains(word))
                left << t;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
    }

    // The detailed list's headings and entries are not cut short
    // ("Dernière modifica"): each column after the name is as wide as its
    // heading and its widest entry need.
    void fileDialogColumnsHaveRoom()
    {
        installFrenchTranslations();
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cours")));
        settings().setValue(QStringLiteral("dialogues/dossier"), dir.path());
        QStringList cut;
        int columns = 0;
        whenShown([&](QWidget* box) {
            auto* files = qobject_cast<QFileDialog*>(box);
            QVERIFY(files);
            auto* view = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(view && view->isVisible());
            QVERIFY(waitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }));
            QApplication::processEvents();
            const QHeaderView* header = view->header();
            const QFontMetrics fm(header->font());
            columns = header->count();
            for (int c = 0; c < header->count(); ++c) {
                const QString heading = view->model()->headerData(c, Qt::Horizontal).toString();
                // The heading's text with a margin on both sides.
                if (header->sectionSize(c) < fm.horizontalAdvance(heading) + 2 * 4)
                    cut << heading;
                for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
                    const QModelIndex i = view->model()->index(r, c, view->rootIndex());
                    if (c > 0 && header->sectionSize(c) < view->sizeHintForIndex(i).width())
                        cut << i.data().toString();
                }
            }
            files->reject();
        });
        QWidget window;
        window.show();
        QtDialogs().savePath(&window, QStringLiteral("Mesures (*.csv)"));
        QCOMPARE(columns, 4);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }

    void messageAnswers_data()
    {
        // Buttons and Answer can be columns because they are declared as metatypes above. The
        // values of a row must follow the order of these columns.
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Answer>("answer");
        const QStringList ok{QStringLiteral("OK")};
        // Expected captions are written in sorted order, as captions() returns them, not in the
        // order seen on screen.
        const QStringList okCancel{QStringLiteral("Annuler"), QStringLiteral("OK")};
        const QStringList yesNoCancel{QStringLiteral("Annuler"), QStringLiteral("Non"), QStringLiteral("Oui")};
        const QStringList yesNo{QStringLiteral("Non"), QStringLiteral("Oui")};
        QTest::newRow("OK, Enter") << Buttons::Ok << ok << QString() << Answer::Ok;
        // With a single button, Escape gives the same answer as Enter.
        QTest::newRow("OK, Escape") << Buttons::Ok << ok << QStringLiteral("Escape") << Answer::Ok;
        QTest::newRow("OK Annuler, Enter") << Buttons::OkCancel << okCancel << QString() << Answer::Ok;
        QTest::newRow("OK Annuler, Escape") << Buttons::OkCancel << okCancel << QStringLiteral("Escape") << Answer::Cancel;
        QTest::newRow("Oui Non Annuler, Enter") << Buttons::YesNoCancel << yesNoCancel << QString() << Answer::Yes;
        QTest::newRow("Oui Non Annuler, Non") << Buttons::YesNoCancel << yesNoCancel << QStringLiteral("Non") << Answer::No;
        QTest::newRow("Oui Non Annuler, Escape") << Buttons::YesNoCancel << yesNoCancel << QStringLiteral("Escape")
                                                 << Answer::Cancel;
        // Without Annuler, Escape counts as Non.
        QTest::newRow("Oui Non, Escape") << Buttons::YesNo << yesNo << QStringLiteral("Escape") << Answer::No;
        QTest::newRow("Oui Non, Oui") << Buttons::YesNo << yesNo << QStringLiteral("Oui") << Answer::Yes;
    }
    void messageAnswers()
    {
        QFETCH(Buttons, buttons);
        QFETCH(QStringList, shown);
        QFETCH(QString, key);
        QFETCH(Answer, answer);
        QWidget window;
        window.show();
        QStringList seen;
        QString title, text;
        whenShown([&](QWidget* box) {
            // Everything is read before reply(), which closes the box. Capturing by reference is
            // sound because message() does not return until then.
            seen = captions(box);
            title = box->windowTitle();
            text = static_cast<QMessageBox*>(box)->text();
            reply(box, box, key);
        });
        QtDialogs real;
        QCOMPARE(real.message(&window, QStringLiteral("Enregistrer ?"), buttons, QStringLiteral("Banc")), answer);
        QCOMPARE(seen, shown);
        QCOMPARE(title, QStringLiteral("Banc"));
        QCOMPARE(text, QStringLiteral("Enregistrer ?"));
    }

    // What was typed, or nothing when the pupil gives up.
    void inputAnswers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter") << QString() << QStringLiteral("2,5 cm");
        QTest::newRow("OK") << QStringLiteral("OK") << QStringLiteral("2,5 cm");
        QTest::newRow("Annuler") << QStringLiteral("Annuler") << QString();
        QTest::newRow("Escape") << QStringLiteral("Escape") << QString();
        QTest::newRow("emptied, then Enter") << QStringLiteral("empty") << QStringLiteral("");
    }
    void inputAnswers()
    {
        QFETCH(QString, key);
        QFETCH(QString, answer);
        QWidget window;
        window.show();
        QStringList seen;
        QString shownFirst;
        whenShown([&](QWidget* box) {
            seen = captions(box);
            QLineEdit* edit = box->findChild<QLineEdit*>();
            QVERIFY(edit);
            shownFirst = edit->text();
            edit->selectAll();
            if (key == QLatin1String("empty")) {
                QTest::keyClick(edit, Qt::Key_Backspace);
                reply(box, edit, QString());
                return;
            }
            QTest::keyClicks(edit, QStringLiteral("2,5 cm"));
            reply(box, edit, key);
        });
        QtDialogs real;
        const std::optional<QString> typed = real.inputWithDefault(&window, QStringLiteral("Distance ?"), QStringLiteral("1"));
        // Cancelled gives no text at all; an emptied box confirmed, an empty one.
        QCOMPARE(typed.has_value(), !answer.isNull());
        if (typed)
            QCOMPARE(*typed, answer);
        QCOMPARE(seen, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
        QCOMPARE(shownFirst, QStringLiteral("1"));
    }

    // The file boxes: their French title, the kinds of file asked offered in
    // their order, and a suggested name in the name's box. Cancelled: no path.
    // Every save asks before it replaces a file, whatever was typed: the name
    // with its extension, or without it when the kind adds one (a pupil
    // re-using last week's "mesures"). A refusal keeps the old file byte for
    // byte and the dialog open; the question is French.
    void aSaveAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("which");   // the save dialog: kind, named, typed
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("kind");        // the entry chosen in the list of kinds
        QTest::addColumn<QString>("existing"); // the file already there
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");    // the answer
        const QString data = QStringLiteral("CSV français (*.csv);;CSV international (*.csv)");
        const QString figure = QStringLiteral("Image PNG (*.png);;Dessin vectoriel SVG (*.svg)");
        const QString lesson = QStringLiteral("Leçons Soravel (*.soravel)");
        QTest::newRow("data, no extension typed, kept") << "kind" << data << 0 << "mesures.csv" << "mesures" << false;
        QTest::newRow("data, no extension typed, replaced") << "kind" << data << 0 << "mesures.csv" << "mesures" << true;
        QTest::newRow("data, extension typed, kept") << "kind" << data << 1 << "mesures.csv" << "mesures.csv" << false;
        QTest::newRow("figure, SVG kind, kept") << "kind" << figure << 1 << "f.svg" << "f" << false;
        QTest::newRow("figure, PNG kind, replaced") << "kind" << figure << 0 << "f.png" << "f" << true;
        QTest::newRow("lesson, no extension typed, kept") << "named" << lesson << 0 << "cours.soravel" << "cours" << false;
        QTest::newRow("scheme, name as typed, kept") << "typed" << QStringLiteral("*.opt (*.opt)") << 0 << "banc" << "banc" << false;
    }
    void aSaveAsksBeforeReplacing()
    {
        QFETCH(QString, which);
        QFETCH(QString, filter);
        QFETCH(int, kind);
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        installFrenchTranslations();
        QTemporaryDir dir;
        const QByteArray old = "t;N\n0;1000\n";
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        file.close();
        QString question, questionTitle;
        bool dialogStayed = false;
        whenShown([&](QWidget* box) {
            auto* files = qobject_cast<QFileDialog*>(box);
            QVERIFY(files);
            if (kind > 0) {
                auto* kinds = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                QVERIFY(kinds);
                kinds->setFocus();
                for (int i = 0; i < kind; ++i)
                    QTest::keyClick(kinds, Qt::Key_Down);
            }
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(dir.filePath(typed));
            // Answered inside the question's own event loop.
            QTimer::singleShot(0, [&, files] {
                auto* asked = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!asked)
                    return;
                question = asked->text();
                questionTitle = asked->windowTitle();
                asked->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                if (!replace)
                    QTimer::singleShot(0, [&, files] {
                        dialogStayed = QApplication::activeModalWidget() == files;
                        files->reject();
                    });
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        QWidget window;
        window.show();
        QtDialogs real;
        QString chosen;
        const QString path = which == QLatin1String("kind")  ? real.savePathAndFilter(&window, filter, &chosen)
                           : which == QLatin1String("named") ? real.savePathNamed(&window, filter, QStringLiteral("Banc d'optique.soravel"))
                                                              : real.savePath(&window, filter);
        QCOMPARE(question, QStringLiteral("Le fichier %1 existe déjà\nVoulez-vous l'écraser ?").arg(existing));
        QVERIFY(!questionTitle.isEmpty());
        QCOMPARE(path, replace ? dir.filePath(existing) : QString());
        QCOMPARE(dialogStayed, !replace);
        // Nothing written by the dialog: the old file as it was, and no other.
        QCOMPARE(filesIn(dir.path()), (QMap<QString, QByteArray>{{existing, old}}));
    }

    // A file dialog opens in the user's documents folder the first time, then
    // in the folder of the last file chosen.
    void aFileDialogOpensWhereItWasLeft()
    {
        QTemporaryDir dir;
        QStringList opened;
        const auto answer = [&](const QString& file) {
            whenShown([&, file](QWidget* box) {
                auto* files = qobject_cast<QFileDialog*>(box);
                QVERIFY(files);
                opened << files->directory().absolutePath();
                if (file.isEmpty()) {
                    files->reject();
                    return;
                }
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                QTest::keyClick(files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
            });
        };
        QWidget window;
        window.show();
        QtDialogs real;
        answer(QString());
        QVERIFY(real.savePath(&window, QStringLiteral("*.opt (*.opt)")).isEmpty());
        answer(dir.filePath(QStringLiteral("banc.opt")));
        QCOMPARE(real.savePath(&window, QStringLiteral("*.opt (*.opt)")), dir.filePath(QStringLiteral("banc.opt")));
        answer(QString());
        real.openPath(&window, QStringLiteral("Leçons Soravel (*.soravel)"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        QCOMPARE(opened, (QStringList{QDir(first).absolutePath(), QDir(first).absolutePath(), QDir(dir.path()).absolutePath()}));
        // A folder since removed: the documents again.
        QVERIFY(dir.remove());
        answer(QString());
        real.openPath(&window, QStringLiteral("Leçons Soravel (*.soravel)"));
        QCOMPARE(opened.last(), QDir(first).absolutePath());
    }

    // The file boxes: their French title, the kinds of file asked offered in
    // their order, and a suggested name in the name's box. Cancelled: no path.
    void fileBoxesOfferTheKindsAsked_data()
    {
        // The first column picks which of the four path methods is called; any value other than
        // open, save or kind reaches savePathNamed.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("title");
        QTest::newRow("open") << QStringLiteral("open") << QStringLiteral("Ouvrir");
        QTest::newRow("save") << QStringLiteral("save") << QStringLiteral("Enregistrer");
        QTest::newRow("save, kind told back") << QStringLiteral("kind") << QStringLiteral("Enregistrer");
        QTest::newRow("save under a name") << QStringLiteral("named") << QStringLiteral("Enregistrer");
    }
    void fileBoxesOfferTheKindsAsked()
    {
        QFETCH(QString, which);
        QFETCH(QString, title);
        // Two semicolons separate the kinds, so this one string must come back as two name
        // filters, in the same order.
        const QString filter = QStringLiteral("Mesures (*.csv);;Tous les fichiers (*)");
        QWidget window;
        window.show();
        QString shownTitle, shownName;
        QStringList shownKinds;
        whenShown([&](QWidget* box) {
            // The cast holds only for Qt's own file dialog.
            auto* files = qobject_cast<QFileDialog*>(box);
            QVERIFY(files);
            shownTitle = files->windowTitle();
            shownKinds = files->nameFilters();
            // fileNameEdit is the object name inside Qt's dialog. If it were not found, shownName
            // would stay empty and the "named" row would fail.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                shownName = name->text();
            // Rejecting ends the call without a choice, which is why every row expects an empty
            // path.
            files->reject();
        });
        QtDialogs real;
        QString chosen;
        const QString path = which == QLatin1String("open")    ? real.openPath(&window, filter)
                           : which == QLatin1String("save")    ? real.savePath(&window, filter)
                           : which == QLatin1String("kind")    ? real.savePathAndFilter(&window, filter, &chosen)
                                                               : real.savePathNamed(&window, filter, QStringLiteral("désintégration.csv"));
        QVERIFY(path.isEmpty());
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownKinds, (QStringList{QStringLiteral("Mesures (*.csv)"), QStringLiteral("Tous les fichiers (*)")}));
        QCOMPARE(shownName, which == QLatin1String("named") ? QStringLiteral("désintégration.csv") : QString());
    }

private:
    static QSettings settings() { return userSettings(); }
    QTemporaryDir m_settings;
};

// Supplies a main with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
