#pragma once

#include <functional>

class QDialog;
class QUrl;

// What the auxiliary windows ask of the desktop and of the message loop;
// tests pass their own, which record instead of opening and never block.
struct TDesktop {
    // The desktop's "open" verb for a page or an address; its result is not examined.
    std::function<void(const QUrl &)> openUrl;
    // Shows a modal window and returns once it has closed.
    std::function<void(QDialog &)> runModal;
};

// The running program's: QDesktopServices and the dialog's own modal loop.
TDesktop SystemDesktop();
