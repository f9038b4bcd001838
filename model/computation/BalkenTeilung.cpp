/*
 * Keeps a floor's joist division and its joist direction consistent with the division axis that
 * the base class distributes along. Setting the direction also turns the axis, so changes go
 * through SetBalkenWinkel. FuerBalkenlage finds or creates the division for a plane and takes over
 * the floor's direction; Verteilen later lays out the range and then treats the openings.
 */
#include "model/computation/BalkenTeilung.h"

#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/floors/Boden.h"
#include "model/floors/BodenPlatten.h"
#include "model/positions/Balken.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CBalkenTeilung, CTeilung, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr WORD kBalkenTeilungVersion = 3;
} // namespace

CBalkenTeilung::CBalkenTeilung()
{
    SetzeStandardWerte();
}

CBalkenTeilung::CBalkenTeilung(CTraegerFlaeche* pFlaeche, CHolzMuster* pMuster, double dAbstand, int nArt,
                               BOOL bSpeichern)
    : CTeilung(pMuster, pFlaeche, dAbstand, nArt, FALSE)
{
    SetModus(0);
    SetzeStandardWerte();
    // The store files an object by the class it has when it enters.
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CBalkenTeilung::SetzeStandardWerte()
{
    // Sets the angle alone and leaves the base's axis as it is; only SetBalkenWinkel changes both.
    m_BalkenWinkel.SetBogenmass(kPi / 2);
    SetzeGesetzt(m_MitAuswechslungen, 1);
}

void CBalkenTeilung::Serialize(CArchive& ar)
{
    CTeilung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kBalkenTeilungVersion, 1);
    // Newer fields stand before older ones in the stream, so the joist direction comes last in
    // every version. Moving a block would make stored divisions unreadable.
    if (wVersion >= 3)
        for (DWORD& dwReserve : m_dwReserve)
            SerializeItems(ar, dwReserve);
    if (wVersion >= 2)
    {
        m_WechselVorlage.Serialize(ar);
        SerializeItems(ar, m_MitAuswechslungen);
    }
    SerializeItems(ar, m_BalkenWinkel);
}

void CBalkenTeilung::RegisterWerte()
{
    CTeilung::RegisterWerte();
    // GetWertAnzahl adds 4 for these entries; the two must change together.
    const std::pair<UINT, CBasisWert*> werte[] = {{IDS_BALKEN_RICHTUNG, &m_BalkenWinkel},
                                                  {IDS_BALKEN_TEILUNGSART, &GetArtWert()},
                                                  {IDS_BALKEN_SPERRE, &GetModusWert()},
                                                  {IDS_TEILUNG_MIT_AUSWECHSLUNGEN, &m_MitAuswechslungen}};
    AddWerte(werte);
}

void CBalkenTeilung::KopiereMuster(CRefPointer<CHolzMuster>& muster) const
{
    const CHolzMuster* pMuster = GetMuster();
    muster = pMuster ? new CBalken(*pMuster, TRUE) : new CBalken(TRUE);
}

BOOL CBalkenTeilung::Verteilen(CGesbeFla& set)
{
    if (!VerteileBereich(set))
        return FALSE;
    // Openings are treated only after the range has been distributed; a failed distribution skips
    // them.
    BearbeiteOeffnungen();
    return TRUE;
}

void CBalkenTeilung::Aktualisieren(DWORD dwFlags)
{
    // Binding comes first because it can delete this division; after a null result no member may
    // be touched.
    const CTraegerFlaeche* pFlaeche = BindeAktuelleTraegerFlaeche();
    if (pFlaeche && ((dwFlags & CGesamtBerechnung::kDecken) || pFlaeche->GetZustand() != 0))
        MarkiereZurBerechnung();
}

void CBalkenTeilung::SetBalkenWinkel(double dRadiant)
{
    m_BalkenWinkel.SetBogenmass(dRadiant);
    // The axis is the joist direction turned back by a quarter turn: an angle of pi/2 gives (1, 0,
    // 0), an angle of 0 gives (0, -1, 0).
    SetRichtung(CPunkt(std::cos(dRadiant - kPi / 2), std::sin(dRadiant - kPi / 2), 0.0));
}

void CBalkenTeilung::SetMitAuswechslungen(BOOL bMit)
{
    SetzeGesetzt(m_MitAuswechslungen, bMit ? 1 : 0);
}

CBoden* CBalkenTeilung::GetBoden() const
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    return pFlaeche ? pFlaeche->GetBoden() : nullptr;
}

void CBalkenTeilung::AbgleichBoden(BOOL bInBoden)
{
    CBoden* pBoden = GetBoden();
    if (!pBoden)
        return;
    if (bInBoden)
        pBoden->SetBalkenRichtung(GetBalkenWinkel());
    else
        SetBalkenWinkel(pBoden->GetBalkenRichtung());
}

CBodenPlatten* CBalkenTeilung::FindeBodenPlatten() const
{
    const CBoden* pBoden = GetBoden();
    if (!pBoden)
        return nullptr;
    CBodenPlatten* pGefunden = nullptr;
    CTypIter<CBodenPlatten> iter;
    for (CBodenPlatten* pPlatten = iter.GetNext(); pPlatten; pPlatten = iter.GetNext())
    {
        const std::vector<CPtr<CBoden>>& boeden = pPlatten->GetBoeden();
        for (auto it = boeden.rbegin(); it != boeden.rend(); ++it)
            if (*it == pBoden)
            {
                pGefunden = pPlatten;
                // Leaves only the search through this plate's floors; the outer loop goes on, so a
                // later match replaces this one.
                break;
            }
    }
    return pGefunden;
}

void CBalkenTeilung::UebernehmeEinstellungen(const CTeilung& andere)
{
    UebernimmEinstellungen(&andere, FALSE);
    const auto* pBalken = dynamic_cast<const CBalkenTeilung*>(&andere);
    if (!pBalken)
        return;
    // Goes through the setter so that the division axis turns along with the copied angle.
    SetBalkenWinkel(pBalken->GetBalkenWinkel());
    m_WechselVorlage = pBalken->m_WechselVorlage;
    // The template's assignment leaves its member index out.
    SetzeGesetzt(m_WechselVorlage.m_HolzIndex, pBalken->m_WechselVorlage.m_HolzIndex.m_Value);
}

CBalkenTeilung* CBalkenTeilung::FuerBalkenlage(CTraegerFlaeche& flaeche)
{
    const CKennungsObject* pKennung = flaeche.GetKennungsObjekt();
    if (!pKennung)
        return nullptr;
    CBalkenTeilung* pTeilung = nullptr;
    CTypIter<CBalkenTeilung> iter(TRUE);
    // Stops at the first match. Identity objects are compared, not plane pointers, so a division
    // bound to another plane object with the same identity is found too.
    for (CBalkenTeilung* p = iter.GetNext(); p && !pTeilung; p = iter.GetNext())
        if (const CTraegerFlaeche* pEigene = p->GetTraegerFlaeche();
            pEigene && pEigene->GetKennungsObjekt() == pKennung)
            pTeilung = p;
    if (!pTeilung)
        pTeilung = new CBalkenTeilung(&flaeche, new CBalken(TRUE), 0.0, 0, TRUE);
    const CBoden* pBoden = flaeche.GetBoden();
    // The plain difference is compared, so 0 and 2 pi count as different. A new division starts at
    // pi/2; with a floor direction of 0 it is turned and the plane marked. The next call finds
    // equal angles and leaves the plane's state alone.
    if (pBoden && flaeche.GetZustand() != CTraegerFlaeche::Alt &&
        std::fabs(pBoden->GetBalkenRichtung() - pTeilung->GetBalkenWinkel()) > GeoEps())
    {
        pTeilung->SetBalkenWinkel(pBoden->GetBalkenRichtung());
        flaeche.SetZustand(CTraegerFlaeche::Geaendert);
    }
    return pTeilung;
}
