// The reference windows on the world of Quellmar: the religion browser, the maps window and the
// colour world map, which have no behaviour beyond their designs.
#include "world/worldwindows.h"

#include "core/form.h"
#include "world/religionform.h"

namespace qg {

namespace frmMaps {
namespace {
// clang-format off
// Only the colour world map exists so far; the other entries are there to be filled in later.
constexpr MenuDesign Menus[] = {
    // name              caption              level  shows
    {"mnuWorldMap",      "&World Map",        0},
    {"mnuColorMap",      "&Color",            1,     "frmColorMap"},
    {"mnuBlackWhite",    "&Black and White",  1},
    {"mnuKingdom",       "&Kingdom Maps",     0},
    {"mnuSevenKingdoms", "&Seven Kingdoms",   1},
    {"mnuPistir",        "&Pistir",           2},
    {"mnuDeidaidro",     "&Deidaidro",        2},
    {"mnuNoca",          "&Noca",             2},
    {"mnuGofam",         "G&ofam",            2},
};
// clang-format on

constexpr WindowDesign Design = childWindow("frmMaps", "Quellmar Maps", 9765, 3090, {.menus = Menus});
} // namespace
} // namespace frmMaps

namespace frmColorMap {
namespace {
// The picture is shown at its own size, so its rightmost strip lies beyond the client area.
constexpr ControlDesign Controls[] = {
    //      name      picture            Left  Top  Width  Height
    image("Image1", ":/world_map.jpg", 120, 120, 12000, 9000),
};

constexpr WindowDesign Design =
    topLevel("frmColorMap", "Color Map of Quellmar", Border::FixedSingle, OpenState::Normal,
             StartPosition::CenterScreen, 11955, 9135, {.controls = Controls});
} // namespace
} // namespace frmColorMap

std::vector<WindowEntry> worldWindows() {
    return {
        windowEntry<ReligionForm>(),
        windowEntry(frmMaps::Design),
        windowEntry(frmColorMap::Design),
    };
}

} // namespace qg
