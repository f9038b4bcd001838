#include "geometry/cuts/MehrEbenenSchnittHolz.h"

#include "core/SwallowExceptions.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/MultiPlane.h"

BOOL MehrEbenenSchnittHolz(CRefObjectArray<CFlaeche>& flaechen, CSchnittHolz* pHolz, BOOL bUmkehren,
                           BOOL bErsterDurchgang, double dFangFaktor)
{
    if (flaechen.GetSize() == 0 || pHolz == nullptr || pHolz->GetKoerper() == nullptr)
        return TRUE;
    BOOL bErgebnis = FALSE;
    // The member cut answers "not done" for any failure: the member keeps its body and its caller
    // goes on without the cut.
    SwallowExceptions(
        [&]
        {
            CRefObjectArray<CMultiPlane> ausgabe(1);
            CMehrEbenenSchnitt schnitt(flaechen, bUmkehren);
            schnitt.SetErsterDurchgang(bErsterDurchgang);
            schnitt.SetFangFaktor(dFangFaktor);
            const CRefPointer<CMultiPlane> koerper(pHolz->GetKoerper());
            const BOOL bOk = MehrEbenenSchnittHolzAlleKoerper(koerper, schnitt, pHolz, ausgabe);
            if (!bOk || ausgabe.GetSize() == 0)
                return;
            CMultiPlane& erster = *ausgabe.GetAt(1);
            for (int i = 2; i <= ausgabe.GetUpperBound(); ++i)
                erster.UebernehmeKopien(ausgabe.GetAt(i));
            pHolz->SetKoerper(&erster);
            bErgebnis = TRUE;
        },
        "Fehler in MehrEbenenSchnittHolz ");
    return bErgebnis;
}

BOOL MehrEbenenSchnittHolzAlleKoerper(const CRefPointer<CMultiPlane>& koerper, CMehrEbenenSchnitt& schnitt,
                                      CSchnittHolz* pHolz, CRefObjectArray<CMultiPlane>& ausgabe)
{
    // A piece that cannot be cut fails the whole cut, even when the cut's error word stayed 0: the
    // pieces cut before it are no body of the member.
    const bool bDurch = SwallowExceptions(
        [&]
        {
            CRefObjectArray<CMultiPlane> teile(1);
            // A null body raises the null-pointer exception.
            pHolz->TeileKoerper(*koerper.operator->(), pHolz->GetRichtungX(), teile);
            for (int i = 1; i <= teile.GetUpperBound(); ++i)
                schnitt.Mehrebenenschnitt(teile.GetAt(i), ausgabe);
        },
        "Fehler in MehrEbenenSchnittHolzAlleKoerper ");
    return bDurch && schnitt.GetFehlerWort() == 0;
}
