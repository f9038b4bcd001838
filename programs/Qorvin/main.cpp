// Qorvin, the timber-list program: its one application object and the framework's program life.
#include "timberlist/program/QorvinApp.h"

namespace
{
CQorvinApp theApp;
}

int main(int argc, char* argv[])
{
    return AfxWinMain(argc, argv);
}
