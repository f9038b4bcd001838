#include "app/views/ProjektModell.h"

#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/Dach.h"

void CProjektModell::GesamtBerechnung()
{
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->BerechneBereich(CGesamtBerechnung::kBereichDaecher | CGesamtBerechnung::kBereichWaende |
                                         CGesamtBerechnung::kBereichDecken,
                                     FALSE, nullptr, TRUE, TRUE);
}

void CProjektModell::KompletteNeuberechnung()
{
    // Emptied, the roof object computes nothing until each ground plan hands it its roof again.
    EntferneEinzelDach(nullptr);
    CBauvorhaben* pProjekt = GetBauvorhaben();
    if (CGeschoss* pDachgrund = pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr)
    {
        for (int i = 1; i <= pDachgrund->GetAnzahlHausGruende(); ++i)
            pDachgrund->GetHausGrund(i)->FordereDachAn();
        pDachgrund->BerechneDaecher();
    }
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->Berechnen(TRUE, TRUE, TRUE);
}
