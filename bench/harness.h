#pragma once
// Clocks, paint detection and small statistics for the benchmark.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;

namespace bench {

// Nanoseconds on the monotonic clock.
std::int64_t wallNs();
// Processor time of the calling thread / of the whole process, in nanoseconds.
std::int64_t threadCpuNs();
std::int64_t processCpuNs();

// One measurement: wall time and the main thread's processor time.
struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
};

class Stopwatch {
public:
    void start();
    Sample elapsed() const;

private:
    std::int64_t wall0_ = 0;
    std::int64_t cpu0_ = 0;
};

double median(std::vector<double> values);
double medianWall(const std::vector<Sample>& samples);
double medianCpu(const std::vector<Sample>& samples);

// Records which widgets were painted since arm(), so a measurement can run the event loop until
// the window it waits for has been drawn. Installed on the application, it sees every paint.
class PaintWatch : public QObject {
public:
    PaintWatch();
    ~PaintWatch() override;

    // Forgets what was painted so far.
    void arm();
    // Whether `target` or anything inside it was painted since arm().
    bool seen(const QWidget* target) const;
    // Runs the event loop until `target` has been painted since arm(); false on timeout.
    bool wait(const QWidget* target, int timeoutMs = 5000);

    // Counts of events delivered since the counters were reset (for the idle figures); events to
    // `ignored` (the measurement's own timer) are left out.
    void resetCounts(const QObject* ignored = nullptr);
    int paints() const { return paints_; }
    int timers() const { return timers_; }
    int events() const { return events_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every widget that was painted and all of its ancestors; compared by address only.
    QSet<const QObject*> painted_;
    const QObject* ignored_ = nullptr;
    int paints_ = 0;
    int timers_ = 0;
    int events_ = 0;
};

// Lets queued events run, deferred deletes included, without waiting.
void settle();
// Runs the event loop for the given time.
void runFor(int ms);

// Processor time of the whole process over `ms` of the real event loop, as a share of one core in
// per cent; `mainThread` receives the main thread's share. The watch counts what was delivered.
double cpuShare(int ms, PaintWatch& watch, double* mainThread = nullptr);

// A line of /proc/self/status in kilobytes ("VmHWM", "VmRSS"); -1 when missing.
long statusKb(const char* field);

QString loadAverage();

} // namespace bench
