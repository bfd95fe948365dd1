// The reference windows on the world of Quellmar.
#include "world/worldwindows.h"

#include "core/form.h"
#include "world/maps.h"
#include "world/religionform.h"

std::vector<qg::WindowEntry> qg::worldWindows() {
    return {
        windowEntry<ReligionForm>(),
        windowEntry(mapsDesign),
        windowEntry(colorMapDesign),
    };
}
