/*
 * Lets tests read and write a window's controls by design name, walk its menus and Tab order, and
 * look into a real message box. Names are resolved by control(), then a chain of casts picks the
 * property that fits the widget's type; setTexts() writes through the same chain that textOf()
 * reads. designControls() settles which widgets count as the window's own, and nextTabStop()
 * filters by it.
 */
#include "support/uihelpers.h"

#include "app/catalogue.h"
#include "core/combos.h"
#include "core/textbox.h"
#include "support/testplatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

namespace qg::test {

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QString textOf(const Form& form, const QString& controlName) {
    return textOf(control(form, controlName.toLatin1().constData()));
}

QString textOf(QWidget* w) {
    // A cast of null gives null, so a missing control falls through to the empty text at the end,
    // as does a widget of a type not listed here.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return {};
}

QStringList textsOf(const Form& form, const QStringList& controlNames) {
    QStringList texts;
    for (const QString& name : controlNames)
        texts << textOf(form, name);
    return texts;
}

void setTexts(Form& form, const QStringList& controlNames, const QString& text) {
    for (const QString& name : controlNames) {
        QWidget* w = control(form, name.toLatin1().constData());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            writeText(e, text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // findText() gives -1 for a text the list lacks, and setCurrentIndex(-1) clears the
            // choice, so a fixed list then shows nothing.
            if (c->isEditable())
                c->setEditText(text);
            else
                c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setPlainText(text);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(text);
        }
    }
}

QList<QWidget*> designControls(const Form& form) {
    QList<QWidget*> controls;
    // A form without a client area has no controls to list.
    if (!form.surface())
        return controls;
    for (QWidget* w : form.surface()->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        // An editable combo box holds a line edit as its child, which would otherwise count as a
        // control beside the box itself.
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        controls << w;
    }
    return controls;
}

QWidget* nextTabStop(const Form& form, QWidget* from) {
    const QList<QWidget*> controls = designControls(form);
    // The focus chain is a ring that also runs through Qt's inner widgets, hence the filter.
    // Coming back to `from` ends the search, so `from` is not its own next stop.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (controls.contains(w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

bool trigger(Form& form, const char* entryName) {
    QAction* entry = menuEntry(form, entryName);
    if (!entry)
        return false;
    entry->trigger();
    settle();
    return true;
}

QList<QAction*> allEntries(const QList<QAction*>& entries) {
    QList<QAction*> out;
    for (QAction* a : entries) {
        // An entry comes before those of its submenu, the order menuTree() uses too, so the two
        // can be compared index by index.
        out << a;
        if (QMenu* m = a->menu())
            out << allEntries(m->actions());
    }
    return out;
}

bool inspectRealMessageBox(const QString& text, Prompts::Icon icon,
                           const std::function<void(QMessageBox& box)>& inspect) {
    bool seen = false;
    const QDeadlineTimer deadline(60000);
    QTimer poll;
    // Runs while messageBox() below is still waiting for its box to close, so it is this handler
    // that has to close it; the locals it captures by reference are alive until then.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            seen = true;
            inspect(*box);
            box->done(0);
        } else if (!deadline.hasExpired()) {
            // No box yet and time left: the timer stays on and looks again in 10 ms.
            return;
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            // Past the deadline, some other modal window is closed so that it cannot hold up the
            // test program; `seen` stays false.
            other->close();
        }
        poll.stop();
    });
    // Has to start before the call below, which does not return while the box is up.
    poll.start(10);
    QtPrompts().messageBox(text, appTitle(), icon);
    return seen;
}

QStringList windowNames() {
    QStringList names;
    for (const WindowEntry& e : fullCatalogue())
        names << QString::fromLatin1(e.name());
    return names;
}

} // namespace qg::test
