// Every window as it opens: where each control stands, which frame holds it, the order the Tab key
// follows, and the window's own caption, kind and client size. The expected values are fixtures
// under tests/fixtures/layout, one file per window with controls, in twips.

#include "core/form.h"
#include "core/windowdesign.h"
#include "support/fixtures.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace qg;
using namespace qg::test;

namespace {

// A window's controls, in twips; a window without controls has no file.
QList<QStringList> controlRows(const QString& window) {
    // The existence check comes first so that a window without a file yields an empty list and
    // never reaches fixtureRows. The test then expects no controls at all, and any control the
    // window does show is reported as not designed.
    const QString file = QStringLiteral("layout/") + window + QStringLiteral(".tsv");
    return QFile::exists(QStringLiteral(QUELGEN_FIXTURES "/") + file) ? fixtureRows(file)
                                                                      : QList<QStringList>{};
}

// A fixture value in twips, or nothing for "*" (any value will do).
std::optional<int> twips(const QString& field) {
    if (field == QStringLiteral("*"))
        return std::nullopt;
    bool ok = false;
    const int value = field.toInt(&ok);
    // qFail records the failure but does not leave this function. The caller gets the 0 that toInt
    // returns for unreadable text and carries on with it.
    if (!ok)
        QTest::qFail(qPrintable(QStringLiteral("not a number in a fixture: ") + field), __FILE__, __LINE__);
    return value;
}

QString describe(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct Expected {
    QString name;
    QString container; // "-": the window itself
    // An empty value means the fixture had "*", and that coordinate is not compared.
    std::optional<int> left, top, width, height;
    std::optional<int> tabIndex; // none: no tab index
};

// A row has seven fields in this order: name, container, left, top, width, height, tab index.
QList<Expected> expectedControls(const QString& window) {
    QList<Expected> out;
    const QList<QStringList> rows = controlRows(window);
    for (const QStringList& r : rows) {
        // The size is checked before any field is indexed. A bad row fails the test but the
        // remaining rows are still read.
        if (r.size() != 7) {
            QTest::qFail(qPrintable(QStringLiteral("short fixture row: ") + r.join(u'|')), __FILE__,
                         __LINE__);
            continue;
        }
        // "-" in the last field has to be caught before twips, which accepts only a number or "*".
        // Both "-" and "*" end up as no tab index, so such a control is left out of the expected
        // tab order.
        out << Expected{r[0],
                        r[1],
                        twips(r[2]),
                        twips(r[3]),
                        twips(r[4]),
                        twips(r[5]),
                        r[6] == QStringLiteral("-") ? std::nullopt : twips(r[6])};
    }
    return out;
}

// Labels that size themselves to their caption: their design width and height came from the fonts of
// the machine they were designed on, so only their place is fixed.
QSet<QString> sizedToCaption(const QString& window) {
    QSet<QString> names;
    for (const QStringList& r : fixtureRows(QStringLiteral("layout/autosize.tsv")))
        if (r.size() == 2 && r[0] == window)
            names << r[1];
    return names;
}

// Labels, frames and images never take the focus, whatever tab index they carry.
bool isTabStopKind(const QWidget* w) {
    // qobject_cast also matches derived classes, so anything built on QLabel or QGroupBox is
    // excluded too.
    return !qobject_cast<const QLabel*>(w) && !qobject_cast<const QGroupBox*>(w);
}

void addWindowRows() {
    QTest::addColumn<QStringList>("row");
    const QList<QStringList> rows = fixtureRows(QStringLiteral("layout/windows.tsv"));
    QVERIFY(!rows.isEmpty());
    for (const QStringList& r : rows) {
        // Both tests index row[0] to row[7] without checking, so every row must have exactly eight
        // fields before it is added.
        QVERIFY2(r.size() == 8, qPrintable(r.join(u'|')));
        QTest::newRow(qPrintable(r[0])) << r;
    }
}

} // namespace

// Qt Test pairs each test with the slot of the same name ending in _data, so the two must be
// renamed together. Both tests run once for each row of windows.tsv.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereDesigned_data() { addWindowRows(); }
    void controlsStandWhereDesigned();
    void windowMatchesItsCatalogueRow_data() { addWindowRows(); }
    void windowMatchesItsCatalogueRow();
};

// Mismatches are collected in problems and reported together at the end, so one run shows
// everything wrong with a window.
void LayoutTest::controlsStandWhereDesigned() {
    QFETCH(QStringList, row);
    const QString window = row[0];
    Program p;
    Form& f = p.windows().show(window);
    QVERIFY(f.isLoaded());
    const QList<Expected> expected = expectedControls(window);
    const QSet<QString> autoSized = sizedToCaption(window);
    QStringList problems;

    // The same names both ways: nothing missing, nothing extra, no name twice.
    QStringList shownNames;
    for (QWidget* w : designControls(f))
        shownNames << w->objectName();
    QStringList expectedNames;
    for (const Expected& e : expected)
        expectedNames << e.name;
    // Sorting makes the comparison ignore creation order but keep duplicates. With A and B
    // expected and A, A, B shown, the lists differ and A is reported as shown 2 times.
    shownNames.sort();
    expectedNames.sort();
    if (shownNames != expectedNames) {
        for (const QString& n : expectedNames)
            if (shownNames.count(n) != expectedNames.count(n))
                problems << n + QStringLiteral(": shown ") + QString::number(shownNames.count(n)) +
                                QStringLiteral(" times");
        for (const QString& n : shownNames)
            if (!expectedNames.contains(n))
                problems << n + QStringLiteral(": shown but not designed");
    }

    for (const Expected& e : expected) {
        QWidget* w = control(f, e.name.toLatin1().constData());
        if (!w)
            continue; // reported above
        QWidget* parent = w->parentWidget();
        // Geometry is relative to the parent widget, so the coordinates below mean what the
        // fixture says only if the control has the right parent.
        if (e.container == QStringLiteral("-")) {
            if (parent != f.surface())
                problems << e.name + QStringLiteral(": in ") + (parent ? parent->objectName() : QString()) +
                                QStringLiteral(", not on the window");
        } else if (!parent || parent == f.surface() || parent->objectName() != e.container) {
            problems << e.name + QStringLiteral(": in ") +
                            (parent == f.surface() ? QStringLiteral("the window") : parent->objectName()) +
                            QStringLiteral(", not in ") + e.container;
        }

        const QRect actual = w->geometry();
        const bool captionSized = autoSized.contains(e.name);
        // The designed value is converted to pixels before comparing, and the match must be exact.
        // An absent value never differs.
        const auto differs = [](std::optional<int> designed, int shown) {
            return designed && px(*designed) != shown;
        };
        if (differs(e.left, actual.x()) || differs(e.top, actual.y()) ||
            (!captionSized && (differs(e.width, actual.width()) || differs(e.height, actual.height())))) {
            // The fallback of -15 appears only in this message, for values the fixture leaves
            // open. The comparison above has already ignored them.
            problems << e.name + QStringLiteral(": at ") + describe(actual) +
                            QStringLiteral(" pixels, designed ") +
                            QStringLiteral("(%1,%2 %3x%4)")
                                .arg(px(e.left.value_or(-15)))
                                .arg(px(e.top.value_or(-15)))
                                .arg(px(e.width.value_or(-15)))
                                .arg(px(e.height.value_or(-15)));
        }
        if (captionSized && actual.size() != w->sizeHint())
            problems << e.name + QStringLiteral(": not sized to its caption");
    }

    // Tab order: from the first stop, the Tab key visits every stop once, by ascending tab index.
    QList<const Expected*> stops;
    // stops holds pointers into expected, which is const and outlives them. Only controls with a
    // tab index get in, so the sort below can dereference it.
    for (const Expected& e : expected)
        if (e.tabIndex)
            if (QWidget* w = control(f, e.name.toLatin1().constData()); w && isTabStopKind(w))
                stops << &e;
    // std::sort does not keep the order of equal elements, so the expected order is definite only
    // when the tab indexes within a window are distinct.
    std::sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return *a->tabIndex < *b->tabIndex; });
    QStringList expectedOrder;
    for (const Expected* e : stops)
        expectedOrder << e->name;
    QStringList tabOrder;
    if (!stops.isEmpty()) {
        QWidget* first = control(f, stops.first()->name.toLatin1().constData());
        tabOrder << first->objectName();
        // With stops A, B, C the walk adds B and C and ends when it comes back to A. The size
        // limit ends a walk that loops without passing the first stop: with 3 expected controls it
        // stops at 4 names, which still fails the comparison.
        for (QWidget* w = nextTabStop(f, first); w && w != first && tabOrder.size() <= expected.size();
             w = nextTabStop(f, w))
            tabOrder << w->objectName();
    } else {
        // With no stops expected, expectedOrder is empty, so any control that accepts Tab focus
        // shows up as a mismatch.
        for (QWidget* w : designControls(f))
            if (w->focusPolicy() & Qt::TabFocus)
                tabOrder << w->objectName();
    }
    // QWidget::focusWidget gives the child last given the focus within the surface, so this does
    // not depend on the window being active.
    if (!stops.isEmpty() &&
        f.surface()->focusWidget() != control(f, stops.first()->name.toLatin1().constData()))
        problems << QStringLiteral("the focus did not go to ") + stops.first()->name +
                        QStringLiteral(" on opening");
    if (tabOrder != expectedOrder)
        problems << QStringLiteral("tab order ") + tabOrder.join(u' ') + QStringLiteral("\n   expected ") +
                        expectedOrder.join(u' ');

    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  "))));
}

void LayoutTest::windowMatchesItsCatalogueRow() {
    QFETCH(QStringList, row);
    const QString window = row[0];
    // "-" in the fixture stands for an empty caption.
    const QString caption = row[1] == QStringLiteral("-") ? QString() : row[1];
    const QString kind = row[2];
    const QString border = row[3];
    const QString openState = row[4];
    const QString start = row[5];
    const QSize client(px(row[6].toInt()), px(row[7].toInt()));

    Program p;
    Form& f = p.windows().show(window);
    QVERIFY(f.isLoaded());
    QWidget* frame = f.window();
    QCOMPARE(frame->windowTitle(), caption);

    // A child must sit in an MDI subwindow; every other kind must be a top-level window.
    if (kind == QStringLiteral("child")) {
        QVERIFY(f.subWindow());
    } else {
        QVERIFY2(!f.subWindow() && frame->isWindow(), qPrintable(kind));
    }
    QCOMPARE(frame->isMaximized(), openState == QStringLiteral("maximized"));

    // A window is fixed when its minimum and maximum sizes are equal. Every border except
    // "sizable" must be fixed, and "sizable" must not be.
    const bool fixed = border != QStringLiteral("sizable");
    QCOMPARE(frame->minimumSize() == frame->maximumSize(), fixed);
    if (border == QStringLiteral("fixedDialog")) {
        QVERIFY(!(frame->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // The design size is the client area of the window in its normal state.
    if (frame->isMaximized()) {
        // The opening state has been checked by now, so it can be changed. The layout must settle
        // before the surface size is read, or the maximized size could still be in place.
        frame->showNormal();
        settle();
    }
    QCOMPARE(f.surface()->size(), client);

    // The frame, title bar included, is centred; an odd leftover pixel may fall either side.
    if (start == QStringLiteral("centreScreen") && openState == QStringLiteral("normal")) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::center rounds to whole pixels, hence the tolerance of 1. On a screen 1920 wide,
        // with its centre at 959, a frame 801 wide may start at 559 or 560; its centre is then 959
        // or 960, and both pass.
        const QPoint offset = frame->frameGeometry().center() - screen.center();
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
                 qPrintable(describe(frame->frameGeometry()) + QStringLiteral(" on ") + describe(screen)));
    }
}

// QTEST_MAIN creates the application object before any test runs, which widgets require.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
