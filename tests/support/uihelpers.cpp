#include "support/uihelpers.h"

#include "core/combos.h"
#include "support/testplatform.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace qg::test {

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QString textOf(const Form& form, const QString& controlName) {
    return form.text(controlName.toLatin1().constData());
}

QStringList textsOf(const Form& form, const QStringList& controlNames) {
    QStringList texts;
    for (const QString& name : controlNames)
        texts << textOf(form, name);
    return texts;
}

void setTexts(Form& form, const QStringList& controlNames, const QString& text) {
    for (const QString& name : controlNames)
        form.setText(name.toLatin1().constData(), text);
}

QList<QWidget*> designControls(const Form& form) {
    QList<QWidget*> controls;
    if (!form.surface())
        return controls;
    for (QWidget* w : form.surface()->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        controls << w;
    }
    return controls;
}

QWidget* nextTabStop(const Form& form, QWidget* from) {
    const QList<QWidget*> controls = designControls(form);
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (controls.contains(w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

bool trigger(Form& form, const char* entryName) {
    QAction* entry = form.menuAction(entryName);
    if (!entry)
        return false;
    entry->trigger();
    settle();
    return true;
}

QList<QAction*> allEntries(const QList<QAction*>& entries) {
    QList<QAction*> out;
    for (QAction* a : entries) {
        out << a;
        if (QMenu* m = a->menu())
            out << allEntries(m->actions());
    }
    return out;
}

bool fireTimer(QObject& owner) {
    const QList<QTimer*> timers = owner.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    if (timers.size() != 1 || !timers.first()->isActive())
        return false;
    QTimer* timer = timers.first();
    if (timer->isSingleShot())
        timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

} // namespace qg::test
