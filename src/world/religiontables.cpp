// The deities of Quellmar, in the order the religion browser lists them.
#include "world/religiontables.h"

namespace qg {

namespace {

// The compiler joins the adjacent literals into one string, so each piece but the last must end in
// a blank or two words run together. The text holds no line breaks; the browser's box wraps it.
// The browser decodes it as Latin-1, so keep to plain characters: a curly apostrophe stored as
// UTF-8 would show up as three wrong ones.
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

// Names serve as both list entries and search keys, so they must be unique: with two equal names,
// the browser would always stop at the first. A new description needs its constant above this
// table and its name in place of nullptr. Of the 33 rows, the first two have one.
constexpr Deity Deities[] = {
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
    // The span refers to the static table itself, so it can be walked again on each pick at no
    // cost of copying.
    return Deities;
}

} // namespace qg
