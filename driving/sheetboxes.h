#pragma once
// The two character sheets' boxes that the tests and the benchmark read in rows, taken from the
// sheets' own lists.

#include "d20/newd20form.h"
#include "setting/newquelform.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

namespace qg::test {

// The controls a window's list of view members names, in the list's order.
template <class View, std::size_t N>
constexpr std::array<Control<QLineEdit>, N> boxesOf(const View& view,
                                                    ControlRef<QLineEdit> View::*const (&members)[N]) {
    std::array<Control<QLineEdit>, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = view.*members[i];
    return out;
}

// One column of the D20 sheet's attribute boxes, in roll order: Str, Dex, Con, Wis, Int, Cha.
constexpr std::array<Control<QLineEdit>, 6>
d20Column(ControlRef<QLineEdit> NewD20View::*NewD20View::AttributeBoxes::*column) {
    std::array<Control<QLineEdit>, 6> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = frmNewD20.*(NewD20View::Attributes[i].*column);
    return out;
}

using BoxRow = std::array<Control<QLineEdit>, 6>;

inline constexpr BoxRow D20BaseBoxes = d20Column(&NewD20View::AttributeBoxes::base);
inline constexpr BoxRow D20ModifierBoxes = d20Column(&NewD20View::AttributeBoxes::modifier);
inline constexpr BoxRow D20ModifiedBoxes = d20Column(&NewD20View::AttributeBoxes::modified);

// Setting-rules sheet: the eleven boxes archetype selection writes, in row order.
inline constexpr auto QuelAttributeBoxes = boxesOf(frmNewQuel, NewQuelView::AttributeBoxes);

// Setting-rules sheet: the twelve language name boxes, row 1 first.
inline constexpr auto QuelLanguageNameBoxes = boxesOf(frmNewQuel, NewQuelView::LanguageNameBoxes);

// The boxes' names, for reading them in rows together with other controls.
template <std::size_t N> QStringList namesOf(const std::array<Control<QLineEdit>, N>& boxes) {
    QStringList names;
    for (Control<QLineEdit> box : boxes)
        names << QString::fromLatin1(box.name);
    return names;
}

} // namespace qg::test
