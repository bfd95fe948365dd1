#include "core/platform.h"

#include "core/x11windowing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <memory>

namespace qg {

namespace {
Platform* installed = nullptr;

QtPlatform& defaultPlatform() {
    static QtPlatform p;
    return p;
}
} // namespace

QString appTitle() {
    return QCoreApplication::applicationName();
}

Platform& platform() {
    return installed ? *installed : defaultPlatform();
}

Platform* setPlatform(Platform* p) {
    Platform* previous = installed;
    installed = p;
    return previous;
}

// A fixed seed: the same clicks after start give the same numbers in every run.
QtPlatform::QtPlatform() : generator_(20061124u) {}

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
std::unique_ptr<QMessageBox> buildMessageBox(const QString& text, const QString& caption, Platform::Icon icon,
                                             QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(icon == Platform::Icon::Warning ? QMessageBox::Warning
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

void QtPlatform::messageBox(const QString& text, const QString& caption, Icon icon) {
    buildMessageBox(text, caption, icon, QApplication::activeWindow())->exec();
}

void QtPlatform::beep() {
    QApplication::beep();
}

std::uint32_t QtPlatform::tickCount() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<std::uint32_t>(clock.elapsed());
}

// The top 24 bits of a 32-bit draw divided by 2^24: exactly representable as a float and never 1.0.
float QtPlatform::draw() {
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
bool QtPlatform::measureText(const QFont& font, const QString& text, QRect& rect) {
    const QFontMetrics metrics(font);
    const QRect all =
        metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, plainLines(text));
    rect.setWidth(all.width());
    rect.setHeight(all.height());
    return true;
}

int QtPlatform::drawText(QPainter& painter, const QRect& rect, const QString& text) {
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
QMargins QtPlatform::frameExtents(QWindow* window) {
#ifdef QUELGEN_HAVE_XCB
    if (x11::connected())
        return x11::frameExtents(window);
#endif
    return window ? window->frameMargins() : QMargins();
}

void QtPlatform::setEmptyTitle([[maybe_unused]] QWindow* window) {
#ifdef QUELGEN_HAVE_XCB
    if (x11::connected())
        x11::setEmptyTitle(window);
#endif
}

// Elsewhere every change of frame comes with a move or resize that Qt reports itself.
void QtPlatform::watchFrameReports() {
#ifdef QUELGEN_HAVE_XCB
    if (x11::connected())
        x11::watchFrameReports(frameReportedEvent());
#endif
}

} // namespace qg
