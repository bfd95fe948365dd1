/*
 * Reads the POSIX clocks, notices when a widget has been painted and runs the event loop for set
 * periods, so that a caller can time work up to the moment it shows on screen. PaintWatch installs
 * itself as an event filter on the application object, which must therefore exist before the watch
 * is built and outlive it. A measurement calls arm(), acts, then calls wait(), which pumps events
 * until eventFilter() has recorded the target. cpuShare() runs the loop for a period and divides
 * processor time by wall time. The last two functions read Linux's /proc.
 */
#include "harness.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <time.h>

namespace bench {

namespace {
std::int64_t readClock(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
} // namespace

std::int64_t wallNs() {
    return readClock(CLOCK_MONOTONIC);
}
std::int64_t threadCpuNs() {
    return readClock(CLOCK_THREAD_CPUTIME_ID);
}
std::int64_t processCpuNs() {
    return readClock(CLOCK_PROCESS_CPUTIME_ID);
}

void Stopwatch::start() {
    // The wall clock is read last here and first in elapsed(), so the wall interval leaves out the
    // reading of the processor clock.
    cpu0_ = threadCpuNs();
    wall0_ = wallNs();
}

Sample Stopwatch::elapsed() const {
    const std::int64_t wall = wallNs();
    const std::int64_t cpu = threadCpuNs();
    return {double(wall - wall0_) / 1e6, double(cpu - cpu0_) / 1e6};
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An even count has no middle element: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 =
    // 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double medianWall(const std::vector<Sample>& samples) {
    std::vector<double> v;
    for (const Sample& s : samples)
        v.push_back(s.wallMs);
    return median(v);
}

double medianCpu(const std::vector<Sample>& samples) {
    std::vector<double> v;
    for (const Sample& s : samples)
        v.push_back(s.cpuMs);
    return median(v);
}

PaintWatch::PaintWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void PaintWatch::arm() {
    painted_.clear();
}

bool PaintWatch::seen(const QWidget* target) const {
    return target && painted_.contains(target);
}

bool PaintWatch::wait(const QWidget* target, int timeoutMs) {
    if (!target)
        return false;
    bool expired = false;
    QTimer watchdog;
    // WaitForMoreEvents blocks while nothing happens, so this timer is also what wakes the loop
    // below at the time limit.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&expired] { expired = true; });
    watchdog.start(timeoutMs);
    // The paint is delivered inside the backing-store sync; once the processEvents call that
    // delivered it returns, the whole window has been drawn and flushed.
    while (!seen(target) && !expired)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return seen(target);
}

void PaintWatch::resetCounts(const QObject* ignored) {
    paints_ = timers_ = events_ = 0;
    ignored_ = ignored;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ignored_)
        return false;
    ++events_;
    switch (event->type()) {
    case QEvent::Paint:
        ++paints_;
        // Marking the ancestors as well lets seen() answer for a whole window when just a button
        // inside it was painted.
        for (const QObject* o = watched; o; o = o->parent())
            painted_.insert(o);
        break;
    case QEvent::Timer:
        ++timers_;
        break;
    default:
        break;
    }
    // False lets the event go on to its receiver; the watch observes and does not consume.
    return false;
}

void settle() {
    // Handling events can post new ones and schedule further deletions, so one round may not be
    // enough.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuShare(int ms, PaintWatch& watch, double* mainThread) {
    QEventLoop loop;
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    watch.resetCounts(&stop);
    const std::int64_t thread0 = threadCpuNs();
    const std::int64_t cpu0 = processCpuNs();
    const std::int64_t wall0 = wallNs();
    stop.start(ms);
    loop.exec();
    const std::int64_t wall = wallNs() - wall0;
    const std::int64_t cpu = processCpuNs() - cpu0;
    const std::int64_t thread = threadCpuNs() - thread0;
    watch.resetCounts(nullptr);
    // 50 ms of processor time over 5000 ms of wall time gives 1 per cent. The process figure can
    // pass 100 when several threads run at once.
    if (mainThread)
        *mainThread = 100.0 * double(thread) / double(wall);
    return 100.0 * double(cpu) / double(wall);
}

long statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole field name match, not just its beginning. From "VmRSS: 1234 kB"
    // the code keeps "1234 kB", then the first word, 1234.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QList<QByteArray> parts = f.readAll().split(' ');
    return QString::fromLatin1(parts.mid(0, 3).join(' '));
}

} // namespace bench
