// Reading and tab order (see readingorder.h).
#include "core/readingorder.h"

#include <QLabel>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <utility>

namespace qg {

namespace {

// The label tied to a control among its siblings, if any.
QLabel* siblingLabelOf(QWidget* w) {
    for (QObject* o : w->parent()->children())
        if (auto* label = qobject_cast<QLabel*>(o); label && label->buddy() == w)
            return label;
    return nullptr;
}

} // namespace

// Screen readers meet a container's controls in the order of its children. They are put in the
// order of the screen, top to bottom and left to right, each input right after the label tied to it
// (a label never shown counts as standing at its input). Controls that overlap keep their order, so
// that whatever is drawn in front stays in front.
void orderForReading(QWidget* container) {
    QList<QWidget*> kids;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            kids << w;
    auto place = [](QWidget* w) {
        QWidget* input = w;
        QWidget* at = w;
        if (auto* label = qobject_cast<QLabel*>(w);
            label && label->buddy() && label->buddy()->parent() == w->parent())
            input = label->buddy();
        else if (QLabel* label = siblingLabelOf(w))
            at = label;
        if (at == w && input != w && w->isHidden())
            at = input;
        else if (at != w && at->isHidden())
            at = w;
        return std::tuple(at->y(), at->x(), w == input ? 1 : 0);
    };
    auto overlap = [](QWidget* a, QWidget* b) {
        return !a->isHidden() && !b->isHidden() && a->geometry().intersects(b->geometry());
    };
    QList<QWidget*> ordered;
    for (QWidget* w : kids) {
        qsizetype at = ordered.size();
        while (at > 0 && place(w) < place(ordered[at - 1]) && !overlap(w, ordered[at - 1]))
            --at;
        ordered.insert(at, w);
    }
    if (ordered != kids)
        for (QWidget* w : ordered)
            w->raise();
}

// Focusable controls by tab index, across containers.
void setTabOrder(const std::vector<BuiltControl>& built) {
    std::vector<std::pair<int, QWidget*>> order;
    for (const BuiltControl& b : built)
        if (takesFocus(b.design->kind) && b.design->tabIndex != NoTab)
            order.emplace_back(b.design->tabIndex, b.widget);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

} // namespace qg
