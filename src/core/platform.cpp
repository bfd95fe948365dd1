#include "core/platform.h"

#include "core/x11windowing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <utility>

namespace qg {

namespace {

// The one in use of a kind: an installed one, or else the Qt one, made on first use.
template <class Kind, class Real> class Installed {
public:
    Kind& get() {
        if (installed_)
            return *installed_;
        static Real real;
        return real;
    }
    Kind* install(Kind* next) { return std::exchange(installed_, next); }

private:
    Kind* installed_ = nullptr;
};

Installed<Prompts, QtPrompts> installedPrompts;
Installed<Clock, QtClock> installedClock;
Installed<Dice, FixedSeedDice> installedDice;
Installed<TextLayout, QtTextLayout> installedTextLayout;
Installed<WindowSystem, QtWindowSystem> installedWindowSystem;

} // namespace

QString appTitle() {
    return QCoreApplication::applicationName();
}

Prompts& prompts() {
    return installedPrompts.get();
}
Clock& clock() {
    return installedClock.get();
}
Dice& dice() {
    return installedDice.get();
}
TextLayout& textLayout() {
    return installedTextLayout.get();
}
WindowSystem& windowSystem() {
    return installedWindowSystem.get();
}

Prompts* install(Prompts* prompts) {
    return installedPrompts.install(prompts);
}
Clock* install(Clock* clock) {
    return installedClock.install(clock);
}
Dice* install(Dice* dice) {
    return installedDice.install(dice);
}
TextLayout* install(TextLayout* layout) {
    return installedTextLayout.install(layout);
}
WindowSystem* install(WindowSystem* windowSystem) {
    return installedWindowSystem.install(windowSystem);
}

// A fixed seed: the same clicks after start give the same numbers in every run.
FixedSeedDice::FixedSeedDice() : generator_(20061124u) {}

namespace {

// Whether the text, wrapped as a message box wraps it, leaves room on the screen for the box's
// icon, button, margins and title bar.
bool fitsOnScreen(const QFontMetrics& metrics, const QString& text, QSize screen) {
    // A message box wraps its text once the box is half the screen wide (500 px at most), less the
    // icon and margins; the guess errs on the narrow side.
    constexpr int Chrome = 200;
    const int wrapWidth = std::max(100, std::min(screen.width() / 2, 500) - Chrome / 2);
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
    return wrapped.width() <= screen.width() - Chrome && wrapped.height() <= screen.height() - Chrome;
}

// The box messageBox() shows. A text too long for the screen is cut short with "…", so the box
// never grows wider or taller than the screen it opens on.
std::unique_ptr<QMessageBox> buildMessageBox(const QString& text, const QString& caption, Prompts::Icon icon,
                                             QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(icon == Prompts::Icon::Warning ? QMessageBox::Warning
                                                                            : QMessageBox::NoIcon,
                                             caption, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return box;
    const QSize room = screen->availableGeometry().size();
    const QFontMetrics metrics(box->font());
    if (fitsOnScreen(metrics, text, room))
        return box;
    const QString more = QStringLiteral("\u2026");
    qsizetype kept = 0, tooMany = text.size(); // the longest start that fits lies in [kept, tooMany)
    while (tooMany - kept > 1) {
        const qsizetype mid = (kept + tooMany) / 2;
        (fitsOnScreen(metrics, text.left(mid) + more, room) ? kept : tooMany) = mid;
    }
    box->setText(text.left(kept) + more);
    return box;
}

} // namespace

void QtPrompts::messageBox(const QString& text, const QString& caption, Icon icon) {
    buildMessageBox(text, caption, icon, QApplication::activeWindow())->exec();
}

void QtPrompts::beep() {
    QApplication::beep();
}

std::uint32_t QtClock::tickCount() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<std::uint32_t>(clock.elapsed());
}

void QtClock::wake(int ms, QObject* receiver, std::function<void()> due) {
    QTimer::singleShot(ms, Qt::PreciseTimer, receiver, std::move(due));
}

// The top 24 bits of a 32-bit draw divided by 2^24: exactly representable as a float and never 1.0.
float FixedSeedDice::draw() {
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

namespace {

// Lines end in CR LF; the last line's ending adds no line.
QString plainLines(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (plain.endsWith(u'\n'))
        plain.chop(1);
    return plain;
}

} // namespace

// Measured by the same layout that drawText() draws with, only without wrapping: its line pitch is
// the running total of ascent, descent and leading, which lineSpacing() rounds differently.
bool QtTextLayout::measureText(const QFont& font, const QString& text, QRect& rect) {
    const QFontMetrics metrics(font);
    const QRect all =
        metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, plainLines(text));
    rect.setWidth(all.width());
    rect.setHeight(all.height());
    return true;
}

int QtTextLayout::drawText(QPainter& painter, const QRect& rect, const QString& text) {
    const QString plain = plainLines(text);
    QRect drawn;
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, plain,
                     &drawn);
    return drawn.height();
}

QEvent::Type frameReportedEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// On X the window manager's report is read directly: Qt refreshes its copy only on a later geometry
// change, and until then may count a compositor's invisible borders and shadows as frame.
QMargins QtWindowSystem::frameExtents(QWindow* window) {
#ifdef QUELGEN_HAVE_XCB
    if (x11::connected())
        return x11::frameExtents(window);
#endif
    return window ? window->frameMargins() : QMargins();
}

void QtWindowSystem::setEmptyTitle([[maybe_unused]] QWindow* window) {
#ifdef QUELGEN_HAVE_XCB
    if (x11::connected())
        x11::setEmptyTitle(window);
#endif
}

// Elsewhere every change of frame comes with a move or resize that Qt reports itself.
void QtWindowSystem::watchFrameReports() {
#ifdef QUELGEN_HAVE_XCB
    if (x11::connected())
        x11::watchFrameReports(frameReportedEvent());
#endif
}

} // namespace qg
