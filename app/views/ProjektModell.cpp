#include "app/views/ProjektModell.h"

#include "model/computation/object/GesamtBerechnung.h"

void CProjektModell::GesamtBerechnung()
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->BerechneBereich(CGesamtBerechnung::kBereichDaecher | CGesamtBerechnung::kBereichWaende |
                                         CGesamtBerechnung::kBereichDecken,
                                     FALSE, nullptr, TRUE, TRUE);
}
