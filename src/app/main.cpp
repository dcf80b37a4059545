/*
 * Passes the command line to GameMain, whose result becomes the exit code.
 */
#include "app/game_main.h"

int main(int argc, char** argv) { return Cadenzo::GameMain(argc, argv); }
