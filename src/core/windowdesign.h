#pragma once
// Windows and their controls described as data. Positions and sizes are twips
// (15 to a pixel) relative to the control's container.

#include <span>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qg {

class Frame;
class Image;
class Label;
class PictureBox;

// A control that code touches, named once. Its design row and its window's view (Form::bind) both
// take this constant, so a misspelt name does not compile, nor does a control used as another kind
// than its row makes it. W is the widget the builder makes for it.
template <class W> struct Control { const char* name; };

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

// One row of a window's control table. Rows are written with the helpers below, which read like
// the design tools' tables: name, text, Left, Top, Width, Height, tab index, then what a row adds.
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

    // The frame that holds the control.
    constexpr ControlDesign in(Control<Frame> frame) const {
        ControlDesign c = *this;
        c.container = frame.name;
        return c;
    }
    constexpr ControlDesign withFont(const FontDesign& f) const {
        ControlDesign c = *this;
        c.font = f;
        return c;
    }
    constexpr ControlDesign withStyle(unsigned flags) const {
        ControlDesign c = *this;
        c.style |= flags;
        return c;
    }
    constexpr ControlDesign colours(long fore, long back = NoColour) const {
        ControlDesign c = *this;
        c.foreColour = fore;
        c.backColour = back;
        return c;
    }
};

// The name a row gives its control: the control's constant, which must be of the row's kind, or a
// plain name for a control that no code touches.
template <class W> struct RowName {
    const char* name;
    constexpr RowName(const char* n) : name(n) {}
    constexpr RowName(Control<W> c) : name(c.name) {}
};

namespace detail {
constexpr ControlDesign row(const char* name, ControlKind kind, const char* text, int left, int top,
                            int width, int height, int tab, unsigned style = Style::None) {
    return {name, kind, text, left, top, width, height, tab, nullptr, {}, style};
}
} // namespace detail

// clang-format off
constexpr ControlDesign label(RowName<Label> n, const char* caption, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::Label, caption, left, top, width, height, tab);
}
constexpr ControlDesign textBox(RowName<QLineEdit> n, const char* text, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::TextBox, text, left, top, width, height, tab);
}
// A text box of several lines; add Style::WordWrap or Style::NoScrollBars with withStyle().
constexpr ControlDesign multiLineBox(RowName<QPlainTextEdit> n, const char* text, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::TextBox, text, left, top, width, height, tab, Style::MultiLine);
}
constexpr ControlDesign comboBox(RowName<QComboBox> n, const char* text, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::ComboBox, text, left, top, width, height, tab);
}
constexpr ControlDesign comboList(RowName<QComboBox> n, const char* text, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::ComboList, text, left, top, width, height, tab);
}
constexpr ControlDesign listBox(RowName<QListWidget> n, const char* text, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::ListBox, text, left, top, width, height, tab);
}
constexpr ControlDesign frame(RowName<Frame> n, const char* caption, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::Frame, caption, left, top, width, height, tab);
}
constexpr ControlDesign checkBox(RowName<QCheckBox> n, const char* caption, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::CheckBox, caption, left, top, width, height, tab);
}
constexpr ControlDesign button(RowName<QPushButton> n, const char* caption, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::Button, caption, left, top, width, height, tab);
}
constexpr ControlDesign pictureBox(RowName<PictureBox> n, const char* text, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::PictureBox, text, left, top, width, height, tab);
}
// `picture` is a resource path; the image shows it at its own size unless Style::Stretch is added.
constexpr ControlDesign image(RowName<Image> n, const char* picture, int left, int top, int width, int height, int tab = NoTab) {
    return detail::row(n.name, ControlKind::Image, picture, left, top, width, height, tab);
}
// clang-format on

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

    template <class W>
    constexpr SpokenName(Control<W> c, const char* spoken, RowName<Label> tiedTo = nullptr)
        : control(c.name), name(spoken), label(tiedTo.name) {}
    constexpr SpokenName(const char* c, const char* spoken, RowName<Label> tiedTo = nullptr)
        : control(c), name(spoken), label(tiedTo.name) {}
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

// What a window holds besides its frame; every part is optional.
struct WindowContents {
    std::span<const ControlDesign> controls = {};
    std::span<const MenuDesign> menus = {};
    std::span<const SpokenName> spokenNames = {};
    long backColour = NoColour;
};

namespace detail {
constexpr WindowDesign window(const char* name, const char* caption, WindowKind kind, Border border,
                              OpenState openState, StartPosition start, int clientWidth, int clientHeight,
                              const WindowContents& c) {
    return {name,        caption,      kind,       border,  openState,    start,
            clientWidth, clientHeight, c.controls, c.menus, c.backColour, c.spokenNames};
}
} // namespace detail

// A window inside the main window: sizable, opened maximized where the main window places it.
constexpr WindowDesign childWindow(const char* name, const char* caption, int clientWidth, int clientHeight,
                                   WindowContents contents = {}) {
    return detail::window(name, caption, WindowKind::Child, Border::Sizable, OpenState::Maximized,
                          StartPosition::PlacedByMain, clientWidth, clientHeight, contents);
}

// A window of its own on the desktop.
constexpr WindowDesign topLevel(const char* name, const char* caption, Border border, OpenState openState,
                                StartPosition start, int clientWidth, int clientHeight,
                                WindowContents contents = {}) {
    return detail::window(name, caption, WindowKind::TopLevel, border, openState, start, clientWidth,
                          clientHeight, contents);
}

// The window that holds the child windows: sizable, opened maximized in the middle of the screen.
constexpr WindowDesign mainWindow(const char* name, const char* caption, int clientWidth, int clientHeight,
                                  WindowContents contents = {}) {
    return detail::window(name, caption, WindowKind::Main, Border::Sizable, OpenState::Maximized,
                          StartPosition::CenterScreen, clientWidth, clientHeight, contents);
}

constexpr int TwipsPerPixel = 15;
constexpr int px(int twips) {
    return twips / TwipsPerPixel;
}

} // namespace qg
