#pragma once
// The bench window as its tests drive it: the window fixture with the
// table recorded and its controls found by their names.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "optics/bench/bench_window.h"
#include "shell/drawing/surface.h"
#include "tests/support/window_fixture.h"

namespace soravel::test {

struct BenchFixture : WindowFixture<BenchWindow> {
    Surface& table;
    BenchFixture() : WindowFixture(QStringLiteral("Bancoptique1")), table(recorded(QStringLiteral("Tableau"))) {}
    // Controls by their names: check(19) is "Check19", check("Check9", 2) is "Check9(2)".
    QCheckBox* check(int n) const { return find<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    QCheckBox* check(const char* name, int i) const { return find<QCheckBox>(indexed(name, i)); }
    QLineEdit* text(const char* name) const { return find<QLineEdit>(QString::fromLatin1(name)); }
    QLineEdit* text(const char* name, int i) const { return find<QLineEdit>(indexed(name, i)); }
    QComboBox* precisionList() const { return find<QComboBox>(QStringLiteral("Comboxpas")); }
    QPushButton* button(const char* name) const { return find<QPushButton>(QString::fromLatin1(name)); }
    QAction* action(const char* name) const { return find<QAction>(QString::fromLatin1(name)); }
    SceneLabel* label(const QString& name) const { return find<SceneLabel>(name); }
    static QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }
};

} // namespace soravel::test
