#include "app/views/ProjektModell.h"

#include <utility>

namespace
{
CProjektModell* s_pInstalled = nullptr;
} // namespace

CProjektModell& GetProjektModell()
{
    static CProjektModell s_Leer;
    return s_pInstalled ? *s_pInstalled : s_Leer;
}

CProjektModell* CProjektModell::Install(CProjektModell* pModell)
{
    return std::exchange(s_pInstalled, pModell);
}
