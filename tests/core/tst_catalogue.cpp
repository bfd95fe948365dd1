// Every window of the program's catalogue, walked as data: the names that tie windows, controls,
// menu entries and handlers together must all resolve, and none may be given twice.

#include "app/catalogue.h"
#include "core/form.h"
#include "testplatform.h"

#include <QImage>
#include <QTest>
#include <map>
#include <set>

using namespace qg;

namespace {

QString nameOf(const WindowEntry& e) {
    return QString::fromLatin1(e.name());
}

// Controls and menu entries share one namespace per window, as in the design tools.
std::map<QByteArray, const ControlDesign*> controlsOf(const WindowDesign& d) {
    // The QByteArray keys compare names by their characters, where bare char pointers would
    // compare addresses. The values point into the design's own rows, so the map must not outlive
    // them. If a name occurs twice, emplace keeps the first row.
    std::map<QByteArray, const ControlDesign*> out;
    for (const ControlDesign& c : d.controls)
        out.emplace(c.name, &c);
    return out;
}

QString report(const QStringList& problems) {
    return problems.join(QStringLiteral("\n"));
}

} // namespace

// The tests gather their problems in a list and check it once at the end, so a single run names
// every slip found and not just the first. Most read the design tables alone; those that need real
// windows build a Program.
class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void windowNamesAreUniqueAndEachEntryBuildsItsOwnDesign() {
        test::Program p;
        QStringList problems;
        std::set<QString> seen;
        for (const WindowEntry& e : fullCatalogue()) {
            // A repeated name is reported and goes no further, since looking it up again could
            // only find a window by the same name. Designs are compared by address: the window
            // must use the very table its entry points to, not an equal one.
            if (!seen.insert(nameOf(e)).second)
                problems << nameOf(e) + QStringLiteral(" is in the catalogue twice");
            else if (&p.windows().get(nameOf(e)).design() != e.design)
                problems << nameOf(e) + QStringLiteral(" creates a window on another design");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
        // Checked before the lookup below, which relies on the main window being in the catalogue.
        QVERIFY(seen.count(MainWindowName));
        QCOMPARE(p.windows().get(MainWindowName).design().kind, WindowKind::Main);
    }

    void namesAreUniqueWithinEachWindow() {
        QStringList problems;
        for (const WindowEntry& e : fullCatalogue()) {
            // Made anew for each window, so two windows may both have a cmbRace. The menu loop
            // goes on with the same set, so an entry that shares its name with a control is caught
            // as well.
            std::set<QByteArray> seen;
            for (const ControlDesign& c : e.design->controls)
                if (!seen.insert(c.name).second)
                    problems << nameOf(e) + QStringLiteral(": two controls named ") + QLatin1String(c.name);
            for (const MenuDesign& m : e.design->menus)
                if (!seen.insert(m.name).second)
                    problems << nameOf(e) + QStringLiteral(": the menu entry ") + QLatin1String(m.name) +
                                    QStringLiteral(" shares its name");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    }

    void containersAreFramesOfTheSameWindow() {
        QStringList problems;
        for (const WindowEntry& e : fullCatalogue()) {
            const auto controls = controlsOf(*e.design);
            for (const ControlDesign& c : e.design->controls) {
                // A null container means that the row names no frame, so there is nothing to look
                // up.
                if (!c.container)
                    continue;
                const auto it = controls.find(c.container);
                // The test for end() must come first, as there is no row to read the kind from
                // when the name is unknown.
                if (it == controls.end() || it->second->kind != ControlKind::Frame)
                    problems << nameOf(e) + u'.' + QLatin1String(c.name) + QStringLiteral(" sits in ") +
                                    QLatin1String(c.container) +
                                    QStringLiteral(", which is not a frame here");
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    }

    void tabIndexesAreUniqueWithinEachWindow() {
        QStringList problems;
        for (const WindowEntry& e : fullCatalogue()) {
            std::map<int, const char*> taken;
            for (const ControlDesign& c : e.design->controls) {
                // NoTab stands for having no place in the tab order, so any number of controls may
                // share it.
                if (c.tabIndex == NoTab)
                    continue;
                // When the index is taken, emplace leaves the old entry alone and returns it, so
                // the message can name both controls. Of three controls with index 5, the second
                // and the third are each reported against the first.
                if (auto [it, fresh] = taken.emplace(c.tabIndex, c.name); !fresh)
                    problems << QStringLiteral("%1: %2 and %3 both have tab index %4")
                                    .arg(nameOf(e), QLatin1String(it->second), QLatin1String(c.name))
                                    .arg(c.tabIndex);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    }

    // A picture missing from the resources would leave its image box empty without a word.
    void imagesShowPicturesCompiledIntoTheProgram() {
        QStringList problems;
        int images = 0;
        for (const WindowEntry& e : fullCatalogue())
            for (const ControlDesign& c : e.design->controls) {
                if (c.kind != ControlKind::Image)
                    continue;
                ++images;
                // In an image row the text field holds the path of the picture. QImage is null
                // both when the file is missing and when it cannot be decoded.
                if (QImage(QString::fromLatin1(c.text)).isNull())
                    problems << nameOf(e) + u'.' + QLatin1String(c.name) + QStringLiteral(" shows ") +
                                    QLatin1String(c.text) + QStringLiteral(", which does not load");
            }
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
        // Without a minimum, a catalogue with no image rows would pass with nothing tested.
        QVERIFY2(images >= 2, "the splash picture and the colour map are image rows");
    }

    void menuEntriesShowWindowsOfTheCatalogue() {
        // All names are collected before any menu is checked, because an entry may show a window
        // that comes later in the catalogue. Entries whose shows is null open no window and are
        // passed over.
        std::set<QByteArray> windows;
        for (const WindowEntry& e : fullCatalogue())
            windows.insert(e.name());
        QStringList problems;
        for (const WindowEntry& e : fullCatalogue())
            for (const MenuDesign& m : e.design->menus)
                if (m.shows && !windows.count(m.shows))
                    problems << nameOf(e) + u'.' + QLatin1String(m.name) + QStringLiteral(" shows ") +
                                    QLatin1String(m.shows) + QStringLiteral(", which is no window");
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    }

    // Each window is opened once. Its view must agree with its design: an entry the design lacks, or
    // one of another kind, is reported and keeps the window closed. Loading looks up no name the
    // window lacks either: the program reports each such slip, which fails the test naming it.
    void everyWindowOpensWithItsViewBound() {
        test::Program p;
        QStringList problems;
        for (const WindowEntry& e : fullCatalogue()) {
            const Form& form = p.windows().show(nameOf(e));
            // show gives back a form even when the window stayed closed, so its loaded state has
            // to be asked for.
            if (!form.isLoaded())
                problems << QStringLiteral("%1 did not open").arg(nameOf(e));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    }
};

QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
