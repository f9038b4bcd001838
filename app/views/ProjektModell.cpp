#include "app/views/ProjektModell.h"

#include "model/computation/object/GesamtBerechnung.h"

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

void CProjektModell::GesamtBerechnung()
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->BerechneBereich(CGesamtBerechnung::kBereichDaecher | CGesamtBerechnung::kBereichWaende |
                                         CGesamtBerechnung::kBereichDecken,
                                     FALSE, nullptr, TRUE, TRUE);
}
