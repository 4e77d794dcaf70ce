// The game as it ships.
#include "app/desktop.h"

int main(int argc, char** argv) { return app::runInWindow(app::Program::game, argc, argv); }
