#include "world/religionform.h"

#include "core/combos.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace qg {

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlDesign religionControls[] = {
    // name           kind      caption              Left  Top  Width Height Tab container
    {"frmQuelDieties", Frame,    "Quellmar Dieties",   360,  480, 6735, 7215, 0},
    {"cmbDieties",     ComboBox, "Dieties",            240,  360, 2775,  315, 1, "frmQuelDieties"},
    {"DietyInfo",      Frame,    "Diety Information",  240, 1080, 6255, 5895, 2, "frmQuelDieties"},
    {"txtDietyInfo",   TextBox,  "",                   240,  360, 5775, 5295, 3, "DietyInfo", {},
     Style::MultiLine | Style::WordWrap | Style::NoScrollBars},
    {"List1",          ListBox,  "",                  7920, 1440, 1095,  840, 4},
};

// No labels on this window: the combo box gets one of its own, never shown.
constexpr SpokenName religionSpokenNames[] = {
    {"cmbDieties",    "Deity"},
    {"txtDietyInfo",  "Diety Information"},
    {"List1",         "Spare list"},
};

const WindowDesign religionDesign{"frmReligion", "Quellmar Religion", WindowKind::Child, Border::Sizable,
                              OpenState::Maximized, StartPosition::PlacedByMain, 4680, 3090, religionControls,
                              {}, NoColour, religionSpokenNames};
// clang-format on

constexpr const char* brenDescription =
    "Bren is the Lord of the Hearth and the Harvest, the eldest of the gods whom the common folk of Quellmar "
    "still call upon by name. He keeps the fire that warms the home and the rain that swells the grain, and "
    "he is said to walk the furrows at dusk to count the sheaves. His idols show a broad, bearded man in a "
    "farmer's smock, a sickle in one hand and a loaf in the other, with a fox asleep at his feet. Farmers, "
    "millers, bakers and innkeepers are his faithful, and every village keeps a small shrine to him beside "
    "the well, where the first bread of the harvest is laid.";

constexpr const char* lomithDescription =
    "Lomith is the goddess of the moon, of tides and of the secrets kept by night. She guides sailors "
    "home and lends her pale light to all who must travel in darkness. She is depicted as a slender woman "
    "in silver veils holding a lantern shaped like a crescent, with a white owl on her shoulder. Fishers, "
    "sailors, midwives and night watchmen pray to her, and her priestesses keep lamps burning in "
    "lighthouses along the coasts.";

constexpr Deity deities[] = {
    {"Bren", brenDescription},
    {"Lomith", lomithDescription},
    {"The Ancient Ones", nullptr},
    {"Arial", nullptr},
    {"Wabis", nullptr},
    {"Wesal", nullptr},
    {"Creator", nullptr},
    {"Death", nullptr},
    {"Destiny", nullptr},
    {"Dreamweaver", nullptr},
    {"Gaiweir the Dragon", nullptr},
    {"Tubruth", nullptr},
    {"Hoyo the Mighty", nullptr},
    {"The Jobeth", nullptr},
    {"Welo of Many Veils", nullptr},
    {"The Beast-God", nullptr},
    {"Waigreil the Temptress", nullptr},
    {"Fortuna", nullptr},
    {"Diabolus", nullptr},
    {"Leigroth", nullptr},
    {"Lord of the Night Skies", nullptr},
    {"Vaver", nullptr},
    {"Zeisto", nullptr},
    {"Yoco", nullptr},
    {"Oceanus", nullptr},
    {"Vora", nullptr},
    {"Deive, the Deceiver", nullptr},
    {"Stone Idols", nullptr},
    {"Huhol", nullptr},
    {"The Ten Thousand", nullptr},
    {"Terra", nullptr},
    {"The True Elementals", nullptr},
    {"Girain", nullptr},
};

} // namespace

std::span<const Deity> deityTable() {
    return deities;
}

ReligionForm::ReligionForm() : Form(religionDesign) {}

const WindowDesign& ReligionForm::formDesign() {
    return religionDesign;
}

void ReligionForm::connectHandlers() {
    on<QComboBox>("cmbDieties", &QComboBox::activated, "cmbDieties_Click", [this] { cmbDieties_Click(); });
}

void ReligionForm::Form_Load() {
    QStringList names;
    for (const Deity& d : deities)
        names.append(QString::fromLatin1(d.name));
    appendItems(control<QComboBox>("cmbDieties"), names);
}

void ReligionForm::cmbDieties_Click() {
    const QString chosen = text("cmbDieties");
    for (const Deity& d : deities) {
        if (chosen == QLatin1String(d.name)) {
            // A deity without a description leaves whatever the box shows.
            if (d.description)
                setText("txtDietyInfo", QString::fromLatin1(d.description));
            return;
        }
    }
}

} // namespace qg
