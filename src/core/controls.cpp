#include "core/controls.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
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
    if (canvas_.size() != size()) {
        canvas_ = QImage(size(), QImage::Format_RGB32);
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
