#pragma once
// The offscreen platform started on the screens a test describes: the
// platform reads them from a file when the application starts, so this runs
// before the QApplication is made. The file stays in `dir` until the test ends.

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
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    return true;
}

} // namespace soravel::test
