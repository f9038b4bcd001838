#include "geometry/cuts/MehrEbenenSchnittHolz.h"

#include "core/SwallowExceptions.h"
#include "geometry/Dienste.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/MultiPlane.h"

BOOL MehrEbenenSchnittHolz(CRefObjectArray<CFlaeche>& flaechen, CSchnittHolz* pHolz, BOOL bUmkehren,
                           BOOL bErsterDurchgang, double dFangFaktor)
{
    if (flaechen.GetSize() == 0 || pHolz == nullptr || pHolz->GetKoerper() == nullptr)
        return TRUE;
    BOOL bErgebnis = FALSE;
    bool bFertig = false;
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
            {
                bFertig = true;
                return;
            }
            CMultiPlane& erster = *ausgabe.GetAt(1);
            for (int i = 2; i <= ausgabe.GetUpperBound(); ++i)
                erster.UebernehmeKopien(ausgabe.GetAt(i));
            pHolz->SetKoerper(&erster);
            bErgebnis = TRUE;
            bFertig = true;
        });
    if (!bFertig)
        GeoDienste::MeldeGefangeneAusnahme("Fehler in MehrEbenenSchnittHolz ");
    return bErgebnis;
}

BOOL MehrEbenenSchnittHolzAlleKoerper(const CRefPointer<CMultiPlane>& koerper, CMehrEbenenSchnitt& schnitt,
                                      CSchnittHolz* pHolz, CRefObjectArray<CMultiPlane>& ausgabe)
{
    bool bFertig = false;
    SwallowExceptions(
        [&]
        {
            CRefObjectArray<CMultiPlane> teile(1);
            // A null body throws the null-reference exception.
            pHolz->TeileKoerper(*koerper.operator->(), pHolz->GetRichtungX(), teile);
            for (int i = 1; i <= teile.GetUpperBound(); ++i)
                schnitt.Mehrebenenschnitt(teile.GetAt(i), ausgabe);
            bFertig = true;
        });
    if (!bFertig)
        GeoDienste::MeldeGefangeneAusnahme("Fehler in MehrEbenenSchnittHolzAlleKoerper ");
    return schnitt.GetFehlerWort() == 0;
}
