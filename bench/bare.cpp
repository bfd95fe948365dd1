/*
 * Runs two character sheets, a credits scroller and a key filter directly on Qt widgets. The sheet
 * constructors look their controls up by name once and connect signals to private handlers, which
 * then work through the stored pointers. Both race handlers empty the dependent lists before
 * looking the race up, then refill them from the rule tables. The widgets carry the state between
 * handlers: the D20 roll reads modifiers, class and level back as text, so a race counts only if
 * picked first. The scroller keeps its own position and advances it on each timer tick.
 */
#include "bare.h"

#include "core/controls.h"
#include "d20/d20rules.h"
#include "d20/d20tables.h"
#include "setting/quelarchetypes.h"
#include "setting/quelraces.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace bench {

namespace {
// The three D20 name lists share one order, and Race::modifiers is read with the same index.
// Reordering one list alone would write a modifier beside the wrong score.
constexpr const char* BaseBoxes[] = {"txtBaseStr", "txtBaseDex", "txtBaseCon",
                                     "txtBaseWis", "txtBaseInt", "txtBaseCha"};
constexpr const char* ModifierBoxes[] = {"txtStrModifier", "txtDexModifier", "txtConModifier",
                                         "txtWisModifier", "txtIntModifier", "txtChaModifier"};
constexpr const char* ModifiedBoxes[] = {"txtStrMod", "txtDexMod", "txtConMod",
                                         "txtWisMod", "txtIntMod", "txtChaMod"};
constexpr const char* QuelAttributeBoxes[] = {"txtStr",    "txtDex",   "txtPer",      "txtCha",
                                              "txtInt",    "txtWil",   "txtSpd",      "txtCon",
                                              "txtCombat", "txtMagic", "txtHitPoints"};

// Appends without clearing, so callers must empty the combo first.
void refill(QComboBox* combo, const QStringList& items) {
    combo->addItems(items);
    combo->setCurrentIndex(-1); // a new list selects nothing
}
} // namespace

BareD20::BareD20(BareWindow& sheet) {
    race = sheet.control<QComboBox>(QStringLiteral("cmbRace"));
    cls = sheet.control<QComboBox>(QStringLiteral("cmbClass"));
    sex_ = sheet.control<QComboBox>(QStringLiteral("cmbSex"));
    roll = sheet.control<QPushButton>(QStringLiteral("cmdRollAtt"));
    level_ = sheet.control<QLineEdit>(QStringLiteral("txtLevel"));
    hitPoints_ = sheet.control<QLineEdit>(QStringLiteral("txtHitPoints"));
    gold_ = sheet.control<QLineEdit>(QStringLiteral("txtGold"));
    for (int i = 0; i < 6; ++i) {
        base_[size_t(i)] = sheet.control<QLineEdit>(QString::fromLatin1(BaseBoxes[i]));
        modifier_[size_t(i)] = sheet.control<QLineEdit>(QString::fromLatin1(ModifierBoxes[i]));
        modified_[size_t(i)] = sheet.control<QLineEdit>(QString::fromLatin1(ModifiedBoxes[i]));
    }
    // Qt emits activated for a user's choice, not for setCurrentIndex, so code that picks a race
    // must emit the signal itself to reach the handler.
    QObject::connect(race, &QComboBox::activated, race, [this] { raceClick(); });
    QObject::connect(roll, &QPushButton::clicked, roll, [this] { rollClick(); });
}

void BareD20::raceClick() {
    cls->clear();
    cls->clearEditText();
    sex_->clear();
    sex_->clearEditText();
    const qg::d20::Race* r = qg::d20::findRace(race->currentText());
    // For an unknown race the class and sex lists stay empty, while the modifier boxes keep their
    // previous numbers.
    if (!r)
        return;
    refill(cls, qg::d20::classList(*r));
    for (size_t i = 0; i < 6; ++i)
        modifier_[i]->setText(QString::number(r->modifiers[i]));
    refill(sex_, qg::d20::sexList(*r));
}

float BareD20::draw() {
    return dice_.draw();
}

// The draws come from one sequence, so their order is part of the result: two for each attribute,
// two for hit points, then r->n for wealth. A class with n = 5 uses 12 + 2 + 5 = 19.
void BareD20::rollClick() {
    for (size_t i = 0; i < 6; ++i) {
        const float u = draw();
        const float v = draw();
        const std::int16_t base = qg::d20::baseScore(u, v);
        base_[i]->setText(QString::number(base));
        // An empty modifier box parses as 0. A base of 14 with "-2" in the box gives 12.
        modified_[i]->setText(QString::number(base + modifier_[i]->text().toShort()));
    }
    if (level_->text().isEmpty())
        level_->setText(QStringLiteral("1"));
    const std::int16_t level = level_->text().toShort();
    int bonusGold = 0;
    // Without a known class the hit points stay as they were, but gold is still written, from the
    // race bonus alone.
    if (const qg::d20::ClassRoll* r = qg::d20::findClassRoll(cls->currentText())) {
        const qg::d20::Race* people = qg::d20::findRace(race->currentText());
        const float u = draw();
        const float v = draw();
        hitPoints_->setText(QString::number(qint64(qg::d20::hitPoints(*r, people, level, u, v))));
        std::vector<float> draws;
        for (int i = 0; i < r->n; ++i)
            draws.push_back(draw());
        bonusGold = qg::d20::wealth(*r, draws);
    }
    gold_->setText(QString::number(bonusGold + qg::d20::raceBonus(race->currentText())));
}

BareQuel::BareQuel(BareWindow& sheet) {
    race = sheet.control<QComboBox>(QStringLiteral("cmbRace"));
    archetype = sheet.control<QComboBox>(QStringLiteral("cmbArchtype"));
    for (size_t i = 0; i < attributes_.size(); ++i)
        attributes_[i] = sheet.control<QLineEdit>(QString::fromLatin1(QuelAttributeBoxes[i]));
    QObject::connect(race, &QComboBox::activated, race, [this] { raceClick(); });
    QObject::connect(archetype, &QComboBox::activated, archetype, [this] { archetypeClick(); });
}

void BareQuel::raceClick() {
    archetype->clear();
    archetype->clearEditText();
    const qg::quel::RaceRow* row = qg::quel::findRace(race->currentText());
    if (!row || row->archetypes.size() == 0)
        return;
    QStringList names;
    for (const char* name : row->archetypes)
        names << QString::fromLatin1(name);
    // The archetype list is kept in alphabetical order.
    std::stable_sort(names.begin(), names.end(), [](const QString& x, const QString& y) {
        return QString::compare(x, y, Qt::CaseInsensitive) < 0;
    });
    archetype->addItems(names);
    archetype->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so it is emitted by hand to run archetypeClick and
    // fill the attributes for the first name.
    emit archetype->activated(0);
}

void BareQuel::archetypeClick() {
    const qg::quel::ArchetypeRow* row =
        qg::quel::findArchetype(race->currentText(), archetype->currentText());
    if (!row)
        return;
    for (size_t i = 0; i < attributes_.size(); ++i)
        attributes_[i]->setText(QString::number(row->values[i]));
}

BareScroller::BareScroller(BareWindow& about, const QString& credits) : text_(credits) {
    canvas_ = about.control<qg::PictureBox>(QStringLiteral("picScroll"));
    QRect measured(0, 0, 0, 0);
    if (canvas_ && qg::platform().measureText(canvas_->font(), text_, measured))
        textHeight_ = measured.height();
    top_ = canvas_ ? canvas_->height() : 0;
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(41);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
    if (canvas_) {
        frame();
        timer_.start();
    }
}

// Draws the whole text again every frame, as a hand-written scroller would.
void BareScroller::frame() {
    if (!canvas_) {
        timer_.stop();
        return;
    }
    QImage& image = canvas_->canvas();
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setFont(canvas_->font());
        p.setPen(Qt::yellow);
        qg::platform().drawText(p, QRect(0, top_, image.width(), textHeight_), text_);
    }
    // With a canvas 169 high and text 400 high, top_ runs from 169 down to -400, which is 570
    // frames, and then starts again at 169.
    if (--top_ < -textHeight_)
        top_ = image.height();
    canvas_->repaint();
    ++frames_;
}

KeyHook::KeyHook(QWidget* window, std::function<void()> onKey) : QObject(window), onKey_(std::move(onKey)) {
    window->installEventFilter(this);
}

bool KeyHook::eventFilter(QObject* watched, QEvent* event) {
    // Shift or an arrow key has no text and passes on; a key with text is consumed here.
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        onKey_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace bench
