#include "core/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>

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

void QtPlatform::messageBox(const QString& text, const QString& caption, Icon icon) {
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, caption, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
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

bool QtPlatform::measureText(const QFont& font, const QString& text, QRect& rect) {
    const QFontMetrics metrics(font);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (text.endsWith(QStringLiteral("\r\n")))
        lines.removeLast(); // the last line's ending adds no line
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    rect.setWidth(width);
    rect.setHeight(int(lines.size()) * metrics.lineSpacing());
    return true;
}

int QtPlatform::drawText(QPainter& painter, const QRect& rect, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (plain.endsWith(u'\n'))
        plain.chop(1);
    QRect drawn;
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, plain,
                     &drawn);
    return drawn.height();
}

} // namespace qg
