#pragma once

#include <functional>

class QWidget;

// Runs `framed` once, when the window is first exposed after it is next
// shown: on X11 the window manager has framed it by then, so that the size of
// its frame is known, which a window placed before it is shown can only guess.
void WhenFramed(QWidget &window, std::function<void()> framed);
