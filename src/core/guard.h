#pragma once
// Every event handler runs inside guard(): a run-time error stops the handler where it stands,
// keeps what it wrote before, and is reported in a message box. The program carries on.

#include "core/rules/runerror.h"

#include <QString>
#include <exception>
#include <utility>

namespace qg {

// Type mismatches and overflows are reported with their own message; anything else with one fixed
// sentence, since an exception's text is written for programmers and may be of any length.
void reportRunError(const RunError& error);
void reportUnknownError();
// The sentence every other failure is reported with.
QString unknownErrorText();

template <class Handler> void guard(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const RunError& e) {
        reportRunError(e);
    } catch (...) {
        reportUnknownError();
    }
}

// A slot that runs a handler of `form` inside the guard, for connecting a control to it:
//   connect(picker(ui.cmbRace), &ComboBox::picked, this, guarded(this, &NewD20Form::cmbRace_click));
template <class F> auto guarded(F* form, void (F::*handler)()) {
    return [form, handler] { guard([form, handler] { (form->*handler)(); }); };
}

// A name that no window or design has, or that two of them share: a slip in the program, never the
// user's doing. Logged as a warning that starts with NameSlipPrefix; the program carries on.
void reportNameError(const QString& message);
inline constexpr char NameSlipPrefix[] = "Name slip: ";

} // namespace qg
