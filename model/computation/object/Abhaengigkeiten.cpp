// What a changed, new or deleted member, division, position or layer makes stale: the handlers only
// mark (or reset mode bytes); none computes members. The next run recomputes what they marked.
#include "core/FeldPtr.h"
#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/BalkenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"

namespace
{
// Member kinds, by the ids of their names.
constexpr UINT kBalken = 1172;
constexpr UINT kRandbalken = 1201;
constexpr UINT kPfosten = 1199;
constexpr UINT kSparren = 1203;
// Infill positions between joists, and between studs: nogs, braces, infill boards.
constexpr UINT kBalkenGefach = 1181;
constexpr UINT kRiegel = 1170;
constexpr UINT kStrebe = 1205;
constexpr UINT kGefachBrett = 1717;

BOOL IstBearbeitet(const CDialogTarget& position, int nGrund)
{
    return position.m_byModus == 1 || nGrund == CGesamtBerechnung::kGrundGeloescht;
}

// The first joist division of the plane's identity, or null.
CBalkenTeilung* FindeBalkenTeilung(const CTraegerFlaeche* pFlaeche)
{
    const CKennungsObject* pKennung = pFlaeche ? pFlaeche->GetKennungsObjekt() : nullptr;
    if (!pKennung)
        return nullptr;
    CTypIter<CBalkenTeilung> iter;
    for (CBalkenTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        if (const CTraegerFlaeche* pEigene = pTeilung->GetEigeneTraegerFlaeche();
            pEigene && pEigene->GetKennungsObjekt() == pKennung)
            return pTeilung;
    return nullptr;
}
} // namespace

void CGesamtBerechnung::HolzGeaendert(CHolz* pHolz, int nGrund)
{
    if (!pHolz)
        return;
    m_bNummerierungVeraltet = TRUE;
    CBasePosition* pPosition = pHolz->GetPosition();
    if (!pPosition)
        return;
    const BOOL bBearbeitet = IstBearbeitet(*pPosition, nGrund);
    CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
    switch (pHolz->GetBezeichnungsId())
    {
    case kBalken:
        m_Buffer.MarkiereGefachPositionen(pFlaeche, kBalkenGefach);
        return;
    case kRandbalken:
        if (!bBearbeitet)
            return;
        m_Buffer.MarkiereGefachPositionen(pFlaeche, kBalkenGefach);
        SetBerechnen(FindeBalkenTeilung(pFlaeche), 1);
        return;
    case kPfosten:
    {
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        pPosition->GetTraegerFlaechen(pErste, pZweite);
        for (const CTraegerFlaeche* pEbene : {pFlaeche, pErste, pZweite})
            for (const UINT nGefach : {kStrebe, kRiegel, kGefachBrett})
                m_Buffer.MarkiereGefachPositionen(pEbene, nGefach);
        return;
    }
    case kSparren:
        if (!bBearbeitet)
            return;
        if (CTeilung* pEigene = pPosition->GetTeilung())
        {
            const auto* pTeilungsPosition = dynamic_cast<const CTeilungsPosition*>(pPosition);
            MarkiereFolgendeTeilungen(*pEigene, pTeilungsPosition && pTeilungsPosition->GetTeilungsPunkt(),
                                      1);
        }
        pPosition->m_byModus = 0;
        return;
    case CBasePosition::kGratsparren:
        if (!bBearbeitet)
            return;
        if (const CTraegerKante* pKante = pPosition->GetTraegerKante())
            for (const CTraegerFlaeche* pEbene : {pKante->GetFlaecheP(), pKante->GetFlaecheQ()})
                if (pEbene)
                    SetBerechnen(pEbene->GetTeilung(), 0);
        pPosition->m_byModus = 0;
        return;
    case CBasePosition::kRandsparren:
        if (!bBearbeitet)
            return;
        if (dynamic_cast<const CKantenPosition*>(pPosition) && pFlaeche)
        {
            SetBerechnen(pFlaeche->GetTeilung(), 0);
            for (const UINT nArt : {CBasePosition::kPfette, CBasePosition::kGratsparren})
                m_Buffer.MarkierePositionen(pFlaeche, nArt);
        }
        pPosition->m_byModus = 0;
        return;
    case CBasePosition::kPfette:
        if (!bBearbeitet)
            return;
        {
            const CGeschoss* pAktuell = CBerechnungsPhasen::Get().GetAktuellesGeschoss();
            CRefObjectArray<CWand> waende(1);
            SammleBeruehrteWaende(*pHolz, waende);
            for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
                if (CGeschoss* pGeschoss = waende.GetAt(i)->GetGeschoss(); pGeschoss && pGeschoss != pAktuell)
                    pGeschoss->SetNeuBerechnen(TRUE);
        }
        pPosition->m_byModus = 0;
        return;
    default:
        return;
    }
}

void CGesamtBerechnung::MarkiereFolgendeTeilungen(CTeilung& teilung, BOOL bErweitern, BYTE byModus)
{
    Feld_Ptr<CTeilung> teilungen;
    teilungen.Add(&teilung);
    if (bErweitern)
        ErweitereTeilungen(teilungen);
    Feld_Ptr<CZangenTeilung> zangen;
    SammleZangenTeilungen(zangen, teilungen);
    for (int i = teilungen.m_nBase + 1; i <= teilungen.GetUpperBound(); ++i)
        SetBerechnen(teilungen.GetAt(i), byModus);
    for (int i = zangen.m_nBase; i <= zangen.GetUpperBound(); ++i)
        SetBerechnen(zangen.GetAt(i), byModus);
}

void CGesamtBerechnung::HolzGeloescht(CHolz& holz)
{
    for (POSITION eintrag = m_pHolzListe->FindeEintrag(&holz); eintrag;
         eintrag = m_pHolzListe->FindeEintrag(&holz))
        m_pHolzListe->RemoveAt(eintrag);
    HolzGeaendert(&holz, kGrundGeloescht);
}

void CGesamtBerechnung::TeilungGeaendert(CTeilung& teilung, int nGrund)
{
    if (nGrund == kGrundGeloescht)
        m_Buffer.EntferneTeilung(teilung);
    if (!teilung.IsSparrenTeilung())
        return;
    if (teilung.m_byModus != 0 || nGrund == kGrundGeloescht)
    {
        MarkiereFolgendeTeilungen(teilung, TRUE, 0);
        for (const UINT nArt : {CBasePosition::kRandsparren, CBasePosition::kGratsparren})
            m_Buffer.MarkierePositionen(teilung.GetEigeneTraegerFlaeche(), nArt);
    }
    teilung.m_byModus = 0;
}

void CGesamtBerechnung::LageEntfernt(CFachwerkLage& lage, int nGrund)
{
    if (nGrund == kGrundGeloescht)
        m_Buffer.EntferneLage(lage);
}
