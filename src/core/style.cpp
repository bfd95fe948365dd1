// Fonts and colours of the designs (see style.h).
#include "core/style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace qg {

void installFontSubstitutions() {
    // Liberation Sans has Arial's metrics; no free face matches MS Sans Serif, the nearest is a
    // plain sans of the same family.
    QFont::insertSubstitutions(
        QStringLiteral("Arial"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
}

QFont fontFor(const FontDesign& design) {
    QFont font(QString::fromLatin1(design.face));
    font.setPointSizeF(design.points);
    // The free faces that stand in for MS Sans Serif run about a tenth wider; narrowing them keeps
    // captions inside the widths the windows were designed with.
    if (QLatin1String(design.face) == QLatin1String("MS Sans Serif"))
        font.setStretch(90);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

QColor colourFor(long colour) {
    if (colour == NoColour)
        return {};
    if (colour & 0x80000000L) {
        // System colours: the program only uses the application workspace colour.
        return QApplication::palette().color(QPalette::Dark);
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void setColours(QWidget* w, const ControlDesign& c) {
    QPalette pal = w->palette();
    bool changed = false;
    if (QColor fore = colourFor(c.foreColour); fore.isValid()) {
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::ButtonText, fore);
        changed = true;
    }
    if (QColor back = colourFor(c.backColour); back.isValid()) {
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Base, back);
        w->setAutoFillBackground(true);
        changed = true;
    }
    if (changed)
        w->setPalette(pal);
}

} // namespace qg
