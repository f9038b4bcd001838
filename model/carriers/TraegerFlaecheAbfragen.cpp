// The carrier plane's queries: what it belongs to, its directions and projections, its extents,
// short texts, labels, order within its identity and net area.
#include "model/carriers/TraegerFlaeche.h"

#include "core/GraphObjArray.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/PunktListen.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKennung.h"
#include "model/services/BesitzerWand.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// A kind-7 plane follows its tie-beam division's reference plane at most this many steps.
constexpr int kZangenSchritte = 16;
// Plane labels in the middle of the three text sizes.
constexpr int kBeschriftungsGroesse = 1;
// The kind numbers of the labels of wall planes and of roof planes.
constexpr int kWandBeschriftung = 2186;
constexpr int kDachBeschriftung = 2440;
// Dormer kinds whose front is a roof plane, whose sides are special planes and curved.
constexpr int kFrontArten[] = {0, 4, 5};
// The lists overlap: 5 is in all three, 4 is a front and a special kind, and 7 is special and
// curved. The tests below can therefore hold together for one dormer.
constexpr int kSonderArten[] = {4, 5, 7};
constexpr int kBogenArten[] = {5, 6, 7};

// The array length is deduced from the argument, so a kind can be added to a list without touching
// a count.
template <std::size_t N> bool Enthaelt(const int (&werte)[N], int n)
{
    return std::find(std::begin(werte), std::end(werte), n) != std::end(werte);
}

// Unit vector in the plan for an angle in radians: 0 gives (1, 0, 0), a quarter turn gives (0, 1,
// 0).
CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
}
} // namespace

// ---- What the plane belongs to ----

CHausGrund* CTraegerFlaeche::GetWandHausGrund() const
{
    const CBesitzerWand* pWand = GetBesitzerWand();
    return pWand ? pWand->GetHausGrund() : nullptr;
}

// Two conditions meet here: the dormer must be of a kind listed in kFrontArten and the plane must
// carry side code 1. A dormer of kind 5 passes with side code 1, one of kind 6 does not.
BOOL CTraegerFlaeche::IsGaupenFrontflaeche() const
{
    const CGaupe* pGaupe = GetHausGrund();
    const CBesitzerWand* pDefinition = GetBesitzerWand();
    const CTraegerFlaechenDienste& dienste = CTraegerFlaechenDienste::Get();
    return GetArt() == kArtDachArt3 && pGaupe && Enthaelt(kFrontArten, dienste.GetGaupenArt(*pGaupe)) &&
           dienste.GetSeitenCode(*pDefinition) == 1;
}

BOOL CTraegerFlaeche::IsGaupenSeitenflaeche() const
{
    // The kind first: the plane's definition is looked up through its identity.
    if (GetArt() != kArtDachArt3 || !GetHausGrund())
        return FALSE;
    // Codes 2 and 4 are the two sides; the separate tests for right (2) and left (4) further down
    // split this same set.
    const int nSeite = CTraegerFlaechenDienste::Get().GetSeitenCode(*GetBesitzerWand());
    return nSeite == 2 || nSeite == 4;
}

BOOL CTraegerFlaeche::IsGaupenSonderflaeche() const
{
    // The side test must come first: it returns false without a dormer, so the dereference of
    // GetHausGrund() after it is only reached when there is one.
    return IsGaupenSeitenflaeche() &&
           Enthaelt(kSonderArten, CTraegerFlaechenDienste::Get().GetGaupenArt(*GetHausGrund()));
}

BOOL CTraegerFlaeche::IsBogenGaupenSeitenflaeche() const
{
    return IsGaupenSeitenflaeche() && IsBogenGaupe();
}

// A plane without a dormer answers false here; the overload taking a CGaupe does the actual lookup
// of the kind.
BOOL CTraegerFlaeche::IsBogenGaupe() const
{
    const CGaupe* pGaupe = GetHausGrund();
    return pGaupe && IsBogenGaupe(*pGaupe);
}

BOOL CTraegerFlaeche::IsBogenGaupe(const CGaupe& gaupe)
{
    return Enthaelt(kBogenArten, CTraegerFlaechenDienste::Get().GetGaupenArt(gaupe));
}

BOOL CTraegerFlaeche::IsGaupenDachflaecheRechts() const
{
    return GetArt() == kArtDachArt3 && GetHausGrund() &&
           CTraegerFlaechenDienste::Get().GetSeitenCode(*GetBesitzerWand()) == 2;
}

BOOL CTraegerFlaeche::IsGaupenDachflaecheLinks() const
{
    return GetArt() == kArtDachArt3 && GetHausGrund() &&
           CTraegerFlaechenDienste::Get().GetSeitenCode(*GetBesitzerWand()) == 4;
}

// ---- Directions and projections ----

const CTraegerFlaeche* CTraegerFlaeche::ZangenBezug() const
{
    // Starts at the plane itself, so a plane of any kind other than kArtZangen is its own
    // reference.
    const CTraegerFlaeche* pFlaeche = this;
    // References may lead from one kArtZangen plane to the next. The step limit ends the walk even
    // if they form a ring.
    for (int i = 0; i < kZangenSchritte && pFlaeche->GetArt() == kArtZangen; ++i)
    {
        const CTraegerFlaeche* pBezug = pFlaeche->GetZangenBezugsFlaeche();
        if (!pBezug)
            return nullptr;
        pFlaeche = pBezug;
    }
    // Still on a kArtZangen plane after the last step means that no usable reference was found. A
    // non-null result is therefore never of that kind, which GetRichtung relies on.
    return pFlaeche->GetArt() == kArtZangen ? nullptr : pFlaeche;
}

double CTraegerFlaeche::GetRichtung() const
{
    switch (GetArt())
    {
    case kArtZangen:
    {
        const CTraegerFlaeche* pBezug = ZangenBezug();
        // This call goes only one level deep, because ZangenBezug does not return a plane that
        // would enter this case again. Without a reference the direction is 0.
        return pBezug ? pBezug->GetRichtung() : 0.0;
    }
    case kArtBalkenlage:
    {
        double dBalken = 0.0;
        // The plane's direction lies a quarter turn behind its beams: beams at kPi / 2 give
        // direction 0. If the service finds no beam angle, the result is 0 as well, so 0 does not
        // prove that beams exist.
        return CTraegerFlaechenDienste::Get().GetBalkenWinkel(*this, dBalken) ? dBalken - kPi * 0.5 : 0.0;
    }
    default:
        return GetHorizontalWinkel();
    }
}

// The source of the direction depends on the plane. Wall planes with an identity object and the
// three dormer wall kinds take it from their owning wall, special dormer sides derive it from the
// dormer's roof plane, and the rest use GetRichtung. The direction and slope vectors, and with
// them the local coordinates below, are built on this angle.
double CTraegerFlaeche::GetBezugsRichtung() const
{
    const int nArt = GetArt();
    // A kArtWand plane without an identity object does not enter this branch and ends up with its
    // own direction.
    if ((nArt == kArtWand && GetKennungsObjekt()) || nArt == kArtGaupenFront || nArt == kArtGaupenWand2 ||
        nArt == kArtGaupenWand4)
    {
        CBesitzerWand* pWand = GetBesitzerWand();
        return pWand ? pWand->GetRichtungsWinkel() : 0.0;
    }
    if (IsGaupenSonderflaeche())
    {
        const CTraegerFlaeche* pDach = CTraegerFlaechenDienste::Get().GetGaupenDachFlaeche(*GetHausGrund());
        if (!pDach)
            return 0.0;
        // Only side codes 2 and 4 get this far, since IsGaupenSonderflaeche admits no others. With
        // the roof at direction 0, side 4 gets -kPi / 2 and side 2 gets +kPi / 2, so the two sides
        // run opposite ways.
        const double dViertel =
            CTraegerFlaechenDienste::Get().GetSeitenCode(*GetBesitzerWand()) == 4 ? -kPi * 0.5 : kPi * 0.5;
        return pDach->GetRichtung() + dViertel;
    }
    return GetRichtung();
}

double CTraegerFlaeche::GetBezugsRichtungGedreht() const
{
    // The sum is not brought back into one turn, so the result can exceed 2 * kPi; compare such
    // angles with that in mind.
    return GetBezugsRichtung() + (CTraegerFlaechenDienste::Get().IsRichtungUngedreht() ? 0.0 : kPi);
}

CPunkt CTraegerFlaeche::GetRichtungsvektor() const
{
    return Waagerecht(GetBezugsRichtung());
}

// Points up the pitch, a quarter turn to the left of the reference direction in plan. Direction 0
// and a pitch of 30 degrees give about (0, 0.866, 0.5). The vector has length 1 and is
// perpendicular to GetRichtungsvektor, so the two serve as the axes of the plane's local
// coordinates.
CPunkt CTraegerFlaeche::GetSteigungsvektor() const
{
    const double dPlan = GetBezugsRichtung() + kPi * 0.5;
    const double dNeigung = GetNeigung();
    return CPunkt(std::cos(dPlan) * std::cos(dNeigung), std::sin(dPlan) * std::cos(dNeigung),
                  std::sin(dNeigung));
}

double CTraegerFlaeche::GetLaengsKoordinate(const CPunkt& p) const
{
    // The direction vector has unit length, so this is a signed length from the reference point;
    // points behind it give negative values.
    return (p - m_bezugspunkt).Skalarprodukt(GetRichtungsvektor());
}

void CTraegerFlaeche::GetEbene(CEbene& out) const
{
    const CEbene* pEbene = GetEbene();
    // Without a plane equation the caller still gets a defined, horizontal one. Use the pointer
    // overload where the difference matters.
    out = pEbene ? *pEbene : CEbene(CPunkt(0.0, 0.0, 1.0), 0.0);
}

BOOL CTraegerFlaeche::IsSenkrecht() const
{
    return std::fabs(GetNormale()->z) < GeoEps();
}

BOOL CTraegerFlaeche::IsWaagerecht() const
{
    // The inner absolute value lets normals pointing up and down both count as horizontal.
    return std::fabs(std::fabs(GetNormale()->z) - 1.0) < GeoEps();
}

// Moves the point along the vertical only, so its plan position stays. It fails for a vertical
// plane, where the division by the normal's z would blow up, and then leaves the point as it was.
BOOL CTraegerFlaeche::ProjiziereLotrecht(CPunkt& p) const
{
    const CEbene* pEbene = GetEbene();
    if (!pEbene || std::fabs(pEbene->GetNormale().z) < GeoEps())
        return FALSE;
    // The distance is measured along the normal, so dividing by its z turns it into a height: a
    // point at distance 4 from a plane with normal z 0.8 drops by 5.
    p.z -= pEbene->Abstand(p) / pEbene->GetNormale().z;
    return TRUE;
}

BOOL CTraegerFlaeche::ProjiziereSenkrecht(CPunkt& p) const
{
    const CEbene* pEbene = GetEbene();
    if (!pEbene)
        return FALSE;
    // Goes to the foot of the perpendicular, which also exists for vertical planes but shifts the
    // plan position on sloping ones.
    p = p - pEbene->Abstand(p) * pEbene->GetNormale();
    return TRUE;
}

CPunkt CTraegerFlaeche::ProjizierePunkt(const CPunkt& p) const
{
    CPunkt q = p;
    // A vertical plane cannot be met by a vertical drop, so the perpendicular is used there. If
    // the projection fails, the point comes back unchanged, with no sign of the failure.
    return (IsSenkrecht() ? ProjiziereSenkrecht(q) : ProjiziereLotrecht(q)) ? q : p;
}

// Looks at the outer curve only. When it returns FALSE, dMin and dMax have not been written, so
// callers must check the result before reading them.
BOOL CTraegerFlaeche::GetHoehenbereich(double& dMin, double& dMax) const
{
    const CKurve* pKurve = GetAussenKurve();
    if (!pKurve || pKurve->GetAnzahlKanten() == 0)
        return FALSE;
    bool bErste = true;
    FuerJedeEcke(*pKurve,
                 [&](const CPunkt& p)
                 {
                     // The first corner sets both limits, because the caller's variables may hold
                     // anything on entry.
                     dMin = bErste ? p.z : std::min(dMin, p.z);
                     dMax = bErste ? p.z : std::max(dMax, p.z);
                     bErste = false;
                 });
    return bErste ? FALSE : TRUE;
}

BOOL CTraegerFlaeche::GetAbstandsBereich(const CEbene& e, double& dMin, double& dMax) const
{
    const CKurve* pKurve = GetAussenKurve();
    if (!pKurve)
        return FALSE;
    bool bErste = true;
    FuerJedeEcke(*pKurve,
                 [&](const CPunkt& p)
                 {
                     // The distance is signed, so a range from negative to positive means that the
                     // outline reaches across the plane e.
                     const double d = e.Abstand(p);
                     dMin = bErste ? d : std::min(dMin, d);
                     dMax = bErste ? d : std::max(dMax, d);
                     bErste = false;
                 });
    return bErste ? FALSE : TRUE;
}

// Appends newly allocated points through plain pointers; whoever holds the array has to delete
// them.
void CTraegerFlaeche::GetPunkte(CArray<CPunkt*>& punkte) const
{
    if (const CKurve* pKurve = GetAussenKurve())
        FuerJedeEcke(*pKurve, [&punkte](const CPunkt& p) { punkte.Add(new CPunkt(p)); });
}

void CTraegerFlaeche::GetEckpunkte(CRefObjectArray<CObjPunkt>& punkte) const
{
    FuerJedeEcke(*this, [&punkte](const CPunkt& p) { punkte.Add(new CObjPunkt(p)); });
}

// Brings the winding of the points into line with this plane's normal. The normal that follows
// from their order is compared with the plane's: opposite ones differ by a vector of length 2, and
// the order is then reversed. Points that yield no normal are left alone.
void CTraegerFlaeche::RichtePunkteAus(CRefObjectArray<CObjPunkt>& punkte) const
{
    CPunkt normale;
    double dInhalt = 0.0;
    if (!GetNormaleUndInhalt(punkte, normale, dInhalt) || (normale - *GetNormale()).Betrag() <= GeoEps())
        return;
    for (int i = punkte.m_nBase, j = punkte.GetUpperBound(); i < j; ++i, --j)
    {
        // Holds a reference of its own during the swap; otherwise overwriting slot i could release
        // the point before it is stored in slot j.
        const CRefPointer<CObjPunkt> p(punkte.GetAt(i));
        punkte.SetAt(i, punkte.GetAt(j));
        punkte.SetAt(j, p);
    }
}

BOOL CTraegerFlaeche::GetAusdehnung(double& dXMin, double& dXMax, double& dYMin, double& dYMax,
                                    const CPunkt* pUrsprung) const
{
    const CKurve* pKurve = GetAussenKurve();
    if (!pKurve || !GetNormale())
        return FALSE;
    const CPunkt& n = *GetNormale();
    // The normal's plan part turned by a quarter gives a horizontal line within the plane. For a
    // horizontal plane it vanishes, so the x axis stands in before the vector is normalised.
    CPunkt waagerecht(-n.y, n.x, 0.0);
    if (waagerecht.Betrag() < GeoEps())
        waagerecht = CPunkt(1.0, 0.0, 0.0);
    waagerecht.Normiere();
    // With normal (0, -0.6, 0.8) the horizontal axis is (1, 0, 0) and this one becomes (0, 0.8,
    // 0.6), pointing up the slope.
    const CPunkt steigend = n.Kreuzprodukt(waagerecht);
    CPunkt hinten, vorn;
    bool bErste = true;
    FuerJedeEcke(*pKurve,
                 [&](const CPunkt& p)
                 {
                     if (bErste || p.Skalarprodukt(waagerecht) < hinten.Skalarprodukt(waagerecht))
                         hinten = p;
                     if (bErste || p.Skalarprodukt(waagerecht) > vorn.Skalarprodukt(waagerecht))
                         vorn = p;
                     bErste = false;
                 });
    if (bErste)
        return FALSE;
    // Without an origin from the caller, the extents are relative to the plane's reference point.
    const CPunkt& ursprung = pUrsprung ? *pUrsprung : m_bezugspunkt;
    const CPunkt a = hinten - ursprung;
    const CPunkt b = vorn - ursprung;
    dXMin = std::min(a.Skalarprodukt(waagerecht), b.Skalarprodukt(waagerecht));
    dXMax = std::max(a.Skalarprodukt(waagerecht), b.Skalarprodukt(waagerecht));
    dYMin = std::min(a.Skalarprodukt(steigend), b.Skalarprodukt(steigend));
    dYMax = std::max(a.Skalarprodukt(steigend), b.Skalarprodukt(steigend));
    return TRUE;
}

// Yields the level line at the lowest place of the outline, as long as the whole outline is wide.
// With corners at (1, 0), (5, 0), (4, 3) and (0, 3) along direction and slope, it runs from 0 to 5
// at slope position 0, although the lowest edge itself covers only 1 to 5.
BOOL CTraegerFlaeche::GetTraufLinie(CPunkt& anfang, CPunkt& ende) const
{
    const CPunkt r = GetRichtungsvektor();
    const CPunkt s = GetSteigungsvektor();
    // This plane stands across the slope at the reference point, so a corner's distance from it is
    // its position along the slope vector.
    const CEbene e(m_bezugspunkt, s);
    double uMin = 0.0, uMax = 0.0, dMin = 0.0;
    bool bErste = true;
    FuerJedeEcke(*this,
                 [&](const CPunkt& p)
                 {
                     const double u = (p - m_bezugspunkt).Skalarprodukt(r);
                     const double d = e.Abstand(p);
                     uMin = bErste ? u : std::min(uMin, u);
                     uMax = bErste ? u : std::max(uMax, u);
                     dMin = bErste ? d : std::min(dMin, d);
                     bErste = false;
                 });
    if (bErste)
        return FALSE;
    anfang = m_bezugspunkt + uMin * r + dMin * s;
    ende = m_bezugspunkt + uMax * r + dMin * s;
    return TRUE;
}

namespace
{
// A new plane through the points in the order given; null when they make no plane.
CRefPointer<CTraegerFlaeche> FlaecheDurch(const std::vector<CPunkt>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    if (punkte.GetSize() > 0)
        pFlaeche->SetPunkteBereinigt(punkte, TRUE);
    // Success is judged by the plane that resulted, so points from which no plane or no edges
    // arise end in null. Callers must expect that.
    if (pFlaeche->IsLeer() || !pFlaeche->GetEbene() || pFlaeche->GetAnzahlKanten() == 0)
        return nullptr;
    return pFlaeche;
}

// Takes the outer curve alone, so planes rebuilt from these corners have no holes.
std::vector<CPunkt> Ecken(const CTraegerFlaeche& flaeche)
{
    std::vector<CPunkt> ecken;
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        FuerJedeEcke(*pKurve, [&ecken](const CPunkt& p) { ecken.push_back(p); });
    return ecken;
}
} // namespace

CRefPointer<CTraegerFlaeche> CTraegerFlaeche::GetGrundriss() const
{
    std::vector<CPunkt> ecken = Ecken(*this);
    for (CPunkt& p : ecken)
        p.z = 0.0;
    return FlaecheDurch(ecken);
}

CRefPointer<CTraegerFlaeche> CTraegerFlaeche::GetUmgekehrteFlaeche() const
{
    std::vector<CPunkt> ecken = Ecken(*this);
    // The reversed winding is what turns the normal of the new plane round; the corners stay where
    // they are.
    std::reverse(ecken.begin(), ecken.end());
    return FlaecheDurch(ecken);
}

// The results are local coordinates, not points in space: x runs along the reference direction, y
// up the slope, both from the reference point, and z is 0. An outline 8 long and 5 up the slope
// that starts at the reference point gives (0, 0, 0) and (8, 5, 0).
BOOL CTraegerFlaeche::GetRechteck(CPunkt& unten, CPunkt& oben) const
{
    const std::vector<CPunkt> ecken = Ecken(*this);
    if (ecken.empty())
        return FALSE;
    const CPunkt r = GetRichtungsvektor();
    const CPunkt s = GetSteigungsvektor();
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt d = ecken[i] - m_bezugspunkt;
        const double u = d.Skalarprodukt(r);
        const double v = d.Skalarprodukt(s);
        unten = i == 0 ? CPunkt(u, v, 0.0) : CPunkt(std::min(unten.x, u), std::min(unten.y, v), 0.0);
        oben = i == 0 ? CPunkt(u, v, 0.0) : CPunkt(std::max(oben.x, u), std::max(oben.y, v), 0.0);
    }
    return TRUE;
}

BOOL CTraegerFlaeche::GetGrundrissRechteck(double& dXMin, double& dXMax, double& dYMin, double& dYMax) const
{
    CPunkt unten, oben;
    if (!GetRechteck(unten, oben))
        return FALSE;
    const CPunkt r = GetRichtungsvektor();
    const CPunkt s = GetSteigungsvektor();
    const CPunkt a = m_bezugspunkt + unten.x * r + unten.y * s;
    const CPunkt b = m_bezugspunkt + oben.x * r + oben.y * s;
    dXMin = std::min(a.x, b.x);
    dXMax = std::max(a.x, b.x);
    dYMin = std::min(a.y, b.y);
    dYMax = std::max(a.y, b.y);
    return TRUE;
}

// Gathers the edges of the outer curve first, then those of the holes, in one list. Edges of
// another type or lacking an end point are left out, so callers may dereference both ends. The
// pointers still belong to the curves.
std::vector<CTraegerKante*> CTraegerFlaeche::GetTraegerKanten() const
{
    std::vector<CTraegerKante*> kanten;
    for (int k = 1; k <= GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = GetKurve(k))
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
                if (auto* e = dynamic_cast<CTraegerKante*>(pKurve->GetKante(j)))
                    if (e->GetAnfangsPunkt() != nullptr && e->GetEndPunkt() != nullptr)
                        kanten.push_back(e);
    return kanten;
}

namespace
{
// Edge i of kind 1 with its ends and their places along the plane's reference direction.
struct SFirstKante
{
    CPunkt S, E;
    double dS = 0.0, dE = 0.0;
};

bool FirstKante(const CTraegerFlaeche& flaeche, int i, SFirstKante& k)
{
    const std::vector<CTraegerKante*> kanten = flaeche.GetTraegerKanten();
    // The index starts at 1 and counts through the list from GetTraegerKanten, running on from one
    // curve into the next. An index out of range or an edge not of kind 1 makes both tests below
    // false.
    if (i < 1 || i > static_cast<int>(kanten.size()) || !kanten[i - 1]->IsArt1())
        return false;
    k.S = *kanten[i - 1]->GetAnfangsPunkt();
    k.E = *kanten[i - 1]->GetEndPunkt();
    k.dS = flaeche.GetLaengsKoordinate(k.S);
    k.dE = flaeche.GetLaengsKoordinate(k.E);
    return true;
}
} // namespace

BOOL CTraegerFlaeche::KanteSteigtGegenRichtung(int i) const
{
    SFirstKante k;
    // True for an edge that climbs from start to end while moving back along the reference
    // direction: start at place 6 and height 0, end at place 2 and height 3. With the heights
    // exchanged, the next method answers true instead; a level edge satisfies neither.
    return FirstKante(*this, i, k) && k.E.z > k.S.z + GeoEps() && k.dS > k.dE + GeoEps();
}

BOOL CTraegerFlaeche::KanteFaelltGegenRichtung(int i) const
{
    SFirstKante k;
    return FirstKante(*this, i, k) && k.S.z > k.E.z + GeoEps() && k.dS > k.dE + GeoEps();
}

void CTraegerFlaeche::OrientiereKanten()
{
    for (CTraegerKante* pKante : GetTraegerKanten())
        pKante->BestimmeArt(this);
}

// ---- Measures, texts and order ----

double CTraegerFlaeche::GetNettoInhalt() const
{
    const double dAussen = KurvenInhalt(1);
    // An outer area of zero or less is handed back as it is, before holes could lower it further.
    if (dAussen <= 0.0)
        return dAussen;
    // The smallest hole area that matters comes from the service and may differ for kArtBalkenlage
    // planes.
    return dAussen - LochInhalt(CTraegerFlaechenDienste::Get().GetMinLochInhalt(GetArt() == kArtBalkenlage));
}

CString CTraegerFlaeche::GetKurzText() const
{
    CString text;
    if (const CKennungsObject* pObjekt = GetKennungsObjekt())
        pObjekt->GetKurzBezeichnung(text);
    else
        text = std::to_string(m_nNummer).c_str();
    return text;
}

CString CTraegerFlaeche::GetBeschreibung() const
{
    CString text;
    if (const CKennungsObject* pObjekt = GetKennungsObjekt())
        pObjekt->GetBezeichnung(text);
    else
        text = LoadLanguageString(IDS_FLAECHE) + " " + std::to_string(m_nNummer).c_str();
    return text;
}

CString CTraegerFlaeche::GetBeschriftung(BOOL bAenderungsMarke) const
{
    // The star appears only if the caller asks for marks and m_pBerechnet is set, that is, while a
    // computed outline is kept beside a hand-edited one: "12" becomes "12 *".
    return GetKurzText() + (bAenderungsMarke && m_pBerechnet ? " *" : "");
}

BOOL CTraegerFlaeche::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    if (!pArray)
        return FALSE;
    // The graphic objects take a non-const plane as their owner, though this method is const.
    auto* pSelbst = const_cast<CTraegerFlaeche*>(this);
    // The plane itself is shown, holes included.
    CRefPointer<CGOFlaeche> pFlaeche(new CGOFlaeche(GetStift(), GetLayer(), pSelbst));
    // The plane's display settings, then the plane as the owner (taking them over takes the
    // plane's own owner too).
    pFlaeche->UebernimmDarstellung(*this);
    pFlaeche->SetOwner(pSelbst);
    pArray->Add(pFlaeche);
    // Without a view, or for a plane without an owning wall, the area alone is a complete result.
    if (!pBereich || !GetBesitzerWand())
        return TRUE;
    const CTraegerFlaechenDienste& dienste = CTraegerFlaechenDienste::Get();
    bool bBeschriften = false;
    // Roof planes follow the view: labelled outside 3D views if labels are switched on. Other
    // planes are labelled only on request, through m_BeschriftungAnfordern.
    if (IsDachflaeche())
        bBeschriften = !dienste.Is3DBereich(*pBereich) && dienste.IsBeschriftungAn(*pBereich);
    else if (m_BeschriftungAnfordern.m_Value != 0)
    {
        // The request is used up here, so the next build does not label the plane again unless it
        // is asked for anew.
        m_BeschriftungAnfordern = Int(0);
        bBeschriften = true;
    }
    if (bBeschriften)
    {
        CPunkt mitte;
        GetSchwerpunkt(mitte);
        // Subtracting the view's rotation keeps the text along the plane's direction in a turned
        // view.
        CGOText* pText =
            pArray->AddText(pSelbst, GetBeschriftung(dienste.ZeigtAenderungsMarken(*pBereich)), mitte,
                            GetRichtung() - dienste.GetDrehung(*pBereich), kBeschriftungsGroesse, 0);
        pText->GetGraphObjDaten()->m_Tag = IsDachflaeche() ? kDachBeschriftung : kWandBeschriftung;
    }
    return TRUE;
}

// Orders planes by their centroids: this one comes first if it lies further along its own
// horizontal direction. With centroids at 7 and 3 along that axis, the plane at 7 is in front.
// Both centroids are measured on this plane's axes, and a missing plane equation on either side
// gives FALSE.
BOOL CTraegerFlaeche::IstVorFlaeche(const CTraegerFlaeche& andere) const
{
    const CEbene* pEbene = GetEbene();
    if (!pEbene || !andere.GetEbene())
        return FALSE;
    CPunkt D = Waagerecht(GetHorizontalWinkel());
    // The foot of the origin on this plane serves as the common zero point for both centroids.
    const CPunkt F = -pEbene->Abstand(CPunkt()) * pEbene->GetNormale();
    CPunkt s, t;
    GetSchwerpunkt(s);
    andere.GetSchwerpunkt(t);
    double a = D.Skalarprodukt(s - F);
    double b = D.Skalarprodukt(t - F);
    if (a == b)
    {
        // On a tie the slope decides. For direction (1, 0, 0) and normal (0, -0.6, 0.8) the
        // product is (0, -0.8, -0.6), pointing downhill; the minus signs below turn it uphill, so
        // the higher plane comes first.
        D = D.Kreuzprodukt(pEbene->GetNormale());
        a = -D.Skalarprodukt(s - F);
        b = -D.Skalarprodukt(t - F);
    }
    // Strictly less, so two planes with the same centroid are not in front of each other.
    return b < a;
}
