/*
 * Hands the command line to RunOrvik and returns its result as the exit code.
 */
#include "app/OrvikMain.h"

int main(int argc, char **argv)
{
    return RunOrvik(argc, argv);
}
