#pragma once
// The application object of the program. While a screen reader runs, Qt holds back each key press
// and release until the reader has answered, and hands it back late; the letter of a quick
// Alt+letter chord has by then opened its menu already, and the Alt handed back after it would
// close that menu again. An Alt held back from before a menu opened is dropped while that menu is
// open; an Alt pressed while it is open still counts.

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
    // number of menus opened before it.
    QQueue<quint64> heldAlts_;
    quint64 menusOpened_ = 0;
};

} // namespace qg
