/*
 * Subtracts the outline from the face in the face's own plane and copies the result back only when
 * exactly one region with area remains; every other outcome returns before that copy.
 */
#include "model/roof/GaupenOeffnungen.h"

#include "geometry/TGeoSet.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"

EOeffnungsSchnitt SchneideOeffnungEin(CFlaeche& flaeche, const CFlaeche& kontur)
{
    CFlaechenListe plus, minus;
    plus.Add(&flaeche);
    minus.Add(const_cast<CFlaeche*>(&kontur));
    KantenFlaechenArray ergebnis;
    if (!FlaechenDifferenz(ergebnis, &plus, nullptr, &minus, nullptr, flaeche.GetEbene(), nullptr))
        return EOeffnungsSchnitt::Fehlgeschlagen;
    // Regions that give no area do not count as pieces.
    CRefPointer<CFlaeche> pTeil;
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        CRefPointer<CFlaeche> pRegion(new CTFlaeche<CObjKante>(new CTGeoSet<CObjKante>(17, 10)));
        if (!pRegion->SetAusFlaeche(*ergebnis.GetAt(i), 0))
            continue;
        // A second region ends the search at once: an outline running right across the face leaves
        // two.
        if (pTeil)
            return EOeffnungsSchnitt::Unveraendert;
        pTeil = pRegion;
    }
    if (!pTeil || pTeil->IsLeer())
        return EOeffnungsSchnitt::Unveraendert;
    // A negative dot product means the region faces the opposite way, so it is turned before its
    // geometry replaces the face's.
    if (pTeil->GetNormale()->Skalarprodukt(*flaeche.GetNormale()) < 0.0)
        pTeil->Umdrehen();
    return flaeche.KopiereGeometrie(pTeil, 0) ? EOeffnungsSchnitt::Geschnitten
                                              : EOeffnungsSchnitt::Fehlgeschlagen;
}
