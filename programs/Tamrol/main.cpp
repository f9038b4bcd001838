// Tamrol, the main program: its one application object and the framework's program life.
#include "app/shell/TamrolApp.h"

namespace
{
CTamrolApp theApp;
}

int main(int argc, char* argv[])
{
    return AfxWinMain(argc, argv);
}
