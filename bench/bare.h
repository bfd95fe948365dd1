#pragma once
// The handlers of the bare baselines: the same game data and the same texts written, but with
// widget pointers kept from construction and plain Qt calls.

#include "core/controls.h"
#include "core/platform.h"
#include "mirror.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace bench {

// Race selection and ROLL! on the bare D20 sheet.
class BareD20 {
public:
    explicit BareD20(BareWindow& sheet);
    QComboBox* race = nullptr;
    QComboBox* cls = nullptr;
    QPushButton* roll = nullptr;

private:
    void raceClick();
    void rollClick();
    float draw();

    QComboBox* sex_ = nullptr;
    QLineEdit* level_ = nullptr;
    QLineEdit* hitPoints_ = nullptr;
    QLineEdit* gold_ = nullptr;
    std::array<QLineEdit*, 6> base_{}, modifier_{}, modified_{};
    // The program's generator from its fixed start: the bare sheet rolls the numbers the real
    // sheet rolls, so both write the same texts.
    qg::QtPlatform dice_;
};

// Race and archetype selection on the bare setting-rules sheet.
class BareQuel {
public:
    explicit BareQuel(BareWindow& sheet);
    QComboBox* race = nullptr;
    QComboBox* archetype = nullptr;

private:
    void raceClick();
    void archetypeClick();
    std::array<QLineEdit*, 11> attributes_{};
};

// The about box's credits rolled by a timer: one pixel every 41 ms, as the real one does, measured
// and drawn through the program's platform as the real box does.
class BareScroller : public QObject {
public:
    BareScroller(BareWindow& about, const QString& credits);
    int frames() const { return frames_; }

private:
    void frame();

    QPointer<qg::PictureBox> canvas_; // the window may close first
    QString text_;
    int top_ = 0;
    int textHeight_ = 0;
    int frames_ = 0;
    QTimer timer_;
};

// Calls a function when a key that yields a character is pressed on the watched window.
class KeyHook : public QObject {
public:
    KeyHook(QWidget* window, std::function<void()> onKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onKey_;
};

} // namespace bench
