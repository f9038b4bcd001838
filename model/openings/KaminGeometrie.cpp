// The chimney's geometry: its top height, the planes it lies in, its body, its plan rectangle and
// symbol, and its penetration of the roof planes. The stack is a rectangle in the plan frame of
// its carrier plane (or, without one, in the world's, moved by the offset) turned about its
// reference point by the obstruction's angle; it stands plumb, so every plane sees it dropped
// vertically.
#include "model/openings/Kamin.h"

#include "core/GraphObjArray.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/GOKreis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/services/BereichsAnsicht.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace
{
// The area kinds in which the chimney draws itself: the architecture plan and elevation.
constexpr int kArchitekturGrundriss = 2200;
constexpr int kArchitekturAnsicht = 2202;

constexpr double BogenAusGrad(double d)
{
    return d * std::numbers::pi / 180.0;
}

CPunkt Einheit(CPunkt p)
{
    p.Normiere();
    return p;
}

// Height is ignored on purpose: the cladding stands plumb, so its width is the edge's length in
// plan, however steeply the edge climbs.
double PlanLaenge(const CPunkt& a, const CPunkt& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Whether the segment a-b lies on the segment p-q: both ends within the tolerance of its line and
// between its ends.
bool LiegtAuf(const CPunkt& a, const CPunkt& b, const CPunkt& p, const CPunkt& q)
{
    const CPunkt d = q - p;
    const double dLaenge = d.Betrag();
    // Without this, a segment of no length would lead to a division by zero below and give no
    // direction to measure along.
    if (dLaenge < GeoEps())
        return false;
    const CPunkt u = (1.0 / dLaenge) * d;
    for (const CPunkt& x : {a, b})
    {
        // r splits into t along the segment and a remainder across it. With p = (0, 0), q = (2, 0)
        // and x = (1.5, 0.3), t is 1.5 and lies within the ends, but the remainder 0.3 is off the
        // line, so the answer is false.
        const CPunkt r = x - p;
        const double t = r.Skalarprodukt(u);
        if (t < -GeoEps() || t > dLaenge + GeoEps() || (r - t * u).Betrag() > GeoEps())
            return false;
    }
    return true;
}

void AddKante(CGraphObjArray& array, const CPunkt& a, const CPunkt& b)
{
    CRefPointer<CObjKante> pKante(new CObjKante(a, b));
    pKante->SetStift(CKamin::kSymbolStift);
    pKante->SetLayer(CKamin::kLayer);
    array.Add(pKante);
}

// From corner to corner in their order, the last back to the first.
void AddRechteck(CGraphObjArray& array, std::initializer_list<CPunkt> ecken)
{
    const CPunkt* p = std::data(ecken);
    for (std::size_t i = 0; i < ecken.size(); ++i)
        AddKante(array, p[i], p[(i + 1) % ecken.size()]);
}

// A circle of the symbol: two arcs on the same centre and radius.
void AddKreis(CGraphObjArray& array, const CPunkt& mitte, double dRadius)
{
    for (const double dStart : {0.0, BogenAusGrad(100.0)})
        array.Add(new CGOKreis(0, CKamin::kSymbolStift, CKamin::kLayer, mitte, dStart, BogenAusGrad(270.0),
                               dRadius));
}
} // namespace

// ----- The stack

std::vector<CPunkt> CKamin::StapelEcken(double dErweiterung, bool bMindestens) const
{
    const CStoerung& stoerung = *GetStoerung();
    double w = stoerung.GetBreite();
    double h = stoerung.GetHoehe();
    if (bMindestens)
    {
        // Only the dialog preview asks for this substitute, so that a half-entered size still
        // gives a visible outline; every other caller gets the sizes as they are.
        w = w > 0.0 ? w : 1.0;
        h = h > 0.0 ? h : 1.0;
    }
    const CPunkt p = stoerung.GetBezugspunkt();
    const double d = dErweiterung;
    // The order is base corner, along the width, opposite corner, across; the body, the plan
    // symbol and the roof outline all index by it. With p = (2, 3), w = 0.5, h = 0.4 and d = 0.05
    // the corners are (1.95, 2.95), (2.55, 2.95), (2.55, 3.45) and (1.95, 3.45).
    std::vector<CPunkt> ecken = {p + CPunkt(-d, -d, 0.0), p + CPunkt(w + d, -d, 0.0),
                                 p + CPunkt(w + d, h + d, 0.0), p + CPunkt(-d, h + d, 0.0)};
    CAffineAbbildung drehung;
    // Turning comes after widening, so the clearance is measured square to the stack's own sides.
    // The pivot stays the reference point, which is a corner only when d is 0.
    drehung.Drehe(p, CPunkt(0.0, 0.0, 1.0), stoerung.m_Winkel.m_Value);
    for (CPunkt& ecke : ecken)
        ecke.Abbilden(drehung);
    return ecken;
}

std::vector<CPunkt> CKamin::InWelt(const std::vector<CPunkt>& ecken) const
{
    // Works on a copy. Only x and y of the offset count without a carrier plane; callers that need
    // a height set it afterwards, by dropping the corners onto a plane or by the foot of the body.
    std::vector<CPunkt> welt = ecken;
    const CTraegerFlaeche* pEigene = GetTraegerFlaeche();
    for (CPunkt& ecke : welt)
        if (pEigene)
            TransformiereZwischenObjektenBezug(ecke, pEigene, nullptr);
        else
            ecke = ecke + CPunkt(m_Verschiebung.x, m_Verschiebung.y, 0.0);
    return welt;
}

std::vector<CPunkt> CKamin::GetVorschauEcken() const
{
    return InWelt(StapelEcken(0.0, true));
}

BOOL CKamin::GetGrundrissEcken(CPunkt (&ecken)[4]) const
{
    const std::vector<CPunkt> welt = InWelt(StapelEcken(0.0, false));
    // Relies on StapelEcken giving exactly four corners; a longer list would write past the
    // caller's array.
    std::copy(welt.begin(), welt.end(), ecken);
    return TRUE;
}

CRefPointer<CTraegerFlaeche> CKamin::BildeFlaeche(const CTraegerFlaeche& ziel, double dErweiterung) const
{
    CRefObjectArray<CObjPunkt> punkte;
    for (CPunkt ecke : InWelt(StapelEcken(dErweiterung, false)))
    {
        // One corner that cannot be dropped onto the target voids the whole outline, so callers
        // must test for null before they intersect.
        if (!ziel.ProjiziereLotrecht(ecke))
            return {};
        punkte.Add(new CObjPunkt(ecke));
    }
    return CRefPointer<CTraegerFlaeche>(
        new CTraegerFlaeche(ziel.GetBezugspunkt(), CTraegerFlaeche::kArtErgebnis, 0, punkte, nullptr));
}

CRefPointer<CTraegerFlaeche> CKamin::BildeKaminflaeche(const CTraegerFlaeche& ziel) const
{
    return BildeFlaeche(ziel, m_Kaminabstand.m_Value);
}

CRefPointer<CTraegerFlaeche> CKamin::BildeLochflaeche(const CTraegerFlaeche& ziel) const
{
    return BildeFlaeche(ziel, 0.0);
}

BOOL CKamin::LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const
{
    if (!pFlaeche || pFlaeche->IsGaupenSonderflaeche())
        return FALSE;
    // These cheap tests come before the intersection, which is the costly part and is run for each
    // plane of the roof body when the default top is sought.
    const bool bMitTeilung =
        pFlaeche->GetTeilung() ||
        (pFlaeche->GetArt() == CTraegerFlaeche::kArtBalkenlage && pFlaeche->GetBalkenTeilung());
    if (!bMitTeilung || !HatLoch())
        return FALSE;
    // The widened stack decides here, whereas the penetration uses the plain one. On a level
    // plane, a stack 0.1 beside the edge with a clearance of 0.15 lies in the plane, yet cuts no
    // area from it.
    const CRefPointer<CTraegerFlaeche> pKamin = BildeKaminflaeche(*pFlaeche);
    if (!pKamin)
        return FALSE;
    CRefObjectArray<CFlaeche> schnitt;
    pKamin->Verschneide(const_cast<CTraegerFlaeche&>(*pFlaeche), schnitt);
    return schnitt.GetSize() > 0;
}

// ----- Top and body

double CKamin::GetKaminhoehe()
{
    // A stored top wins. Otherwise the default found below is written into the field, which is why
    // this method and its callers that change the chimney are not const.
    if (m_Kaminhoehe.m_Value >= GeoEps())
        return m_Kaminhoehe.m_Value;
    bool bGefunden = false;
    double dOben = 0.0;
    const auto nimm = [&](const CTraegerFlaeche& flaeche)
    {
        double dMin = 0.0;
        double dMax = 0.0;
        // The flag lets the first plane count even when its highest point is below 0; comparing
        // with the initial 0.0 alone would lose it. The height is that of the whole plane, not of
        // the spot where the stack passes.
        if (flaeche.GetHoehenbereich(dMin, dMax) && (!bGefunden || dMax > dOben))
        {
            dOben = dMax;
            bGefunden = true;
        }
    };
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
            if (const CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
                pFlaeche && LiegtInFlaeche(pFlaeche))
                nimm(*pFlaeche);
    // The carrier plane is asked only when no plane of the roof body is crossed.
    if (!bGefunden && GetTraegerFlaeche())
        nimm(*GetTraegerFlaeche());
    // A highest point of 8.2 gives a top of 9.2; with no height found at all the top is 1.0.
    SetzeGesetzt(m_Kaminhoehe, kUeberstand + (bGefunden ? dOben : 0.0));
    return m_Kaminhoehe.m_Value;
}

double CKamin::GetAbsolutwinkel() const
{
    const double dWinkel = GetStoerung()->m_Winkel.m_Value;
    return GetTraegerFlaeche() ? dWinkel + GetTraegerFlaeche()->GetBezugsRichtung() : dWinkel;
}

void CKamin::BerechneKoerper()
{
    // The old body goes first, so that an early return below leaves none rather than one of
    // outdated size.
    SetKoerper(nullptr);
    const CStoerung& stoerung = *GetStoerung();
    const double w = stoerung.GetBreite();
    const double h = stoerung.GetHoehe();
    // The stack stands on its reference point, dropped onto the carrier plane, or on the ground
    // without one, and rises to the absolute top.
    CPunkt fuss;
    if (const CTraegerFlaeche* pEigene = GetTraegerFlaeche())
        stoerung.ProjiziereBezugspunkt(fuss, pEigene);
    // The top is an absolute height, so the box is only as tall as the difference: top 9.2 and
    // foot 6.0 give 3.2. A foot at or above the top gives no body.
    const double t = GetKaminhoehe() - fuss.z;
    if (w < GeoEps() || h < GeoEps() || t < GeoEps())
        return;
    // The plan corners: the reference point, one width along, then across.
    std::vector<CPunkt> unten = InWelt(StapelEcken(0.0, false));
    // Levels the base, since the corners may come out of the carrier plane's frame with heights of
    // their own.
    for (CPunkt& ecke : unten)
        ecke.z = fuss.z;
    std::vector<CPunkt> oben = unten;
    for (CPunkt& ecke : oben)
        ecke.z += t;
    const CRefPointer<CAuswechslungsMultiPlane> pKoerper(new CAuswechslungsMultiPlane(this));
    const auto Flaeche = [&](std::initializer_list<CPunkt> ecken)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : ecken)
            punkte.Add(new CObjPunkt(ecke));
        pKoerper->AddFlaeche(punkte, TRUE);
    };
    // The base runs against the corner order, so that it passes each shared edge in the opposite
    // direction to the side face standing on it.
    Flaeche({unten[0], unten[3], unten[2], unten[1]});
    for (std::size_t i = 0; i < 4; ++i)
    {
        const std::size_t j = (i + 1) % 4;
        Flaeche({unten[i], unten[j], oben[j], oben[i]});
    }
    // The top as two triangles, so that its edges show both diagonals.
    Flaeche({oben[0], oben[1], oben[2]});
    Flaeche({oben[0], oben[1], oben[3]});
    SetKoerper(pKoerper);
}

void CKamin::BerechneWechsel()
{
    BerechneKoerper();
}

// ----- Penetration of the roof planes

BOOL CKamin::GetDachdurchdringung(SDurchdringung& ergebnis, const CTraegerFlaeche& flaeche)
{
    // Cleared before the first return, so a caller who gets FALSE still reads zeros.
    ergebnis = {};
    if (!flaeche.IsDachflaeche())
        return FALSE;
    const CRefPointer<CTraegerFlaeche> pLoch = BildeLochflaeche(flaeche);
    if (!pLoch)
        return FALSE;
    // The same outline as the hole's, kept as points to tell which edges of the cut come from the
    // stack and which from the roof plane's own border.
    const std::vector<CPunkt> umriss = [&]
    {
        std::vector<CPunkt> ecken;
        for (CPunkt ecke : InWelt(StapelEcken(0.0, false)))
            if (flaeche.ProjiziereLotrecht(ecke))
                ecken.push_back(ecke);
        return ecken;
    }();
    // May store the default top as a side effect.
    const double dOben = GetKaminhoehe();
    CRefObjectArray<CFlaeche> schnitt;
    pLoch->Verschneide(const_cast<CTraegerFlaeche&>(flaeche), schnitt);
    for (int i = schnitt.m_nBase; i <= schnitt.GetUpperBound(); ++i)
    {
        CFlaeche* pTeil = schnitt.GetAt(i);
        if (!pTeil)
            continue;
        // The absolute value keeps pieces of opposite winding from cancelling each other.
        ergebnis.dFlaeche += std::fabs(pTeil->BerechneInhalt());
        for (int k = 1; k <= pTeil->GetAnzahlKanten(); ++k)
        {
            const CObjKante* pKante = pTeil->GetKante(k, FALSE);
            if (!pKante || !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
                continue;
            const CPunkt& a = *pKante->GetAnfangsPunkt();
            const CPunkt& b = *pKante->GetEndPunkt();
            // An edge on the plane's border, such as a ridge the stack straddles, matches no side
            // of the stack and gets neither flashing nor cladding.
            for (std::size_t j = 0; j < umriss.size(); ++j)
                if (LiegtAuf(a, b, umriss[j], umriss[(j + 1) % umriss.size()]))
                {
                    ergebnis.dLaenge += (b - a).Betrag();
                    // The cladding over an edge is a trapezoid: mean height up to the top times
                    // plan length. For ends at 5.0 and 5.6, plan length 0.8 and top 7.0 that is
                    // 1.7 · 0.8 = 1.36, while the flashing takes the sloping length, 1.0.
                    ergebnis.dVerkleidung += (dOben - 0.5 * (a.z + b.z)) * PlanLaenge(a, b);
                    // An edge counts once, even if it also fits another side within the tolerance.
                    break;
                }
        }
    }
    return TRUE;
}

BOOL CKamin::AddiereDachdurchdringungen(SDurchdringung& summe, const CTraegerMultiPlane& koerper)
{
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        SDurchdringung ebene;
        if (const CTraegerFlaeche* pFlaeche = koerper.GetFlaeche(i);
            pFlaeche && GetDachdurchdringung(ebene, *pFlaeche))
        {
            summe.dFlaeche += ebene.dFlaeche;
            summe.dLaenge += ebene.dLaenge;
            summe.dVerkleidung += ebene.dVerkleidung;
        }
    }
    // Tests the running sum, so an area the caller brought along can make the answer TRUE even if
    // this body adds nothing.
    return summe.dFlaeche > GeoEps();
}

BOOL CKamin::GetAusdehnung(const CTraegerFlaeche& flaeche, CPunkt& links, CPunkt& rechts) const
{
    const std::vector<CPunkt> umriss = GetStoerung()->GetLochKontur(&flaeche);
    if (umriss.empty())
        return FALSE;
    const CPunkt r = flaeche.GetRichtungsvektor();
    const auto entlang = [&](const CPunkt& a, const CPunkt& b) {
        return (a - flaeche.GetBezugspunkt()).Skalarprodukt(r) <
               (b - flaeche.GetBezugspunkt()).Skalarprodukt(r);
    };
    // On a tie the first point in outline order wins, for the smallest as for the largest:
    // coordinates 1.0, 1.5, 1.5, 1.0 pick the first and second points.
    links = *std::min_element(umriss.begin(), umriss.end(), entlang);
    rechts = *std::max_element(umriss.begin(), umriss.end(), entlang);
    flaeche.ProjiziereLotrecht(links);
    flaeche.ProjiziereLotrecht(rechts);
    return TRUE;
}

// ----- Drawing

void CKamin::SammlePlanSymbol(CGraphObjArray& array) const
{
    CPunkt c[4];
    GetGrundrissEcken(c);
    AddRechteck(array, {c[0], c[1], c[2], c[3]});
    // The longer side a and the shorter b from the base corner; a tie takes the second corner.
    const bool bErste = (c[1] - c[0]).Betrag() > (c[3] - c[0]).Betrag();
    const CPunkt& basis = bErste ? c[0] : c[1];
    const CPunkt a = bErste ? c[1] - c[0] : c[2] - c[1];
    const CPunkt b = bErste ? c[3] - c[0] : c[0] - c[1];
    const double la = a.Betrag();
    const double lb = b.Betrag();
    // Must come before the unit vectors, which have no direction for a side of no length; the
    // outline is already drawn by then.
    if (la < GeoEps() || lb < GeoEps())
        return;
    const CPunkt u = Einheit(a);
    const CPunkt v = Einheit(b);
    const CPunkt m = basis + 0.5 * a + 0.5 * b;
    switch (m_KaminTyp.m_Value)
    {
    case kTypEinZug:
        AddKreis(array, m, 0.4 * lb);
        break;
    case kTypZugUndSchacht:
    {
        // With la = 1.0 and lb = 0.5, r is 0.2: the flue reaches from 0.4 before the centre up to
        // it, the shaft from 0.1 to 0.3 beyond.
        const double r = 0.8 * std::min(lb / 2.0, la / 4.0);
        AddKreis(array, m - r * u, r);
        AddRechteck(array, {m + 0.5 * r * u - r * v, m + 1.5 * r * u - r * v, m + 1.5 * r * u + r * v,
                            m + 0.5 * r * u + r * v});
        break;
    }
    case kTypZweiZuege:
    {
        // Flue, shaft and flue span 5.5 r in a row, hence 2 la / 11; the factor 0.8 leaves a
        // margin to the outline.
        const double r = 0.8 * std::min(lb / 2.0, 2.0 * la / 11.0);
        AddKreis(array, m - 1.75 * r * u, r);
        AddKreis(array, m + 1.75 * r * u, r);
        AddRechteck(array, {m - 0.5 * r * u - r * v, m + 0.5 * r * u - r * v, m + 0.5 * r * u + r * v,
                            m - 0.5 * r * u + r * v});
        break;
    }
    case kTypDreiteilig:
    {
        const double r1 = 0.8 * std::min(lb / 2.0, la / 4.0);
        AddKreis(array, m + r1 * u, r1);
        const double r2 = 0.2 * std::min(la, lb);
        // The small flue and the shaft share this centre line, on the other side of m from the
        // large flue, and lie on either side of it across the stack.
        const CPunkt n = m - 1.25 * r2 * u;
        AddKreis(array, n - r2 * v, r2);
        AddRechteck(array, {n - r2 * u + 0.25 * r2 * v, n + r2 * u + 0.25 * r2 * v,
                            n + r2 * u + 1.25 * r2 * v, n - r2 * u + 1.25 * r2 * v});
        break;
    }
    default:
        break;
    }
}

BOOL CKamin::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    const auto* pAnsicht = dynamic_cast<const CBereichsAnsicht*>(pBereich);
    // A missing area, or one of another class, counts as kind 0 and so is drawn by the opening.
    const int nArt = pAnsicht ? pAnsicht->GetZeichnungsArt() : 0;
    if (!pArray || (nArt != kArchitekturGrundriss && nArt != kArchitekturAnsicht))
    {
        CAuswechslung::BuildGOArray(pBereich, pArray);
        return TRUE;
    }
    if (nArt == kArchitekturGrundriss)
    {
        // Only elements appended from here on get the chimney as owner; those already in the array
        // keep theirs.
        const int nVorher = pArray->GetUpperBound();
        SammlePlanSymbol(*pArray);
        for (int i = nVorher + 1; i <= pArray->GetUpperBound(); ++i)
            pArray->GetAt(i)->SetOwner(const_cast<CKamin*>(this));
    }
    else if (CAuswechslungsMultiPlane* pKoerper = GetKoerper())
    {
        // The elevation shows the body last computed and does not build it; while there is none,
        // nothing is added.
        pKoerper->SetOwner(const_cast<CKamin*>(this));
        pArray->Add(pKoerper);
    }
    return TRUE;
}
