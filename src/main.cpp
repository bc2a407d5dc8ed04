/*
 * Hands the command line to runParolario and exits with its result.
 */
#include "app/gui/application.h"

int main(int argc, char *argv[])
{
    return runParolario(argc, argv);
}
