#pragma once

#include <QString>

#include <functional>

class QDialog;
class QUrl;

// Why the desktop did not open a page or an address.
struct TLinkFailure {
    enum class Kind { PageMissing, NoLauncher, LauncherFailed };
    Kind kind;
    QString detail; // the launcher's own words, when it gave any
};

// What the auxiliary windows ask of the desktop and of the message loop;
// tests pass their own, which record instead of opening and never block.
struct TDesktop {
    using FailureReport = std::function<void(const TLinkFailure &)>;
    // The desktop's "open" verb for a page or an address. A failure is
    // reported, at once or once the launcher has given up.
    std::function<void(const QUrl &, const FailureReport &)> openUrl;
    // Shows a modal window and returns once it has closed.
    std::function<void(QDialog &)> runModal;
};

// The running program's: xdg-open where it is installed, else Qt's own
// choice of launcher, and the dialog's own modal loop.
TDesktop SystemDesktop();
