// What reaches a test's output from Qt: the offscreen platform's warning on
// size limits never (thousands of lines, and counted against Qt Test's limit
// of warnings), every other message as it was.
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace {

const char kSizeHints[] = "This plugin does not support propagateSizeHints()";

// A shown top-level window, so that the test run has delivered events.
void showWindow(QWidget& w)
{
    w.resize(200, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace

class TestPlatformMessages : public QObject {
    Q_OBJECT
private slots:
    // New size limits on a shown window: the platform warns at each.
    void sizeLimitsOfAShownWindow()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("propagateSizeHints")));
        QWidget w;
        showWindow(w);
        for (int i = 1; i <= 3; ++i) {
            w.setMinimumSize(10 * i, 10 * i);
            w.setMaximumSize(1000 * i, 1000 * i);
        }
    }

    void othersGoOn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("another warning of the platform")
            << int(QtWarningMsg) << QStringLiteral("This plugin does not support raise()");
        QTest::newRow("the same words, more after")
            << int(QtWarningMsg) << QStringLiteral("This plugin does not support propagateSizeHints() here");
        QTest::newRow("the same words, not a warning") << int(QtDebugMsg) << QString::fromLatin1(kSizeHints);
        QTest::newRow("the same words, critical") << int(QtCriticalMsg) << QString::fromLatin1(kSizeHints);
        QTest::newRow("a warning of the suite") << int(QtWarningMsg) << QStringLiteral("Leçon refusée");
    }
    // Qt Test fails a message it was told to expect and never received.
    void othersGoOn()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QWidget w;
        showWindow(w);
        QTest::ignoreMessage(QtMsgType(type), qUtf8Printable(text)); // read as UTF-8, not the code page
        qt_message_output(QtMsgType(type), QMessageLogContext(), text);
    }

    // The message itself, whoever sends it.
    void sizeHintsWarningDropped()
    {
        QTest::failOnWarning(kSizeHints);
        QWidget w;
        showWindow(w);
        qt_message_output(QtWarningMsg, QMessageLogContext(), QString::fromLatin1(kSizeHints));
    }
};

QTEST_MAIN(TestPlatformMessages)
#include "tst_platform_messages.moc"
