#pragma once
// The application object of the program. While a screen reader runs, Qt holds back each key press
// and release until the reader has answered, and hands it back late; the letter of a quick
// Alt+letter chord has by then acted already (opened its menu, or run its command), and the Alt
// handed back after it would close that menu again, or put the menu bar into keyboard mode and
// take the focus from the window the command opened. An Alt held back from before the chord acted
// is dropped when it comes back; an Alt pressed after it still counts.

#include <QApplication>
#include <QQueue>

namespace qg {

class KeyOrderApplication : public QApplication {
    Q_OBJECT
public:
    KeyOrderApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // For each Alt press and release taken from the window system and not yet handed back: the
    // number of chords that had acted before it.
    QQueue<quint64> heldAlts_;
    quint64 chordsActed_ = 0; // menus opened and shortcuts run
};

} // namespace qg
