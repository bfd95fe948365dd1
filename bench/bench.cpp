// quelgen-bench: the program's windows timed against bare-Qt windows that hold the same widgets.
// The bare windows are copies of the real ones (class, place, text, font, lists, pictures, menus)
// made with plain Qt calls: no tables, no registry, no name lookups, no guard. Prints Markdown.

#include "app/aboutform.h"
#include "app/application.h"
#include "app/catalogue.h"
#include "core/combos.h"
#include "core/controls.h"
#include "core/form.h"
#include "core/platform.h"
#include "core/windows.h"
#include "d20/d20rules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <stdexcept>

using namespace qg;

namespace {

double clockMs(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double wallMs() {
    return clockMs(CLOCK_MONOTONIC);
}
double threadMs() {
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}
double processMs() {
    return clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Counts every event and notes when a paint reaches what the bench waits for.
struct Watch : QObject {
    std::function<bool(QWidget*)> target;
    bool hit = false;
    long events = 0, paints = 0, timers = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        ++events;
        if (e->type() == QEvent::Timer)
            ++timers;
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (target && !hit && o->isWidgetType() && target(static_cast<QWidget*>(o)))
                hit = true;
        }
        return false;
    }
} watch;

// Runs the event loop until a widget the test accepts has been painted; the call that delivered
// the paint returns once the window is drawn.
void waitPainted(std::function<bool(QWidget*)> target) {
    watch.target = std::move(target);
    watch.hit = false;
    QTimer wake; // the loop sleeps until an event comes; this one makes sure one does
    wake.start(100);
    const double deadline = wallMs() + 10000;
    while (!watch.hit) {
        if (wallMs() > deadline)
            throw std::runtime_error("a window was never painted");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    watch.target = nullptr;
}
void waitPainted(QWidget* window) {
    waitPainted([window](QWidget* w) { return w == window || window->isAncestorOf(w); });
}
void runLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// ---- Bare copies of the real windows ----

enum class Kind { Other, Image, Frame, Picture, Label, Edit, Combo, Button, Check, List, Text };
struct Node {
    int kind = 0, parent = -1;
    QString name, text;
    QRect geometry;
    QStringList items;
    QFont font;
    QImage image;
    bool flag = false; // editable combo, ticked check box
    QPalette palette;
    bool autoFill = false;
    QString picture; // the compiled-in picture it shows, loaded as a plain program would
};
struct MenuNode {
    int parent = -1;
    QString text;
};
struct WindowShape {
    QString name;
    int kind = 0; // WindowKind
    bool maximized = false;
    QSize size;
    QPalette palette;
    bool autoFill = false;
    QList<Node> nodes;
    QList<MenuNode> menus;
};
QDataStream& operator<<(QDataStream& s, const Node& n) {
    return s << n.kind << n.parent << n.name << n.text << n.geometry << n.items << n.font << n.image << n.flag
             << n.palette << n.autoFill << n.picture;
}
QDataStream& operator>>(QDataStream& s, Node& n) {
    return s >> n.kind >> n.parent >> n.name >> n.text >> n.geometry >> n.items >> n.font >> n.image >>
           n.flag >> n.palette >> n.autoFill >> n.picture;
}
QDataStream& operator<<(QDataStream& s, const MenuNode& m) {
    return s << m.parent << m.text;
}
QDataStream& operator>>(QDataStream& s, MenuNode& m) {
    return s >> m.parent >> m.text;
}
QDataStream& operator<<(QDataStream& s, const WindowShape& w) {
    return s << w.name << w.kind << w.maximized << w.size << w.palette << w.autoFill << w.nodes << w.menus;
}
QDataStream& operator>>(QDataStream& s, WindowShape& w) {
    return s >> w.name >> w.kind >> w.maximized >> w.size >> w.palette >> w.autoFill >> w.nodes >> w.menus;
}

void describeWidgets(QWidget* parent, int parentIndex, WindowShape& shape) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->objectName().isEmpty())
            continue;
        Node n;
        n.parent = parentIndex;
        n.name = w->objectName();
        n.geometry = w->geometry();
        n.font = w->font();
        if (auto* x = qobject_cast<Image*>(w)) {
            n.kind = int(Kind::Image);
            n.image = x->pixmap().toImage();
            for (const QString& file : QDir(QStringLiteral(":/")).entryList({"*.jpg", "*.png"}))
                if (QImage(QStringLiteral(":/") + file).convertToFormat(n.image.format()) == n.image)
                    n.picture = QStringLiteral(":/") + file;
            if (!n.picture.isEmpty())
                n.image = {};
        } else if (auto* x = qobject_cast<Frame*>(w)) {
            n.kind = int(Kind::Frame);
            n.text = x->title();
        } else if (auto* x = qobject_cast<PictureBox*>(w)) {
            n.kind = int(Kind::Picture);
            n.image = x->canvas();
        } else if (auto* x = qobject_cast<QLabel*>(w)) {
            n.kind = int(Kind::Label);
            n.text = x->text();
        } else if (auto* x = qobject_cast<QLineEdit*>(w)) {
            n.kind = int(Kind::Edit);
            n.text = x->text();
        } else if (auto* x = qobject_cast<QComboBox*>(w)) {
            n.kind = int(Kind::Combo);
            n.text = x->currentText();
            n.flag = x->isEditable();
            for (int i = 0; i < x->count(); ++i)
                n.items << x->itemText(i);
        } else if (auto* x = qobject_cast<QCheckBox*>(w)) {
            n.kind = int(Kind::Check);
            n.text = x->text();
            n.flag = x->isChecked();
        } else if (auto* x = qobject_cast<QAbstractButton*>(w)) {
            n.kind = int(Kind::Button);
            n.text = x->text();
        } else if (auto* x = qobject_cast<QListWidget*>(w)) {
            n.kind = int(Kind::List);
            for (int i = 0; i < x->count(); ++i)
                n.items << x->item(i)->text();
        } else if (auto* x = qobject_cast<QPlainTextEdit*>(w)) {
            n.kind = int(Kind::Text);
            n.text = x->toPlainText();
        }
        n.palette = w->palette();
        n.autoFill = w->autoFillBackground();
        shape.nodes.append(n);
        if (n.kind == int(Kind::Frame))
            describeWidgets(w, int(shape.nodes.size() - 1), shape);
    }
}

void describeMenu(const QList<QAction*>& actions, int parent, WindowShape& shape) {
    for (QAction* a : actions) {
        shape.menus.append({parent, a->isSeparator() ? QStringLiteral("-") : a->text()});
        if (a->menu())
            describeMenu(a->menu()->actions(), int(shape.menus.size() - 1), shape);
    }
}

WindowShape describe(const Form& form) {
    QWidget* surface = form.surface();
    WindowShape shape{form.name(),
                      int(form.design().kind),
                      form.window()->isMaximized(),
                      surface->size(),
                      surface->palette(),
                      surface->autoFillBackground(),
                      {},
                      {}};
    if (form.design().kind != WindowKind::Main)
        describeWidgets(form.surface(), -1, shape);
    describeMenu(form.menuBarActions(), -1, shape);
    return shape;
}

void buildMenus(QMenuBar* bar, const QList<MenuNode>& menus, QObject* owner) {
    bar->clear();
    QList<QMenu*> made(menus.size(), nullptr);
    for (qsizetype i = 0; i < menus.size(); ++i) {
        const MenuNode& m = menus[i];
        const bool hasChildren =
            std::any_of(menus.begin(), menus.end(), [i](const MenuNode& c) { return c.parent == i; });
        QMenu* parent = m.parent < 0 ? nullptr : made[m.parent];
        if (hasChildren) {
            made[i] = new QMenu(m.text);
            made[i]->setParent(qobject_cast<QWidget*>(owner), Qt::Popup);
            parent ? parent->addMenu(made[i]) : bar->addMenu(made[i]);
        } else if (m.text == u"-") {
            if (parent)
                parent->addSeparator();
        } else {
            auto* a = new QAction(m.text, owner);
            parent ? parent->addAction(a) : bar->addAction(a);
        }
    }
}

struct Bare {
    QPointer<QWidget> window;
    QHash<QString, QWidget*> byName;
    template <class W> W* at(const char* name) const {
        return static_cast<W*>(byName.value(QLatin1String(name)));
    }
};

QWidget* buildSurface(const WindowShape& s, Bare& b) {
    auto* surface = new QWidget;
    surface->resize(s.size);
    surface->setPalette(s.palette);
    surface->setAutoFillBackground(s.autoFill);
    QList<QWidget*> made;
    for (const Node& n : s.nodes) {
        QWidget* parent = n.parent < 0 ? surface : made[n.parent];
        QWidget* w = nullptr;
        switch (Kind(n.kind)) {
        case Kind::Image: {
            auto* l = new QLabel(parent);
            l->setPixmap(n.picture.isEmpty() ? QPixmap::fromImage(n.image) : QPixmap(n.picture));
            w = l;
        } break;
        case Kind::Frame:
            w = new Frame(n.text, parent);
            break;
        case Kind::Picture: {
            auto* p = new PictureBox(parent);
            p->resize(n.geometry.size());
            p->canvas() = n.image;
            w = p;
        } break;
        case Kind::Label:
            w = new QLabel(n.text, parent);
            break;
        case Kind::Edit:
            w = new QLineEdit(n.text, parent);
            break;
        case Kind::Combo: {
            auto* c = new QComboBox(parent);
            c->setEditable(n.flag);
            c->addItems(n.items);
            c->setCurrentText(n.text);
            w = c;
        } break;
        case Kind::Button:
            w = new QPushButton(n.text, parent);
            break;
        case Kind::Check: {
            auto* c = new QCheckBox(n.text, parent);
            c->setChecked(n.flag);
            w = c;
        } break;
        case Kind::List: {
            auto* l = new QListWidget(parent);
            l->addItems(n.items);
            w = l;
        } break;
        case Kind::Text:
            w = new QPlainTextEdit(n.text, parent);
            break;
        case Kind::Other:
            w = new QWidget(parent);
            break;
        }
        w->setGeometry(n.geometry);
        w->setFont(n.font);
        w->setPalette(n.palette);
        w->setAutoFillBackground(n.autoFill);
        made.append(w);
        b.byName.insert(n.name, w);
    }
    return surface;
}

// A bare main window: menus over an area for the child windows.
QMainWindow* openBareMain(const WindowShape& s) {
    auto* main = new QMainWindow;
    main->setObjectName(QStringLiteral("bareMain"));
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->setCentralWidget(new QMdiArea);
    buildMenus(main->menuBar(), s.menus, main);
    main->resize(s.size);
    s.maximized ? main->showMaximized() : main->show();
    return main;
}

Bare openBare(const WindowShape& s, QMainWindow* main) {
    Bare b;
    QWidget* surface = buildSurface(s, b);
    if (WindowKind(s.kind) == WindowKind::Child && main) {
        auto* sub = new QMdiSubWindow;
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWidget(surface);
        static_cast<QMdiArea*>(main->centralWidget())->addSubWindow(sub);
        if (!s.menus.isEmpty())
            buildMenus(main->menuBar(), s.menus, sub);
        s.maximized ? sub->showMaximized() : sub->show();
        b.window = sub;
    } else {
        surface->setAttribute(Qt::WA_DeleteOnClose);
        surface->setFixedSize(s.size);
        surface->show();
        b.window = surface;
    }
    return b;
}

// The D20 sheet's two handlers with plain Qt: widget pointers kept, no guard, no name lookups.
const char* const ModifierBoxes[] = {"txtStrModifier", "txtDexModifier", "txtConModifier",
                                     "txtWisModifier", "txtIntModifier", "txtChaModifier"};
const char* const BaseBoxes[] = {"txtBaseStr", "txtBaseDex", "txtBaseCon",
                                 "txtBaseWis", "txtBaseInt", "txtBaseCha"};
const char* const ModifiedBoxes[] = {"txtStrMod", "txtDexMod", "txtConMod",
                                     "txtWisMod", "txtIntMod", "txtChaMod"};

void wireBareD20(const Bare& b, QtPlatform& draws) {
    auto* race = b.at<QComboBox>("cmbRace");
    auto* classes = b.at<QComboBox>("cmbClass");
    auto* sexes = b.at<QComboBox>("cmbSex");
    QObject::connect(race, &QComboBox::activated, race, [=] {
        classes->clear();
        sexes->clear();
        const d20::Race* r = d20::findRace(race->currentText());
        if (!r)
            return;
        classes->addItems(d20::classList(*r));
        for (int i = 0; i < d20::AttributeCount; ++i)
            b.at<QLineEdit>(ModifierBoxes[i])->setText(QString::number(r->modifiers[size_t(i)]));
        sexes->addItems(d20::sexList(*r));
    });
    QObject::connect(b.at<QPushButton>("cmdRollAtt"), &QPushButton::clicked, race, [=, &draws] {
        for (int i = 0; i < d20::AttributeCount; ++i) {
            const float u = draws.draw(), v = draws.draw();
            const int base = d20::baseScore(u, v);
            b.at<QLineEdit>(BaseBoxes[i])->setText(QString::number(base));
            const int modifier = b.at<QLineEdit>(ModifierBoxes[i])->text().toInt();
            b.at<QLineEdit>(ModifiedBoxes[i])->setText(QString::number(modifier + base));
        }
        auto* levelBox = b.at<QLineEdit>("txtLevel");
        if (levelBox->text().isEmpty())
            levelBox->setText(QStringLiteral("1"));
        const int level = levelBox->text().toInt();
        int gold = 0;
        if (const d20::ClassRoll* roll = d20::findClassRoll(classes->currentText())) {
            const float u = draws.draw(), v = draws.draw();
            const float points =
                d20::hitPoints(*roll, d20::findRace(race->currentText()), std::int16_t(level), u, v);
            b.at<QLineEdit>("txtHitPoints")->setText(QString::number(static_cast<long long>(points)));
            std::vector<float> wealth;
            for (int i = 0; i < roll->n; ++i)
                wealth.push_back(draws.draw());
            gold = d20::wealth(*roll, wealth);
        }
        b.at<QLineEdit>("txtGold")->setText(QString::number(gold + d20::raceBonus(race->currentText())));
    });
}

struct OnKey : QObject {
    std::function<void()> f;
    explicit OnKey(std::function<void()> f) : f(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty())
            f();
        return false;
    }
};

// ---- Measuring ----

struct Options {
    int reps = 21, warmup = 2, children = 7, seconds = 3;
} opt;

struct Row {
    QString what;
    std::vector<double> quelWall, quelCpu, bareWall, bareCpu;
    long quelPaints = 0, barePaints = 0; // paint events in the last timed run of each side
};
QList<Row> rows;

// Runs the two sides in turns (the order swapped every round), each timed from the start of
// `act` to its end; `before` and `after` are not timed.
void compare(
    const QString& what, const std::function<void()>& quelBefore, const std::function<void()>& quelAct,
    const std::function<void()>& bareBefore, const std::function<void()>& bareAct,
    const std::function<void()>& after = [] {}) {
    Row row{what, {}, {}, {}, {}};
    for (int round = 0; round < opt.reps + opt.warmup; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool quel = (round + turn) % 2 == 0;
            (quel ? quelBefore : bareBefore)();
            const long p0 = watch.paints;
            const double w0 = wallMs(), c0 = threadMs();
            (quel ? quelAct : bareAct)();
            const double wall = wallMs() - w0, cpu = threadMs() - c0;
            (quel ? row.quelPaints : row.barePaints) = watch.paints - p0;
            after();
            if (round < opt.warmup)
                continue;
            (quel ? row.quelWall : row.bareWall).push_back(wall);
            (quel ? row.quelCpu : row.bareCpu).push_back(cpu);
        }
    }
    rows.append(row);
}

std::unique_ptr<Windows> newProgram() {
    auto windows = std::make_unique<Windows>(fullCatalogue(), MainWindowName);
    windows->setOnAllClosed([] {});
    return windows;
}

QList<WindowShape> captureShapes() {
    auto program = newProgram();
    QList<WindowShape> shapes;
    for (const QString& name : program->names()) {
        Form& form = program->show(name);
        settle();
        shapes.append(describe(form));
    }
    program.reset();
    settle();
    return shapes;
}
const WindowShape& shapeOf(const QList<WindowShape>& shapes, const QString& name) {
    for (const WindowShape& s : shapes)
        if (s.name == name)
            return s;
    throw std::runtime_error("no window named " + name.toStdString());
}
bool everyday(const QString& name) {
    return name != u"frmSplash" && name != u"frmAbout";
}

QString memoryLine() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    QString hwm, rss;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            hwm = QString::fromLatin1(line.mid(6).trimmed().split(' ').first());
        if (line.startsWith("VmRSS:"))
            rss = QString::fromLatin1(line.mid(6).trimmed().split(' ').first());
    }
    return hwm + u' ' + rss;
}

// A fresh process: `cold` times QApplication to the splash painted; `memory` opens every everyday
// window and reports its memory in kB.
int child(int argc, char** argv) {
    const QByteArray what = argv[2], side = argv[3];
    QList<WindowShape> shapes;
    QFile file(QString::fromLocal8Bit(argv[4]));
    if (side == "bare" && file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> shapes; // read before the clock starts
    }
    const double t0 = wallMs();
    QApplication app(argc, argv);
    setUpApplication();
    app.installEventFilter(&watch);
    std::unique_ptr<Windows> program;
    if (what == "cold") {
        if (side == "quel") {
            program = newProgram();
            waitPainted(program->show(QStringLiteral("frmSplash")).window());
        } else {
            waitPainted(openBare(shapeOf(shapes, QStringLiteral("frmSplash")), nullptr).window);
        }
        std::printf("%.3f %.3f\n", wallMs() - t0, processMs());
        return 0;
    }
    if (side == "quel") {
        program = newProgram();
        for (const QString& name : program->names())
            if (everyday(name))
                program->show(name);
    } else {
        QMainWindow* main = openBareMain(shapeOf(shapes, MainWindowName));
        for (const WindowShape& s : shapes)
            if (everyday(s.name) && s.name != MainWindowName)
                openBare(s, main);
    }
    runLoop(1000);
    std::printf("%s\n", qPrintable(memoryLine()));
    return 0;
}

std::vector<QStringList> runChildren(const QString& what, const QString& side, const QString& shapeFile) {
    std::vector<QStringList> out;
    for (int i = 0; i < opt.children; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), what, side, shapeFile});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            throw std::runtime_error("a child process failed: " + what.toStdString());
        out.push_back(QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(u' '));
    }
    return out;
}

QString fmt(double v) {
    return QString::number(v, 'f', v < 10 ? 3 : 1);
}
QString met(bool ok) {
    return ok ? QStringLiteral("yes") : QStringLiteral("**no**");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 5 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--quick") == 0)
            opt = {3, 1, 1, 1};
    QApplication app(argc, argv);
    setUpApplication();
    app.installEventFilter(&watch);
    try {
        const QList<WindowShape> shapes = captureShapes();
        const WindowShape& mainShape = shapeOf(shapes, MainWindowName);
        QTemporaryDir dir;
        const QString shapeFile = dir.filePath(QStringLiteral("windows.bin"));
        QFile file(shapeFile);
        file.open(QIODevice::WriteOnly);
        QDataStream out(&file);
        out << shapes;
        file.close();

        // Start-up and dismissal, each round from nothing.
        std::unique_ptr<Windows> program;
        QPointer<QWidget> bare, bareMain;
        auto tearDown = [&] {
            program.reset();
            delete bare.data();
            delete bareMain.data();
            settle();
        };
        compare(
            QStringLiteral("Start-up: window objects created to splash painted"), [] {},
            [&] {
                program = newProgram();
                waitPainted(program->show(QStringLiteral("frmSplash")).window());
            },
            [] {},
            [&] {
                waitPainted((bare = openBare(shapeOf(shapes, QStringLiteral("frmSplash")), nullptr).window));
            },
            tearDown);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // The bare splash: a key that types a character closes it and opens the main window.
        OnKey dismiss([&] {
            bare->close();
            bareMain = openBareMain(mainShape);
        });
        auto isMain = [](const QString& name) {
            return [name](QWidget* w) { return w->window()->objectName() == name; };
        };
        compare(
            QStringLiteral("Dismissal: key press on the splash to main window painted"),
            [&] {
                program = newProgram();
                waitPainted(program->show(QStringLiteral("frmSplash")).window());
            },
            [&] {
                QCoreApplication::sendEvent(program->find(QStringLiteral("frmSplash"))->window(), &key);
                waitPainted(isMain(MainWindowName));
            },
            [&] {
                bare = openBare(shapeOf(shapes, QStringLiteral("frmSplash")), nullptr).window;
                bare->installEventFilter(&dismiss);
                waitPainted(bare.data());
            },
            [&] {
                QCoreApplication::sendEvent(bare, &key);
                waitPainted(isMain(QStringLiteral("bareMain")));
            },
            tearDown);

        // The running program beside a bare main window; the side not measured is hidden.
        program = newProgram();
        program->show(MainWindowName);
        QWidget* quelMain = program->find(MainWindowName)->window();
        auto* bareMainWindow = openBareMain(mainShape);
        auto quelTurn = [&] { bareMainWindow->hide(), quelMain->show(); };
        auto bareTurn = [&] { quelMain->hide(), bareMainWindow->show(); };
        for (const char* sheet : {"frmNewD20", "frmNewQuel", "frmEquipmentD20"}) {
            const QString name = QString::fromLatin1(sheet);
            compare(
                QStringLiteral("Opening %1 to painted").arg(name), quelTurn,
                [&] { waitPainted(program->show(name).window()); }, bareTurn,
                [&] { waitPainted((bare = openBare(shapeOf(shapes, name), bareMainWindow).window)); },
                [&] {
                    if (program->isLoaded(name))
                        program->find(name)->close();
                    delete bare.data();
                    settle();
                });
        }

        // A race pick and a roll on both D20 sheets, each pick alternating between two peoples.
        bareTurn();
        QtPlatform bareDraws;
        const Bare bareSheet = openBare(shapeOf(shapes, QStringLiteral("frmNewD20")), bareMainWindow);
        wireBareD20(bareSheet, bareDraws);
        quelTurn();
        Form& sheet = program->show(QStringLiteral("frmNewD20"));
        auto* quelRace = sheet.control<QComboBox>("cmbRace");
        auto* bareRace = bareSheet.at<QComboBox>("cmbRace");
        const int peoples[2] = {0, quelRace->findText(QStringLiteral("Safazes"))};
        int pick = 0;
        for (bool painted : {false, true}) {
            const QString until = painted ? QStringLiteral("to painted") : QStringLiteral("handler");
            auto act = [&](QComboBox* race, QWidget* window) {
                return [&, race, window, painted] {
                    selectEntry(race, peoples[pick++ / 2 % 2]);
                    if (painted)
                        waitPainted(window);
                };
            };
            compare(QStringLiteral("D20 sheet: race selection (%1)").arg(until), quelTurn,
                    act(quelRace, sheet.window()), bareTurn, act(bareRace, bareSheet.window), settle);
        }
        for (auto [race, classes] : {std::pair{quelRace, sheet.control<QComboBox>("cmbClass")},
                                     std::pair{bareRace, bareSheet.at<QComboBox>("cmbClass")}}) {
            selectEntry(race, peoples[1]);
            classes->setCurrentIndex(classes->findText(QStringLiteral("Warrior")));
        }
        for (bool painted : {false, true}) {
            const QString until = painted ? QStringLiteral("to painted") : QStringLiteral("handler");
            auto act = [painted](QAbstractButton* roll, QWidget* window) {
                return [=] {
                    roll->click();
                    if (painted)
                        waitPainted(window);
                };
            };
            compare(QStringLiteral("D20 sheet: one ROLL! click (%1)").arg(until), quelTurn,
                    act(sheet.control<QPushButton>("cmdRollAtt"), sheet.window()), bareTurn,
                    act(bareSheet.at<QPushButton>("cmdRollAtt"), bareSheet.window), settle);
        }

        // Processor time over a few seconds of the real event loop.
        auto share = [&](const std::function<void()>& open, const std::function<bool(QWidget*)>& counted) {
            open();
            runLoop(1000);
            watch.events = watch.paints = watch.timers = 0;
            watch.hit = false;
            long framePaints = 0;
            watch.target = [&](QWidget* w) { return counted(w) ? (++framePaints, false) : false; };
            const double w0 = wallMs(), c0 = processMs();
            runLoop(opt.seconds * 1000);
            const double percent = 100 * (processMs() - c0) / (wallMs() - w0);
            watch.target = nullptr;
            --watch.events, --watch.timers; // the loop's own stop timer
            return std::tuple{percent, framePaints, watch.events, watch.paints, watch.timers};
        };
        bareTurn();
        delete bareSheet.window.data();
        quelTurn();
        program->find(QStringLiteral("frmNewD20"))->close();
        settle();
        QPointer<QWidget> about;
        const auto quelAbout = share([&] { about = program->show(QStringLiteral("frmAbout")).window(); },
                                     [&](QWidget* w) { return w->window() == about; });
        program->find(QStringLiteral("frmAbout"))->close();
        // The bare box: the same text through the same platform calls, drawn whole every 41 ms.
        struct Scroller : QWidget {
            int top = 0;
            QTimer timer;
            Scroller() {
                connect(&timer, &QTimer::timeout, this, [this] { top = (top + 1) % 400, update(); });
                timer.start(41);
            }
            void paintEvent(QPaintEvent*) override {
                QPainter p(this);
                p.fillRect(rect(), Qt::black);
                p.setPen(Qt::yellow);
                platform().drawText(p, rect().translated(0, height() - top), AboutForm::credits());
            }
        } scroller;
        scroller.resize(345, 169);
        const auto bareAbout = share([&] { scroller.show(); }, [&](QWidget* w) { return w == &scroller; });
        scroller.hide();
        scroller.timer.stop();
        settle();

        const auto quelIdle = share(
            [&] {
                for (const QString& name : program->names())
                    if (everyday(name))
                        program->show(name);
            },
            [](QWidget*) { return false; });
        program.reset();
        settle();
        const auto bareIdle = share(
            [&] {
                bareMainWindow->show();
                for (const WindowShape& s : shapes)
                    if (everyday(s.name) && s.name != MainWindowName)
                        openBare(s, bareMainWindow);
            },
            [](QWidget*) { return false; });
        delete bareMainWindow;
        settle();

        std::vector<double> coldQuel, coldBare, coldQuelCpu, coldBareCpu, hwmQuel, hwmBare, rssQuel, rssBare;
        for (const QStringList& r : runChildren(QStringLiteral("cold"), QStringLiteral("quel"), shapeFile))
            coldQuel.push_back(r[0].toDouble()), coldQuelCpu.push_back(r.value(1).toDouble());
        for (const QStringList& r : runChildren(QStringLiteral("cold"), QStringLiteral("bare"), shapeFile))
            coldBare.push_back(r[0].toDouble()), coldBareCpu.push_back(r.value(1).toDouble());
        for (const QStringList& r : runChildren(QStringLiteral("memory"), QStringLiteral("quel"), shapeFile))
            hwmQuel.push_back(r[0].toDouble() / 1024), rssQuel.push_back(r.value(1).toDouble() / 1024);
        for (const QStringList& r : runChildren(QStringLiteral("memory"), QStringLiteral("bare"), shapeFile))
            hwmBare.push_back(r[0].toDouble() / 1024), rssBare.push_back(r.value(1).toDouble() / 1024);
        rows.append({QStringLiteral("Cold start in a fresh process: QApplication created to splash painted"),
                     coldQuel, coldQuelCpu, coldBare, coldBareCpu, 0, 0});

        std::printf("Qt %s, platform %s, %d runs a figure after %d warm-up runs (fresh processes: %d).\n\n",
                    qVersion(), qPrintable(QGuiApplication::platformName()), opt.reps, opt.warmup,
                    opt.children);
        std::printf(
            "| Measurement | quelGen (ms) | bare Qt (ms) | ratio | CPU ratio | target (CPU ratio) | met |\n"
            "|---|---:|---:|---:|---:|---|---|\n");
        for (const Row& r : rows) {
            const double ratio = median(r.quelWall) / median(r.bareWall);
            const double cpuRatio = median(r.quelCpu) / median(r.bareCpu);
            std::printf("| %s | %s | %s | %.2f | %.2f | <= 1.3 | %s |\n", qPrintable(r.what),
                        qPrintable(fmt(median(r.quelWall))), qPrintable(fmt(median(r.bareWall))), ratio,
                        cpuRatio, qPrintable(met(cpuRatio <= 1.3)));
        }
        std::printf("\nPaint events in the last timed run, quelGen / bare:\n\n");
        for (const Row& r : rows)
            if (!r.what.startsWith(u"Cold"))
                std::printf("- %s: %ld / %ld\n", qPrintable(r.what), r.quelPaints, r.barePaints);
        auto [aboutShare, frames, e1, p1, t1] = quelAbout;
        auto [bareShare, bareFrames, e2, p2, t2] = bareAbout;
        std::printf("\n| Processor time | quelGen (%% of a core) | bare Qt (%% of a core) | target | met |\n"
                    "|---|---:|---:|---|---|\n");
        std::printf("| About box scrolling, %d s | %.3f (%ld frames) | %.3f (%ld frames) | < 2 %% | %s |\n",
                    opt.seconds, aboutShare, frames, bareShare, bareFrames, qPrintable(met(aboutShare < 2)));
        auto [idleShare, f3, idleEvents, idlePaints, idleTimers] = quelIdle;
        auto [bareIdleShare, f4, bareEvents, barePaints, bareTimers] = bareIdle;
        std::printf(
            "| Idle %d s, every window open but splash and about box | %.3f (%ld events, %ld paints, %ld "
            "timers) | %.3f (%ld events, %ld paints, %ld timers) | 0 | %s |\n",
            opt.seconds, idleShare, idleEvents, idlePaints, idleTimers, bareIdleShare, bareEvents, barePaints,
            bareTimers, qPrintable(met(idleTimers == 0 && idlePaints == 0 && idleShare < 0.1)));
        std::printf("\n| Memory | quelGen (MB) | bare Qt (MB) | difference | target | met |\n"
                    "|---|---:|---:|---:|---|---|\n");
        const double extra = median(hwmQuel) - median(hwmBare);
        std::printf(
            "| Peak resident memory (VmHWM), every window open but splash and about box | %.1f | %.1f | "
            "%.1f | <= 15 MB more | %s |\n",
            median(hwmQuel), median(hwmBare), extra, qPrintable(met(extra <= 15)));
        std::printf("| Resident memory at that point (VmRSS) | %.1f | %.1f | %.1f | - | - |\n",
                    median(rssQuel), median(rssBare), median(rssQuel) - median(rssBare));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quelgen-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
