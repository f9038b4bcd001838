#include "model/roof/StepKnoten.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/StepEngineAbfragen.h"
#include "model/roof/TraufStrecke.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Whether pProfil is reached walking the profile ring forwards from pVon (itself included) before
// the profile that follows pBis.
BOOL WirdErreicht(const CEbenenProfil* pVon, const CEbenenProfil* pBis, const CEbenenProfil* pProfil)
{
    const CEbenenProfil* pHalt = pBis->GetNaechstes(FALSE);
    for (const CEbenenProfil* p = pVon; p;)
    {
        if (p == pProfil)
            return TRUE;
        p = p->GetNaechstes(FALSE);
        if (p == pHalt || p == pVon)
            return FALSE;
    }
    return FALSE;
}

// Whether the segment is the level line where a slope of pProfil passes over another profile's
// wall of its direction: above that line the slope runs on beyond the wall, so meeting the line
// does not end the slope.
BOOL UeberstreichtWand(const CDachKnoten* pSegment, const CEbenenProfil* pProfil)
{
    if (pSegment == nullptr || pSegment->GetKantenArt() != CDachKnoten::Punktstrahl)
        return FALSE;
    const CEbenenKnoten* pSeite1 = pSegment->GetSeite1();
    const CEbenenKnoten* pSeite2 = pSegment->GetSeite2();
    if (pSeite1 == nullptr || pSeite2 == nullptr || pSeite1->IstSenkrecht() == pSeite2->IstSenkrecht())
        return FALSE;
    const CEbenenKnoten& dach = pSeite1->IstSenkrecht() ? *pSeite2 : *pSeite1;
    const CEbenenKnoten& wand = pSeite1->IstSenkrecht() ? *pSeite1 : *pSeite2;
    // Both normals point out of the roof: alike, the slope rises to the inner side of the wall.
    return dach.GetProfil() == pProfil && wand.GetProfil() != pProfil &&
           dach.GetNormale().Skalarprodukt(wand.GetNormale()) > 0.0;
}

// Whether the segment is a level line where two sloped planes meet: a ridge.
BOOL IstFirst(const CDachKnoten* pSegment)
{
    const CEbenenKnoten* pSeite1 = pSegment ? pSegment->GetSeite1() : nullptr;
    const CEbenenKnoten* pSeite2 = pSegment ? pSegment->GetSeite2() : nullptr;
    return pSeite1 && pSeite2 && pSegment->GetKantenArt() == CDachKnoten::Punktstrahl &&
           !pSeite1->IstSenkrecht() && !pSeite2->IstSenkrecht();
}

// Marks a profile for as long as it lives, when asked to; the profile's own mark comes back after.
class CMarke
{
public:
    CMarke(CEbenenProfil& profil, BOOL bMarke) : m_pProfil(bMarke ? &profil : nullptr)
    {
        if (m_pProfil)
            m_bVorher = m_pProfil->SetzeMarke(TRUE);
    }
    CMarke(const CMarke&) = delete;
    CMarke& operator=(const CMarke&) = delete;
    ~CMarke()
    {
        if (m_pProfil)
            m_pProfil->SetzeMarke(m_bVorher);
    }

private:
    CEbenenProfil* m_pProfil;
    BOOL m_bVorher = FALSE;
};

// Whether the point stands, seen from above, beside the profile's eaves stretch, ends included.
BOOL UeberStrecke(const CEbenenProfil& profil, const CPunkt& punkt)
{
    const std::optional<CTraufStrecke> strecke = CTraufStrecke::Von(profil);
    if (!strecke)
        return FALSE;
    const double d = strecke->Toleranz();
    const double t = strecke->Stelle(punkt);
    return t > -d && t < strecke->dLaenge2 + d;
}

// The sloped side whose step wall lies in the gable's plane facing the same way, with the wall's foot
// and top in rBoden and rDecke: above it that side's upper slope runs on over the gable's stretch,
// which bounds nothing there. Null when no side's wall does.
CEbenenProfil* StufeImGiebel(const CEbenenProfil& giebel, double& rBoden, double& rDecke)
{
    const CEbenenKnoten* pGiebel = giebel.GetAeltestes();
    const CEbenenProfil* pNach = giebel.GetNaechstes(FALSE);
    if (pGiebel == nullptr || giebel.GetStartKnoten() == nullptr || pNach == nullptr ||
        pNach->GetStartKnoten() == nullptr)
        return nullptr;
    const double tol = GeoEps();
    const CPunkt& a = giebel.GetStartKnoten()->GetPunkt();
    const CPunkt& b = pNach->GetStartKnoten()->GetPunkt();
    for (CEbenenProfil* p = giebel.GetNaechstes(FALSE); p && p != &giebel; p = p->GetNaechstes(FALSE))
    {
        if (p->GetArt() == CEbenenProfil::Giebel)
            continue;
        for (const CEbenenKnoten* pWand = p->GetAeltestes(); pWand; pWand = pWand->GetVorheriges())
        {
            const CEbenenKnoten* pUnter = pWand->GetNaechstes();
            const CEbenenKnoten* pUeber = pWand->GetVorheriges();
            const CMittlungsEbene* pEbene = pWand->GetEbene();
            if (pUnter && pUeber && pEbene && stepengine::IstWand(*pWand) && !stepengine::IstWand(*pUnter) &&
                !stepengine::IstWand(*pUeber) && std::fabs(pEbene->Abstand(a)) < tol &&
                std::fabs(pEbene->Abstand(b)) < tol &&
                pWand->GetNormale().Skalarprodukt(pGiebel->GetNormale()) > 0.0)
            {
                rBoden = pWand->GetStartHoehe();
                rDecke = pWand->GetObereHoehe();
                return p;
            }
        }
    }
    return nullptr;
}
} // namespace

CStepKnoten::CStepKnoten(CStepKnoten* pEintrag, CEbenenProfil* pProfil, CDachKnoten* pEckKnoten,
                         CDachKnoten* pKette, BOOL bBesuche)
    : m_pProfil(pProfil), m_pEckKnoten(pEckKnoten), m_pKette(pKette)
{
    if (pEintrag)
        Verlinke(pEintrag);
    if (!bBesuche)
        return;
    Klassifiziere();
    if (m_pNaechstes != this)
        m_pNaechstes->Klassifiziere();
    if (m_pVorheriges != m_pNaechstes)
        m_pVorheriges->Klassifiziere();
}

void CStepKnoten::Verlinke(CStepKnoten* pEintrag)
{
    // After the first node from which the profile ring reaches the new profile by its successor's.
    CStepKnoten* pVor = pEintrag;
    for (CStepKnoten* p = pEintrag;;)
    {
        if (WirdErreicht(p->m_pProfil, p->m_pNaechstes->m_pProfil, m_pProfil))
        {
            pVor = p;
            break;
        }
        p = p->m_pNaechstes;
        if (p == pEintrag)
            break;
    }
    VerlinkeNach(pVor);
}

void CStepKnoten::VerlinkeNach(CStepKnoten* pVor)
{
    m_pVorheriges = pVor;
    m_pNaechstes = pVor->m_pNaechstes;
    pVor->m_pNaechstes = this;
    m_pNaechstes->m_pVorheriges = this;
    // The neighbours' events across the new node no longer hold.
    pVor->LoescheRechts();
    LoescheRechts();
}

void CStepKnoten::TeileRing(CStepKnoten* pS, CStepKnoten* pNeu)
{
    CStepKnoten* pVorher = m_pVorheriges;
    CStepKnoten* pNach = pS->m_pNaechstes;
    pS->m_pNaechstes = this;
    m_pVorheriges = pS;
    pNeu->m_pVorheriges = pVorher;
    pVorher->m_pNaechstes = pNeu;
    pNeu->m_pNaechstes = pNach;
    pNach->m_pVorheriges = pNeu;
    for (CStepKnoten* p : {pS, pVorher, pNeu})
        p->LoescheRechts();
}

CStepKnoten::~CStepKnoten()
{
    CDachKnoten::LoescheKette(m_pKette);
    LoescheRechts();
    if (m_pVorheriges != this)
    {
        m_pVorheriges->LoescheRechts();
        m_pVorheriges->m_pNaechstes = m_pNaechstes;
        m_pNaechstes->m_pVorheriges = m_pVorheriges;
    }
}

CAusmittlung& CStepKnoten::GetAusmittlung() const
{
    CAusmittlung* pAusmittlung = m_pProfil ? m_pProfil->GetAusmittlung() : nullptr;
    if (pAusmittlung == nullptr)
        ThrowNullPointer();
    return *pAusmittlung;
}

CPunkt CStepKnoten::GetPunkt() const
{
    return m_pEckKnoten ? m_pEckKnoten->GetPunkt() : CPunkt();
}

CObjPunkt* CStepKnoten::GetPunktObjekt() const
{
    return m_pEckKnoten ? m_pEckKnoten->GetPunktObjekt() : nullptr;
}

double CStepKnoten::GetHoehe() const
{
    return m_pEckKnoten ? m_pEckKnoten->GetHoehe() : kHoeheUnten;
}

void CStepKnoten::LoescheRechts()
{
    m_nFlags &= ~(MaskeRechts | BitGemeinsamerFuss);
    m_pRechts = nullptr;
    m_pNaechstes->m_nFlags &= ~MaskeLinks;
    m_pNaechstes->m_pLinks = nullptr;
}

BOOL CStepKnoten::IstMarkiert(int nSeite) const
{
    if (nSeite == 1)
        return HatBit(BitLinksMehrfach);
    if (nSeite == 2)
        return HatBit(BitRechtsMehrfach);
    return FALSE;
}

CDachKnoten* CStepKnoten::LoeseObereKnoten()
{
    CDachKnoten* pKette = m_pKette;
    m_pKette = nullptr;
    // The neighbours keep their points until they compute them anew: this node's cleared bits
    // make both meetings no longer hold.
    m_nFlags &= ~(MaskeLinks | MaskeRechts | BitGemeinsamerFuss);
    m_pLinks = nullptr;
    m_pRechts = nullptr;
    return pKette;
}

void CStepKnoten::SetzeObereKnoten(CDachKnoten* pKette)
{
    CDachKnoten* pAlt = LoeseObereKnoten();
    if (pAlt != pKette)
        CDachKnoten::LoescheKette(pAlt);
    m_pKette = pKette;
}

CDachKnoten* CStepKnoten::SetKnoten(CDachKnoten* pKnoten)
{
    CDachKnoten* pAlt = m_pEckKnoten;
    m_pEckKnoten = pKnoten;
    return pAlt;
}

CStepKnoten* CStepKnoten::SucheEnde(int nSeite)
{
    if (nSeite != SeiteLinks && nSeite != SeiteRechts)
        return nullptr;
    const BOOL bLinks = nSeite == SeiteLinks;
    const CObjPunkt* pPunkt = bLinks ? m_pLinks : m_pRechts;
    if (pPunkt == nullptr)
        return nullptr;
    for (CStepKnoten* pK = this;;)
    {
        CStepKnoten* pWeiter = bLinks ? pK->m_pVorheriges : pK->m_pNaechstes;
        if (pWeiter == this || (bLinks ? pWeiter->m_pLinks : pWeiter->m_pRechts) != pPunkt)
            return pWeiter == this ? pK : pWeiter;
        pK = pWeiter;
    }
}

CObjPunkt* CStepKnoten::GetTieferPunkt() const
{
    const int nLinks = GetLinksZustand();
    return nLinks == 1 || nLinks == 3 ? m_pLinks : m_pRechts;
}

CObjPunkt* CStepKnoten::GetNaeherPunkt() const
{
    const int nLinks = GetLinksZustand();
    return nLinks == 2 || nLinks == 3 ? m_pLinks : m_pRechts;
}

BOOL CStepKnoten::HatKreuzung(const CStepKnoten* pEnde, int nRichtung, double dHoehe) const
{
    const double tol = GeoEps();
    const CObjPunkt* pTief = GetTieferPunkt();
    if (pTief == nullptr || !(GetHoehe() < pTief->z - tol) || m_pKette == nullptr ||
        m_pKette->GetKantenArt() != CDachKnoten::Rueckwaerts)
        return FALSE;
    const BOOL bZurueck = nRichtung == SeiteLinks;
    const CStepKnoten* pStart = pEnde ? pEnde : this;
    for (const CStepKnoten* pK = bZurueck ? pStart->m_pVorheriges : pStart->m_pNaechstes;
         pK != this && pK != pEnde; pK = bZurueck ? pK->m_pVorheriges : pK->m_pNaechstes)
    {
        if (pK->m_pKette == nullptr || pK->m_pKette->GetKantenArt() != CDachKnoten::Rueckwaerts)
            continue;
        // Lines rising from the walls' feet cross below the eaves, where no roof is.
        if (!(std::min(GetHoehe(), pK->GetHoehe()) > kHoeheUnten + tol))
            continue;
        CPunkt kreuzung;
        CDachKnoten *pSegment1 = nullptr, *pSegment2 = nullptr;
        if (pK->m_pKette->SchneideKetten(m_pKette, kreuzung, pSegment1, pSegment2, nullptr) == 1 &&
            kreuzung.z > std::min(GetHoehe(), pK->GetHoehe()) + tol && kreuzung.z < dHoehe - tol)
            return TRUE;
    }
    return FALSE;
}

CStepKnoten* CStepKnoten::NaechsterKnoten(CStepKnoten*& rEnde, int nSeite)
{
    const double tol = GeoEps();
    const BOOL bRechts = nSeite == SeiteErster;
    const int nRichtung = bRechts ? SeiteRechts : SeiteLinks;
    CStepKnoten* pNachbar = bRechts ? m_pNaechstes : m_pVorheriges;
    const CObjPunkt* q = bRechts ? m_pRechts : m_pLinks;
    const CObjPunkt* r = GetNaeherPunkt();
    if (q == nullptr)
        return this;
    // The nearer event on the other side, not lower than the run's own, comes first; nearness
    // tells the order only where the node's line rises to both events.
    CStepKnoten* pM = this;
    if (r && q != r && r->z + tol > q->z && GetHoehe() < std::min(q->z, r->z) - tol)
    {
        pM = SucheEnde(bRechts ? SeiteLinks : SeiteRechts);
        if (pM == nullptr || pM->GetNaeherPunkt() != r)
            pM = pNachbar;
        if (pM != this)
            q = r;
    }
    if (!pM->HatKreuzung(rEnde, nRichtung, q->z))
        return pM;
    // Another corner's line crosses below the event: the run moves on by one corner, unless its
    // lines met more than once.
    CStepKnoten* pK =
        !IstMarkiert(nRichtung) && (pNachbar == rEnde || (bRechts ? pNachbar->m_pRechts : pNachbar->m_pLinks))
            ? pNachbar
            : this;
    if (bRechts || pK != rEnde || pK->m_pLinks == nullptr)
        return pK;
    rEnde = pK->SucheEnde(SeiteLinks);
    if (rEnde && rEnde->HatKreuzung(pK, SeiteRechts, pK->m_pLinks->z))
        rEnde = rEnde->m_pNaechstes;
    return pK;
}

namespace
{
// Of the chain, the level line at height z in a step wall that starts at the corner itself, or null:
// such a line bounds its face only ahead of the corner.
const CDachKnoten* StufenwandLinieAbEcke(const CDachKnoten* pKette, const CPunkt& ecke, double z)
{
    const double tol = GeoEps();
    for (const CDachKnoten* p = pKette; p && p->GetHoehe() < z + tol; p = p->GetOben())
    {
        const CEbenenKnoten* pSeite1 = p->GetSeite1();
        const CEbenenKnoten* pSeite2 = p->GetSeite2();
        if (p->GetKantenArt() == CDachKnoten::Punktstrahl && std::fabs(p->GetHoehe() - z) < tol &&
            std::fabs(p->GetElevation()) < tol &&
            ((pSeite1 && pSeite1->IstSenkrecht()) || (pSeite2 && pSeite2->IstSenkrecht())) &&
            std::hypot(p->GetPunkt().x - ecke.x, p->GetPunkt().y - ecke.y) < tol)
            return p;
    }
    return nullptr;
}
} // namespace

BOOL CStepKnoten::ErreichtZuerst(const CObjPunkt* pNah, const CObjPunkt* pFern) const
{
    const double tol = GeoEps();
    const CObjPunkt* pEcke = GetPunktObjekt();
    if (pNah == nullptr || pFern == nullptr || pNah == pFern || pEcke == nullptr)
        return FALSE;
    if (std::fabs(pNah->z - pFern->z) >= tol)
        return FALSE;
    // A level line taken as a whole line meets the line of the corner before it behind the corner
    // too; of events on either side of the corner, the one ahead, where the line bounds a face,
    // comes first.
    if (const CDachKnoten* pLinie = StufenwandLinieAbEcke(m_pKette, *pEcke, pNah->z))
    {
        const double dx = std::cos(pLinie->GetAzimut());
        const double dy = std::sin(pLinie->GetAzimut());
        const double dNah = (pNah->x - pEcke->x) * dx + (pNah->y - pEcke->y) * dy;
        const double dFern = (pFern->x - pEcke->x) * dx + (pFern->y - pEcke->y) * dy;
        if (dNah > tol && dFern < -tol)
            return TRUE;
        if (dNah < -tol && dFern > tol)
            return FALSE;
    }
    return pEcke->Abstand(*pNah) < pEcke->Abstand(*pFern) - tol;
}

BOOL CStepKnoten::SteigtZumEreignis() const
{
    const double tol = GeoEps();
    const CObjPunkt* pEreignis = m_pRechts;
    return pEreignis && GetHoehe() < pEreignis->z - tol && m_pNaechstes->GetHoehe() < pEreignis->z - tol;
}

CStepKnoten* CStepKnoten::PasseLaufAn(CStepKnoten* pAndere, int nSeite)
{
    if (pAndere == nullptr || pAndere == this)
        return this;
    if (nSeite == SeiteLetzter)
        return pAndere->ErreichtZuerst(pAndere->m_pLinks, pAndere->m_pRechts) ? pAndere : this;
    // The other end's line has two events at one height: it reaches the nearer first.
    if (pAndere->ErreichtZuerst(pAndere->m_pRechts, pAndere->m_pLinks))
        return pAndere;
    // Where lines rise to an event at the same height, that event comes first: the level lines it
    // starts may end at this one.
    const double tol = GeoEps();
    if (SteigtZumEreignis() || m_pRechts == nullptr)
        return this;
    for (CStepKnoten* pK = m_pNaechstes; pK != this; pK = pK->m_pNaechstes)
    {
        if (!pK->SteigtZumEreignis() || pK->m_pLinks == pK->m_pRechts ||
            std::fabs(pK->m_pRechts->z - m_pRechts->z) >= tol)
            continue;
        // Unless that run's last end reaches a nearer event first.
        const CStepKnoten* pEnde = pK->SucheEnde(SeiteRechts);
        if (pEnde == nullptr || !pEnde->ErreichtZuerst(pEnde->m_pRechts, pEnde->m_pLinks))
            return pK;
    }
    return this;
}

BOOL CStepKnoten::PruefeLauf(const CStepKnoten* pLetzter) const
{
    const CObjPunkt* pEreignis = m_pRechts;
    if (pEreignis == nullptr || pLetzter == nullptr || pLetzter->m_pLinks != pEreignis)
        return FALSE;
    for (const CStepKnoten* p = m_pNaechstes; p != pLetzter; p = p->m_pNaechstes)
        if (p == this || p->m_pLinks != pEreignis || p->m_pRechts != pEreignis)
            return FALSE;
    return TRUE;
}

void CStepKnoten::Abbruch(int nCode, BOOL bMitKennung) const
{
    const CEbenenKnoten* pUnten = m_pProfil && bMitKennung ? m_pProfil->GetAeltestes() : nullptr;
    const CMittlungsEbene* pEbene = pUnten ? pUnten->GetEbene() : nullptr;
    GetAusmittlung().Abbruch(nCode, pEbene ? pEbene->GetBesitzer() : nullptr);
}

BOOL CStepKnoten::BleibtGeneigt() const
{
    if (m_pNaechstes->m_pNaechstes == this || m_pProfil == nullptr ||
        m_pProfil->GetArt() == CEbenenProfil::Giebel)
        return TRUE;
    for (const CStepKnoten* p = m_pNaechstes; p != this; p = p->m_pNaechstes)
        if (p->m_pProfil && p->m_pProfil != m_pProfil && p->m_pProfil->GetArt() != CEbenenProfil::Giebel)
            return TRUE;
    return FALSE;
}

BOOL CStepKnoten::BerechneRechts()
{
    CStepKnoten* pNaechstes = m_pNaechstes;
    if (HatBit(BitRechtsBerechnet) && pNaechstes->HatBit(BitLinksBerechnet))
        return FALSE;
    // The meeting is computed anew; the states stay until the nodes are classified again.
    m_nFlags = (m_nFlags & ~(BitRechtsMehrfach | BitKlassifiziert | BitGemeinsamerFuss)) | BitRechtsBerechnet;
    pNaechstes->m_nFlags =
        (pNaechstes->m_nFlags & ~(BitLinksMehrfach | BitKlassifiziert)) | BitLinksBerechnet;
    m_pRechts = nullptr;
    pNaechstes->m_pLinks = nullptr;
    if (pNaechstes == this || m_pKette == nullptr || pNaechstes->m_pKette == nullptr)
        return TRUE;
    CPunkt punkt;
    CDachKnoten *pSegment1 = nullptr, *pSegment2 = nullptr;
    // Lines meeting at the floor level meet below everything: the walls' feet, no event (a foot
    // the two chains share is marked for the runs beside them). Nor is a meeting that takes the
    // last sloped profile from the ring: walls alone never close; nor one on the level line where
    // the slope between the two passes over a wall and runs on, unless the other line is a ridge
    // along it: there the slope meets another on the wall's line, and ends.
    // Two lines rising from one corner point, as those of an insert's run, do not meet there.
    const CObjPunkt* pEcke = GetPunktObjekt();
    const CObjPunkt* pGemeinsam = pEcke && pEcke == pNaechstes->GetPunktObjekt() ? pEcke : nullptr;
    int nSchnitt = m_pKette->SchneideKetten(pNaechstes->m_pKette, punkt, pSegment1, pSegment2, pGemeinsam);
    const BOOL bGehoben = GetHoehe() > kHoeheUnten + GeoEps();
    const BOOL bNaechstesGehoben = pNaechstes->GetHoehe() > kHoeheUnten + GeoEps();
    if (nSchnitt == 2 && punkt.z < kHoeheUnten + GeoEps() && bGehoben != bNaechstesGehoben)
        nSchnitt = SchneideUeberFuss(nSchnitt, punkt, pSegment1, pSegment2);
    if (nSchnitt == 2 && punkt.z < kHoeheUnten + GeoEps() && GetHoehe() > kHoeheUnten + GeoEps())
        nSchnitt = TrifftHoeherenPunkt(nSchnitt, punkt, pSegment1, pSegment2);
    if (nSchnitt == 2)
    {
        m_nFlags |= BitRechtsMehrfach;
        pNaechstes->m_nFlags |= BitLinksMehrfach;
        if (punkt.z < kHoeheUnten + GeoEps())
            m_nFlags |= BitGemeinsamerFuss;
    }
    if (nSchnitt == 0 || punkt.z < kHoeheUnten + GeoEps() || !BleibtGeneigt() ||
        (UeberstreichtWand(pSegment1, m_pProfil) && !(nSchnitt == 2 && IstFirst(pSegment2))) ||
        (UeberstreichtWand(pSegment2, m_pProfil) && !(nSchnitt == 2 && IstFirst(pSegment1))))
        return TRUE;
    if (nSchnitt == 2)
        punkt = TreffpunktAufStrecke(punkt);
    else if (nSchnitt == 1)
        punkt = GemeinsamerPunkt(punkt, {pSegment1->GetSeite1(), pSegment1->GetSeite2(),
                                         pSegment2->GetSeite1(), pSegment2->GetSeite2()});
    m_pRechts = GetAusmittlung().GetPunktObjekt(punkt);
    pNaechstes->m_pLinks = m_pRechts;
    return TRUE;
}

int CStepKnoten::SchneideUeberFuss(int nSchnitt, CPunkt& rPunkt, CDachKnoten*& rSegment1,
                                   CDachKnoten*& rSegment2) const
{
    // A corner's line reaches down below the corner; where it runs into the eaves corner of the
    // next node (or of this one), the two chains share their foot without the lines meeting there:
    // they meet above the eaves point both leave, if at all.
    CDachKnoten* pOben1 = rSegment1->GetOben();
    CDachKnoten* pOben2 = rSegment2->GetOben();
    if (pOben1 == nullptr || pOben2 == nullptr || pOben1->GetPunkt() != pOben2->GetPunkt())
        return nSchnitt;
    const CPunkt fuss = pOben1->GetPunkt();
    CPunkt punkt;
    CDachKnoten *pSegment1 = nullptr, *pSegment2 = nullptr;
    const int nDarueber = pOben1->SchneideKetten(pOben2, punkt, pSegment1, pSegment2, &fuss);
    if (nDarueber != 1 || punkt.z < std::max(GetHoehe(), m_pNaechstes->GetHoehe()) - GeoEps())
        return nSchnitt;
    if (GetHoehe() < kHoeheUnten + GeoEps() && !HatBit(BitUeberFussNachTeilung))
    {
        // From the eaves corner: lines that meet only to rise on together straight up between two
        // walls close nothing there, where the face between them opens again above; the runs beside
        // them take their foot as before. Where above that stretch the next corner's line lies behind
        // this one's along the side, the face has closed for good at the meeting. Only the runs that
        // split at the ridges take the other meetings above a shared eaves foot. After a split at a
        // lower slope every meeting above the foot holds: the raised corner stands for a line of the
        // first run that meets the eaves corner's there.
        CDachKnoten* pDarueber = pSegment2;
        if (pSegment2->GetOben() && pSegment2->GetOben()->GetPunkt() == punkt)
            pDarueber = pSegment2->GetOben();
        const CDachKnoten* pEnde = pDarueber->GetOben();
        CPunkt gemeinsam;
        CDachKnoten *pWeiter1 = nullptr, *pWeiter2 = nullptr;
        const BOOL bGeradeHoch =
            pEnde && std::hypot(pEnde->GetPunkt().x - punkt.x, pEnde->GetPunkt().y - punkt.y) < GeoEps() &&
            pDarueber->SchneideKetten(pSegment1, gemeinsam, pWeiter1, pWeiter2, nullptr) == 2 &&
            pWeiter1 == pDarueber && pWeiter2 == pSegment1;
        if (bGeradeHoch ? !SchliesstUeberStrecke(*pSegment1, *pEnde) : !HatBit(BitUeberFussVonTraufe))
            return nSchnitt;
    }
    rPunkt = punkt;
    rSegment1 = pSegment1;
    rSegment2 = pSegment2;
    return nDarueber;
}

BOOL CStepKnoten::SchliesstUeberStrecke(const CDachKnoten& eigene, const CDachKnoten& ende) const
{
    // Half way up the next line's segment above the stretch, at most a unit above it.
    const double z =
        ende.GetHoehe() + 0.5 * (std::min(ende.GetSegmentOben(), ende.GetHoehe() + 1.0) - ende.GetHoehe());
    CPunkt hier, dort;
    if (m_pProfil == nullptr || !stepengine::PunktAufKette(&eigene, z, hier) ||
        !stepengine::PunktAufKette(&ende, z, dort))
        return FALSE;
    const CPunkt& richtung = m_pProfil->GetRichtung();
    return (dort.x - hier.x) * richtung.x + (dort.y - hier.y) * richtung.y < -GeoEps();
}

int CStepKnoten::TrifftHoeherenPunkt(int nSchnitt, CPunkt& rPunkt, CDachKnoten*& rSegment1,
                                     CDachKnoten*& rSegment2) const
{
    // Two raised corners whose chains are one line from a shared foot meet where the lower one's
    // line reaches the higher corner, not at the foot. So do a raised corner and an eaves corner
    // whose valley runs through it, where the planes beside the face between them are one: that
    // face has no width (a split point's corner on the valley of the corner beside it).
    const BOOL bHoeher = GetHoehe() >= m_pNaechstes->GetHoehe();
    const CStepKnoten& hoch = bHoeher ? *this : *m_pNaechstes;
    const CStepKnoten& tief = bHoeher ? *m_pNaechstes : *this;
    CDachKnoten* pSegmentHoch = nullptr;
    CDachKnoten* pSegmentTief = nullptr;
    CDachKnoten* pUnterHoch = nullptr;
    if (!hoch.m_pKette->SucheAufKette(hoch.GetPunkt(), pSegmentHoch) ||
        !tief.m_pKette->SucheAufKette(hoch.GetPunkt(), pSegmentTief) ||
        !hoch.m_pKette->SucheAufKette(tief.GetPunkt(), pUnterHoch))
    {
        if (tief.GetHoehe() > kHoeheUnten + GeoEps())
            return TrifftUeberFuss(nSchnitt, rPunkt, rSegment1, rSegment2, pSegmentHoch);
        return nSchnitt;
    }
    // The eaves corner: the planes beside the face between the two lines.
    const CEbenenKnoten* pVorher = pSegmentHoch->GetSeite1();
    const CEbenenKnoten* pNachher = pSegmentTief->GetSeite2();
    if (!(tief.GetHoehe() > kHoeheUnten + GeoEps()) &&
        (!pVorher || !pNachher || !pVorher->GetNormale().IsParallel(pNachher->GetNormale())))
        return nSchnitt;
    rPunkt = hoch.GetPunkt();
    rSegment1 = bHoeher ? pSegmentHoch : pSegmentTief;
    rSegment2 = bHoeher ? pSegmentTief : pSegmentHoch;
    return 1;
}

int CStepKnoten::TrifftUeberFuss(int nSchnitt, CPunkt& rPunkt, CDachKnoten*& rSegment1,
                                 CDachKnoten*& rSegment2, const CDachKnoten* pSegmentHoch) const
{
    // Two raised corners whose chains share a foot and whose lines part above the eaves point both
    // leave meet where they come together again: where the higher corner's own segment reaches the
    // other line, unless that line runs on along it there (the two cross, and the faces beside them
    // go on); in a ring of these two alone, which no other pair closes, wherever they come together.
    CPunkt punkt = rPunkt;
    CDachKnoten* pSegment1 = rSegment1;
    CDachKnoten* pSegment2 = rSegment2;
    if (SchneideUeberFuss(nSchnitt, punkt, pSegment1, pSegment2) != 1)
        return nSchnitt;
    const BOOL bHoeher = GetHoehe() >= m_pNaechstes->GetHoehe();
    const CDachKnoten* pHoch = bHoeher ? pSegment1 : pSegment2;
    const CDachKnoten* pTief = bHoeher ? pSegment2 : pSegment1;
    const CDachKnoten* pWeiter =
        pTief->GetOben() && pTief->GetOben()->GetPunkt() == punkt ? pTief->GetOben() : nullptr;
    const BOOL bKreuzt = pWeiter && std::fabs(pWeiter->GetAzimut() - pHoch->GetAzimut()) < GeoEps() &&
                         std::fabs(pWeiter->GetElevation() - pHoch->GetElevation()) < GeoEps();
    // The higher corner's own segment rises from its point: where the one found for the point ends
    // there, it is the segment above. Of two corners at one height either counts as the higher: a
    // meeting straight above the one taken is left to the runs beside them.
    const CPunkt hoch = (bHoeher ? this : m_pNaechstes)->GetPunkt();
    if ((std::fabs(GetHoehe() - m_pNaechstes->GetHoehe()) > GeoEps() ||
         std::hypot(punkt.x - hoch.x, punkt.y - hoch.y) > GeoEps()) &&
        pSegmentHoch && pSegmentHoch->GetOben() && pSegmentHoch->GetPunkt() != hoch &&
        pSegmentHoch->GetOben()->GetPunkt() == hoch)
        pSegmentHoch = pSegmentHoch->GetOben();
    if (m_pNaechstes->m_pNaechstes != this && (pHoch != pSegmentHoch || bKreuzt))
        return nSchnitt;
    rPunkt = punkt;
    rSegment1 = pSegment1;
    rSegment2 = pSegment2;
    return 1;
}

CPunkt CStepKnoten::TreffpunktAufStrecke(const CPunkt& punkt) const
{
    // Two level lines on one line, running against each other, meet all along the stretch between
    // their corners; where a neighbour's line reaches that stretch, they are joined.
    const double tol = GeoEps();
    const CObjPunkt* pA = GetPunktObjekt();
    const CObjPunkt* pB = m_pNaechstes->GetPunktObjekt();
    if (pA == nullptr || pB == nullptr || std::fabs(pA->z - punkt.z) >= tol ||
        std::fabs(pB->z - punkt.z) >= tol)
        return punkt;
    const double dStrecke = pA->Abstand(*pB);
    for (const CStepKnoten* pLinks : {m_pVorheriges, m_pNaechstes})
    {
        const CStepKnoten* pRechts = pLinks->m_pNaechstes;
        if (pLinks == this || pRechts == this || !pLinks->m_pKette || !pRechts->m_pKette)
            continue;
        CPunkt treffer;
        CDachKnoten *pSegment1 = nullptr, *pSegment2 = nullptr;
        const int nSchnitt =
            pLinks->m_pKette->SchneideKetten(pRechts->m_pKette, treffer, pSegment1, pSegment2, nullptr);
        if (nSchnitt == 1 && std::fabs(treffer.z - punkt.z) < tol && treffer != *pA && treffer != *pB &&
            pA->Abstand(treffer) + treffer.Abstand(*pB) < dStrecke + tol)
            return treffer;
    }
    return punkt;
}

int CStepKnoten::SchnittpunkteBerechnen(int nSeiten)
{
    int nBerechnet = 0;
    CStepKnoten* const links[] = {m_pVorheriges, this};
    for (int i = 0; i < 2; ++i)
    {
        if (nSeiten & (1 << i))
            links[i]->m_nFlags &= ~BitRechtsBerechnet;
        if (links[i]->BerechneRechts())
            nBerechnet |= 1 << i;
    }
    return nBerechnet;
}

void CStepKnoten::BestimmeZustaende()
{
    unsigned nLinks = 0;
    unsigned nRechts = 0;
    if (m_pLinks && m_pRechts && m_pLinks == m_pRechts)
        nLinks = nRechts = 3;
    else if (m_pLinks && m_pRechts)
    {
        const bool bRechtsTiefer = m_pRechts->z < m_pLinks->z;
        const CObjPunkt* pEcke = GetPunktObjekt();
        // Without a corner there is no nearer side.
        const int nNaeher = pEcke == nullptr                                         ? 0
                            : pEcke->Abstand(*m_pLinks) > pEcke->Abstand(*m_pRechts) ? 2
                                                                                     : 1;
        unsigned& rTiefer = bRechtsTiefer ? nRechts : nLinks;
        unsigned& rAndere = bRechtsTiefer ? nLinks : nRechts;
        if (nNaeher != 0 && (nNaeher == 2) != bRechtsTiefer)
        {
            rAndere = 2;
            rTiefer = 1;
        }
        else
            rTiefer = 3;
    }
    else if (m_pRechts)
        nRechts = 3;
    else if (m_pLinks)
        nLinks = 3;
    m_nFlags =
        (m_nFlags & ~(LinksZustand | RechtsZustand)) | (nLinks << 3) | (nRechts << 8) | BitKlassifiziert;
}

void CStepKnoten::Klassifiziere()
{
    for (CStepKnoten* pK = this;;)
    {
        const int nBerechnet = pK->SchnittpunkteBerechnen(0);
        if (nBerechnet == 0 && pK->HatBit(BitKlassifiziert))
            return;
        pK->BestimmeZustaende();
        if ((nBerechnet & 1) && pK->m_pVorheriges != pK)
            pK->m_pVorheriges->Klassifiziere();
        if (!(nBerechnet & 2) || pK->m_pNaechstes == pK)
            return;
        pK = pK->m_pNaechstes;
    }
}

int CStepKnoten::BerechneKette(CDachKnoten*& rKette, BOOL bMarke, BOOL bNaechstes,
                               const std::vector<const CDachKnoten*>* pWartend) const
{
    rKette = nullptr;
    CEbenenProfil* pB = bNaechstes ? m_pNaechstes->m_pProfil : m_pProfil;
    CEbenenProfil* pA = KettenVorgaenger(pB, pWartend);
    if (pA == nullptr || pB == nullptr)
        return 0;
    const CMarke markeA(*pA, bMarke), markeB(*pB, bMarke);
    const int nCode = pA->ErzeugeEckKnoten(pB, rKette, nullptr);
    return !bNaechstes && rKette && m_pEckKnoten ? StufeUeberGiebel(rKette, *pA, *pB, nCode) : nCode;
}

void CStepKnoten::BerechneHangKette(CDachKnoten*& rKette,
                                    const std::vector<const CDachKnoten*>* pWartend) const
{
    rKette = nullptr;
    CEbenenProfil* pA = KettenVorgaenger(m_pProfil, pWartend);
    if (pA && m_pProfil && pA->GetArt() == CEbenenProfil::Frei && m_pProfil->GetArt() == CEbenenProfil::Frei)
        pA->ErzeugeHangKette(m_pProfil, rKette);
}

CEbenenProfil* CStepKnoten::KettenVorgaenger(const CEbenenProfil* pB,
                                             const std::vector<const CDachKnoten*>* pWartend) const
{
    CEbenenProfil* pA = m_pVorheriges->m_pProfil;
    if (pA == nullptr || pB == nullptr)
        return pA;
    // Profiles whose eaves corner has no line rising from it are passed on the way to B; the node's
    // own profile, passed with bNaechstes, is not, though its corner may still stand at the eaves.
    // Nor is a profile whose eaves corner is this node's own corner, taken over from a gable that
    // went: the node rises from that corner between A and B.
    const CEbenenProfil* pHalt = pA;
    for (CEbenenProfil* p = pA->GetNaechstes(FALSE); p && p != pB && p != pHalt && p != m_pProfil;
         p = p->GetNaechstes(FALSE))
    {
        const CDachKnoten* pStart = p->GetStartKnoten();
        if (pStart == nullptr || pStart == m_pEckKnoten || pStart->GetTyp() != CDachKnoten::Traufknoten ||
            pStart->GetOben() ||
            (pWartend && std::find(pWartend->begin(), pWartend->end(), pStart) != pWartend->end()))
            break;
        pA = p;
    }
    return pA;
}

int CStepKnoten::StufeUeberGiebel(CDachKnoten*& rKette, CEbenenProfil& a, CEbenenProfil& b, int nCode) const
{
    const BOOL bGiebelA = a.GetArt() == CEbenenProfil::Giebel && &a == m_pVorheriges->m_pProfil;
    const BOOL bGiebelB = b.GetArt() == CEbenenProfil::Giebel;
    double dBoden = 0.0;
    double dDecke = 0.0;
    CEbenenProfil* pStufe = bGiebelA ? StufeImGiebel(a, dBoden, dDecke) : nullptr;
    const BOOL bStufeA = pStufe != nullptr;
    if (pStufe == nullptr && bGiebelA && bGiebelB)
        pStufe = StufeImGiebel(b, dBoden, dDecke);
    if (pStufe == nullptr || pStufe == &a || pStufe == &b)
        return nCode;
    const double tol = GeoEps();
    const double h = GetHoehe();
    CDachKnoten* pSegment = nullptr;
    CDachKnoten* pWeiter = nullptr;
    if (h > dDecke - tol)
    {
        // Above the wall's top a corner off the gable's line stands between that side's upper
        // slope and B. One at the top itself stands on the edge where that slope leaves the wall and
        // rises as before.
        if (!bStufeA || !(h > dDecke + tol) || rKette->SucheAufKette(GetPunkt(), pSegment))
            return nCode;
        const int nUeber = pStufe->ErzeugeEckKnoten(&b, pWeiter, nullptr);
        const BOOL bAuf = pWeiter && pWeiter->SucheAufKette(GetPunkt(), pSegment);
        if (bAuf)
            std::swap(rKette, pWeiter);
        CDachKnoten::LoescheKette(pWeiter);
        return bAuf ? nUeber : nCode;
    }
    // A corner of two gables below the wall's foot, beside neither one's stretch but beside the step
    // side's, stands in that side's wall plane, not in B's plane: the chain rises in it up to the
    // wall's top and on from there between A and that side's upper slope. A corner at the foot or
    // higher stands on the wall's own face, which the step side's corners bound: it rises as before.
    if (bStufeA || !(h < dBoden - tol) || UeberStrecke(a, GetPunkt()) || UeberStrecke(b, GetPunkt()) ||
        !UeberStrecke(*pStufe, GetPunkt()))
        return nCode;
    a.ErzeugeEckKnoten(pStufe, pWeiter, nullptr);
    CDachKnoten* pOben = nullptr;
    CDachKnoten::Beschneide(dDecke, kHoeheOben, pWeiter, pOben);
    if (pWeiter == nullptr || !(std::fabs(pWeiter->GetHoehe() - dDecke) < tol) ||
        !rKette->SucheAufKette(pWeiter->GetPunkt(), pSegment))
    {
        CDachKnoten::LoescheKette(pWeiter);
        return nCode;
    }
    CDachKnoten::Beschneide(kHoeheUnten, dDecke, rKette, pOben);
    if (pOben == nullptr)
        CDachKnoten::LoescheKette(pWeiter);
    else
        pOben->Verbinde(pWeiter);
    return nCode;
}

void CStepKnoten::BerechneKetteUeberGiebel(CDachKnoten*& rKette) const
{
    rKette = nullptr;
    const CStepKnoten* pGiebel = m_pVorheriges;
    CEbenenProfil* pA = pGiebel->m_pVorheriges->m_pProfil;
    if (pGiebel->m_pVorheriges != this && pGiebel->m_pProfil &&
        pGiebel->m_pProfil->GetArt() == CEbenenProfil::Giebel && pA && m_pProfil)
        pA->ErzeugeEckKnoten(m_pProfil, rKette, nullptr);
}

BOOL CStepKnoten::NimmLaufEreignisAuf(CObjPunkt* pEreignis)
{
    if (!(m_nFlags & BitGemeinsamerFuss) || pEreignis == nullptr || m_pRechts == pEreignis)
        return FALSE;
    const double tol = GeoEps();
    // Only a corner that stands above the shared foot joins: below its corner its chain is no
    // line of the roof, so the foot was never its meeting.
    const CStepKnoten* pAussen = m_pNaechstes->m_pRechts == pEreignis ? this : m_pNaechstes;
    if (!(pAussen->GetHoehe() > kHoeheUnten + tol))
        return FALSE;
    for (const CStepKnoten* p : {this, m_pNaechstes})
    {
        CDachKnoten* pSegment = nullptr;
        if (p->m_pKette == nullptr || !(p->GetHoehe() < pEreignis->z - tol) ||
            !p->m_pKette->SucheAufKette(*pEreignis, pSegment))
            return FALSE;
    }
    m_pRechts = pEreignis;
    m_pNaechstes->m_pLinks = pEreignis;
    // The states follow the points.
    m_nFlags &= ~BitKlassifiziert;
    m_pNaechstes->m_nFlags &= ~BitKlassifiziert;
    return TRUE;
}

int CStepKnoten::VereinigePunkte()
{
    CStepKnoten* pNaechstes = m_pNaechstes;
    if (!HatBit(BitRechtsMehrfach) || pNaechstes == this)
        return 0;
    // Each corner is put on its own line; the higher of the two is where the lines meet.
    CPunkt auf[2];
    const CStepKnoten* const knoten[] = {this, pNaechstes};
    for (int i = 0; i < 2; ++i)
    {
        const CStepKnoten& k = *knoten[i];
        if (k.m_pEckKnoten == nullptr || k.m_pKette == nullptr)
            return 0;
        const std::unique_ptr<CKante> linie = k.m_pKette->GetKantenLinie();
        double dAbstand = 0.0;
        if (!linie || !linie->GetLotfusspunkt(k.GetPunkt(), auf[i], dAbstand))
            return 0;
    }
    for (int i = 0; i < 2; ++i)
        if (!(auf[i] == knoten[i]->m_pKette->GetPunkt()))
            knoten[i]->m_pKette->SetzePunkt(auf[i]);
    const CPunkt& hoeher = auf[1].z > auf[0].z ? auf[1] : auf[0];
    m_pRechts = GetAusmittlung().GetPunktObjekt(hoeher);
    pNaechstes->m_pLinks = m_pRechts;
    // The states follow the points.
    m_nFlags &= ~BitKlassifiziert;
    pNaechstes->m_nFlags &= ~BitKlassifiziert;
    return 1;
}
