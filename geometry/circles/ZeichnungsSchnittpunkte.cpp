#include "geometry/circles/ZeichnungsSchnittpunkte.h"

#include "geometry/Kante.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/circles/Kreis.h"
#include "geometry/circles/Kreis2D.h"

namespace
{
CKante2D Projiziert(const CZeichenBereich& bereich, const CKante& kante)
{
    CKante2D kante2D;
    return bereich.ProjiziereKante(kante2D, kante);
}

// Appends the first n of the points that pass the test; answers how many it appended.
template <class Test> int Anhaengen(CPunkt2DFeld& punkte, const CPunkt2D* kandidaten, int n, Test&& passt)
{
    int nAngehaengt = 0;
    for (int i = 0; i < n; ++i)
        if (passt(kandidaten[i]))
        {
            punkte.Add(new CObjPunkt2D(kandidaten[i]));
            ++nAngehaengt;
        }
    return nAngehaengt;
}
} // namespace

int SchnittpunkteKanteKreis(const CZeichenBereich& bereich, const CKante& kante, const CKreis& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt)
{
    const CKante2D objekt = Projiziert(bereich, kante);
    const CKreis2D kreis(bereich, referenz);
    CPunkt2D s[2];
    const int n = kreis.SchneideKante(objekt, s[0], s[1], FALSE);
    return Anhaengen(punkte, s, n,
                     [&](const CPunkt2D& p) {
                         return (!bAufReferenz || kreis.IsAufBogen(p)) &&
                                (!bAufObjekt || objekt.IsAufKante(p, TRUE));
                     });
}

int SchnittpunkteKreisKreis(const CZeichenBereich& bereich, const CKreis& kreis, const CKreis& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt)
{
    const CKreis2D objekt(bereich, kreis), bezug(bereich, referenz);
    CPunkt2D s[2];
    const int n = objekt.SchneideKreis(bezug, s[0], s[1]);
    Anhaengen(punkte, s, n,
              [&](const CPunkt2D& p)
              { return (!bAufReferenz || bezug.IsAufBogen(p)) && (!bAufObjekt || objekt.IsAufBogen(p)); });
    return n;
}

int SchnittpunkteKanteLinie(const CZeichenBereich& bereich, const CKante& kante, const CKante& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt)
{
    const CKante2D objekt = Projiziert(bereich, kante), bezug = Projiziert(bereich, referenz);
    CPunkt2D s;
    if (!objekt.Schnittpunkt(s, bezug, FALSE))
        return 0;
    return Anhaengen(punkte, &s, 1,
                     [&](const CPunkt2D& p) {
                         return (!bAufReferenz || bezug.IsAufKante(p, TRUE)) &&
                                (!bAufObjekt || objekt.IsAufKante(p, TRUE));
                     });
}

int SchnittpunkteKreisLinie(const CZeichenBereich& bereich, const CKreis& kreis, const CKante& referenz,
                            CPunkt2DFeld& punkte, BOOL bAufReferenz, BOOL bAufObjekt)
{
    const CKreis2D objekt(bereich, kreis);
    const CKante2D bezug = Projiziert(bereich, referenz);
    CPunkt2D s[2];
    const int n = objekt.SchneideKante(bezug, s[0], s[1], FALSE);
    Anhaengen(punkte, s, n,
              [&](const CPunkt2D& p) {
                  return (!bAufReferenz || bezug.IsAufKante(p, TRUE)) &&
                         (!bAufObjekt || objekt.IsAufBogen(p));
              });
    return n;
}

int SchnittpunkteInZeichnung(const CZeichnungsSchnittAuftrag& auftrag)
{
    const CKante* pLinie = auftrag.referenz.GetKante();
    const CKreis* pKreis = pLinie ? nullptr : auftrag.referenz.GetKreis();
    if (!pLinie && !pKreis)
        return 0;
    int nSumme = 0;
    for (const CZeichnungsObjekt* pObjekt : auftrag.objekte)
    {
        const BOOL bRef = auftrag.bAufReferenz, bObj = auftrag.bAufObjekt;
        if (const CKante* pKante = pObjekt->GetKante())
            nSumme +=
                pLinie
                    ? SchnittpunkteKanteLinie(auftrag.bereich, *pKante, *pLinie, auftrag.punkte, bRef, bObj)
                    : SchnittpunkteKanteKreis(auftrag.bereich, *pKante, *pKreis, auftrag.punkte, bRef, bObj);
        else if (const CKreis* pObjektKreis = pObjekt->GetKreis())
            nSumme += pLinie ? SchnittpunkteKreisLinie(auftrag.bereich, *pObjektKreis, *pLinie,
                                                       auftrag.punkte, bRef, bObj)
                             : SchnittpunkteKreisKreis(auftrag.bereich, *pObjektKreis, *pKreis,
                                                       auftrag.punkte, bRef, bObj);
    }
    return nSumme;
}
