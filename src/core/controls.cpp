#include "core/controls.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace qg {

// The mouse handling of labels, frames, images and picture boxes: each takes every press, release
// and move over it. A click counts on release inside the control, as with buttons. Returns whether
// the event was a mouse event, now handled. A disabled control is left to Qt, which ignores them.
template <class W> static bool takeMouse(W* w, QEvent* event) {
    if (!w->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        e->accept();
        if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint()))
            emit w->clicked();
        return true;
    }
    case QEvent::MouseMove:
        event->accept();
        emit w->mouseMoved();
        return true;
    default:
        return false;
    }
}

void Label::click() {
    emit clicked();
}

bool Label::event(QEvent* e) {
    return takeMouse(this, e) || QLabel::event(e);
}

bool Frame::event(QEvent* e) {
    return takeMouse(this, e) || QGroupBox::event(e);
}

bool PictureBox::event(QEvent* e) {
    return takeMouse(this, e) || QWidget::event(e);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    const QRect box = rect().adjusted(0, lineY, -1, -1);
    // An etched line: dark, with a light line just inside it.
    p.setPen(dark);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(light);
    p.drawRect(box.adjusted(1, 1, 0, 0));
    const QString caption = title();
    if (caption.isEmpty())
        return;
    const int width = metrics.horizontalAdvance(caption);
    const QRect textRect(8, 0, std::min(width, std::max(0, this->width() - 16)), metrics.height());
    p.fillRect(textRect.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setBackColour(const QColor& c) {
    back_ = c;
    clear();
}

void PictureBox::clear() {
    canvas().fill(back_);
    update();
}

QImage& PictureBox::canvas() {
    // Drawn at the screen's density, so text stays as sharp as the rest of the window when scaled.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (canvas_.size() != pixels || canvas_.devicePixelRatio() != ratio) {
        canvas_ = QImage(pixels, QImage::Format_RGB32);
        canvas_.setDevicePixelRatio(ratio);
        canvas_.fill(back_);
    }
    return canvas_;
}

void PictureBox::refresh() {
    repaint();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas());
}

void PictureBox::resizeEvent(QResizeEvent*) {
    canvas();
}

Surface::Surface(QSize designSize, QWidget* parent) : QWidget(parent), design_(designSize) {}

namespace {

constexpr const char* ShownWhileFocused = "qgShownWhileFocused";

// Hides a control shown for the focus once the focus has gone to another control, and puts it back
// where it stood in the stacking order.
class HideWhenLeft : public QObject {
public:
    using QObject::QObject;
    void remember(QWidget* control, QWidget* above) { above_[control] = above; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            auto* control = static_cast<QWidget*>(watched);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Leaving the window or opening a popup keeps it: the focus comes back to it.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                control->hide();
                if (QWidget* above = above_.value(control))
                    control->stackUnder(above);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<QWidget*, QPointer<QWidget>> above_;
};

HideWhenLeft* hideWhenLeft() {
    static auto* filter = new HideWhenLeft(QCoreApplication::instance());
    return filter;
}

} // namespace

void Surface::showOnlyWhileFocused(QWidget* control) {
    control->setProperty(ShownWhileFocused, true);
    control->installEventFilter(hideWhenLeft());
    control->hide();
}

// Qt's Tab skips hidden controls; the ones shown only while focused take part for the length of the
// search, and the one that wins is raised so that it is seen. Nothing is painted in between.
bool Surface::focusNextPrevChild(bool next) {
    QList<QWidget*> shown;
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property(ShownWhileFocused).toBool() && w->isHidden()) {
            w->show();
            shown << w;
        }
    const bool moved = QWidget::focusNextPrevChild(next);
    for (QWidget* w : shown) {
        if (w->hasFocus()) {
            const QObjectList& siblings = w->parentWidget()->children();
            const qsizetype at = siblings.indexOf(w);
            QWidget* above = nullptr;
            for (qsizetype i = at + 1; i < siblings.size() && !above; ++i)
                above = qobject_cast<QWidget*>(siblings[i]);
            hideWhenLeft()->remember(w, above);
            w->raise();
        } else {
            w->hide();
        }
    }
    return moved;
}

void Surface::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    emit mouseMoved();
}

} // namespace qg
