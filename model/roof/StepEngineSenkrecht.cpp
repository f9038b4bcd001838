// The step engine at vertical planes: lines rising in gables and step walls, and corners that go.
#include "model/roof/StepEngine.h"

#include "geometry/Parameter.h"
#include "model/roof/Ausmittlung.h"
#include "model/roof/DachKnoten.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"
#include "model/roof/MittlungsEbene.h"
#include "model/roof/StepEngineAbfragen.h"
#include "model/roof/StepKnoten.h"
#include "model/roof/TraufStrecke.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace stepengine;

namespace
{
// Whether the corner of the step node and the point both lie in the wall of its side at the height.
BOOL ImSelbenWand(const CStepKnoten& k, const CPunkt& punkt, double h)
{
    const CEbenenKnoten* pWand = KnotenAuf(*k.GetProfil(), h);
    const CMittlungsEbene* pEbene = pWand && pWand->IstSenkrecht() ? pWand->GetEbene() : nullptr;
    return pEbene && std::fabs(pEbene->Abstand(punkt)) < GeoEps() &&
           std::fabs(pEbene->Abstand(k.GetPunkt())) < GeoEps();
}
} // namespace

namespace
{
BOOL ZwischenGegenwaenden(const CStepKnoten& k);

// Whether the corner of the step node stands, up to its ends, on the eaves stretch of a gable on its
// right whose plane the step wall of its left side shares, facing the other way, with the wall's
// stretch meeting the gable's end to end: nothing passes between the two, and the corner rises in
// that plane up to where the wall ends. Where the corner stands beside the gable, or a gap parts the
// stretches, roofs from across reach the gable's plane there, and it bounds them as before.
BOOL VorGiebelInStufenwand(const CStepKnoten& k)
{
    const CEbenenProfil* pGiebel = k.GetProfil();
    const CEbenenProfil* pStufe = k.GetVorheriges()->GetProfil();
    const std::optional<CTraufStrecke> giebelStrecke = CTraufStrecke::Von(*pGiebel);
    const std::optional<CTraufStrecke> stufenStrecke = CTraufStrecke::Von(*pStufe);
    if (!giebelStrecke || !stufenStrecke || !ZwischenGegenwaenden(k))
        return FALSE;
    const CTraufStrecke& strecke = *giebelStrecke;
    const double h = k.GetHoehe();
    const double tol = GeoEps();
    // A gable's plane stands on its eaves, a step wall's behind its side's eaves.
    const CMittlungsEbene& giebel = *KnotenAuf(*pGiebel, h)->GetEbene();
    if (std::fabs(giebel.Abstand(strecke.anfang)) >= tol ||
        std::fabs(giebel.Abstand(strecke.anfang + strecke.richtung)) >= tol ||
        std::fabs(KnotenAuf(*pStufe, h)->GetEbene()->Abstand(stufenStrecke->anfang)) < tol)
        return FALSE;
    const double d = strecke.Toleranz();
    const double t = strecke.Stelle(k.GetPunkt());
    const double tAnfang = strecke.Stelle(stufenStrecke->anfang);
    const double tEnde = strecke.Stelle(stufenStrecke->ende);
    return t > -d && t < strecke.dLaenge2 + d && std::max(tAnfang, tEnde) > -d &&
           std::min(tAnfang, tEnde) < strecke.dLaenge2 + d;
}

// Whether the corner of the step node stands beyond the far end of the gable on its left, on the
// gable's line, in whose plane the step wall of its own side faces the other way, while the gable's
// other corner stands below the wall's top: beyond the gable's end the two enclose nothing, and the
// side above the wall lies behind the gable.
BOOL HinterGiebelendeInStufenwand(const CStepKnoten& k)
{
    const CStepKnoten& vorher = *k.GetVorheriges();
    const CEbenenProfil* pGiebel = vorher.GetProfil();
    const std::optional<CTraufStrecke> strecke = CTraufStrecke::Von(*pGiebel);
    const CEbenenKnoten* pWand = KnotenAuf(*k.GetProfil(), k.GetHoehe());
    const double tol = GeoEps();
    if (pGiebel->GetArt() != CEbenenProfil::Giebel || !strecke || pWand == nullptr ||
        !ZwischenGegenwaenden(k) || vorher.GetHoehe() > pWand->GetObereHoehe() - tol)
        return FALSE;
    return strecke->Stelle(k.GetPunkt()) > strecke->dLaenge2 + strecke->Toleranz();
}

// Whether the corner of the step node stands before the near end of the gable on its right, on the
// gable's line, in whose plane the step wall of its left side faces the other way, while the
// gable's other corner stands below the wall's top; rTreffer is where the line of the corner before
// it stands at the corner's height. Along that plane the step wall runs back over the gable from
// there to the corner, and the two enclose nothing; where the gable reaches past that point, up to
// where the line of its other corner stands at that height, the step side ends there and the gable
// carries on. Where the step wall reaches farther, the gable ends first, as the corner rises on.
BOOL VorGiebelanfangInStufenwand(const CStepKnoten& k, CPunkt& rTreffer)
{
    const CEbenenProfil* pGiebel = k.GetProfil();
    const std::optional<CTraufStrecke> strecke = CTraufStrecke::Von(*pGiebel);
    const double h = k.GetHoehe();
    const CEbenenKnoten* pWand = KnotenAuf(*k.GetVorheriges()->GetProfil(), h);
    const double tol = GeoEps();
    CPunkt ende;
    if (pGiebel->GetArt() != CEbenenProfil::Giebel || !strecke || pWand == nullptr ||
        !ZwischenGegenwaenden(k) || k.GetNaechstes()->GetHoehe() > pWand->GetObereHoehe() - tol ||
        !PunktAufKette(k.GetVorheriges()->GetKette(), h, rTreffer) ||
        !PunktAufKette(k.GetNaechstes()->GetKette(), h, ende))
        return FALSE;
    const double d = strecke->Toleranz();
    const double tEcke = strecke->Stelle(k.GetPunkt());
    const double tTreffer = strecke->Stelle(rTreffer);
    return tEcke < -d && tTreffer > tEcke + d && strecke->Stelle(ende) > tTreffer + d &&
           std::fabs(pWand->GetEbene()->Abstand(rTreffer)) < tol;
}
} // namespace

BOOL CStepEngine::VerbindeSenkrecht(CStepKnoten* pK, CDachKnoten*& rN, CDachKnoten*& rKette,
                                    CDachKnoten*& rSegment)
{
    // In the driver's second run a corner beyond the far end of the gable on its left, rising on the
    // level line of the plane that gable shares with its side's step wall, closes, and the gable
    // carries on.
    if (m_bAnFirsten && rKette && rKette->GetKantenArt() == CDachKnoten::Punktstrahl &&
        HinterGiebelendeInStufenwand(*pK))
    {
        EntferneStepKnoten(pK, rKette);
        rKette = nullptr;
        return TRUE;
    }
    // Its mirror: a corner before the near end of the gable on its right meets the line of the corner
    // before it, along the level line of the plane that gable shares with its left side's step wall:
    // the step side goes there, and the gable carries on from the meeting.
    CPunkt treffer;
    if (m_bAnFirsten && m_nAnzahl > 2 && rKette && rKette->GetKantenArt() == CDachKnoten::Punktstrahl &&
        VorGiebelanfangInStufenwand(*pK, treffer))
    {
        CDachKnoten::LoescheKette(rKette);
        rKette = nullptr;
        TrifftVorherigeImGiebel(pK, treffer);
        return TRUE;
    }
    const CEbenenKnoten* pSeite1 = rN->GetSeitenEbene(1);
    const CEbenenKnoten* pSeite2 = rN->GetSeitenEbene(2);
    if (pSeite1 == nullptr || pSeite2 == nullptr || (!pSeite1->IstSenkrecht() && !pSeite2->IstSenkrecht()))
    {
        // Without a wall beside it the corner has no way up from here.
        CDachKnoten::LoescheKette(rKette);
        return FALSE;
    }
    // In the driver's second run, where the first did not close, a corner standing in two walls of one
    // plane that face opposite ways rises straight up between them too, wherever it stands.
    if ((pSeite1->IstSenkrecht() && pSeite2->IstSenkrecht()) ||
        (!pSeite1->IstSenkrecht() && VorGiebelInStufenwand(*pK)) ||
        (m_bAnFirsten && ZwischenGegenwaenden(*pK)))
    {
        // Between two walls the corner rises straight up to where the chain leaves them.
        CDachKnoten* pM = CDachKnoten::ErsterFreierKnoten(rKette, FALSE);
        if (pM == nullptr)
        {
            CDachKnoten::LoescheKette(rKette);
            return FALSE;
        }
        if (pM == rKette)
        {
            CDachKnoten* pOben = nullptr;
            CDachKnoten::Beschneide(pK->GetHoehe(), kHoeheOben, rKette, pOben);
            if (rKette == nullptr)
                return FALSE;
            // A level line the corner meets as it leaves the walls starts at the corner itself:
            // its stand-in point elsewhere on the line would let it bound a face behind the corner.
            if (rKette->GetKantenArt() == CDachKnoten::Punktstrahl)
            {
                CPunkt start = pK->GetPunkt();
                start.z = rKette->GetHoehe();
                CDachKnoten* pDarueber = rKette->GetOben();
                rKette->Abkoppeln(CDachKnoten::Oben, FALSE);
                CDachKnoten::LoescheKette(pDarueber);
                rKette->SetzePunkt(start);
            }
            CDachKnoten* pEcke = rKette->UebernimmUnten(TRUE);
            rN->Verbinde(pEcke);
            rN = pEcke;
            rSegment = rKette;
            return FALSE;
        }
        CDachKnoten::ErsterFreierKnoten(rKette, TRUE);
        CPunkt oben = pK->GetPunkt();
        oben.z = pM->GetHoehe();
        auto* pKante =
            new CDachKnoten(rN->GetPunktMenge(), pK->GetPunkt(), oben, const_cast<CEbenenKnoten*>(pSeite1),
                            const_cast<CEbenenKnoten*>(pSeite2), pM->GetKantenArt());
        pKante->GetOben()->Verbinde(rKette);
        rKette = pKante;
        rSegment = pKante;
        return FALSE;
    }
    const BOOL bSeite1 = pSeite1->IstSenkrecht();
    const CEbenenKnoten& wand = bSeite1 ? *pSeite1 : *pSeite2;
    const CMittlungsEbene* pWand = wand.GetEbene();
    if (pWand && pWand->Abstand(pK->GetPunkt()) < -GeoEps())
        SchneideSenkrechteEbene(rN, rKette, wand, bSeite1);
    else
    {
        FolgeSenkrechterEbene(pK, rKette, bSeite1);
        rN = pK->GetEckKnoten();
    }
    return FALSE;
}

void CStepEngine::TrifftVorherigeImGiebel(CStepKnoten* pK, const CPunkt& treffer)
{
    // The run of the corner before and this one closes at the meeting, as an event does: the level
    // edge to it lies in the step wall and the gable, and a step back opens the meeting again.
    CStepKnoten* pVorher = pK->GetVorheriges();
    const double h = pK->GetHoehe();
    auto* pKante = new CDachKnoten(pK->GetEckKnoten()->GetPunktMenge(), pK->GetPunkt(), treffer,
                                   KnotenAuf(*pVorher->GetProfil(), h), KnotenAuf(*pK->GetProfil(), h),
                                   CDachKnoten::Punktstrahl);
    pK->SetzeObereKnoten(pKante);
    const CRefPointer<CObjPunkt> pTreffer = pKante->GetOben()->GetPunktObjekt();
    CDachKnoten* pOben = KetteBis(pVorher, pTreffer);
    CDachKnoten* pUnten = KetteBis(pK, pTreffer);
    pOben->Vereinige(pUnten);
    Entferne(pVorher);
    pK->SetKnoten(pOben);
    m_pRing = pK;
    StarteKante(pK);
}

void CStepEngine::SchneideSenkrechteEbene(CDachKnoten*& rN, CDachKnoten*& rKette, const CEbenenKnoten& ebene,
                                          BOOL bSeite1)
{
    const double tol = GeoEps();
    const CMittlungsEbene* pWand = ebene.GetEbene();
    auto naechster = [bSeite1](const CDachKnoten* p) { return bSeite1 ? p->GetLinkB() : p->GetLinkA(); };
    CDachKnoten* pS = naechster(rN);
    while (pS && pWand && pWand->Abstand(pS->GetPunkt()) < -tol)
        pS = naechster(pS);
    const std::unique_ptr<CKante> linie = pS ? pS->GetKantenLinie() : nullptr;
    CPunkt x;
    CDachKnoten* pTeil = nullptr;
    if (linie && pWand && pWand->SchnittMitKante(*linie, x, FALSE) == 1)
        pTeil = pS->TeileAnPunkt(x);
    if (pTeil == nullptr)
    {
        CDachKnoten::LoescheKette(rKette);
        return;
    }
    CDachKnoten* pEcke = pTeil->UebernimmUnten(TRUE);
    CDachKnoten* pN = rN;
    CDachKnoten* pO = bSeite1 ? pN->GetLinkA() : pN->GetLinkB();
    if (pO)
    {
        pO->Abkoppeln(CDachKnoten::Oben, TRUE);
        if (pO->GetPunkt() != pN->GetPunkt())
            new CDachKnoten(pO, pN->GetPunkt(), nullptr, nullptr, CDachKnoten::KeineKante, 0.0, 0.0);
    }
    CDachKnoten* pEnde = pTeil;
    pN->Umkehren(pEnde, bSeite1 ? 2 : 1, TRUE, TRUE);
    if (pO)
        pO->Verbinde(pN);
    if (!bSeite1)
        std::swap(pEcke, pTeil);
    pTeil->Vereinige(pEcke);
    rN = pEcke;
}

namespace
{
// Whether the corner of the step node stands in vertical planes of both its sides, one plane facing
// opposite ways (a gable or a step wall each).
BOOL ZwischenGegenwaenden(const CStepKnoten& k)
{
    const double h = k.GetHoehe();
    const CEbenenKnoten* pLinks = KnotenAuf(*k.GetVorheriges()->GetProfil(), h);
    const CEbenenKnoten* pRechts = KnotenAuf(*k.GetProfil(), h);
    return pLinks && pRechts && EineWandGegenueber(*pLinks, *pRechts, k.GetPunkt());
}
} // namespace

namespace
{
// Where a chain runs in the step wall above dAb up to its top, over the stretch of a gable that
// shared the wall's plane facing the other way, the side beyond the wall's top lies behind the
// gable: from the top up the chain rises on as the corner of the profiles a and b (one of them the
// gable). A chain that leaves the wall below its top, or stands beside the gable, keeps its course.
void SteigeImGiebelWeiter(CDachKnoten*& rKette, double dAb, const CEbenenKnoten& wand,
                          const CEbenenProfil& giebel, CEbenenProfil& a, CEbenenProfil& b)
{
    const double tol = GeoEps();
    const double dDecke = wand.GetObereHoehe();
    const CMittlungsEbene* pWand = wand.GetEbene();
    if (rKette == nullptr || pWand == nullptr || !(dDecke > dAb + tol) || !(dDecke < kHoeheOben - tol))
        return;
    const CDachKnoten* pAufDecke = nullptr;
    for (const CDachKnoten* p = rKette; p && pAufDecke == nullptr; p = p->GetOben())
        if (std::fabs(p->GetHoehe() - dDecke) < tol)
            pAufDecke = p;
    const std::optional<CTraufStrecke> strecke = CTraufStrecke::Von(giebel);
    if (pAufDecke == nullptr || !(std::fabs(pWand->Abstand(pAufDecke->GetPunkt())) < tol) || !strecke)
        return;
    // Only over the gable's own stretch: beside it the side beyond the wall stands inside the plan.
    const double t = strecke->Stelle(pAufDecke->GetPunkt());
    if (!(t > strecke->Toleranz() && t < strecke->dLaenge2 - strecke->Toleranz()))
        return;
    CDachKnoten* pWeiter = nullptr;
    a.ErzeugeEckKnoten(&b, pWeiter, nullptr);
    CDachKnoten* pOben = nullptr;
    CDachKnoten::Beschneide(dDecke, kHoeheOben, pWeiter, pOben);
    if (pWeiter == nullptr || pWeiter->GetPunkt() != pAufDecke->GetPunkt())
    {
        CDachKnoten::LoescheKette(pWeiter);
        return;
    }
    CDachKnoten::Beschneide(kHoeheUnten, dDecke, rKette, pOben);
    if (pOben == nullptr)
    {
        CDachKnoten::LoescheKette(pWeiter);
        return;
    }
    pOben->Verbinde(pWeiter);
}
} // namespace

void CStepEngine::FolgeSenkrechterEbene(CStepKnoten* pK, CDachKnoten*& rKette, BOOL bSeite1)
{
    CDachKnoten::LoescheKette(rKette);
    CStepKnoten* pJ = bSeite1 ? pK->GetVorheriges() : pK;
    CStepKnoten* pL = bSeite1 ? pK->GetVorheriges() : pK->GetNaechstes();
    CDachKnoten* pC1 = nullptr;
    CDachKnoten* pC2 = nullptr;
    try
    {
        pJ->BerechneKette(pC1, FALSE, TRUE);
        pC2 = pL->LoeseObereKnoten();
        CPunkt x;
        CDachKnoten* pSegment1 = nullptr;
        CDachKnoten* pSegment2 = nullptr;
        if (!(pC1 && pC2 && pC1->SchneideKetten(pC2, x, pSegment1, pSegment2, nullptr)))
        {
            // Where the lines do not meet, the neighbouring corner keeps the line it rises on.
            pL->SetzeObereKnoten(pC2);
            pC2 = nullptr;
        }
        else
        {
            CDachKnoten* pT = nullptr;
            CDachKnoten::Beschneide(pL->GetHoehe(), x.z, pC2, pT);
            if (pT)
            {
                if (pT != pC2)
                {
                    pL->GetEckKnoten()->Verbinde(pC2);
                    pC2 = nullptr;
                    pL->SetKnoten(pT);
                }
                if (bSeite1 && m_nAnzahl > 2 && ZwischenGegenwaenden(*pK))
                {
                    // The vertical plane and the wall of the corner's side are one plane facing
                    // opposite ways, which enclose nothing: the corner closes, and it rises on
                    // from the neighbour's corner along the line passing that plane.
                    CEbenenProfil& giebel = *pL->GetProfil();
                    CDachKnoten* pGipfel = pK->SetKnoten(pL->GetEckKnoten());
                    Entferne(pL);
                    pGipfel->SchliesseEcke();
                    m_gipfel.push_back(pGipfel);
                    rKette = pC1;
                    pC1 = nullptr;
                    const CEbenenKnoten* pWand = KnotenAuf(*pK->GetProfil(), pK->GetHoehe());
                    if (giebel.GetArt() == CEbenenProfil::Giebel && pWand && IstWand(*pWand))
                    {
                        // The corner and the one beyond its step wall rise on in the gable's
                        // plane.
                        SteigeImGiebelWeiter(rKette, pK->GetHoehe(), *pWand, giebel,
                                             *pK->GetVorheriges()->GetProfil(), giebel);
                        CStepKnoten* pR = pK->GetNaechstes();
                        CDachKnoten* pRKette = pR->LoeseObereKnoten();
                        SteigeImGiebelWeiter(pRKette, pK->GetHoehe(), *pWand, giebel, giebel,
                                             *pR->GetProfil());
                        pR->SetzeObereKnoten(pRKette);
                    }
                }
                else
                {
                    pC1->SetzeSenkrechtZahl(bSeite1 ? 2 : 1);
                    pL->SetzeObereKnoten(pC1);
                    pC1 = nullptr;
                    pK->BerechneKette(rKette, TRUE);
                }
            }
        }
    }
    catch (...)
    {
        // A stop of the roof goes on to the driver, which reports it; the pending chains are ours.
        CDachKnoten::LoescheKette(pC1);
        CDachKnoten::LoescheKette(pC2);
        throw;
    }
    CDachKnoten::LoescheKette(pC1);
    CDachKnoten::LoescheKette(pC2);
}

namespace
{
// Whether the sides after the corner's own, up to the next sloped one, are gables, each turning left
// from the one before from the gable before the corner on, and the sloped side turns right from the
// last of them, whose line runs on past that corner into the gable before the corner: without the
// corner's side those gables close in a region that no sloped face reaches.
BOOL GiebelSchliessenEin(const CStepKnoten& k)
{
    const double tol = GeoEps();
    const CEbenenProfil* pGiebel = k.GetVorheriges()->GetProfil();
    auto links = [](const CEbenenProfil& a, const CEbenenProfil& b)
    { return a.GetRichtung().Kreuzprodukt(b.GetRichtung()).z; };
    const CEbenenProfil* pLetzter = pGiebel;
    const CStepKnoten* pJ = k.GetNaechstes();
    for (; pJ != &k && pJ->GetProfil()->GetArt() == CEbenenProfil::Giebel; pJ = pJ->GetNaechstes())
    {
        if (!(links(*pLetzter, *pJ->GetProfil()) > tol))
            return FALSE;
        pLetzter = pJ->GetProfil();
    }
    const CDachKnoten* pEcke = pJ->GetProfil()->GetStartKnoten();
    const CDachKnoten* pGiebelAnfang = pGiebel->GetStartKnoten();
    if (pJ == &k || pLetzter == pGiebel || !(links(*pLetzter, *pJ->GetProfil()) < -tol) || pEcke == nullptr ||
        pGiebelAnfang == nullptr)
        return FALSE;
    // Where the last gable's line, on from the sloped side's eaves corner, meets the first gable's.
    const CPunkt& r = pLetzter->GetRichtung();
    const CPunkt& g = pGiebel->GetRichtung();
    const double dNenner = r.Kreuzprodukt(g).z;
    CPunkt ab = pGiebelAnfang->GetPunkt() - pEcke->GetPunkt();
    ab.z = 0.0;
    return std::fabs(dNenner) > tol && ab.Kreuzprodukt(g).z / dNenner > tol;
}

// Whether the line of a corner of the ring passes through the plane of the gable before the corner
// below it, between the gable's end and the corner: the line that carried the gable's line on to the
// corner had crossed it there, and the region before the gable's line beyond had closed.
BOOL GiebellinieGekreuzt(const CStepKnoten& k, const CMittlungsEbene& giebel)
{
    const double tol = GeoEps();
    const CEbenenProfil* pNachGiebel = k.GetVorheriges()->GetProfil()->GetNaechstes(FALSE);
    if (pNachGiebel == nullptr || pNachGiebel->GetStartKnoten() == nullptr)
        return FALSE;
    auto imPlan = [](const CPunkt& punkt) { return CPunkt(punkt.x, punkt.y, 0.0); };
    const CPunkt ende = imPlan(pNachGiebel->GetStartKnoten()->GetPunkt());
    const CPunkt strecke = imPlan(k.GetPunkt()) - ende;
    const double dLaenge = std::sqrt(strecke.Skalarprodukt(strecke));
    if (!(dLaenge > 2 * tol))
        return FALSE;
    const CStepKnoten* pJ = &k;
    do
    {
        for (const CDachKnoten* p = pJ->GetKette(); p; p = p->GetOben())
        {
            const std::unique_ptr<CKante> linie = p->GetKantenLinie();
            CPunkt x;
            if (!linie || giebel.SchnittMitKante(*linie, x, FALSE) != 1 || x.z < p->GetHoehe() - tol ||
                (p->GetOben() && x.z > p->GetOben()->GetHoehe() + tol) || !(x.z < k.GetHoehe() - tol))
                continue;
            const double t = (imPlan(x) - ende).Skalarprodukt(strecke) / dLaenge;
            if (t > tol && t < dLaenge - tol)
                return TRUE;
        }
        pJ = pJ->GetNaechstes();
    } while (pJ != &k);
    return FALSE;
}

// Whether the corner stands between a gable before it and the step wall of its own side in the
// gable's plane, facing the same way, up to the wall's top, and, unless bUeberall, the gable's other
// end lies between it and another gable or the side's going would leave gables closing in a region
// (GiebelSchliessenEin): above the wall the side rises on in a sloped plane; the gable bounds nothing
// that side's plane does not. Not where the region before the gable's line had closed below the
// corner (GiebellinieGekreuzt).
BOOL GiebelVorStufenwand(const CStepKnoten& k, BOOL bUeberall)
{
    const CEbenenProfil& vorGiebel = *k.GetVorheriges()->GetVorheriges()->GetProfil();
    const CEbenenProfil& giebel = *k.GetVorheriges()->GetProfil();
    const CEbenenProfil& seite = *k.GetProfil();
    const double tol = GeoEps();
    const CEbenenKnoten* pGiebel = KnotenAuf(giebel, k.GetHoehe() + tol);
    // A corner at the wall's top stands in the wall as well.
    const CEbenenKnoten* pWand = KnotenAuf(seite, k.GetHoehe() + tol);
    if (const CEbenenKnoten* pUnten = KnotenAuf(seite, k.GetHoehe() - tol);
        pWand && !IstWand(*pWand) && pUnten && IstWand(*pUnten))
        pWand = pUnten;
    const CEbenenKnoten* pDarueber = pWand ? pWand->GetVorheriges() : nullptr;
    return giebel.GetArt() == CEbenenProfil::Giebel && seite.GetArt() != CEbenenProfil::Giebel && pGiebel &&
           pGiebel->GetEbene() && pWand && pWand->GetEbene() && IstWand(*pWand) && pDarueber &&
           !IstWand(*pDarueber) && pGiebel->GetNormale().Skalarprodukt(pWand->GetNormale()) > 0.0 &&
           pGiebel->GetNormale().IsParallel(pWand->GetNormale()) &&
           std::fabs(pGiebel->GetEbene()->Abstand(k.GetPunkt())) < tol &&
           std::fabs(pWand->GetEbene()->Abstand(k.GetPunkt())) < tol &&
           (bUeberall || vorGiebel.GetArt() == CEbenenProfil::Giebel || GiebelSchliessenEin(k)) &&
           !GiebellinieGekreuzt(k, *pGiebel->GetEbene());
}

// Whether the corner closes between walls of one plane facing opposite ways where its left side's
// stretch at its height lies wholly within its right side's, run back along it: the previous
// corner's line stands there between the corner and the next corner's line, all three on one level
// line, and wherever both lines stood on that line below, they stood in that order. The two
// stretches cancel where they overlap, so the left side ends and the right side runs on from the
// previous corner's line.
// The line in plan from the corner of a step node to where the next corner's line stands at a height.
struct SZumNaechsten
{
    CPunkt ecke;
    CPunkt richtung;
    double dLaenge;

    // How far the point lies along the line from the corner.
    double Entlang(const CPunkt& p) const
    {
        return (p.x - ecke.x) * richtung.x + (p.y - ecke.y) * richtung.y;
    }
    BOOL AufLinie(const CPunkt& p) const
    {
        return std::fabs((p.x - ecke.x) * richtung.y - (p.y - ecke.y) * richtung.x) < GeoEps();
    }
};

// Empty where the next corner's line holds no such height or stands at the corner there.
std::optional<SZumNaechsten> ZumNaechsten(const CStepKnoten& k, double h)
{
    CPunkt naechstes;
    if (!PunktAufKette(k.GetNaechstes()->GetKette(), h, naechstes))
        return std::nullopt;
    const CPunkt ecke = k.GetPunkt();
    const CPunkt richtung(naechstes.x - ecke.x, naechstes.y - ecke.y, 0.0);
    const double dLaenge = richtung.Betrag();
    if (dLaenge < GeoEps())
        return std::nullopt;
    return SZumNaechsten{ecke, (1.0 / dLaenge) * richtung, dLaenge};
}

BOOL LinkeSeiteInRechter(const CStepKnoten& k)
{
    const double tol = GeoEps();
    const double h = k.GetHoehe();
    const CEbenenKnoten* pLinks = KnotenAuf(*k.GetVorheriges()->GetProfil(), h);
    const CEbenenKnoten* pRechts = KnotenAuf(*k.GetProfil(), h);
    const CDachKnoten* pVorher = k.GetVorheriges()->GetKette();
    const CDachKnoten* pNaechste = k.GetNaechstes()->GetKette();
    CPunkt vorher;
    if (pLinks == nullptr || pRechts == nullptr || !pLinks->GetNormale().IsParallel(pRechts->GetNormale()) ||
        !(pLinks->GetNormale().Skalarprodukt(pRechts->GetNormale()) < 0.0) ||
        !PunktAufKette(pVorher, h, vorher))
        return FALSE;
    const std::optional<SZumNaechsten> linie = ZumNaechsten(k, h);
    if (!linie || !(linie->AufLinie(vorher) && linie->Entlang(vorher) > tol &&
                    linie->Entlang(vorher) < linie->dLaenge - tol))
        return FALSE;
    // Lines that met on the level line below the corner closed there first.
    const double dAb = std::max(pVorher->GetHoehe(), pNaechste->GetHoehe());
    for (const CDachKnoten* pKette : {pVorher, pNaechste})
        for (const CDachKnoten* p = pKette; p && p->GetHoehe() < h; p = p->GetOben())
        {
            CPunkt a, b;
            if (p->GetHoehe() >= dAb && PunktAufKette(pVorher, p->GetHoehe(), a) &&
                PunktAufKette(pNaechste, p->GetHoehe(), b) && linie->AufLinie(a) && linie->AufLinie(b) &&
                !(linie->Entlang(a) < linie->Entlang(b) - tol))
                return FALSE;
        }
    return TRUE;
}

// Whether the corner closes between the step walls of one plane facing the same way of two sides
// whose profiles part where the lower wall ends, and below that height a face from across comes to
// lie in the wall over the whole of the left side's stretch before one does over the right side's:
// the left stretch closes before the two profiles differ, so the right side's profile is exact
// over it and the right side stays. Kept, the left side's lower wall would give the right side's
// stretch its upper slope while it is still open. Not beside a gable on the right: its wall would
// stand over the left stretch up to the top.
BOOL LinkeStreckeSchliesstZuerst(const CStepKnoten& k)
{
    const double tol = GeoEps();
    const double h = k.GetHoehe();
    // A corner at a wall's top stands in the wall as well.
    const auto wandAnEcke = [&](const CEbenenProfil& profil) -> const CEbenenKnoten*
    {
        for (const double z : {h + tol, h - tol})
            if (const CEbenenKnoten* pWand = KnotenAuf(profil, z); pWand && IstWand(*pWand))
                return pWand;
        return nullptr;
    };
    const CEbenenKnoten* pLinks = wandAnEcke(*k.GetVorheriges()->GetProfil());
    const CEbenenKnoten* pRechts = wandAnEcke(*k.GetProfil());
    if (GiebelWand(*k.GetProfil()) || pLinks == nullptr || pRechts == nullptr ||
        !pLinks->GetNormale().IsParallel(pRechts->GetNormale()) ||
        !(pLinks->GetNormale().Skalarprodukt(pRechts->GetNormale()) > 0.0) ||
        !(std::fabs(pLinks->GetEbene()->Abstand(k.GetPunkt())) < tol) ||
        !(std::fabs(pRechts->GetEbene()->Abstand(k.GetPunkt())) < tol) ||
        !(std::fabs(pLinks->GetObereHoehe() - pRechts->GetObereHoehe()) > tol))
        return FALSE;
    // Along the wall from the corner towards the right side's far end.
    const std::optional<SZumNaechsten> linie = ZumNaechsten(k, h);
    if (!linie)
        return FALSE;
    const double dTeil = std::min(pLinks->GetObereHoehe(), pRechts->GetObereHoehe());
    const CMittlungsEbene& wand = *pLinks->GetEbene();
    // Where the line of a corner first reaches the wall, if that lies between the corner's height
    // and where the profiles part.
    const auto inWand = [&](const CStepKnoten& q, CPunkt& rPunkt)
    {
        for (const CDachKnoten* p = q.GetKette(); p; p = p->GetOben())
        {
            const std::unique_ptr<CKante> kante = p->GetKantenLinie();
            if (!kante || wand.SchnittMitKante(*kante, rPunkt, FALSE) != 1 ||
                rPunkt.z < p->GetHoehe() - tol || (p->GetOben() && rPunkt.z > p->GetOben()->GetHoehe() + tol))
                continue;
            return rPunkt.z > h + tol && rPunkt.z < dTeil - tol;
        }
        return false;
    };
    double dLinksZu = kHoeheOben;
    double dRechtsZu = kHoeheOben;
    for (const CStepKnoten* q = k.GetNaechstes(); q != k.GetVorheriges(); q = q->GetNaechstes())
    {
        // The side's face reaches the wall from across at one height between the lines of its corners.
        CPunkt a, b;
        if (!inWand(*q, a) || !inWand(*q->GetNaechstes(), b) || std::fabs(a.z - b.z) > tol)
            continue;
        const CEbenenKnoten* pGegen = KnotenAuf(*q->GetProfil(), a.z - tol);
        if (pGegen == nullptr || !(pGegen->GetNormale().Skalarprodukt(pLinks->GetNormale()) < -tol))
            continue;
        const double dVon = std::min(linie->Entlang(a), linie->Entlang(b));
        const double dBis = std::max(linie->Entlang(a), linie->Entlang(b));
        CPunkt vorher, weiter;
        if (PunktAufKette(k.GetVorheriges()->GetKette(), a.z, vorher) &&
            dVon < linie->Entlang(vorher) + tol && dBis > -tol)
            dLinksZu = std::min(dLinksZu, a.z);
        if (PunktAufKette(k.GetNaechstes()->GetKette(), a.z, weiter) && dVon < tol &&
            dBis > linie->Entlang(weiter) - tol)
            dRechtsZu = std::min(dRechtsZu, a.z);
    }
    return dLinksZu < dRechtsZu;
}
} // namespace

void CStepEngine::EntferneStepKnoten(CStepKnoten* pK, CDachKnoten* pKette)
{
    CDachKnoten::LoescheKette(pKette);
    CDachKnoten* pEcke = pK->GetEckKnoten();
    // The side that stays rises on from the corner, or from where the walls began to run back over
    // each other.
    double h = pK->GetHoehe();
    CStepKnoten* pEintrag = nullptr;
    CDachKnoten* pU = nullptr;
    // In the driver's second run also where the left side's stretch lies within the right side's
    // (in the first, that loses plans).
    const int nGetauscht = TauscheGegenwaende(pK, h);
    if (nGetauscht == CStepKnoten::SeiteLinks ||
        (nGetauscht == 0 && m_bAnFirsten && LinkeSeiteInRechter(*pK)))
    {
        // The corner's own side stays: the previous corner's line is a line of the roof up to the
        // crossing, or up to the corner's height, where the corner rises on.
        CStepKnoten* pVorher = pK->GetVorheriges();
        CDachKnoten* pVorherEcke = pVorher->GetEckKnoten();
        CDachKnoten* pLinie = pVorher->LoeseObereKnoten();
        Entferne(pVorher);
        CDachKnoten* pKreuzung = nullptr;
        CDachKnoten::Beschneide(pVorherEcke->GetHoehe(), h, pLinie, pKreuzung);
        if (pKreuzung && pKreuzung != pLinie)
        {
            pVorherEcke->Verbinde(pLinie);
            pK->SetKnoten(pKreuzung);
        }
        else
        {
            // The lines crossed at the previous corner itself.
            CDachKnoten::LoescheKette(pLinie);
            pK->SetKnoten(pVorherEcke);
        }
        pEintrag = pK;
    }
    else
    {
        CDachKnoten* pD = nullptr;
        if ((m_bAnFirsten && GiebelVorStufenwand(*pK, m_bGiebelWeicht)) || LinkeStreckeSchliesstZuerst(*pK))
        {
            // In the driver's second and third runs the gable goes and the corner's side stays (in
            // the first, that loses plans), and so does the left side whose stretch of a step wall
            // closes first: the line of the corner before it carries on as this corner's.
            CStepKnoten* pVorher = pK->GetVorheriges();
            CDachKnoten* pVorherEcke = pVorher->GetEckKnoten();
            pD = pVorher->LoeseObereKnoten();
            Entferne(pVorher);
            pK->SetKnoten(pVorherEcke);
            pEintrag = pK;
        }
        else
        {
            pK->GetVorheriges()->GetProfil()->SetzeHoehe(pK->GetProfil()->GetAktuelleHoehe());
            pEintrag = pK->GetNaechstes();
            Entferne(pK);
            pD = pEintrag->LoeseObereKnoten();
        }
        if (pD == nullptr)
            pEintrag->Abbruch(CAusmittlung::KeineSteigendeKette);
        CDachKnoten::Beschneide(kHoeheUnten, h, pD, pU);
        if (pD && pD != pU && pU && pD->GetPunkt() == pU->GetPunkt())
        {
            CDachKnoten::LoescheKette(pD);
            pU = nullptr;
        }
        pEintrag->SetzeObereKnoten(pD);
    }
    pEcke->SchliesseEcke();
    m_gipfel.push_back(pEcke);
    m_pRing = pEintrag;
    // Where the corner that closed and the last one left both stand in the wall of the last one's
    // side, nothing lies between them: the roof is closed.
    if (m_nAnzahl == 1 && ImSelbenWand(*pEintrag, pEcke->GetPunkt(), h))
        return;
    KetteAbHoehe(pEintrag, pU, h);
}

void CStepEngine::KetteAbHoehe(CStepKnoten* pK, CDachKnoten* pUnten, double h)
{
    CDachKnoten* pNeu = nullptr;
    const std::vector<const CDachKnoten*> wartend = AbgelegteEcken();
    pK->BerechneKette(pNeu, FALSE, FALSE, &wartend);
    CDachKnoten* pOben = nullptr;
    CDachKnoten::Beschneide(h, kHoeheOben, pNeu, pOben);
    if (pNeu == nullptr)
        pK->Abbruch(CAusmittlung::KeineSteigendeKette);
    if (pUnten)
        pUnten->Verbinde(pNeu);
    else
        pK->SetzeObereKnoten(pNeu);
}
