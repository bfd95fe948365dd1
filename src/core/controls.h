#pragma once
// Widgets for the control kinds that Qt has no exact match for. Labels, frames, images and
// picture boxes take their own clicks and mouse moves, so none of them leaks to the window below.

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace qg {

class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // What a click does, for a reader's Press.
    void click();
signals:
    void clicked();
    void mouseMoved();

protected:
    bool event(QEvent* e) override;
};

// A frame draws its line through the middle of its caption, so that controls placed just below
// the caption stay clear of the line whatever the widget style.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
signals:
    void clicked();
    void mouseMoved();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class Image : public Label {
    Q_OBJECT
public:
    using Label::Label;
};

// A surface the program draws on: clear() paints the background colour, painting goes into
// an off-screen image, refresh() puts it on the screen at once.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    QColor backColour() const { return back_; }
    void setBackColour(const QColor& c);
    QColor foreColour() const { return fore_; }
    void setForeColour(const QColor& c) { fore_ = c; }
    void clear();
    // Sized to the box's inner area, at the screen's pixel density; painted in the box's own pixels.
    QImage& canvas();
    // The inner area in the box's own pixels.
    QSize canvasSize() const { return size(); }
    void refresh();
    // A text a screen reader reads for the box, since what is drawn on it cannot be read.
    QString readableText() const { return readable_; }
    void setReadableText(const QString& text) { readable_ = text; }
signals:
    void clicked();
    void mouseMoved();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QImage canvas_;
    QString readable_;
};

// The client area of a window: reports its design size and the events the forms react to.
class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(QSize designSize, QWidget* parent = nullptr);
    QSize sizeHint() const override { return design_; }
    // A control that stays hidden until the Tab key brings the focus to it, and hides again when
    // the focus leaves: for boxes the design keeps in the Tab order under something that covers them.
    static void showOnlyWhileFocused(QWidget* control);
signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    QSize design_;
};

} // namespace qg
