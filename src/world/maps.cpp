#include "world/maps.h"

namespace qg {

namespace {

// clang-format off
// Only the colour world map exists so far; the other entries are there to be filled in later.
constexpr MenuDesign mapsMenus[] = {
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

// The picture is shown at its own size, so its rightmost strip lies beyond the client area.
constexpr ControlDesign colorMapControls[] = {
    // name    kind                caption            Left  Top  Width  Height
    {"Image1", ControlKind::Image, ":/world_map.jpg",  120,  120, 12000, 9000},
};

} // namespace

const WindowDesign mapsDesign{"frmMaps", "Quellmar Maps", WindowKind::Child, Border::Sizable,
                          OpenState::Maximized, StartPosition::PlacedByMain, 9765, 3090, {}, mapsMenus};

const WindowDesign colorMapDesign{"frmColorMap", "Color Map of Quellmar", WindowKind::TopLevel,
                              Border::FixedSingle, OpenState::Normal, StartPosition::CenterScreen,
                              11955, 9135, colorMapControls};
// clang-format on

} // namespace qg
