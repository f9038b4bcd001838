#include "model/machining/KoerperTeilen.h"

#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"

BOOL TeileKoerper(CHolzMultiPlane& koerper, CMehrEbenenSchnitt& schnitt, const CPunkt& x,
                  CRefObjectArray<CHolzMultiPlane>& erste, CRefObjectArray<CHolzMultiPlane>& zweite)
{
    CRefObjectArray<CMultiPlane> seite1(1), seite2(1);
    if (!schnitt.MehrebenenschnittBeidseitig(&koerper, seite1, seite2))
        return FALSE;
    const auto verteile = [&](CRefObjectArray<CMultiPlane>& seite, CRefObjectArray<CHolzMultiPlane>& ziel)
    {
        for (int i = 1; i <= seite.GetUpperBound(); ++i)
            if (auto* pTeil = KindCast<CHolzMultiPlane>(seite.GetAt(i)))
            {
                // A side of one piece is taken as the cut made it; only several are copied apart.
                CKoerperTeile teile;
                if (pTeil->GetKoerperVorbereitung(x, teile) && teile.GetAnzahl() == 1)
                    ziel.Add(pTeil);
                else
                    pTeil->GetKoerper(x, ziel);
            }
    };
    verteile(seite1, erste);
    verteile(seite2, zweite);
    return TRUE;
}

BOOL SchneideMehrEbenen(CHolzMultiPlane& koerper, CMehrEbenenSchnitt& schnitt,
                        CRefObjectArray<CHolzMultiPlane>& teile)
{
    CRefObjectArray<CMultiPlane> ergebnis(1);
    if (!schnitt.Mehrebenenschnitt(&koerper, ergebnis))
        return FALSE;
    for (int i = 1; i <= ergebnis.GetUpperBound(); ++i)
        if (auto* pTeil = KindCast<CHolzMultiPlane>(ergebnis.GetAt(i)))
            teile.Add(pTeil);
    return TRUE;
}

int KopfArtZurNormalen(const CPunkt& normale, const CPunkt& x)
{
    return normale.Skalarprodukt(x) > -0.1 ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf;
}
