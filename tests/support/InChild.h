#pragma once

#include <functional>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the work in a child process, which an alarm ends should the work
// block or never end: a test then fails instead of hanging. The work's
// result (0 to 255) comes back; a negative number is the signal that ended
// the child.
inline int ResultInChild(const std::function<int()> &work, unsigned seconds = 30)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WEXITSTATUS(status);
}
