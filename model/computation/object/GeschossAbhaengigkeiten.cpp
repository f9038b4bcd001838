// What a storey's change makes stale: its floor panels (mode 2), or its walls, carrier planes,
// floors and ceilings (mode 3, the storey's outline or heights changed).
#include "core/SwallowExceptions.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/openings/Gaupe.h"
#include "model/positions/UnterzugGeschossPosition.h"

void CGesamtBerechnung::OnGeschoss(CGeschoss& geschoss, int nModus)
{
    if (!IsAktiv())
        return;
    CBerechnungsPhasen& phasen = CBerechnungsPhasen::Get();
    for (const CPtr<CUnterzug_Geschoss_Position>& pUnterzug :
         SammleImSpeicher<CUnterzug_Geschoss_Position>(FALSE, [&](const CUnterzug_Geschoss_Position& unterzug)
                                                       { return unterzug.GetGeschoss() == &geschoss; }))
        if (IstNochDa(pUnterzug))
            pUnterzug->OnGeschoss(nModus);
    // Dropped: the storey's notification must not stop the edit that sent it; the phases rebuild it.
    SwallowExceptions(
        [&]
        {
            if (nModus == kGeschossBodenPlatten)
                phasen.BerechneBodenPlattenTraeger(geschoss);
            if (nModus != kGeschossNeuAufbau)
                return;
            m_pDachKoerper->RemoveAll();
            const CGeschoss* pAktuell = phasen.GetAktuellesGeschoss();
            CRefObjectArray<CWand> waende(1);
            geschoss.GetAlleWaende(waende, TRUE, FALSE);
            for (int i = waende.m_nBase; i <= waende.GetUpperBound() && IsAktiv(); ++i)
            {
                CWand* pWand = waende.GetAt(i);
                const CHausGrund* pHausGrund = pWand ? pWand->GetHausGrund() : nullptr;
                if (!pHausGrund)
                    continue;
                const BOOL bAktuell = pHausGrund->GetGeschoss() == pAktuell;
                // A wall the sheets show is rebuilt with the whole roof geometry; any other goes
                // with what depends on it.
                if (!bAktuell || dynamic_cast<const CGaupe*>(pHausGrund))
                    WandEntfernt(*pWand);
                if (bAktuell)
                    m_dwFlags |= kDachGeometrie;
            }
            if (CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
                geschoss.WandTraegerErzeugen(*pKoerper, *m_pDachKoerper, FALSE);
            phasen.AktualisiereBoeden(geschoss);
            BerechneDecken(TRUE, TRUE, TRUE);
        },
        _T("CGesamtBerechnung::OnGeschoss"));
}
