// The reference windows on the world of Quellmar.
#include "app/catalogue.h"
#include "core/form.h"
#include "world/maps.h"
#include "world/religionform.h"

std::vector<qg::WindowEntry> qg::worldWindows() {
    return {
        {"frmReligion", []() -> Form* { return new ReligionForm; }},
        {"frmMaps", []() -> Form* { return new Form(mapsDesign); }},
        {"frmColorMap", []() -> Form* { return new Form(colorMapDesign); }},
    };
}
