/*
 * Works out the pocket a hard member needs in a soft one, lengthens the hard member's head where
 * it ends there, and cuts the soft member. Two paths lead to the cut: ModifyKoerper handles one
 * joint for one member, while KaemmeBearbeiten takes all open joints of a soft member, groups
 * pockets with a common bottom plane, merges neighbours and cuts each group as a chain. Both get
 * their faces from GetFlaechen, which tries the head connection first and falls back to the
 * crossing. The faces keep the order side, bottom, side throughout, with p1 on the first side and
 * p2 on the third. Geometry runs inside SwallowExceptions, so a failing step gives no pocket or no
 * cut.
 */
#include "model/machining/Kamm.h"

#include "core/RefObjectArray.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Kante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

// VERSIONABLE_SCHEMA lets MFC hand an object stored with another schema number to Serialize
// instead of throwing; the version word written there is separate from this schema number.
IMPLEMENT_SERIAL(CKamm, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kKammVersion = 1;
// Pockets closer along the soft member than this are one pocket.
constexpr double kBeruehrung = 0.001;
// How far above a pocket's bottom the face that links it to the next pocket of a comb lies.
constexpr double kVerbindungsHoehe = 100.0;

// One pocket of the grouped cut: its faces side, bottom, side, the direction of its bottom edges,
// the points where the bottom meets faces 1 and 3, and the bottom's normal.
struct CKammTasche
{
    // The reference keeps the joint alive while its pocket is in the group, although
    // KaemmeBearbeiten has already taken it out of both lists.
    CRefPointer<CKamm> pKamm;
    std::array<CRefPointer<CFlaeche>, 3> flaechen;
    CPunkt richtung, p1, p2, boden;

    // Positions along the soft member, found by projecting the bottom points on its axis x. The
    // start belongs to p2 and face 3, the end to p1 and face 1. Start before end holds only after
    // KaemmeBearbeiten has swapped the pockets that run the other way.
    double Anfang(const CPunkt& x) const { return p2.Skalarprodukt(x); }
    double Ende(const CPunkt& x) const { return p1.Skalarprodukt(x); }
};

// Whether the pocket lies in the bottom plane of every pocket of the group, along their direction.
bool PasstZuKammGruppe(const CKammTasche& tasche, const std::vector<CKammTasche>& gruppe)
{
    // An empty group accepts any pocket, so each pass of KaemmeBearbeiten places at least one
    // joint or discards it, and its loop ends.
    return std::all_of(gruppe.begin(), gruppe.end(),
                       [&](const CKammTasche& andere)
                       {
                           // The signed product above 0.99 refuses bottoms that face opposite
                           // ways, which a parallel test would let through. The last test measures
                           // how far this bottom lies from the other plane: bottoms 0.02 and 0.03
                           // below the same face differ by 0.01 and go into different groups.
                           return tasche.richtung.IsParallel(andere.richtung) &&
                                  tasche.boden.Skalarprodukt(andere.boden) > 0.99 &&
                                  std::fabs((tasche.p1 - andere.p1).Skalarprodukt(andere.boden)) < GeoEps();
                       });
}

// Merges neighbouring pockets whose ranges along the member overlap or touch, scanning again after
// every merge; the pockets are ordered by their end, greatest first.
void VerschmelzeTaschen(std::vector<CKammTasche>& gruppe, const CPunkt& x)
{
    // One scan is not enough, because a merged pocket can reach one that was already passed. With
    // the ranges 0 to 10, 8 to 9 and 1 to 2, the third misses the second; the second then merges
    // with the first into 0 to 10, and only the next scan joins the third.
    for (bool bVerschmolzen = true; bVerschmolzen;)
    {
        bVerschmolzen = false;
        for (std::size_t k = gruppe.size(); k-- > 1;)
        {
            CKammTasche& diese = gruppe[k];
            const CKammTasche& vorige = gruppe[k - 1];
            // Both conditions together mean overlap, with 0.001 allowed as a gap. The ranges 1.10
            // to 1.25 and 1.00 to 1.0995 merge, since 1.0995 + 0.001 is greater than 1.10.
            if (!(vorige.Ende(x) + kBeruehrung > diese.Anfang(x) &&
                  diese.Ende(x) + kBeruehrung > vorige.Anfang(x)))
                continue;
            // The surviving pocket takes over whichever outer side reaches further, always the
            // face together with its point. Its own bottom face can stay, because all pockets of a
            // group share one bottom plane.
            if (vorige.Anfang(x) < diese.Anfang(x))
            {
                diese.flaechen[2] = vorige.flaechen[2];
                diese.p2 = vorige.p2;
            }
            if (vorige.Ende(x) > diese.Ende(x))
            {
                diese.flaechen[0] = vorige.flaechen[0];
                diese.p1 = vorige.p1;
            }
            // Erasing shifts the elements and makes the references diese and vorige invalid, so
            // the scan must stop here and start again. The descending order survives, as the
            // merged pocket has the greater end of the two.
            gruppe.erase(gruppe.begin() + static_cast<std::ptrdiff_t>(k - 1));
            bVerschmolzen = true;
            break;
        }
    }
}

// Cuts the group's pockets into the soft member, from the last pocket on: each chain runs down one
// side, along the bottom, up the other side, across above the member and down into the next pocket
// of the same direction.
void SchneideKammKetten(std::vector<CKammTasche>& gruppe, CBearbeitetesHolz& weichHolz)
{
    while (!gruppe.empty())
    {
        // A copy, since pop_back destroys the element. The list is ordered by end, greatest first,
        // so taking from the back lets the chain run towards growing positions on the axis.
        const CKammTasche letzte = gruppe.back();
        gruppe.pop_back();
        CRefObjectArray<CFlaeche> kette(1);
        // From face 3 to face 1: down the start side, along the bottom, up the end side. This
        // direction must match the order in which the further pockets are added below, or the
        // chain would cross itself.
        for (int i = 2; i >= 0; --i)
            kette.Add(letzte.flaechen[static_cast<std::size_t>(i)]);
        for (std::size_t k = gruppe.size(); k-- > 0;)
        {
            const CKammTasche& tasche = gruppe[k];
            if (!tasche.richtung.IsParallel(letzte.richtung))
                continue;
            // The bottom's normal points out of the soft member, so shifting a copy of its plane
            // along it gives a link that passes over the wood between two pockets without cutting
            // it. Each further pocket adds four faces: three pockets make a chain of 3 + 4 + 4 =
            // 11.
            CEbene oben(*tasche.flaechen[1]->GetEbene());
            oben.VerschiebeNormal(kVerbindungsHoehe);
            const CRefPointer<CHolzFlaeche> pVerbindung(new CHolzFlaeche);
            pVerbindung->SetEbene(oben, 0);
            pVerbindung->SetFlaechenArt(CKamm::kKammFlaeche);
            kette.Add(pVerbindung);
            for (int i = 2; i >= 0; --i)
                kette.Add(tasche.flaechen[static_cast<std::size_t>(i)]);
            // Must come after the last use of tasche, which refers into the vector. Counting down
            // keeps the remaining indices valid.
            gruppe.erase(gruppe.begin() + static_cast<std::ptrdiff_t>(k));
        }
        MehrEbenenSchnittHolz(kette, &weichHolz, FALSE, TRUE, 10.0);
    }
}
} // namespace

CKamm::CKamm(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser, BOOL bSpeichern)
{
    // The old joint is removed before this one attaches itself to the members. The order of the
    // two AddHolz calls then fixes the roles that GetErstesHolz and GetZweitesHolz give back: hard
    // first, soft second.
    KillAlteBearbeitung(&hartHolz, &weichHolz);
    SetUserBearbeitung(nUser);
    AddHolz(hartHolz);
    AddHolz(weichHolz);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

BOOL CKamm::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_KAMM_ZWEITES : IDS_BEARB_KAMM_ERSTES);
    return TRUE;
}

double CKamm::Kammtiefe()
{
    // Without settings the depth is 0, so a head is only brought up to the soft member's face.
    const CVerbindungsEinstellungen* pMasse = GetEinstellungen<CVerbindungsEinstellungen>();
    return pMasse ? pMasse->GetKammtiefe(IstBauvorhabenArt2() != FALSE) : 0.0;
}

BOOL CKamm::Schnittlinie(const CFlaeche& a, const CFlaeche& b, CPunkt& richtung, CPunkt& punkt)
{
    // SchneideEbene hands the line out through the raw pointer, and the unique_ptr below takes
    // ownership of it. On FALSE, richtung and punkt keep their former values.
    CKante* pRoh = nullptr;
    if (!a.GetEbene() || !b.GetEbene() || !a.GetEbene()->SchneideEbene(pRoh, *b.GetEbene()) || !pRoh)
        return FALSE;
    const std::unique_ptr<CKante> pLinie(pRoh);
    richtung = pLinie->GetRichtung();
    punkt = *pLinie->GetAnfangsPunkt();
    return TRUE;
}

void CKamm::AbstandHolzEbene(double& dMin, double& dMax, const CBearbeitetesHolz& holz, const CEbene& ebene)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return;
    CRefObjectArray<CObjPunkt> ecken(1);
    pKoerper->GetPunkte(ecken);
    for (int i = 1; i <= ecken.GetUpperBound(); ++i)
    {
        // The first corner sets both limits, so the values passed in do not take part. The signs
        // show the side of the plane: corners at -0.05 and 0.07 give dMin -0.05 and dMax 0.07.
        const double d = ebene.Abstand(*ecken.GetAt(i));
        dMin = i == 1 ? d : std::min(dMin, d);
        dMax = i == 1 ? d : std::max(dMax, d);
    }
}

BOOL CKamm::HatAndereVerbindung() const
{
    const CBearbeitetesHolz* pHart = GetErstesHolz();
    const CBearbeitetesHolz* pWeich = GetZweitesHolz();
    if (!pHart || !pWeich)
        return FALSE;
    // Both lists are searched and both orders of the pair count, because the other joint may have
    // its roles reversed. Cogging kinds are passed over, so two coggings between the same members
    // do not block each other.
    for (const CBearbeitetesHolz* pHolz : {pHart, pWeich})
        for (const CRefPointer<CBaseBearbeitung>& pAndere : pHolz->GetBearbeitungen().GetFolge())
        {
            const CBearbeitetesHolz* pErstes = pAndere->GetErstesHolz();
            const CBearbeitetesHolz* pZweites = pAndere->GetZweitesHolz();
            if (pAndere != this && pAndere->SchneidetKontur() && !pAndere->IstKammArt() &&
                ((pErstes == pHart && pZweites == pWeich) || (pErstes == pWeich && pZweites == pHart)))
                return TRUE;
        }
    return FALSE;
}

BOOL CKamm::HartHolz_hat_kopfanschluss(CBearbeitetesHolz& holz1, CBearbeitetesHolz& holz2,
                                       std::vector<CEbene>& ebenen)
{
    BOOL bKopf = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pHart = GetErstesHolz();
            if (!pHart)
                return;
            // The order of the arguments chooses the task. ModifyKoerper passes the soft member
            // first, which moves the hard member's head; GetFlaechen passes the hard member first,
            // which only yields planes. Mixing them up would change a body during a mere query.
            const bool bSelbst = &holz1 != pHart;
            CBearbeitetesHolz& w = bSelbst ? holz1 : holz2;
            CPunkt xH, yH, zH, xW, yW, zW;
            pHart->GetRichtungen(xH, yH, zH);
            w.GetRichtungen(xW, yW, zW);
            for (const CPunkt* pAchse : {&xH, &yH, &zH, &xW, &yW, &zW})
                if (pAchse->Betrag() < GeoEps())
                    return;
            // The hard member must run along one of the other's cross-section axes, that is square
            // to its length; an oblique one is left to the crossing.
            if (!xH.IsParallel(yW) && !xH.IsParallel(zW))
                return;
            CPunkt bMin, bMax;
            w.HuellKoerper(bMin, bMax);
            // The head that W lies in front of: the start head first, then the end head.
            int nKopf = 0;
            CEbene kopf;
            double dMin = 0.0;
            for (const int nArt : {CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kEndKopf})
            {
                CRefObjectArray<CFlaeche> koepfe(1);
                // A head counts only when it is a single face with a plane; one split into several
                // faces gives no clear bottom.
                if (pHart->GetFlaechenNachArt(koepfe, nArt) != 1 || !koepfe.GetAt(1)->GetEbene())
                    continue;
                const CEbene& e = *koepfe.GetAt(1)->GetEbene();
                // The head plane must run parallel to W's axis, otherwise the pocket would grow
                // deeper along W.
                if (std::fabs(xW.Skalarprodukt(e.GetNormale())) >= GeoEps())
                    continue;
                const double d1 = e.Abstand(bMin), d2 = e.Abstand(bMax);
                const double dNah = std::min(d1, d2), dFern = std::max(d1, d2);
                // W must lie in front of the head by more than a tenth of its extent there.
                // Distances -0.02 and 0.10 give 0.10 - 0.012 = 0.088, a head connection; -0.20 and
                // 0.01 give 0.01 - 0.021 = -0.011, which is none, as the hard member runs almost
                // right through.
                if (dFern - 0.1 * (dFern - dNah) > 0.0)
                {
                    nKopf = nArt;
                    kopf = e;
                    dMin = dNah;
                    break;
                }
            }
            if (nKopf == 0)
                return;
            // The gap is signed, so the target does not depend on where the head stands now. A gap
            // of 0.005 and a depth of 0.02 move it by 0.025; afterwards the gap is -0.02 and the
            // sum 0, so a repeated call adds nothing and the pocket bottom stays in place.
            const double dLaenge = dMin + Kammtiefe();
            if (bSelbst)
            {
                // The head reaches the comb depth into W. Moved outwards along the member's axis,
                // whichever side W was found on.
                if (CHolzMultiPlane* pKoerper = pHart->GetKoerper())
                    pKoerper->VerschiebeFlaechen(nKopf, nKopf == CHolzFlaeche::kEndKopf ? dLaenge : -dLaenge,
                                                 xH, FALSE);
                bKopf = TRUE;
                return;
            }
            CPunkt hMin, hMax;
            pHart->HuellKoerper(hMin, hMax);
            // The bottom lies the comb depth behind W's face that the head meets; its normal points
            // back to the hard member, so that the cut takes what lies between it and that face.
            CEbene boden(kopf);
            boden.VerschiebeNormal(dLaenge);
            boden.Umdrehen();
            // The sides pass through opposite hull corners of the hard member, square to W's axis,
            // which makes the pocket as wide as the hard member. They have to face each other,
            // because the cut removes what lies in front of all three planes.
            CEbene g1(hMin, xW), g2(hMax, xW);
            EinanderZugewandt(g1, g2);
            ebenen = {g1, boden, g2};
            bKopf = TRUE;
        },
        "Fehler in CKamm::HartHolz_hat_kopfanschluss  ");
    return bKopf;
}

void CKamm::BildeSchnittEbenen(std::vector<CEbene>& ebenen, const CPunkt& v) const
{
    const bool bGebildet = SwallowExceptions(
        [&]
        {
            const CBearbeitetesHolz* pHart = GetErstesHolz();
            if (!pHart)
                return;
            CRefObjectArray<CFlaeche> flaechen(1);
            SammleHolzFlaechen(flaechen, pHart);
            std::array<bool, 5> genommen{};
            // Each of the four long sides counts once, by its first face with a plane, so a side
            // divided by other machinings does not supply the same plane twice. The range test
            // comes before the access to genommen and keeps the index within the array.
            for (int i = 1; i <= flaechen.GetUpperBound() && ebenen.size() < 4; ++i)
            {
                const auto* pFlaeche = dynamic_cast<const CHolzFlaeche*>(flaechen.GetAt(i));
                const int nArt = pFlaeche ? pFlaeche->GetFlaechenArt() : 0;
                if (nArt < CHolzFlaeche::kOben || nArt > CHolzFlaeche::kPlusY ||
                    genommen[static_cast<std::size_t>(nArt)] || !pFlaeche->GetEbene())
                    continue;
                genommen[static_cast<std::size_t>(nArt)] = true;
                // The side facing away from the soft member is left out: the pocket is open in
                // that direction.
                if (pFlaeche->GetEbene()->GetNormale() == v)
                    continue;
                CEbene ebene(*pFlaeche->GetEbene());
                ebene.Umdrehen();
                ebenen.push_back(ebene);
            }
            if (ebenen.size() < 3)
            {
                ebenen.clear();
                return;
            }
            const auto parallel = [&](std::size_t a, std::size_t b)
            { return ebenen[a].GetNormale().IsParallel(ebenen[b].GetNormale()); };
            // Brings the one plane that has no parallel partner into the middle. With the bottom
            // last, [S1, S2, B] becomes [B, S2, S1] here and [S2, B, S1] by the second test, so
            // the two tests must stay in this order. With the bottom first, only the second one
            // acts.
            if (parallel(0, 1))
                std::swap(ebenen[0], ebenen[2]);
            if (parallel(2, 1))
                std::swap(ebenen[0], ebenen[1]);
        },
        "Fehler in  void CKamm::BildeSchnittEbenen(CRefObjectArray <CObjEbene> &E , CPunkt v , CHolz "
        "&/*Holz*/)");
    // An exception can leave planes that are incomplete or not yet in order; emptied, they cannot
    // pass for a pocket in GetFlaechen.
    if (!bGebildet)
        ebenen.clear();
}

BOOL CKamm::GetFlaechen(CBearbeitetesHolz* pWeichHolz, CRefObjectArray<CFlaeche>& flaechen, CPunkt& richtung,
                        CPunkt& p1, CPunkt& p2)
{
    BOOL bTasche = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pHart = GetErstesHolz();
            if (!pWeichHolz || !pHart || pWeichHolz == pHart || !pHart->GetKoerper() ||
                !pWeichHolz->GetKoerper())
                return;
            flaechen.RemoveAll();
            if (!KoerperUeberschneidenSich(pHart->GetKoerper(), pWeichHolz->GetKoerper(), kBeruehrung))
                return;
            std::vector<CEbene> ebenen;
            // Called with the hard member first, so that it only supplies planes. The crossing is
            // tried only when no head meets the soft member.
            if (!HartHolz_hat_kopfanschluss(*pHart, *pWeichHolz, ebenen))
            {
                // A crossing: the plane both axes span, laid into the middle of the soft member,
                // its normal turned towards the hard member.
                CPunkt xH, yH, zH, xW, yW, zW;
                pHart->GetRichtungen(xH, yH, zH);
                pWeichHolz->GetRichtungen(xW, yW, zW);
                CPunkt v = xW.Kreuzprodukt(xH);
                // Parallel axes span no plane, so such members get no pocket.
                if (v.Normiere() == 0.0)
                    return;
                CEbene mitte(v, 0.0);
                double dMin = 0.0, dMax = 0.0;
                AbstandHolzEbene(dMin, dMax, *pWeichHolz, mitte);
                mitte.VerschiebeNormal((dMin + dMax) / 2.0);
                double hMin = 0.0, hMax = 0.0;
                AbstandHolzEbene(hMin, hMax, *pHart, mitte);
                if ((hMin + hMax) / 2.0 < 0.0)
                    v = -v;
                // Only a crossing square to one of the soft member's sides is cut. Otherwise
                // ebenen stays empty and the count of three below fails.
                if (v.IsParallel(yW) || v.IsParallel(zW))
                    BildeSchnittEbenen(ebenen, v);
            }
            flaechen = FlaechenAufEbenen(ebenen, kKammFlaeche);
            if (flaechen.GetSize() != 3)
            {
                flaechen.RemoveAll();
                return;
            }
            const CFlaeche& f1 = *flaechen.GetAt(1);
            const CFlaeche& f3 = *flaechen.GetAt(3);
            // Both calls write richtung, and the second one's value remains; the grouping compares
            // it only for being parallel. From here on a FALSE answer leaves the faces in the
            // array, so callers must go by the answer and not by the array's size.
            if (!Schnittlinie(*flaechen.GetAt(2), f1, richtung, p1) ||
                !Schnittlinie(f3, *flaechen.GetAt(2), richtung, p2) ||
                f1.GetNormale()->Skalarprodukt(*f3.GetNormale()) > 0.999)
                return;
            // The pocket has a width: each side lies in front of the other.
            const CEbene& e1 = *f1.GetEbene();
            const CEbene& e3 = *f3.GetEbene();
            // D times the normal is a point on the plane, so each line measures how far one side
            // lies in front of the other. Sides turned away from each other give a negative
            // distance and are refused like a pocket narrower than 0.001.
            bTasche = e1.Abstand(e3.GetD() * e3.GetNormale()) >= kBeruehrung &&
                      e3.Abstand(e1.GetD() * e1.GetNormale()) >= kBeruehrung;
        },
        "Fehler in  BOOL CKamm::GetFlaechen(CHolz& WeichHolz)");
    return bTasche;
}

BOOL CKamm::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    BOOL bGeschnitten = FALSE;
    SwallowExceptions(
        [&]
        {
            if (!pHolz || HatAndereVerbindung())
                return;
            if (IstErstesHolz(pHolz))
            {
                std::vector<CEbene> ebenen;
                // The soft member goes first, which selects the lengthening of the head; the
                // planes stay unused.
                if (CBearbeitetesHolz* pWeich = GetZweitesHolz())
                    HartHolz_hat_kopfanschluss(*pWeich, *pHolz, ebenen);
                return;
            }
            CRefObjectArray<CFlaeche> flaechen(1);
            CPunkt richtung, p1, p2;
            SwallowExceptions(
                [&]
                {
                    if (GetFlaechen(pHolz, flaechen, richtung, p1, p2))
                        bGeschnitten = MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, 10.0);
                },
                "Exception in CKamm::ModifyKoerper()");
        },
        "Fehler in  BOOL CKamm::ModifyKoerper(CHolz& WeichHolz)");
    return bGeschnitten;
}

BOOL CKamm::OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz)
{
    if (nNachricht != kHolzEntfernt)
        return FALSE;
    if (!pHolz || pHolz != GetErstesHolz())
        return CBaseBearbeitung::OnHolzMessage(nNachricht, pHolz);
    std::vector<CBearbeitetesHolz*> weiche;
    // Collected before the base handles the deletion, as the joint may have lost its members
    // afterwards.
    GetWeichHoelzer(weiche);
    // Held: the soft members outlive the deletion that may free this machining.
    const std::vector<CRefPointer<CBearbeitetesHolz>> halten(weiche.begin(), weiche.end());
    // Keeps this object itself alive until the function returns, even if the base drops the last
    // other reference.
    const CRefPointer<CBaseBearbeitung> pHalten(this);
    const BOOL bAntwort = CBaseBearbeitung::OnHolzMessage(nNachricht, pHolz);
    // Dropped: the soft members not recomputed keep their pockets until their next update.
    SwallowExceptions(
        [&]
        {
            for (auto it = halten.rbegin(); it != halten.rend(); ++it)
                (*it)->Aktualisieren(TRUE);
        },
        "Exception in CKamm::OnHolzMessage()");
    return bAntwort;
}

void CKamm::KaemmeBearbeiten(CBearbeitungsFolge& bearbeitungen, CBearbeitetesHolz* pWeichHolz)
{
    if (!pWeichHolz)
        return;
    SwallowExceptions(
        [&]
        {
            // Collected first, because erasing from bearbeitungen while looping over it would
            // invalidate the loop's iterators.
            std::vector<CRefPointer<CKamm>> offen;
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : bearbeitungen)
                if (auto* pKamm = KindCast<CKamm>(static_cast<CBaseBearbeitung*>(pBearbeitung));
                    pKamm && pKamm->IstKammArt() && pKamm->GetKopfAnschlussArt() != 6 &&
                    pKamm->GetZweitesHolz() == pWeichHolz)
                    offen.emplace_back(pKamm);
            const auto ausDerFolge = [&](const CKamm* pKamm) {
                std::erase_if(bearbeitungen,
                              [pKamm](const CRefPointer<CBaseBearbeitung>& p) { return p == pKamm; });
            };
            CPunkt x;
            pWeichHolz->GetRichtungX(x);
            while (!offen.empty())
            {
                std::vector<CKammTasche> gruppe;
                // Backwards, so that erasing entry i does not disturb the ones still to come. A
                // joint whose pocket does not fit stays in offen and starts or joins a group in a
                // later pass.
                for (std::size_t i = offen.size(); i-- > 0;)
                {
                    const CRefPointer<CKamm> pKamm = offen[i];
                    CKammTasche tasche;
                    CRefObjectArray<CFlaeche> flaechen(1);
                    const bool bAndere = pKamm->HatAndereVerbindung() != FALSE;
                    const bool bFlaechen =
                        !bAndere &&
                        pKamm->GetFlaechen(pWeichHolz, flaechen, tasche.richtung, tasche.p1, tasche.p2);
                    if (bFlaechen)
                    {
                        tasche.pKamm = pKamm;
                        for (std::size_t k = 0; k < 3; ++k)
                            tasche.flaechen[k] = flaechen.GetAt(static_cast<int>(k) + 1);
                        tasche.boden = *tasche.flaechen[1]->GetNormale();
                        if (!PasstZuKammGruppe(tasche, gruppe))
                            continue;
                        gruppe.push_back(tasche);
                    }
                    // Joined, or without a pocket of its own: either way done with.
                    ausDerFolge(pKamm);
                    offen.erase(offen.begin() + static_cast<std::ptrdiff_t>(i));
                }
                // The merge and the chain expect face 1 at the far end and face 3 at the start.
                // With p1 at 1.00 and p2 at 1.12, points and side faces change places together,
                // giving start 1.00 and end 1.12.
                for (CKammTasche& tasche : gruppe)
                    if (tasche.Anfang(x) > tasche.Ende(x))
                    {
                        std::swap(tasche.p1, tasche.p2);
                        std::swap(tasche.flaechen[0], tasche.flaechen[2]);
                    }
                std::stable_sort(gruppe.begin(), gruppe.end(),
                                 [&](const CKammTasche& a, const CKammTasche& b)
                                 { return a.Ende(x) > b.Ende(x); });
                VerschmelzeTaschen(gruppe, x);
                SchneideKammKetten(gruppe, *pWeichHolz);
            }
        },
        "Fehler in CKamm::KaemmeBearbeiten()");
}

CKamm* CKamm::FindeKamm(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes, BOOL bBeide)
{
    if (!pHolz || !pAnderes)
        return nullptr;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (auto* pKamm = KindCast<CKamm>(static_cast<CBaseBearbeitung*>(pBearbeitung));
            pKamm && pKamm->GetZweitesHolz() == pAnderes)
            return pKamm;
    // The second call passes FALSE, so the reversed search runs once and cannot recurse further.
    // It looks in the other member's own list.
    return bBeide ? FindeKamm(pAnderes, pHolz, FALSE) : nullptr;
}

void CKamm::Serialize(CArchive& ar)
{
    // The base part has to stay first, since the archive is read in the order it was written. A
    // field added here changes the stored layout and needs a new version number.
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, kKammVersion, kKammVersion);
}
