#pragma once
// Everything the program asks of the machine goes through here, so tests can script it.

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <random>

class QMessageBox;
class QPainter;
class QWidget;

namespace qg {

class Platform {
public:
    enum class Icon { None, Warning };

    virtual ~Platform() = default;
    // Modal box with an OK button; returns when dismissed.
    virtual void messageBox(const QString& text, const QString& caption, Icon icon) = 0;
    virtual void beep() = 0;
    // Milliseconds since some fixed moment, wrapping at 2^32.
    virtual std::uint32_t tickCount() = 0;
    // Uniform in [0, 1), never 1.0. The same sequence in every run.
    virtual float draw() = 0;
    // Measures a multi-line text (lines break only at CR LF) in the given font.
    // On success returns true and sets the rectangle's width to the widest line and its
    // height to the total height of all lines, from the rectangle's top-left.
    virtual bool measureText(const QFont& font, const QString& text, QRect& rect) = 0;
    // Draws text with the painter's font and pen, each line centred between the rectangle's left and
    // right and wrapped at words to its width, from its top down. Lines that wrap run on below the
    // rectangle: only the painter's device clips. Returns the height of the block drawn.
    virtual int drawText(QPainter& painter, const QRect& rect, const QString& text) = 0;
};

// The platform in use. Production code gets QtPlatform; tests install their own.
Platform& platform();
// Installs a platform (not owned) and returns the previous one; nullptr restores the default.
Platform* setPlatform(Platform* p);

// The real thing: Qt message boxes, QApplication::beep, a monotonic clock, a fixed-seed generator.
class QtPlatform : public Platform {
public:
    QtPlatform();
    void messageBox(const QString& text, const QString& caption, Icon icon) override;
    void beep() override;
    std::uint32_t tickCount() override;
    float draw() override;
    bool measureText(const QFont& font, const QString& text, QRect& rect) override;
    int drawText(QPainter& painter, const QRect& rect, const QString& text) override;

    // The box messageBox() shows, built but not shown. A text too long for the screen is cut short
    // with "…", so the box never grows wider or taller than the screen it opens on.
    static std::unique_ptr<QMessageBox> buildMessageBox(const QString& text, const QString& caption,
                                                        Icon icon, QWidget* parent);

private:
    std::mt19937 generator_; // fixed starting state: the same rolls in every run
};

// The application's name (QCoreApplication::applicationName); captions every message box.
QString appTitle();

} // namespace qg
