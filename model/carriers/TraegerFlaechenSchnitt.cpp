/*
 * Builds carrier planes from corners, cuts or caps them at a plane, and carries edge kinds and
 * head patterns over when an outline changes. Cutting and capping both keep the side that the
 * cutting plane's normal points away from, and both finish in ErneuereTraegerFlaeche. That puts a
 * new object into the caller's handle, so raw pointers to the plane or its edges must be fetched
 * again afterwards. Edges are recognised by their line or their end points, not by their index.
 * The carrier body and the default member direction come from CTraegerUmgebung.
 */
#include "model/carriers/TraegerFlaechenSchnitt.h"

#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerMultiPlane.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Where the cutting plane meets the edge (within its bounds when bBegrenzt).
bool Schnittpunkt(const CEbene& ebene, const CKante& k, BOOL bBegrenzt, CPunkt& out)
{
    const CPunktRef p(ebene.GetSchnittpunkt(k, bBegrenzt));
    if (p == nullptr)
        return false;
    out = *p;
    return true;
}

// The head pattern's angle of an edge in the cutting plane: the slope of the line in which the
// plane meets the vertical plane across the members' direction v, turned half round when it runs
// off the carrier plane's upper side; the cutting plane's slope when they do not meet.
double KopfWinkel(const CTraegerFlaeche& flaeche, const CTraegerKante& t, const CEbene& ebene, double v)
{
    const CPunkt& s = *t.GetAnfangsPunkt();
    // For v = 0 the members run along x, w is the y axis, and quer becomes the vertical plane x =
    // s.x.
    const CPunkt w(std::cos(v + GeoDienste::dPiHalbe), std::sin(v + GeoDienste::dPiHalbe), 0.0);
    const CEbene quer(s, CPunkt(0.0, 0.0, 1.0), w);
    CKante* pLinie = nullptr;
    if (!ebene.SchneideEbene(pLinie, quer))
        return ebene.GetNeigungswinkel();
    const std::unique_ptr<CKante> g(pLinie);
    CPunkt r = g->GetRichtung();
    r.Normiere();
    CEbene eigene;
    flaeche.GetEbene(eigene);
    // s lies on the carrier plane, so after a step of length 1 the distance is the direction's
    // share along the plane's normal. Without the normalising, the comparison with GeoEps would
    // depend on the line's length.
    const double h = eigene.Abstand(s + r);
    const double gamma = g->GetNeigungswinkel();
    return h > GeoEps() ? gamma + GeoDienste::dPi : gamma;
}

// Only edges lying in the cutting plane get a new head pattern. A null pWinkel takes the member
// direction from the environment.
void SetzeKopfMuster(CTraegerFlaeche& flaeche, const CEbene& ebene, const double* pWinkel)
{
    for (CTraegerKante* t : flaeche.GetTraegerKanten())
        if (ebene.EnthaeltKante(*t))
        {
            const double v = pWinkel ? *pWinkel : CTraegerUmgebung::Get().GetStabRichtung(flaeche);
            t->SetKopfMuster(new CKopfMuster(KopfWinkel(flaeche, *t, ebene, v), 0.0));
        }
}

// Each edge of the plane on the line of one of the old edges takes that edge's kind and head pattern.
template <class Kanten> void UebernimmKantenAufIhrenLinien(CTraegerFlaeche& flaeche, const Kanten& alteKanten)
{
    for (CTraegerKante* e : flaeche.GetTraegerKanten())
        for (const auto& a : alteKanten)
            if (e->IsKollinear(*a))
            {
                // The loop has no break: when several old edges share this line, the last of them
                // decides both values.
                e->SetKopfMuster(a->GetKopfMuster());
                e->SetArt(a->GetArt());
            }
}

// A new plane through the points, or none when they have no area.
void SetzeNeueFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, CRefObjectArray<CObjPunkt>& punkte)
{
    // The handle gives up its previous plane before the new outline is tested, so a failure leaves
    // null and not the old plane.
    flaeche = new CTraegerFlaeche;
    flaeche->SetPunkte(punkte);
    if (flaeche->IsLeer())
        flaeche = nullptr;
}
} // namespace

// Without a carrier body, GetAktuelleTraegerFlaeche answers null for an old plane and
// SammleDachTraegerFlaechen returns 0.
CTraegerMultiPlane* CTraegerUmgebung::GetTraegerMultiPlane() const
{
    return nullptr;
}

double CTraegerUmgebung::GetStabRichtung(const CTraegerFlaeche& flaeche) const
{
    return flaeche.GetRichtung();
}

// Finds the successor of a plane in state Alt: another plane from the same identity list, of the
// same kind and not Alt itself. The list is searched from its end, so the latest entry wins. If
// none fits, the old plane itself comes back, so the result can still be Alt; without a body or
// list it is null.
CTraegerFlaeche* GetAktuelleTraegerFlaeche(CTraegerFlaeche* pFlaeche)
{
    if (pFlaeche == nullptr || pFlaeche->GetZustand() != CTraegerFlaeche::Alt)
        return pFlaeche;
    const CTraegerPtrArray* pListe = CTraegerUmgebung::Get().GetTraegerMultiPlane()
                                         ? CTraegerMultiPlane::GetKennungsListe(pFlaeche)
                                         : nullptr;
    if (pListe == nullptr)
        return nullptr;
    for (int i = pListe->GetUpperBound(); i >= pListe->m_nBase; --i)
    {
        CTraegerFlaeche* pAndere = pListe->GetAt(i);
        if (pAndere && pAndere != pFlaeche && pAndere->GetZustand() != CTraegerFlaeche::Alt &&
            pAndere->GetArt() == pFlaeche->GetArt())
            return pAndere;
    }
    return pFlaeche;
}

// The result is the number of planes in the whole body, not the number put into the array.
int SammleDachTraegerFlaechen(CObArray& flaechen, BOOL bMitGauben)
{
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    if (pKoerper == nullptr)
        return 0;
    pKoerper->GetDachFlaechen(flaechen, bMitGauben);
    return pKoerper->GetAnzahlFlaechen();
}

// Changes the outline in place, so the plane object stays the same, unlike in
// ErneuereTraegerFlaeche. The old edges have to be collected before the new points are set.
int SetzeUmrissMitKanten(CTraegerFlaeche& flaeche, CRefObjectArray<CObjPunkt>& punkte)
{
    // Held, so that the old edges outlive the outline that leaves the plane.
    std::vector<CRefPointer<CTraegerKante>> alteKanten;
    for (CTraegerKante* pKante : flaeche.GetTraegerKanten())
        alteKanten.emplace_back(pKante);
    const int nErgebnis = flaeche.SetPunkteBereinigt(punkte, TRUE);
    UebernimmKantenAufIhrenLinien(flaeche, alteKanten);
    return nErgebnis;
}

// The handle must not be null. It is switched over last, so an empty new outline returns 0 and
// leaves the old plane in place. Besides edge kinds and head patterns, only the number and the
// reference point are copied; other settings of the old plane must be carried over by the caller.
int ErneuereTraegerFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, CRefObjectArray<CObjPunkt>& punkte)
{
    const CTraegerFlaeche& alt = *flaeche.operator->();
    CRefPointer<CTraegerFlaeche> neu(new CTraegerFlaeche);
    neu->SetPunkteBereinigt(punkte, TRUE);
    if (neu->IsLeer())
        return 0;
    UebernimmKantenAufIhrenLinien(*neu, alt.GetTraegerKanten());
    neu->SetNummer(alt.GetNummer());
    neu->SetBezugspunkt(alt.GetBezugspunkt());
    flaeche = neu;
    return 1;
}

void BildeTraegerFlaecheAusFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, const CFlaeche& quelle)
{
    CRefObjectArray<CObjPunkt> punkte;
    FuerJedeEcke(quelle, [&punkte](const CPunkt& p) { punkte.Add(new CObjPunkt(CPunkt(p.x, p.y, p.z))); });
    SetzeNeueFlaeche(flaeche, punkte);
}

// The handle ends up null when P1 and P2, or P2 and P3, coincide within GeoEps, or when the
// outline has no area.
void BildeTraegerFlaecheAusEcken(CRefPointer<CTraegerFlaeche>& flaeche, const CPunkt& P1, const CPunkt& P2,
                                 const CPunkt& P3, const CPunkt& P4)
{
    flaeche = nullptr;
    if (!(P1.Abstand(P2) > GeoEps() && P2.Abstand(P3) > GeoEps()))
        return;
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt* p : {&P1, &P2, &P3, &P4})
        punkte.Add(new CObjPunkt(CPunkt(p->x, p->y, p->z)));
    SetzeNeueFlaeche(flaeche, punkte);
}

// Each corner carries the kind and head pattern of the edge that starts at it and runs to the next
// corner.
void BildeTraegerFlaecheAusEcken(CRefPointer<CTraegerFlaeche>& flaeche,
                                 const std::vector<STraegerEcke>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const STraegerEcke& ecke : ecken)
        punkte.Add(new CObjPunkt(ecke.punkt));
    flaeche = new CTraegerFlaeche;
    flaeche->SetPunkteBereinigt(punkte, TRUE);
    if (flaeche->IsLeer())
    {
        flaeche = nullptr;
        return;
    }
    const std::size_t n = ecken.size();
    for (CTraegerKante* pKante : flaeche->GetTraegerKanten())
        for (std::size_t i = 0; i < n; ++i)
            if (*pKante->GetAnfangsPunkt() == ecken[i].punkt &&
                *pKante->GetEndPunkt() == ecken[(i + 1) % n].punkt)
            {
                pKante->SetArt(ecken[i].nArt);
                pKante->SetKopfMuster(ecken[i].pKopfMuster);
                break;
            }
}

// Keeps the part with negative distance from the cutting plane. A plane wholly below stays the
// same object, and one without a corner below becomes null.
void BeschneideTraegerFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, const CEbene& ebene,
                              const double* pWinkel)
{
    if (flaeche == nullptr)
        return;
    const double eps = GeoEps();
    const std::vector<CTraegerKante*> kanten = flaeche->GetTraegerKanten();
    const int n = static_cast<int>(kanten.size());
    int s = -1;
    bool bNichtUnten = false;
    for (int j = 0; j < n; ++j)
    {
        const double r = ebene.Abstand(*kanten[j]->GetAnfangsPunkt());
        if (r < -eps)
            s = j;
        if (r > -eps)
            bNichtUnten = true;
    }
    if (!bNichtUnten)
        return;
    if (s < 0)
    {
        flaeche = nullptr;
        return;
    }
    // The walk starts at a corner that is certain to be kept. For a square A, B, C, D with
    // distances -1, -1, 1, 1, s is B, and the outline becomes B, the crossing on BC, the crossing
    // on DA, then A.
    CRefObjectArray<CObjPunkt> umriss;
    umriss.Add(new CObjPunkt(CPunkt(*kanten[s]->GetAnfangsPunkt())));
    bool bSchnitt = false;
    for (int schritt = 0; schritt < n; ++schritt)
    {
        const CTraegerKante& k = *kanten[(s + schritt) % n];
        CPunkt x;
        if (Schnittpunkt(ebene, k, TRUE, x))
        {
            umriss.Add(new CObjPunkt(x));
            bSchnitt = true;
        }
        // Corners on the cutting plane are kept too. The last step ends at the starting corner,
        // which is already in the outline.
        if (schritt < n - 1 && ebene.Abstand(*k.GetEndPunkt()) < eps)
            umriss.Add(new CObjPunkt(CPunkt(*k.GetEndPunkt())));
    }
    if (!bSchnitt || umriss.GetSize() <= 2 || !ErneuereTraegerFlaeche(flaeche, umriss))
    {
        flaeche = nullptr;
        return;
    }
    // This must follow the renewal, which hands old head patterns to collinear edges; here the
    // edges on the cut get their own.
    SetzeKopfMuster(*flaeche, ebene, pWinkel);
}

void BeschneideTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen, const CEbene& ebene,
                               const double* pWinkel)
{
    CRefObjectArray<CTraegerFlaeche> kopie;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        kopie.Add(flaechen.GetAt(i));
    // The copy holds the planes while the array is emptied. Planes cut away are not added again,
    // so indices can shift.
    flaechen.RemoveAll();
    // Index 0 of the 1-based array is its last plane: the walk starts there.
    for (int i = 0; i < kopie.GetSize(); ++i)
    {
        CRefPointer<CTraegerFlaeche> flaeche(kopie.GetAt(i));
        BeschneideTraegerFlaeche(flaeche, ebene, pWinkel);
        if (flaeche != nullptr)
            flaechen.Add(flaeche);
    }
}

// Measures the points along the normals U and V from O, which need not be a corner. Distances of
// -2 to 3 along U and 0 to 4 along V give w1 = 5, w2 = 4, R0 at (-2, 0) and R1 at (3, 4). On FALSE
// the output arguments are left untouched.
BOOL BildeUmgebendesRechteck(CPunkt& R0, CPunkt& R1, double& w1, double& w2, const CArray<CPunkt*>& punkte,
                             const CPunkt& O, const CPunkt& U, const CPunkt& V)
{
    const CEbene eu(O, U), ev(O, V);
    if (!eu.IsValid() || !ev.IsValid() || punkte.GetSize() == 0)
        return FALSE;
    double u0 = DBL_MAX, u1 = -DBL_MAX, v0 = DBL_MAX, v1 = -DBL_MAX;
    for (INT_PTR i = 0; i < punkte.GetSize(); ++i)
    {
        const double u = eu.Abstand(*punkte[i]), v = ev.Abstand(*punkte[i]);
        u0 = std::min(u0, u);
        u1 = std::max(u1, u);
        v0 = std::min(v0, v);
        v1 = std::max(v1, v);
    }
    if (u1 - u0 < GeoEps() || v1 - v0 < GeoEps())
        return FALSE;
    const CPunkt& nu = eu.GetNormale();
    const CPunkt& nv = ev.GetNormale();
    R0 = O + u0 * nu + v0 * nv;
    R1 = O + u1 * nu + v1 * nv;
    w1 = u1 - u0;
    w2 = v1 - v0;
    return TRUE;
}

// Moves the end of the plane that faces the cutting plane's normal onto that plane, shortening or
// lengthening the two sides that run along D. If D runs parallel to the cutting plane, or a side
// has no outline edge on its line, the plane stays as it is.
void KappeTraegerFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, const CPunkt& D, const CPunkt& V,
                         const CEbene& ebene)
{
    if (flaeche == nullptr || !ebene.IsValid() || std::fabs(ebene.GetNormale().Skalarprodukt(D)) < GeoEps())
        return;
    CArray<CPunkt*> ecken;
    flaeche->GetPunkte(ecken);
    CPunkt R0, R1;
    double w1 = 0.0, w2 = 0.0;
    const bool bRechteck =
        ecken.GetSize() > 0 && BildeUmgebendesRechteck(R0, R1, w1, w2, ecken, *ecken[0], D, V);
    LoeschePunktZeiger(ecken);
    const CKurve* pAussen = flaeche->GetAussenKurve();
    if (!bRechteck || pAussen == nullptr)
        return;
    CPunkt d = D;
    d.Normiere();
    d.SetPosition(FALSE);
    const CKante seite1(R0, R0 + w1 * d), seite2(R1, R1 - w1 * d);
    // The outline edge on the side's line nearest to the cutting plane, the first on ties.
    const auto aufSeite = [&](const CKante& seite)
    {
        // Edges count from 1, so 0 is free to mean that none lies on this side.
        int nBeste = 0;
        double dBester = DBL_MAX;
        for (int i = 1; i <= pAussen->GetAnzahlKanten(); ++i)
            if (const CObjKante* e = pAussen->GetKante(i); e->IsKollinear(seite))
                if (const double a = ebene.AbstandKante(*e); a < dBester)
                {
                    dBester = a;
                    nBeste = i;
                }
        return nBeste;
    };
    const int i1 = aufSeite(seite1), i2 = aufSeite(seite2);
    CPunkt G, H;
    if (i1 == 0 || i2 == 0 || !Schnittpunkt(ebene, *pAussen->GetKante(i1), FALSE, G) ||
        !Schnittpunkt(ebene, *pAussen->GetKante(i2), FALSE, H))
        return;
    CPunkt r1;
    pAussen->GetKante(i1)->GetRichtung(r1, pAussen);
    // Tells which of the two edges runs towards the cut. That edge's new end comes first, so the
    // outline keeps its sense of rotation.
    const bool bG = ebene.GetNormale().Skalarprodukt(r1) > 0.0;
    CRefObjectArray<CObjPunkt> umriss;
    umriss.Add(new CObjPunkt(bG ? G : H));
    umriss.Add(new CObjPunkt(bG ? H : G));
    const int n = pAussen->GetAnzahlKanten();
    const int r = bG ? i1 : i2;
    // Collects the corners from the end of the returning edge round to the start of the other.
    // With n = 4, i1 = 1, i2 = 3 and bG true, p takes 3 and 4, giving G, H and the ends of edges 3
    // and 4; the corners beyond the cut drop out.
    for (int p = bG ? i2 : i1; p != r; p = p % n + 1)
        umriss.Add(new CObjPunkt(CPunkt(*pAussen->GetKante(p)->GetEndPunkt())));
    ErneuereTraegerFlaeche(flaeche, umriss);
}

// Caps a single plane of the array, the one reaching furthest along the cutting plane's normal;
// the others are not touched.
void KappeTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen, const CPunkt& D, const CPunkt& V,
                          const CEbene& ebene)
{
    if (flaechen.GetSize() == 0)
        return;
    int nWeiteste = flaechen.m_nBase;
    if (flaechen.GetSize() > 1)
    {
        double dWeiteste = -DBL_MAX;
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        {
            double dMin = 0.0, dMax = -DBL_MAX;
            const CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
            if (const CKurve* pAussen = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr)
            {
                dMin = DBL_MAX;
                FuerJedeEcke(*pAussen, [&](const CPunkt& p) { Erweitere(ebene.Abstand(p), dMin, dMax); });
            }
            // The strict comparison keeps the first plane on ties. An entry without an outer curve
            // still has -DBL_MAX here and cannot win.
            if (dMax > dWeiteste)
            {
                dWeiteste = dMax;
                nWeiteste = i;
            }
        }
    }
    CRefPointer<CTraegerFlaeche> flaeche(flaechen.GetAt(nWeiteste));
    KappeTraegerFlaeche(flaeche, D, V, ebene);
    // Capping may have put a new object into the local handle, so it has to be written back to its
    // slot.
    flaechen.SetAt(nWeiteste, flaeche);
}
