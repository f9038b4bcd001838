/*
 * Adds the top view's dimensions, fills its legend and enlarges its extent. BuildMassGO drives the
 * dimensions: it clears the side chains, then measures the outline of the house sides, the roof
 * planes and the purlins, each with CGOMass chains that collect single points. A roof plane's two
 * chains start on kVerborgenLayer; the pair of the longest eaves on each drawing side is moved to
 * its own layers once all planes have been compared, while planes set by hand decide for
 * themselves. Chains and angles draw their numbers from m_nBuildStatus, so the order of the steps
 * fixes the numbering.
 */
#include "drawings/kinds/Zeichnung3DDrauf.h"

#include "core/VersionWord.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "drawings/kinds/RechteckSammler.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "geometry/NumberFunctions.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "graphics/objects/GOWinkel.h"
#include "model/annotations/GOMass.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/members/Holz.h"
#include "model/members/HolzDarstellung.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/ZeichnungsEinstellungen.h"
#include "sprache/common/ids/DrawingIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

IMPLEMENT_SERIAL(CZeichnung3DDrauf, CZeichnung3D, VERSIONABLE_SCHEMA | 1)

namespace
{
// The factor by which GetRect moves the corners of the extent away from its centre.
constexpr double kWachstum = 1.5;

// By setting-out kind (in slope, angle, horizontal): the bottom and the top texts.
constexpr UINT kAnrissUnten[3] = {IDS_LEGENDE_ANRISS_NEIGUNG_UNTEN, IDS_LEGENDE_ANRISS_WINKEL_UNTEN,
                                  IDS_LEGENDE_ANRISS_WAAGERECHT_UNTEN};
constexpr UINT kAnrissOben[3] = {IDS_LEGENDE_ANRISS_NEIGUNG_OBEN, IDS_LEGENDE_ANRISS_WINKEL_OBEN,
                                 IDS_LEGENDE_ANRISS_WAAGERECHT_OBEN};

void AddLegendenZeile(CZeichnungLegende& legende, UINT nText)
{
    Legende_Text eintrag;
    LoadStr(&eintrag.Text, nText);
    legende.AddText(eintrag);
}

// The faces of a member's body that its heads cut; the purlin chains measure the others' edges.
constexpr int kKopfFlaeche1 = 22;
constexpr int kKopfFlaeche2 = 23;

// A null face and a face that is no CHolzFlaeche both answer false, because dynamic_cast gives
// null for them.
bool IsKopfFlaeche(const CFlaeche* pFlaeche)
{
    const auto* pHolzFlaeche = dynamic_cast<const CHolzFlaeche*>(pFlaeche);
    return pHolzFlaeche && (pHolzFlaeche->GetFlaechenArt() == kKopfFlaeche1 ||
                            pHolzFlaeche->GetFlaechenArt() == kKopfFlaeche2);
}

void AddItem(CGOMass& kette, const CPunkt& p, WORD wCode, BOOL bReferenz, WORD wStift)
{
    kette.AddMassItemVonPunkt(p, wCode, TRUE, bReferenz, wStift, nullptr, nullptr, FALSE);
}

// The reference point of a roof plane's chains: the start of the house side whose definition made
// the plane, else the given point.
CPunkt Bezugspunkt(const CTraegerFlaeche* pFlaeche, const CPunkt& sonst)
{
    // Planes with the same definition measure from the same point, whatever the start of their own
    // eaves is.
    CKonstruktionsDachflaechenDialogTyp* pDefinition =
        pFlaeche ? pFlaeche->GetKonstruktionsDachflaechenDialogTyp() : nullptr;
    return pDefinition ? pDefinition->GetStartPunkt() : sonst;
}

// The roof plane of a side with the longest eaves, with its two chains.
struct SLaengsteTraufe
{
    // Null as long as no eaves has been chosen for the side; the other fields are then not used.
    CTraegerFlaeche* pFlaeche = nullptr;
    double dLaenge = 0.0;
    CGOMass* pTraufkette = nullptr;
    CGOMass* pObjektkette = nullptr;
};
} // namespace

void CZeichnung3DDrauf::Serialize(CArchive& ar)
{
    CZeichnung3D::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CArbeitsZeichnung* CZeichnung3DDrauf::Clone() const
{
    return KopieMitBezuegen<CZeichnung3DDrauf>();
}

// The side follows from the edge's direction, not from its place: on an outline running
// counter-clockwise with y upwards, the bottom edge points to +x, the right one to +y, the top one
// to -x and the left one to -y. From (0, 0) to (0, 5) the angle is 90 degrees, the cosine counts
// as zero and the sine is 1, which gives kRechts. Two equal points give the angle 0 and so kUnten.
CZeichnung3DDrauf::Richtung CZeichnung3DDrauf::GetRichtung(const CPunkt2D& s, const CPunkt2D& e)
{
    const double a = std::atan2(e.y - s.y, e.x - s.x);
    const double dSin = std::sin(a), dCos = std::cos(a);
    if (IsZero(dSin))
        return dCos > 0.0 ? kUnten : kOben;
    if (IsZero(dCos))
        return dSin > 0.0 ? kRechts : kLinks;
    return kSchraeg;
}

CGOMass* CZeichnung3DDrauf::GetSeitenKette(Richtung eRichtung) const
{
    // The side values are used from 1 upwards, hence the minus one. Null also stands for a side on
    // which the last build placed no chain.
    return eRichtung == kSchraeg ? nullptr : m_pSeiten[eRichtung - 1];
}

BOOL CZeichnung3DDrauf::IsMaschinenZeichnung() const
{
    const CArbeitsBereich* pBereich = GetBereich();
    // A drawing without an area counts as no machine drawing.
    return pBereich && (pBereich->GetFlags() & CArbeitsBereich::BEREICH_MASCHINE) != 0;
}

BOOL CZeichnung3DDrauf::GetTitelID(CString& sTitel)
{
    LoadStr(&sTitel, IDS_ZEICHNUNG_3D_DRAUF);
    if (IsMaschinenZeichnung())
    {
        CString maschine;
        LoadStr(&maschine, IDS_ZEICHNUNG_MASCHINE);
        sTitel += maschine;
    }
    return TRUE;
}

BOOL CZeichnung3DDrauf::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    CZeichnung3D::GetRect(pBereich, rect);
    // The fallback rectangle (-1, -1)-(10, 10) shows the growth: its centre is 4.5, so -1 moves to
    // 4.5 - 1.5 * 5.5 = -3.75 and 10 to 12.75, on both axes.
    const CPunkt2D c((rect.GetMin().x + rect.GetMax().x) / 2.0, (rect.GetMin().y + rect.GetMax().y) / 2.0);
    const auto wachse = [&](const CPunkt2D& p)
    { return CPunkt2D(c.x + kWachstum * (p.x - c.x), c.y + kWachstum * (p.y - c.y)); };
    rect = CRect2D(wachse(rect.GetMin()), wachse(rect.GetMax()));
    return 1;
}

BOOL CZeichnung3DDrauf::FillLegende(CZeichnungLegende* pLegende, BOOL bLeeren)
{
    if (!pLegende)
        return 1;
    // Without bLeeren the lines are appended to what the legend already holds.
    if (bLeeren)
        pLegende->Leeren();
    const BOOL bMaschine = IsMaschinenZeichnung();
    // The label switches are read for the machine or the normal case; each part switched on gets
    // its line below the fixed heading.
    const SHolzBeschriftung satz = CHolzDarstellung::Get().GetBeschriftung(bMaschine);
    // The settings record keeps no setting-out kind yet: the slope's texts stand.
    const int nAnriss = 0;
    AddLegendenZeile(*pLegende, IDS_LEGENDE_HOLZTEXT);
    const std::pair<bool, UINT> zeilen[] = {
        {satz.bKennung, bMaschine ? IDS_LEGENDE_MASCHINENNUMMER : IDS_LEGENDE_HOLZNUMMER},
        {satz.bBreite, IDS_LEGENDE_BREITE},
        {satz.bHoehe, IDS_LEGENDE_STAERKE},
        {satz.bOberseite, IDS_LEGENDE_LAENGE_OBEN},
        {satz.bTeilLaenge, IDS_LEGENDE_ROHLAENGE},
        {satz.bKopfAnfang, kAnrissUnten[nAnriss]},
        {satz.bKopfEnde, kAnrissOben[nAnriss]},
    };
    for (const auto& [bAn, nText] : zeilen)
        if (bAn)
            AddLegendenZeile(*pLegende, nText);
    return 1;
}

BOOL CZeichnung3DDrauf::BuildMassGO(const CArbeitsBereich* pBereich)
{
    // The pointers still name chains of the previous build. They are cleared before the area is
    // tested, so that GetSeitenKette answers none of those even when the build stops here.
    for (CGOMass*& pSeite : m_pSeiten)
        pSeite = nullptr;
    m_Minimum = m_Maximum = CPunkt2D();
    if (!pBereich)
        return 1;
    // The three steps count on in the same m_nBuildStatus, so moving one of them changes the
    // numbers of the others' chains and angles.
    AddUmrissMasse(pBereich);
    AddDachflaechenMasse(pBereich);
    CTypIter<CHolz> hoelzer;
    while (CHolz* pHolz = hoelzer.GetNext())
        if (pHolz->GetBezeichnungsId() == IDS_KIND_PURLIN)
            AddPfettenMass(pBereich, *pHolz);
    return 1;
}

// Gives the chain the next number and passes it to AddMass at once; the caller afterwards adds the
// points and may still change the layer.
CGOMass* CZeichnung3DDrauf::NeueKette(const CArbeitsBereich* pBereich, WORD wStift, WORD wLayer,
                                      const CPunkt& s, const CPunkt& e, double dAbstand, WORD wMassArt)
{
    auto* pKette = new CGOMass(pBereich->GetBereichsID(), ++m_nBuildStatus, wStift, wLayer, s, e, dAbstand,
                               kTextSeite, wMassArt, 1, 0, 1);
    AddMass(pKette);
    return pKette;
}

void CZeichnung3DDrauf::AddDachflaechenMasse(const CArbeitsBereich* pBereich)
{
    CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    if (!pKoerper)
        return;
    // One slot for each drawing side, indexed by the direction minus one; slanting eaves have no
    // slot.
    SLaengsteTraufe laengste[4];
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        CPunkt s, e;
        if (!pFlaeche || !pFlaeche->IsDachflaeche() || !pFlaeche->GetTraufLinie(s, e))
            continue;
        // Both chains are made before the selection, so a plane that is not chosen still has them,
        // on the hidden layer unless it was set by hand.
        CGOMass* pTraufkette = Traufkette(pBereich, *pFlaeche, s, e);
        CGOMass* pObjektkette = Objektkette(pBereich, *pFlaeche, s, e);
        CPunkt2D s2, e2;
        // The side is judged after the projection but the length between the model points, so
        // turning the view can change the side and leaves the length alone.
        const Richtung eRichtung = GetRichtung(pBereich->Projiziere(s2, &s), pBereich->Projiziere(e2, &e));
        const double dLaenge = s.Abstand(e);
        // Planes set by hand take no part in the choice, and their switch is not overwritten.
        if (eRichtung == kSchraeg || pFlaeche->IsSparrenMassVonHand() || dLaenge <= 0.0)
            continue;
        SLaengsteTraufe& seite = laengste[eRichtung - 1];
        // Strictly longer, so the first of equally long eaves keeps the side: with 8, 10 and 10 on
        // one side, the second plane is chosen.
        if (dLaenge > seite.dLaenge)
            seite = {pFlaeche, dLaenge, pTraufkette, pObjektkette};
    }
    for (const SLaengsteTraufe& seite : laengste)
        if (seite.pFlaeche)
        {
            seite.pTraufkette->SetLayer(kTraufLayer);
            seite.pObjektkette->SetLayer(kObjektLayer);
            // This has to wait until the loop is over: Traufkette and Objektkette set the switch
            // to 0 for each plane not set by hand, and the 1 then marks the chosen ones.
            seite.pFlaeche->SetSparrenMass(1);
        }
}

CGOMass* CZeichnung3DDrauf::Traufkette(const CArbeitsBereich* pBereich, CTraegerFlaeche& flaeche,
                                       const CPunkt& s, const CPunkt& e)
{
    CGOMass* pKette =
        NeueKette(pBereich, kTraufStift, kVerborgenLayer, s, e, kTraufAbstand, CGOMass::kPositionen);
    AddItem(*pKette, Bezugspunkt(&flaeche, s), kBezugsCode, TRUE, kBezugsStift);
    // The left side of every rafter the plane's divisions placed.
    CTypIter<CTeilungsPosition> positionen;
    // The iteration is not limited to this plane, so each position is matched by its plane's
    // address; positions without members are passed over.
    while (CTeilungsPosition* pPosition = positionen.GetNext())
    {
        const CTeilung* pTeilung = pPosition->GetTeilung();
        // Half the width is taken off the position to reach the side: position 2.00 and width 0.08
        // give a point 1.96 along the division's direction from its origin.
        if (pTeilung && pPosition->GetTraegerFlaeche() == &flaeche && pPosition->GetHolzAnzahl() > 0)
            AddItem(*pKette,
                    pTeilung->GetUrsprung() +
                        (pPosition->GetPosition() - pPosition->GetBreite() / 2) * pTeilung->GetRichtung(),
                    kSparrenCode, FALSE, kTraufStift);
    }
    // Each edge adds just its start point, which on a closed curve covers every corner once.
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        for (int k = 1; k <= pKurve->GetAnzahlKanten(); ++k)
            if (const CObjKante* pKante = pKurve->GetKante(k, TRUE))
                if (const CObjPunkt* pEcke = pKante->GetAnfangsPunkt(pKurve))
                    AddItem(*pKette, *pEcke, kEckenCode, FALSE, kEckenStift);
    // A plane not set by hand loses its mark at each build and can win it back in
    // AddDachflaechenMasse. For a plane set by hand the switch is only read, and it shows the
    // chain when it is on.
    if (!flaeche.IsSparrenMassVonHand())
        flaeche.SetSparrenMass(0);
    else if (flaeche.GetSparrenMass())
        pKette->SetLayer(kTraufLayer);
    return pKette;
}

CGOMass* CZeichnung3DDrauf::Objektkette(const CArbeitsBereich* pBereich, CTraegerFlaeche& flaeche,
                                        const CPunkt& s, const CPunkt& e)
{
    CGOMass* pKette =
        NeueKette(pBereich, kObjektStift, kVerborgenLayer, s, e, kObjektAbstand, CGOMass::kAbstaende);
    AddItem(*pKette, Bezugspunkt(&flaeche, s), kBezugsCode, TRUE, kBezugsStift);
    const CZeichnungsEinstellungen* pEinstellungen = GetEinstellungen<CZeichnungsEinstellungen>();
    const CKonstruktionsDachflaechenDialogTyp* pDefinition = flaeche.GetKonstruktionsDachflaechenDialogTyp();
    // Both settings and a definition are needed for the dormers; otherwise the chain holds its
    // reference point alone.
    if (pEinstellungen && pEinstellungen->m_Draufmass_1 && pEinstellungen->m_Draufmass_2 && pDefinition)
        for (int n = pDefinition->GetGaupenAnzahl(); n >= 1; --n)
            if (CWand* pSeite =
                    pDefinition->GetGaupe(n) ? pDefinition->GetGaupe(n)->GetHausseite(1) : nullptr)
            {
                // The two ends of the dormer's house side 1 go in as separate points, so the chain
                // measures that side as well as the gaps beside it.
                AddItem(*pKette, pSeite->GetStartPunkt(), kGaupenCode, FALSE, kObjektStift);
                AddItem(*pKette, pSeite->GetEndPunkt(), kGaupenCode, FALSE, kObjektStift);
            }
    // The same rule as in Traufkette, applied to the second chain; clearing the switch again
    // changes nothing, as the choice among the planes is made later.
    if (!flaeche.IsSparrenMassVonHand())
        flaeche.SetSparrenMass(0);
    else if (flaeche.GetSparrenMass())
        pKette->SetLayer(kObjektLayer);
    return pKette;
}

void CZeichnung3DDrauf::AddPfettenMass(const CArbeitsBereich* pBereich, CHolz& pfette)
{
    CPunkt richtung, ursprung, x, y, z;
    pfette.GetRichtungX(richtung);
    // Tested before the chain is made, so that a purlin without an enclosing box leaves no empty
    // chain behind. Of the results only the origin is used; the axes are merely what the call asks
    // for.
    if (!pfette.GetHuellQuaderAchsen(ursprung, x, y, z))
        return;
    CGOMass* pKette = NeueKette(pBereich, kPfettenStift, kPfettenLayer, ursprung, ursprung + richtung,
                                kPfettenAbstand, CGOMass::kPositionen);
    AddItem(*pKette, Bezugspunkt(pfette.GetTraegerFlaeche(), ursprung), kPfettenCode, TRUE, kBezugsStift);
    // The edges between the long faces: where the purlin's machinings and ends change its outline.
    const CHolzMultiPlane* pKoerper = pfette.GetKoerper();
    // A missing body counts as zero faces, and the chain then keeps its reference point alone.
    for (int f = pKoerper ? pKoerper->GetAnzahlFlaechen() : 0; f >= 1; --f)
    {
        const CFlaeche* pFlaeche = pKoerper->GetFlaeche(f);
        const CKurve* pKurve = pFlaeche && !IsKopfFlaeche(pFlaeche) ? pFlaeche->GetAussenKurve() : nullptr;
        for (int k = pKurve ? pKurve->GetAnzahlKanten() : 0; k >= 1; --k)
        {
            const CObjKante* pKante = pKurve->GetKante(k, TRUE);
            // Both faces at the edge must be other than head faces; an edge without a neighbour is
            // left out. Since the loop visits each face, a shared edge can come up from either
            // side, and its start is taken in the sense of the curve at hand.
            const CFlaeche* pNachbar = pKante ? pKante->GetNachbarFlaeche(pFlaeche, FALSE) : nullptr;
            if (pNachbar && !IsKopfFlaeche(pNachbar))
                if (const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt(pKurve))
                    AddItem(*pKette, *pAnfang, kPfettenCode, FALSE, kPfettenStift);
        }
    }
}

void CZeichnung3DDrauf::AddUmrissMasse(const CArbeitsBereich* pBereich)
{
    CBauvorhaben* pProjekt = CZeichnungsUmgebung::Get().GetBlattProjekt();
    CGeschoss* pDachgrund = pProjekt ? pProjekt->GetDachgrundGeschoss() : nullptr;
    if (!pDachgrund)
        return;
    CWandFlaechenListe& flaechen = pDachgrund->GetWandFlaechen(CGeschoss::kNurHausseiten);
    // The extent of the faces' corners in the area.
    CRect2D rect;
    // The collector writes into rect by reference, so rect holds the extent as soon as the loops
    // end.
    CRechteckSammler sammler(pBereich, rect);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const CWandFlaeche* pFlaeche = flaechen.GetAt(i);
        // This pass takes every curve of a face, whereas the one that places angles and chains
        // below takes the outer curve only.
        for (int k = 1; pFlaeche && k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            for (int e = 1; pKurve && e <= pKurve->GetAnzahlKanten(); ++e)
            {
                const CObjKante* pKante = pKurve->GetKante(e, TRUE);
                const CObjPunkt* pPunkt = pKante ? pKante->GetAnfangsPunkt(pKurve) : nullptr;
                if (!pPunkt)
                    continue;
                CPunkt2D p;
                sammler.Vereinige(pBereich->Projiziere(p, pPunkt));
            }
        }
    }
    // Without a single corner the two extent members stay as BuildMassGO reset them, and no chain
    // is made.
    if (sammler.IsLeer())
        return;
    m_Minimum = rect.GetMin();
    m_Maximum = rect.GetMax();
    // The sine vanishes at 0 and 180 degrees. In a view turned to another angle the step ends
    // here, with the extent stored but without angles and side chains.
    if (!IsZero(std::sin(pBereich->GetAnsichtWinkel(3))))
        return;

    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        const CKurve* pKurve = flaechen.GetAt(i) ? flaechen.GetAt(i)->GetAussenKurve() : nullptr;
        const int n = pKurve ? pKurve->GetAnzahlKanten() : 0;
        for (int k = 1; k <= n; ++k)
        {
            const CObjKante* pKante = pKurve->GetKante(k, TRUE);
            // The last edge is paired with the first: with n = 4 the pairs are 1-2, 2-3, 3-4 and
            // 4-1, so each corner of the closed curve gets its angle.
            const CObjKante* pNaechste = pKurve->GetKante(k == n ? 1 : k + 1, TRUE);
            const CObjPunkt* pS = pKante ? pKante->GetAnfangsPunkt(pKurve) : nullptr;
            const CObjPunkt* pE = pKante ? pKante->GetEndPunkt(pKurve) : nullptr;
            if (!pS || !pE || !pNaechste)
                continue;

            auto* pWinkel = new CGOWinkel(++m_nBuildStatus, kSeitenStift, kSeitenLayer, *pKante, *pNaechste,
                                          FALSE, 0, FALSE, 0, FALSE, 0);
            pWinkel->SetBereichsID(pBereich->GetBereichsID());
            // The owners of both legs become the angle's reference objects; an owner that is null
            // or no CDataBaseObject drops out in the cast.
            for (const CObjKante* pSchenkel : {pKante, pNaechste})
                if (auto* pBesitzer = dynamic_cast<CDataBaseObject*>(pSchenkel->GetOwner()))
                    pWinkel->GetBezugsObjekte().Add(pBesitzer);
            // Added before the direction is tested, so corners at slanting edges get their angle
            // too.
            AddGO(pBereich, pWinkel);

            CPunkt2D s, e;
            pBereich->Projiziere(s, pS);
            pBereich->Projiziere(e, pE);
            const Richtung eRichtung = GetRichtung(s, e);
            if (eRichtung == kSchraeg)
                continue;
            // A reference to the slot, so the chain made below is found again by later edges of
            // the same side and by GetSeitenKette.
            CGOMass*& pKette = m_pSeiten[eRichtung - 1];
            if (!pKette)
            {
                // The chain runs along the outline's side: the side's coordinate replaces the
                // edge's in both points.
                CPunkt a(*pS), b(*pE);
                // With the lowest corner at y = 0, a set-back bottom edge from (0, 1) to (6, 1)
                // gives a chain from (0, 0) to (6, 0). Slanting edges have been skipped above,
                // which leaves kLinks for the default branch.
                switch (eRichtung)
                {
                case kUnten:
                    a.y = b.y = m_Minimum.y;
                    break;
                case kRechts:
                    a.x = b.x = m_Maximum.x;
                    break;
                case kOben:
                    a.y = b.y = m_Maximum.y;
                    break;
                default:
                    a.x = b.x = m_Minimum.x;
                    break;
                }
                pKette = new CGOMass(pBereich->GetBereichsID(), ++m_nBuildStatus, kSeitenStift, kSeitenLayer,
                                     a, b, kSeitenAbstand, kTextSeite, CGOMass::kAbstaende, 1, 0, 1);
                AddMass(pKette);
            }
            // The points added are the edge's own, not the shifted a and b. Each edge adds both
            // ends, the start as a reference, so a corner between two edges of the same side is
            // added twice.
            pKette->AddMassItemVonPunkt(*pS, kEckCode, TRUE, TRUE, kSeitenStift, nullptr, nullptr, FALSE);
            pKette->AddMassItemVonPunkt(*pE, kEckCode, TRUE, FALSE, kSeitenStift, nullptr, nullptr, FALSE);
        }
    }
}
