#pragma once
// Every event handler runs inside guard(): a run-time error stops the handler where it stands,
// keeps what it wrote before, and is reported in a message box. The program carries on.

#include <exception>
#include <utility>

namespace qg {

void reportRunError(const char* what);
void reportUnknownError();

template <class Handler> void guard(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        reportRunError(e.what());
    } catch (...) {
        reportUnknownError();
    }
}

} // namespace qg
