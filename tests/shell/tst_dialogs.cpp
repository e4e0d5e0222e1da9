// The suite's own message, input and file boxes, answered from the keyboard
// and the mouse as a pupil would: French captions, the first button by
// default, Escape for the way out, the kinds of file asked.
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shell/dialogs/dialogs.h"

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

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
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
        // Giving up is expected to yield an empty text; QString compares null and empty as equal,
        // so either passes.
        QTest::newRow("Annuler") << QStringLiteral("Annuler") << QString();
        QTest::newRow("Escape") << QStringLiteral("Escape") << QString();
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
            // The default is read before typing replaces it.
            shownFirst = edit->text();
            // Without the selection, typing at the end of the default "1" would give "12,5 cm".
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("2,5 cm"));
            // Keys go to the edit, where a pupil's focus would be, while captions are still looked
            // up in the whole box.
            reply(box, edit, key);
        });
        QtDialogs real;
        QCOMPARE(real.inputWithDefault(&window, QStringLiteral("Distance ?"), QStringLiteral("1")), answer);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen, (QStringList{QStringLiteral("Annuler"), QStringLiteral("OK")}));
        QCOMPARE(shownFirst, QStringLiteral("1"));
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
};

// Supplies a main with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
