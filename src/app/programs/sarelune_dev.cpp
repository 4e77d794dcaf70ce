// The game with options for the developer switches.
#include "app/desktop.h"

int main(int argc, char** argv) { return app::runInWindow(app::Program::developerBuild, argc, argv); }
