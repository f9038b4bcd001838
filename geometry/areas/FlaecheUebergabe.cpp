#include "geometry/areas/FlaecheUebergabe.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/Flaeche.h"

int UebergebeAnZiel(const CFlaeche& flaeche, CFlaeche& kopie, CAustauschZiel& ziel)
{
    kopie.Kopiere(flaeche);
    ziel.SetRahmen(
        CAffineAbbildung(flaeche.GetHorizontalWinkel(), 0.0, flaeche.GetNeigungswinkel(), nullptr, TRUE));
    CGeoSet* pSet = kopie.GetGeoSet();
    if (pSet == nullptr)
        return 1;
    for (CObjPunkt* p : SetElemente(pSet->GetPunktSet()))
        if (p->IsKantenEnde())
        {
            const CPunktRef halten(p);
            ziel.NimmPunkt(p);
            pSet->GetPunktSet().Remove(p);
        }
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = flaeche.GetKurve(k))
            for (int e = 1; e <= pKurve->GetAnzahlKanten(); ++e)
                pSet->GetKantenSet().Remove(pKurve->GetKante(e, TRUE));
    return 1;
}
