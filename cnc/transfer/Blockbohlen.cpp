// The log-wall joints of a member piece: the pockets of joists at the log's wall and, at each
// corner of the wall with a corner macro, the joint the macro's log-corner kind prescribes: the
// cross corner, the corner and T dovetails, the laps with their seal grooves at oblique corners.
// Corners without a macro, without layers on the other wall or whose logs do not touch the piece
// make no record and no report.
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/transfer/BlockbohlenDaten.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/corners/EckeWandWand.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

namespace
{
constexpr double kRechterWinkel = kPi / 2.0;

// The log-corner kinds of the macro.
enum EEckart
{
    kKreuzecke = 0,
    kTSchwalbe = 1,
    kEckSchwalbe = 2,
    kUeberblattung = 3,
    kKreuzecke2 = 5,
    kUeberblattung2 = 6
};

// The depth of the cross corner and of the laps: from the two log thicknesses of the corner's first
// wall.
double VerbindungsTiefe(double t1, double t2, const SEckMakroWerte& makro)
{
    // Equals a quarter of the sum of both thicknesses plus the macro's offset: 80 and 120 with an
    // offset of 2 give 10 + 40 + 2 = 52. Two equal thicknesses give half a log.
    return (t2 - t1) / 4.0 + t1 / 2.0 + makro.dOffsetTiefe;
}

// A wall that is not the corner's first is answered with the second wall's flag, so only one of
// the corner's own two walls may be passed. UntenSeite works the same way.
bool Endet(const SBlockbohlenEcke& ecke, const CWand* pWand)
{
    return pWand == ecke.pWand1 ? ecke.bEndet1 : ecke.bEndet2;
}

bool UntenSeite(const SBlockbohlenEcke& ecke, const CWand* pWand)
{
    return pWand == ecke.pWand1 ? ecke.bUntenSeite1 : ecke.bUntenSeite2;
}

// The box of the body in world axes.
void WeltBox(const CHolzMultiPlane& koerper, CPunkt& minimum, CPunkt& maximum)
{
    koerper.HuellKoerper(minimum, maximum, CPunkt(1.0, 0.0, 0.0, FALSE), CPunkt(0.0, 1.0, 0.0, FALSE),
                         CPunkt(0.0, 0.0, 1.0, FALSE));
}
} // namespace

// Checks the current member and its body once for the whole run. EckAbgratung and EckUeberblattung
// use m_pAktuellerKoerper without testing it again and rely on being called from here.
void CMaschinenUebergabe::BlockbohlenVerbindungen()
{
    CHolz* pBohle = m_pAktuellesHolz;
    if (!pBohle || !m_pAktuellerKoerper || pBohle->GetBezeichnungsId() != CHolz::kArtBlockbohle)
        return;
    const CWand* pWand = pBohle->GetWand();
    if (!pWand)
        return;
    // The pockets depend on the log's wall and not on its corners, so they stand before the loop
    // and a log without a corner gets them too.
    Deckenbalkentaschen(*pWand);
    const CBlockbohlenDaten& daten = CBlockbohlenDaten::Get();
    // The log's own box and its pattern's in the machine frame.
    CPunkt x;
    CPunkt y;
    CPunkt z;
    pBohle->GetRichtungen(x, y, z);
    CPunkt bohleMin;
    CPunkt bohleMax;
    // Measured along the log's own axes; a box in world axes would come out too large for a log
    // that runs obliquely in plan.
    m_pAktuellerKoerper->HuellKoerper(bohleMin, bohleMax, x, y, z);
    // The pattern starts as the log's own box. If GetMusterBox leaves it unchanged, both boxes
    // agree and EckAbgratung finds no overhang.
    CPunkt musterMin = bohleMin;
    CPunkt musterMax = bohleMax;
    daten.GetMusterBox(*pBohle, musterMin, musterMax);
    const CPunkt a = InHolzSystem(musterMin);
    const CPunkt b = InHolzSystem(musterMax);
    CPunkt weltMin;
    CPunkt weltMax;
    // The corner's height range is compared with world heights, so this second box is needed
    // beside the one in the log's axes.
    WeltBox(*m_pAktuellerKoerper, weltMin, weltMax);
    for (const SBlockbohlenEcke& ecke : daten.GetEcken(*pBohle))
    {
        const CWand* pAndere = ecke.GetAndereWand(pWand);
        // Null stands for two cases, a corner that does not have the log's wall among its two and
        // another wall without layers; both skip the corner.
        const CSchichten* pSchichten = pAndere ? pAndere->GetVorhandeneSchichten() : nullptr;
        if (!pSchichten)
            continue;
        // From here on the values are the other wall's: its height range at the corner and the
        // thickness of its first layer, from which the joint's width in this log is worked out.
        const bool bErste = pAndere == ecke.pWand1;
        const double z0 = bErste ? ecke.dVon1 : ecke.dVon2;
        const double z1 = bErste ? ecke.dBis1 : ecke.dBis2;
        const double d = pSchichten->GetStaerke(pSchichten->GetErsteNr()).m_Value;
        const CPunkt eckpunkt = InHolzSystem(ecke.Eckpunkt);
        EckAbgratung(InHolzSystem(bohleMin), InHolzSystem(bohleMax), a, b);
        // The list is needed for its count only. The height test runs first and spares the walk
        // over all members; its bounds are inclusive, so a log starting at 2500 still passes a
        // range that ends at 2500.
        CRefObjectArray<CHolz> bohlen;
        if (weltMin.z > z1 || weltMax.z < z0 ||
            BeruehrendeBohlen(*pAndere, CHolz::kArtBlockbohle, bohlen, *m_pAktuellerKoerper) == 0)
            continue;
        switch (ecke.Makro.nEckart)
        {
        case kKreuzecke:
        case kKreuzecke2:
            KreuzeckVerbindung(ecke, eckpunkt, d);
            break;
        case kTSchwalbe:
            // A depth of zero or less gives no T dovetail at all, and neither does a corner type
            // other than the two T forms.
            if (ecke.Makro.dSchwalbenschwanztiefe > 0.0)
            {
                if (ecke.nEckTyp == CEckeWandWand::kT90)
                    TSchwalbe(ecke, eckpunkt, a, b);
                else if (ecke.nEckTyp == CEckeWandWand::kTSchraeg)
                    TSchwalbeSchraeg(ecke, eckpunkt, a, b);
            }
            break;
        case kEckSchwalbe:
            EckSchwalbe(ecke);
            break;
        case kUeberblattung:
        case kUeberblattung2:
            EckUeberblattung(ecke, eckpunkt, d);
            break;
        // A kind outside the enumeration, such as 4, ends here without a joint.
        default:
            break;
        }
    }
}

// Walks the joist connections and keeps those at the log's wall. Which pockets of a connection
// fall into this log is answered by CBlockbohlenDaten; those that exist become laps of code 43.
void CMaschinenUebergabe::Deckenbalkentaschen(const CWand& wand)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe || !m_pAktuellesHolz)
        return;
    const CString inaktiv = LoadLanguageString(IDS_BEARB_DECKENBALKEN_INAKTIV);
    CTypIter<CDeckenbalken_an_Wand> verbindungen;
    for (const CDeckenbalken_an_Wand* pVerbindung = verbindungen.GetNext(); pVerbindung;
         pVerbindung = verbindungen.GetNext())
    {
        if (pVerbindung->GetWand() != &wand)
            continue;
        // A connection switched off names its joist so, and cuts no pocket.
        CString text;
        // The text for switched-off connections must not be empty, since otherwise a connection
        // whose own text is empty would count as switched off and lose its pockets.
        if (pVerbindung->GetText(text, pVerbindung->GetErstesHolz()) && !inaktiv.IsEmpty() && text == inaktiv)
            continue;
        for (const SDeckenbalkenTasche& tasche :
             CBlockbohlenDaten::Get().GetTaschen(*pVerbindung, *m_pAktuellesHolz))
        {
            if (!tasche.bVorhanden)
                continue;
            auto pSatz = std::make_unique<CMaschinenBlatt>(43);
            // With a frame width of 120 and a log 100 wide, the y found here is raised by 120 -
            // 100 = 20 below.
            pSatz->m_Position = InHolzSystem(tasche.Punkt);
            // A log narrower than the frame's width: the pocket measured from its back.
            if (const double dBohle = m_pAktuellesHolz->GetBreite(); dBohle < m_dBreite)
                pSatz->m_Position.y += m_dBreite - dBohle;
            pSatz->m_dWert1 = tasche.dV - tasche.dU;
            pSatz->m_dTiefe = tasche.dW2;
            pSatz->m_dLaenge = tasche.dW1;
            pSatz->m_nSeite = tasche.nSeite;
            pSatz->m_dWinkel1 = kRechterWinkel;
            pSatz->m_nBlattSeite = tasche.nSeite == 2 ? 3 : 1;
            pListe->push_back(std::move(pSatz));
        }
    }
}

// The thicknesses are those of the corner's first wall, whichever wall the log belongs to, so logs
// of both walls are cut to the same depth rule. If that wall has none, no record is made.
void CMaschinenUebergabe::KreuzeckVerbindung(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt,
                                             double dStaerke)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    double t1 = 0.0;
    double t2 = 0.0;
    if (!pListe || !ecke.pWand1 || !CBlockbohlenDaten::Get().GetBohlenStaerken(*ecke.pWand1, t1, t2))
        return;
    const SEckMakroWerte& makro = ecke.Makro;
    auto pSatz = std::make_unique<CMaschinenBlockbohlenverbindung>();
    pSatz->m_Position = eckpunkt;
    // The narrower width takes the side depth off twice, once for each side: thickness 100, side
    // depth 10 and offset 2 give 100 - 20 + 2 = 82, while m_dBreite2 becomes 102.
    pSatz->m_dBreite1 = dStaerke - 2.0 * makro.dKreuzeckeTiefeSeite + makro.dOffsetBreite;
    pSatz->m_dTiefe = VerbindungsTiefe(t1, t2, makro);
    pSatz->m_dTiefe2 = pSatz->m_dTiefe;
    pSatz->m_dBreite2 = dStaerke + makro.dOffsetBreite;
    pSatz->m_dSeitenTiefe = makro.dKreuzeckeTiefeSeite;
    pSatz->m_nTiefenArt = makro.nKreuzeckeTiefeArt;
    pListe->push_back(std::move(pSatz));
}

// Makes a record only if the pattern reaches past the log in z, above or below, by more than ten
// times the geometric tolerance. Both boxes must be given in the machine frame, or the comparison
// means nothing.
void CMaschinenUebergabe::EckAbgratung(const CPunkt& bohleMin, const CPunkt& bohleMax,
                                       const CPunkt& musterMin, const CPunkt& musterMax)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const double dGrenze = 10.0 * GeoEps();
    if (!pListe || !m_pAktuellesHolz ||
        (musterMax.z <= bohleMax.z + dGrenze && musterMin.z >= bohleMin.z - dGrenze))
        return;
    const CWand* pWand = m_pAktuellesHolz->GetWand();
    double t1 = 0.0;
    double t2 = 0.0;
    if (pWand)
        CBlockbohlenDaten::Get().GetBohlenStaerken(*pWand, t1, t2);
    auto pSatz = std::make_unique<CMaschinenAbgratung>(4);
    pSatz->m_Position = bohleMax;
    pSatz->m_Position.z = m_pAktuellesHolz->GetBreite() / 2.0;
    // A log on the wall's foot is chamfered on its front, the others on their back.
    CPunkt weltMin;
    CPunkt weltMax;
    WeltBox(*m_pAktuellerKoerper, weltMin, weltMax);
    // The foot height is compared with the same limit as the overhang, so that rounding does not
    // put a log of the lowest course among the others.
    if (pWand && std::fabs(weltMin.z - pWand->GetUntereHoehe()) <= dGrenze)
    {
        // On side 2 the y is measured from the opposite face: with t2 = 120 a y of 100 becomes 20.
        pSatz->m_Position.y = t2 - pSatz->m_Position.y;
        pSatz->m_nSeite = 2;
    }
    else
        pSatz->m_nSeite = 4;
    pListe->push_back(std::move(pSatz));
}

// Compares boxes in world axes and not the bodies themselves, so at an oblique wall a log may
// count although the solids stay apart. The list is emptied first, and members without a body are
// passed over.
int CMaschinenUebergabe::BeruehrendeBohlen(const CWand& andereWand, UINT nArt, CRefObjectArray<CHolz>& bohlen,
                                           const CHolzMultiPlane& teil) const
{
    bohlen.RemoveAll();
    CPunkt teilMin;
    CPunkt teilMax;
    WeltBox(teil, teilMin, teilMax);
    constexpr double kToleranz = -0.01;
    CTypIter<CHolz> hoelzer;
    for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
    {
        if (pHolz->GetWand() != &andereWand || pHolz->GetBezeichnungsId() != nArt ||
            !pHolz->GetKoerper())
            continue;
        CPunkt minimum;
        CPunkt maximum;
        WeltBox(*pHolz->GetKoerper(), minimum, maximum);
        // The ranges must overlap on all three axes; a log at the same height but elsewhere in
        // plan is left out.
        if (BereicheUeberlappen(minimum.x, maximum.x, teilMin.x, teilMax.x, kToleranz) &&
            BereicheUeberlappen(minimum.y, maximum.y, teilMin.y, teilMax.y, kToleranz) &&
            BereicheUeberlappen(minimum.z, maximum.z, teilMin.z, teilMax.z, kToleranz))
            bohlen.Add(pHolz);
    }
    return static_cast<int>(bohlen.GetSize());
}

// Gives the corner's walls the roles p and q, and the rest follows from them: a log of q is cut at
// its start, a log of p at its end, and the macro's choice of the oblique wall is read by role,
// after the swaps.
void CMaschinenUebergabe::EckSchwalbe(const SBlockbohlenEcke& ecke)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const CWand* pWand = m_pAktuellesHolz ? m_pAktuellesHolz->GetWand() : nullptr;
    if (!pListe || !pWand)
        return;
    const SEckMakroWerte& makro = ecke.Makro;
    const CWand* p = ecke.pWand1;
    const CWand* q = ecke.pWand2;
    double aP = ecke.dWinkel1;
    double aQ = ecke.dWinkel2;
    const auto tausche = [&]
    {
        std::swap(p, q);
        std::swap(aP, aQ);
    };
    if (ecke.nEckTyp == CEckeWandWand::kInnen90 || ecke.nEckTyp == CEckeWandWand::kInnenSchraeg)
        tausche();
    // At outer corners the swap depends on the log at hand: it takes place when the wall opposite
    // the log's wall ends at the corner. A log of p then counts as one of q and is cut at its
    // start, and the other way round.
    if ((ecke.nEckTyp == CEckeWandWand::kAussen90 || ecke.nEckTyp == CEckeWandWand::kAussenSchraeg) &&
        ((pWand == p && Endet(ecke, q)) || (pWand == q && Endet(ecke, p))))
        tausche();
    m_bEndeUmgewandelt = 1;
    int nEnde = CMaschinenBearbeitung::kEnde;
    if (pWand == q)
    {
        nEnde = CMaschinenBearbeitung::kAnfang;
        m_bAnfangUmgewandelt = 1;
    }
    CPunkt eckpunkt = InHolzSystem(ecke.Eckpunkt);
    // Half of what the angle between the walls lacks to 180 degrees. Directions of 0 and 90
    // degrees give 45, and so do 0 and 270, so it does not matter which way round the angles were
    // taken.
    double phi = std::fabs(kPi - std::fabs(aQ - aP)) / 2.0;
    if (ecke.nEckTyp == CEckeWandWand::kInnenSchraeg)
    {
        // Oblique inner corners take the supplement: directions of 0 and 120 degrees give 30 above
        // and 150 here.
        phi = kPi - phi;
        // Puts the point as far before the corner as the log's length reaches past it: length 5000
        // and corner 4900 give 4800.
        if (pWand == p && makro.nSchwalbeSchraegWand12 == 1)
            eckpunkt.x = 2.0 * eckpunkt.x - m_dLaenge;
    }
    const bool bSchraeg = (pWand == p && makro.nSchwalbeSchraegWand12 == 1) ||
                          (pWand == q && makro.nSchwalbeSchraegWand12 == 2);
    // Only code 29 carries the dovetail's depth, in m_Wert9; a record of code 26 is left without
    // it.
    auto pSatz = std::make_unique<CMaschinenSchwalbe>(bSchraeg ? 26 : 29);
    pSatz->m_Position = eckpunkt;
    pSatz->m_nSeite = nEnde;
    pSatz->m_dWinkel1 = phi;
    pSatz->m_dWert2 = makro.dSchwalbenschwanzbreite;
    if (!bSchraeg)
        SetzeGesetzt(pSatz->m_Wert9, makro.dSchwalbenschwanztiefe);
    pListe->push_back(std::move(pSatz));
}

// The record is first filled for a log of pTWand, with code 25. For a log of the other wall the
// code, position and side are then overwritten, while the angle and the width stay.
void CMaschinenUebergabe::TSchwalbe(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt, const CPunkt& a,
                                    const CPunkt& b)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const CWand* pWand = m_pAktuellesHolz ? m_pAktuellesHolz->GetWand() : nullptr;
    if (!pListe || !pWand)
        return;
    const SEckMakroWerte& makro = ecke.Makro;
    const double t = makro.dSchwalbenschwanztiefe;
    // The dovetail stands its depth inside the log's end the corner lies at, at half its height.
    const bool bAmAnfang = std::fabs(eckpunkt.x - b.x) > std::fabs(eckpunkt.x - a.x);
    const double x = bAmAnfang ? a.x + t : b.x - t;
    auto pSatz = std::make_unique<CMaschinenSchwalbe>(25);
    pSatz->m_Position = CPunkt(x, b.y, (a.z + b.z) / 2.0);
    pSatz->m_nSeite = bAmAnfang ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
    pSatz->m_dWinkel1 = kRechterWinkel;
    pSatz->m_dWert2 = makro.dSchwalbenschwanzbreite;
    if (pWand == ecke.pTWand)
        pSatz->m_nSchwalbenSeite = 2;
    else
    {
        // The housing in the other wall's log, on its top or (the corner's side test) its bottom.
        pSatz->m_nCode = 27;
        const bool bUnten = UntenSeite(ecke, pWand);
        pSatz->m_Position = CPunkt(eckpunkt.x, bUnten ? a.y : b.y, eckpunkt.z);
        pSatz->m_nSeite = bUnten ? 3 : 1;
        SetzeGesetzt(pSatz->m_Wert9, t);
    }
    pListe->push_back(std::move(pSatz));
}

void CMaschinenUebergabe::TSchwalbeSchraeg(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt,
                                           const CPunkt& a, const CPunkt& b)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const CWand* pWand = m_pAktuellesHolz ? m_pAktuellesHolz->GetWand() : nullptr;
    if (!pListe || !pWand || !ecke.pTWand)
        return;
    const SEckMakroWerte& makro = ecke.Makro;
    // The directions are ordered by pTWand and not by the corner's first wall, because the sign of
    // the cross product below turns with their order.
    const bool bTErste = ecke.pTWand == ecke.pWand1;
    const CPunkt& dT = bTErste ? ecke.Richtung1 : ecke.Richtung2;
    const CPunkt& dO = bTErste ? ecke.Richtung2 : ecke.Richtung1;
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number;
    // the clamp prevents that.
    const double alpha = std::acos(std::clamp(dT.Skalarprodukt(dO), -1.0, 1.0));
    const double c = dT.Kreuzprodukt(dO).z;
    const bool bAmAnfang = std::fabs(eckpunkt.x - b.x) > std::fabs(eckpunkt.x - a.x);
    // The sign of c tells to which side the other wall turns, and the log's two ends see it
    // mirrored. With alpha = 60 degrees and c > 0 the start gets 120 and the end 60.
    const double phi = (bAmAnfang ? c > 0.0 : c < 0.0) ? kPi - alpha : alpha;
    auto pSatz = std::make_unique<CMaschinenSchwalbe>(26);
    pSatz->m_Position = eckpunkt;
    pSatz->m_nSeite = bAmAnfang ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
    pSatz->m_dWinkel1 = std::fabs(phi);
    pSatz->m_dWert2 = makro.dSchwalbenschwanzbreite;
    if (pWand == ecke.pTWand)
        pSatz->m_nSchwalbenSeite = 2;
    else
    {
        pSatz->m_nCode = 27;
        // The oblique angle stays with the log of pTWand; this log's record gets a right angle
        // instead.
        pSatz->m_dWinkel1 = kRechterWinkel;
        const bool bUnten = UntenSeite(ecke, pWand);
        pSatz->m_Position.y = bUnten ? a.y : b.y;
        pSatz->m_nSeite = bUnten ? 3 : 1;
        SetzeGesetzt(pSatz->m_Wert9, makro.dSchwalbenschwanztiefe);
    }
    pListe->push_back(std::move(pSatz));
}

// Makes one lap on the top and one on the bottom, then the seal grooves. An early return skips
// both, so there are no grooves without laps.
void CMaschinenUebergabe::EckUeberblattung(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt,
                                           double dStaerke)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    double t1 = 0.0;
    double t2 = 0.0;
    const bool bErsteVariante =
        ecke.nEckTyp == CEckeWandWand::kAussenSchraeg || ecke.nEckTyp == CEckeWandWand::kTSchraeg;
    const bool bZweiteVariante = ecke.nEckTyp == CEckeWandWand::kInnenSchraeg;
    // Only oblique corners are lapped.
    if (!pListe || (!bErsteVariante && !bZweiteVariante) || !ecke.pWand1 ||
        !CBlockbohlenDaten::Get().GetBohlenStaerken(*ecke.pWand1, t1, t2))
        return;
    double a = std::acos(std::clamp(ecke.Richtung1.Skalarprodukt(ecke.Richtung2), -1.0, 1.0));
    // Parallel walls must be left out: sin(a) below and tan(a) in Dichtungsnuten are divisors and
    // vanish at 0 and 180 degrees.
    if (a <= GeoEps() || a >= kPi - GeoEps())
        return;
    CPunkt weltMin;
    CPunkt weltMax;
    WeltBox(*m_pAktuellerKoerper, weltMin, weltMax);
    // Only a log whose height range holds the corner point is lapped, bounds included; the logs
    // above and below it get nothing.
    if (ecke.Eckpunkt.z < weltMin.z || ecke.Eckpunkt.z > weltMax.z)
        return;
    const SEckMakroWerte& makro = ecke.Makro;
    const double dBreite = makro.dOffsetBreite + dStaerke;
    for (const int nSeite : {CMaschinenBearbeitung::kOben, CMaschinenBearbeitung::kUnten})
    {
        auto pSatz = std::make_unique<CMaschinenBlatt>(45);
        pSatz->m_Position = eckpunkt;
        // Half the lap's width, measured along the log and so stretched by the oblique angle:
        // width 120 at 30 degrees gives 60 / 0.5 = 120.
        pSatz->m_Position.x += dBreite / 2.0 / std::sin(a);
        pSatz->m_nSeite = nSeite;
        pSatz->m_dWert1 = dBreite;
        pSatz->m_dTiefe = VerbindungsTiefe(t1, t2, makro);
        // Top and bottom get supplementary angles, and the inner corner exchanges them. With a =
        // 60 degrees an outer corner has 120 on top and 60 below, an inner one 60 on top and 120
        // below.
        const bool bSupplement = (nSeite == CMaschinenBearbeitung::kOben) == bErsteVariante;
        pSatz->m_dWinkel1 = bSupplement ? kPi - a : a;
        pListe->push_back(std::move(pSatz));
    }
    Dichtungsnuten(ecke, eckpunkt, dStaerke, a);
}

void CMaschinenUebergabe::Dichtungsnuten(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt,
                                         double dStaerke, double dWinkel)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const SEckMakroWerte& makro = ecke.Makro;
    // A macro with no seal width or no seal depth has no grooves; the laps made before stay.
    if (!pListe || makro.dDichtungBreite == 0.0 || makro.dDichtungTiefe == 0.0)
        return;
    const double dMitte = (makro.dOffsetBreite + dStaerke) / 2.0;
    // The grooves lie this far to either side of the middle: seal width 10 at 45 degrees gives 10,
    // so a middle of 55 puts them at 45 and 65. Beyond 90 degrees the tangent is negative and the
    // two change places.
    const double dVersatz = makro.dDichtungBreite / std::tan(dWinkel);
    for (const int nSeite : {CMaschinenBearbeitung::kRechts, CMaschinenBearbeitung::kLinks})
    {
        auto pSatz = std::make_unique<CMaschinenBlatt>(45);
        pSatz->m_Position = eckpunkt;
        pSatz->m_Position.x +=
            nSeite == CMaschinenBearbeitung::kRechts ? dMitte - dVersatz : dMitte + dVersatz;
        pSatz->m_nSeite = nSeite;
        pSatz->m_dWert1 = makro.dDichtungBreite;
        pSatz->m_dTiefe = makro.dDichtungTiefe;
        pSatz->m_dWinkel1 = kRechterWinkel;
        pListe->push_back(std::move(pSatz));
    }
}
