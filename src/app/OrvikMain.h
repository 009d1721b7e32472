#pragma once

#include <functional>

class TfrmOrvik;

// The whole program: single-instance lock, application, main window, message
// loop. `started` runs once the main window exists (the start-up benchmark
// uses it); the program itself passes nothing.
int RunOrvik(int argc, char **argv, const std::function<void(TfrmOrvik &)> &started = {});
