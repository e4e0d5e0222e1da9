#pragma once
// The offscreen platform started on the screens a test describes: the
// platform reads them from a file when the application starts, so this runs
// before the QApplication is made. The file stays in `dir` until the test ends.
//
// The platform's options are separated by colons, so the file is named by a
// path without a drive letter: relative to the current folder, which `dir`
// must be on the drive of (a relative template, e.g. "ecrans-XXXXXX").

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace soravel::test {

// False when the description cannot be written.
inline bool useOffscreenScreens(const QTemporaryDir& dir, const char* json)
{
    const QString config = dir.filePath(QStringLiteral("ecrans.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) < 0)
        return false;
    file.close();
    const QString given = QDir::current().relativeFilePath(config);
    if (given.contains(QLatin1Char(':')))
        return false;
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + given).toLocal8Bit());
    return true;
}

} // namespace soravel::test
