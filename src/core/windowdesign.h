#pragma once
// Windows and their controls described as data. Positions and sizes are twips
// (15 to a pixel) relative to the control's container.

#include <span>

namespace qg {

enum class ControlKind {
    Label,
    TextBox,   // single-line unless Style::MultiLine
    ComboBox,  // drop-down with an editable text field
    ComboList, // drop-down list: the text is always one of its items
    ListBox,
    Frame, // group box; a container
    CheckBox,
    Button,
    PictureBox, // drawing surface
    Image,      // a picture from the resources
};

// Style flags, combined with |.
namespace Style {
enum : unsigned {
    None = 0,
    AutoSize = 1u << 0, // label sized to its caption
    AlignRight = 1u << 1,
    AlignCenter = 1u << 2,
    Transparent = 1u << 3,  // label without background
    MultiLine = 1u << 4,    // text box
    WordWrap = 1u << 5,     // multi-line text box wraps at words
    NoScrollBars = 1u << 6, // multi-line text box
    Sorted = 1u << 7,       // combo box keeps its items in alphabetical order
    Stretch = 1u << 8,      // image stretched to the control's size
};
}

// A colour as the design tools write it: red in the lowest byte, then green, then blue.
// NoColour keeps the system's standard colour for the kind of control.
constexpr long NoColour = -1;
constexpr long Black = 0x000000;
constexpr long Red = 0x0000FF;
constexpr long Yellow = 0x00FFFF;
constexpr long WorkspaceColour = 0x8000000C; // system colour 12

struct FontDesign {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

constexpr int NoTab = -1;

struct ControlDesign {
    const char* name;
    ControlKind kind;
    const char* text; // caption, initial text, or resource path of an image
    int left, top, width, height;
    int tabIndex = NoTab;
    const char* container = nullptr; // a frame's name; nullptr places the control on the window
    FontDesign font = {};
    unsigned style = Style::None;
    long foreColour = NoColour;
    long backColour = NoColour;
};

// A menu entry. Entries are listed in display order; level 0 stands on the menu bar,
// level 1 under the last level-0 entry before it, and so on. A caption of "-" is a separator.
struct MenuDesign {
    const char* name;
    const char* caption;
    int level;
    const char* shows = nullptr; // the window its handler shows, if any
};

// What a screen reader says for one input. A text or list box is announced by `name`. A combo box
// is announced by the label tied to it, since readers on Linux name a combo after its current text:
// `name` is what that label says. `label` is the design label to tie the input to; a combo box with
// none gets a label of its own that is never shown.
struct SpokenName {
    const char* control;
    const char* name;
    const char* label = nullptr;
};

enum class WindowKind { Main, Child, TopLevel };
enum class Border { Sizable, FixedSingle, FixedDialog };
enum class OpenState { Normal, Maximized };
enum class StartPosition { CenterScreen, CenterOwner, PlacedByMain };

struct WindowDesign {
    const char* name;
    const char* caption;
    WindowKind kind;
    Border border;
    OpenState openState;
    StartPosition startPosition;
    int clientWidth, clientHeight; // twips
    std::span<const ControlDesign> controls = {};
    std::span<const MenuDesign> menus = {};
    long backColour = NoColour;
    // When given, the names of all the window's inputs; else they are guessed from nearby labels.
    std::span<const SpokenName> spokenNames = {};
};

constexpr int TwipsPerPixel = 15;
constexpr int px(int twips) {
    return twips / TwipsPerPixel;
}

} // namespace qg
