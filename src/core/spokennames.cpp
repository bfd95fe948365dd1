// Spoken names of a window's controls (see spokennames.h).
#include "core/spokennames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

namespace qg {

namespace {

// How far a caption label may overlap the input it names.
constexpr int CaptionOverlap = TwipsPerPixel;
// Ranks every label above an input behind every label to its left.
constexpr int AboveRank = 100000;

bool sameContainer(const ControlDesign& a, const ControlDesign& b) {
    if (!a.container || !b.container)
        return a.container == b.container;
    return std::strcmp(a.container, b.container) == 0;
}

bool isInput(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ComboList ||
           kind == ControlKind::ListBox;
}

QString plainCaption(QString caption) {
    // Compiled once: building a window names every input.
    static const QRegularExpression dashes(QStringLiteral("-{2,}"));
    caption.remove(u'&');
    caption.replace(dashes, QStringLiteral(" "));
    return caption.simplified();
}

// The label a reader would take for an input's caption: the nearest label on its row to the left,
// else the nearest label above it in its column, within the same container.
const ControlDesign* captionLabel(const WindowDesign& design, const ControlDesign& input, bool leftOnly) {
    const ControlDesign* best = nullptr;
    int bestDistance = 0;
    for (const ControlDesign& c : design.controls) {
        if (c.kind != ControlKind::Label || !sameContainer(c, input))
            continue;
        const bool sameRow = c.top < input.top + input.height && input.top < c.top + c.height;
        const bool sameColumn = c.left < input.left + input.width && input.left < c.left + c.width;
        int distance = -1;
        if (sameRow && c.left + c.width <= input.left + CaptionOverlap)
            distance = std::max(0, input.left - (c.left + c.width));
        else if (!leftOnly && sameColumn && c.top + c.height <= input.top + CaptionOverlap)
            distance = AboveRank + input.top - (c.top + c.height);
        if (distance >= 0 && (!best || distance < bestDistance)) {
            best = &c;
            bestDistance = distance;
        }
    }
    return best;
}

const ControlDesign* columnHeader(const WindowDesign& design, const ControlDesign& input) {
    const ControlDesign* best = nullptr;
    for (const ControlDesign& c : design.controls) {
        if (c.kind != ControlKind::Label || !sameContainer(c, input))
            continue;
        const bool sameColumn = c.left < input.left + input.width && input.left < c.left + c.width;
        if (sameColumn && c.top + c.height <= input.top + CaptionOverlap && (!best || c.top > best->top))
            best = &c;
    }
    return best;
}

// For windows without a table of names: names every input after the label nearest to it.
void guessSpokenNames(const WindowDesign& design, const std::map<QString, QWidget*>& byName) {
    std::map<const ControlDesign*, int> sharing; // how many inputs take the same row label
    std::vector<std::pair<const ControlDesign*, const ControlDesign*>> pairs;
    for (const ControlDesign& c : design.controls) {
        if (!isInput(c.kind))
            continue;
        const ControlDesign* label = captionLabel(design, c, true);
        if (!label)
            label = captionLabel(design, c, false);
        pairs.emplace_back(&c, label);
        if (label)
            ++sharing[label];
    }
    for (auto [input, label] : pairs) {
        QWidget* w = byName.at(QString::fromLatin1(input->name));
        QString name;
        if (label) {
            name = plainCaption(QString::fromUtf8(label->text));
            if (sharing[label] > 1)
                if (const ControlDesign* header = columnHeader(design, *input); header && header != label)
                    name += u' ' + plainCaption(QString::fromUtf8(header->text));
            if (auto* buddy = qobject_cast<QLabel*>(byName.at(QString::fromLatin1(label->name))))
                if (!buddy->buddy())
                    buddy->setBuddy(w);
        } else if (input->container) {
            if (auto it = byName.find(QString::fromLatin1(input->container)); it != byName.end())
                if (auto* frame = qobject_cast<QGroupBox*>(it->second))
                    name = plainCaption(frame->title());
        }
        static const QRegularExpression prefix(QStringLiteral("^(txt|cmb)"));
        if (name.isEmpty()) // a stray box with no label: its own name is all there is
            name = QString::fromLatin1(input->name).remove(prefix);
        w->setAccessibleName(name);
    }
}

QWidget* findControl(const std::map<QString, QWidget*>& byName, const char* name) {
    const auto it = byName.find(QString::fromLatin1(name));
    return it == byName.end() ? nullptr : it->second;
}

void nameFromTable(const WindowDesign& design, const std::map<QString, QWidget*>& byName) {
    for (const SpokenName& spoken : design.spokenNames) {
        QWidget* w = findControl(byName, spoken.control);
        if (!w)
            continue;
        const QString name = QString::fromUtf8(spoken.name);
        w->setAccessibleName(name);
        QLabel* label = spoken.label ? qobject_cast<QLabel*>(findControl(byName, spoken.label)) : nullptr;
        if (!label && qobject_cast<QComboBox*>(w)) {
            // Qt reports a label as labelling its buddy only to the buddy's siblings.
            label = new QLabel(name, w->parentWidget());
            label->hide();
        }
        if (label)
            label->setBuddy(w);
    }
}

} // namespace

void nameForScreenReaders(const WindowDesign& design, const std::map<QString, QWidget*>& byName) {
    // A frame inside a frame would otherwise be announced by the outer frame's caption.
    for (const ControlDesign& c : design.controls)
        if (c.kind == ControlKind::Frame)
            byName.at(QString::fromLatin1(c.name))
                ->setAccessibleName(plainCaption(QString::fromUtf8(c.text)));
    if (design.spokenNames.empty())
        guessSpokenNames(design, byName);
    else
        nameFromTable(design, byName);
}

} // namespace qg
