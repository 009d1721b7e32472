#pragma once

class QWidget;

// Qt's X11 platform names a window whose title is empty after the program
// (and, given an application display name, appends that name to every
// title). A window whose title is meant to be empty gets empty names in its
// X11 properties here, before it is first shown. Elsewhere it does nothing.
void KeepTitleEmpty(QWidget &window);
