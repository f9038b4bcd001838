#include "app/views/ProjektModell.h"

namespace
{
CProjektModell* s_pInstalled = nullptr;
} // namespace

CProjektModell& GetProjektModell()
{
    static CProjektModell s_Leer;
    return s_pInstalled ? *s_pInstalled : s_Leer;
}

void SetProjektModell(CProjektModell* pModell)
{
    s_pInstalled = pModell;
}
