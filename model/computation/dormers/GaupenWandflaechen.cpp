// A dormer's walls as carrier planes of the building: the front and the cheeks with their layer
// planes, filed under the framing identities of the sides, the roof-to-wall distance taken off their
// upper edges and the members at the wall cutting them.
#include "model/openings/Gaupe.h"

#include "core/ProgramExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/dormers/GaupenWaende.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/layers/Schichten.h"
#include "model/members/Holz.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/GaupenProfil.h"
#include "model/positions/BasePosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <algorithm>
#include <cmath>

namespace
{
// kWandSchritt below and bBauen in ErzeugeWandflaechen are indexed in parallel with this list, so
// a change of order has to be made in all three. Side 3 has no wall here.
constexpr int kWandSeiten[] = {1, 4, 2};
// The names a failed wall is listed under in the computation's report.
constexpr LPCTSTR kWandSchritt[] = {_T("CGaupe::ErzeugeFrontwand"), _T("CGaupe::ErzeugeBackenwand links"),
                                    _T("CGaupe::ErzeugeBackenwand rechts")};
// An edge whose outward direction in its plane rises more than this is an upper edge.
constexpr double kObenSchwelle = 0.0001;
// How far a member's face reaches up, and how far the halves that split a wall reach.
constexpr double kFlaechenHoehe = 100.0;
// Haelften uses this reach both along the cut line and to each side of it. It has to exceed the
// extent of a wall, since the intersection would also drop whatever lies beyond it.
constexpr double kHalbebene = 1000.0;

// The first face filed under an identity stands for all of them. A null identity, no body, no list
// and an empty list all give null, so callers need one test only.
CTraegerFlaeche* ErsteFlaeche(const CKennungsObject* pKennung)
{
    const CTraegerMultiPlane* pKoerper = pKennung ? ::GetTraegerMultiPlane() : nullptr;
    const CTraegerPtrArray* pFlaechen = pKoerper ? pKoerper->FindKennungsListe(pKennung) : nullptr;
    return pFlaechen && pFlaechen->GetSize() > 0 ? pFlaechen->GetAt(pFlaechen->m_nBase) : nullptr;
}

// The roof plane of the dormer's side in the building; the null-pointer exception without one.
CEbene DachEbene(const CGaupe& gaupe, int nSeite)
{
    // The plane is that of the computed roof face, not of the definition's input, so the roof
    // faces must be filed before a wall outline is asked for.
    const CTraegerFlaeche* pFlaeche = ErsteFlaeche(gaupe.GetDachflaechenTyp(nSeite));
    if (!pFlaeche)
        ThrowNullPointer();
    CEbene ebene;
    pFlaeche->GetEbene(ebene);
    return ebene;
}

// The point moved plumb into the roof plane of the side.
CPunkt Angehoben(const CGaupe& gaupe, CPunkt p, int nSeite)
{
    // A failure throws instead of returning the point unmoved, which would put a corner at the
    // wrong height. For the walls the exception leaves the outline methods and ends the
    // VersucheSchritt step in ErzeugeWandflaechen.
    if (!DachEbene(gaupe, nSeite).ProjiziereSenkrecht(p))
        ThrowNullPointer();
    return p;
}

CPunkt AufHoehe(CPunkt p, double z)
{
    p.z = z;
    return p;
}

// Where the line from a to b meets the plane; b when it runs parallel to it.
CPunkt Schnitt(const CEbene& ebene, const CPunkt& a, const CPunkt& b)
{
    // The distances are signed. With da = 3 and db = -1 the point lies 3 / 4 of the way from a to
    // b. Equal distances would divide by zero, which the test on their difference excludes.
    const double da = ebene.Abstand(a), db = ebene.Abstand(b);
    return std::fabs(da - db) > GeoEps() ? a + (da / (da - db)) * (b - a) : b;
}

// Shifts the plane's edge square to itself within the plane, so that it passes through the
// point's line parallel to it.
void VerschiebeKanteDurch(CTraegerFlaeche& flaeche, CObjKante& kante, const CPunkt& ziel)
{
    const CPunkt* pA = kante.GetAnfangsPunkt();
    const CPunkt* pB = kante.GetEndPunkt();
    const CPunkt* pN = flaeche.GetNormale();
    if (!pA || !pB || !pN)
        return;
    // The normal crossed with the edge is the opposite of the outward direction in ObereKanten, so
    // a positive d moves the edge into the face. Once s has length 1, d is the plain distance from
    // the edge's line to the target.
    CPunkt s = pN->Kreuzprodukt(*pB - *pA);
    if (s.Betrag() < GeoEps())
        return;
    s = (1.0 / s.Betrag()) * s;
    if (const double d = (ziel - *pA).Skalarprodukt(s); std::fabs(d) > GeoEps())
        flaeche.VerschiebeKante(&kante, d);
}

// The edges of the outer boundary whose outward direction (the edge crossed with the normal) rises.
std::vector<CObjKante*> ObereKanten(const CTraegerFlaeche& flaeche)
{
    std::vector<CObjKante*> kanten;
    const CKurve* pKurve = flaeche.GetAussenKurve();
    const CPunkt* pN = flaeche.GetNormale();
    if (!pKurve || !pN)
        return kanten;
    for (int i = 0; i < pKurve->GetAnzahlKanten(); ++i)
        if (CObjKante* pKante = pKurve->GetKanten().GetAt(i))
            if (const CPunkt *pA = pKante->GetAnfangsPunkt(), *pB = pKante->GetEndPunkt(); pA && pB)
            {
                // Example with the normal (0, -1, 0): a top edge running by (-4, 0, 0) gives (0,
                // 0, 4), a rise of 1, and counts. The bottom edge (4, 0, 0) gives (0, 0, -4), and
                // an upright side edge gives a horizontal direction; neither counts.
                CPunkt aussen = (*pB - *pA).Kreuzprodukt(*pN);
                if (const double b = aussen.Betrag(); b > GeoEps() && aussen.z / b > kObenSchwelle)
                    kanten.push_back(pKante);
            }
    return kanten;
}

// The wall plane's two halves on either side of where the vertical face through the axis meets
// it; none when the face runs along the plane.
std::vector<CRefPointer<CTraegerFlaeche>> Haelften(const CTraegerFlaeche& wand, const CPunkt& a, CPunkt b)
{
    // Levelling the second point makes the cutting face vertical even for a sloping member. A
    // plumb axis shrinks to nothing here and leaves through the test on nf.
    b.z = a.z;
    const CPunkt* pN = wand.GetNormale();
    const CPunkt nf = (b - a).Kreuzprodukt(CPunkt(0, 0, 1));
    if (!pN || nf.Betrag() < GeoEps())
        return {};
    // l is the direction of the cut line, common to wall and face, and vanishes when the two are
    // parallel. m lies in the wall square to l and points from one half to the other.
    CPunkt l = pN->Kreuzprodukt(nf);
    if (l.Betrag() < GeoEps())
        return {};
    l = (1.0 / l.Betrag()) * l;
    CPunkt m = pN->Kreuzprodukt(l);
    // A point of the cut line: the wall's reference point moved in the wall square to it onto the face.
    const CEbene flaeche(a, nf);
    const CPunkt& r = wand.GetBezugspunkt();
    const double dm = m.Skalarprodukt(nf);
    if (std::fabs(dm) < GeoEps())
        return {};
    // Abstand times the length of nf is the unnormalised distance, and a step along m changes it
    // by dm. With the wall normal (0, -1, 0), the reference point at the origin and an axis from
    // (3, 0, 0) to (3, 5, 0): nf is (5, 0, 0), the distance -3, m is (-1, 0, 0) and dm -5, so c
    // becomes (3, 0, 0).
    const CPunkt c = r - (flaeche.Abstand(r) * nf.Betrag() / dm) * m;
    std::vector<CRefPointer<CTraegerFlaeche>> haelften;
    for (const double s : {1.0, -1.0})
    {
        // Both quadrilaterals share the line through c and lie in the wall's plane, one on each
        // side of it, so together they cover the wall without overlapping.
        CRefObjectArray<CObjPunkt> ecken;
        for (const CPunkt& p : {c - kHalbebene * l, c + kHalbebene * l, c + kHalbebene * l + (s * kHalbebene) * m,
                                c - kHalbebene * l + (s * kHalbebene) * m})
            ecken.Add(new CObjPunkt(p));
        CRefPointer<CTraegerFlaeche> pHaelfte(new CTraegerFlaeche);
        pHaelfte->SetPunkte(ecken);
        if (!pHaelfte->IsLeer())
            haelften.push_back(pHaelfte);
    }
    return haelften;
}
} // namespace

// Side 3 and any other number have no framing identity. ErsteFlaeche accepts the null, so
// GetWandTraegerFlaeche simply finds no wall for them.
CFachwerkKennung* CGaupe::GetFachwerkKennung(int nSeite) const
{
    switch (nSeite)
    {
    case 1:
        return m_pKennungVorne;
    case 4:
        return m_pKennungLinks;
    case 2:
        return m_pKennungRechts;
    default:
        return nullptr;
    }
}

// Null as long as no wall is filed, and again after ErzeugeWandflaechen has emptied the identity.
// UebernehmeHolzwerte uses it as the test whether a wall stands.
CTraegerFlaeche* CGaupe::GetWandTraegerFlaeche(int nSeite) const
{
    return ErsteFlaeche(GetFachwerkKennung(nSeite));
}

// The walls are built and filed before the update that follows, which would otherwise meet the
// faces of the previous run.
void CGaupe::AktualisiereWaende()
{
    ErzeugeWandflaechen();
    AktualisiereWandflaechen();
}

void CGaupe::ErzeugeWandflaechen()
{
    CTraegerMultiPlane* pKoerper = ::GetTraegerMultiPlane();
    if (!pKoerper)
        return;
    const BOOL bHRB = m_Holzrahmen.m_Value != 0;
    // This pass comes before the walls because ErzeugeSchichtFlaechen reads the layer sets filled
    // here. Side 3 has no build-up of its own (index -1), so its layers are cleared whatever
    // m_Holzrahmen says.
    for (int nSeite = 1; nSeite <= 4; ++nSeite)
        if (CWand* pSeite = GetHausseite(nSeite))
        {
            CSchichten& schichten = *pSeite->GetSchichten();
            const int nAufbau = nSeite == 1 ? 0 : nSeite == 4 ? 1 : nSeite == 2 ? 2 : -1;
            if (bHRB && nAufbau >= 0)
                schichten.SetWandtyp(m_Aufbau[nAufbau].GetString());
            else
                schichten.RemoveAndDeleteAll();
        }
    // Cheeks are built only where they stand upright: a top width that differs from the width, say
    // 2.4 against 3, means leaning cheeks and gets none, as do the triangular and ox-eye kinds.
    const BOOL bWangen = m_Art.m_Value != kDreieck && m_Art.m_Value != kOchsenauge &&
                         std::fabs(m_Breite - m_Breite2) <= GeoEps();
    const BOOL bBauen[] = {m_WandVorne.m_Value != 0, bWangen && m_WandLinks.m_Value != 0,
                           bWangen && m_WandRechts.m_Value != 0};
    for (int i = 0; i < 3; ++i)
    {
        const int nSeite = kWandSeiten[i];
        CFachwerkKennung* pKennung = GetFachwerkKennung(nSeite);
        if (!pKennung)
            continue;
        // Stays null when the wall is switched off, when its outline is unusable and when the step
        // breaks off.
        CRefPointer<CTraegerFlaeche> pWand;
        VersucheSchritt(kWandSchritt[i],
                        [&]
                        {
                            if (bBauen[i])
                                pWand = ErzeugeWand(nSeite);
                        });
        if (!pWand)
        {
            // Emptying the identity removes the wall of an earlier run, so GetWandTraegerFlaeche
            // cannot go on reporting a wall that is no longer built. The other sides are still
            // processed.
            pKoerper->LeereKennung(pKennung);
            continue;
        }
        CRefObjectArray<CFlaeche> flaechen;
        flaechen.Add(pWand);
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->SetzeKennungsFlaechen(flaechen, *pKennung);
        // Later lookups return the faces in this list, not pWand, so kind and reference point are
        // set on each face found there.
        if (CTraegerPtrArray* pFlaechen = pKoerper->FindKennungsListe(pKennung))
            for (int j = pFlaechen->m_nBase; j <= pFlaechen->GetUpperBound(); ++j)
                if (CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(j))
                {
                    pFlaeche->SetArt(0, CTraegerFlaeche::kArtWand);
                    pFlaeche->SetBezugspunkt(pWand->GetBezugspunkt());
                }
        // Only the cheeks are capped, and only after filing, because the capping works on the
        // faces filed under the identity.
        if (nSeite != 1)
            KappeBackenwand(*pKennung);
        // The layer set of the wall just built (not of the side numbered by the loop) computes its
        // outlines anew.
        if (CWand* pSeite = GetHausseite(nSeite); pSeite && pSeite->GetVorhandeneSchichten())
            pSeite->GetVorhandeneSchichten()->GeometrieZuruecksetzen();
    }
}

// Builds one wall in a fixed order: outline, face, roof distance and member cuts, then the layer
// faces, which are copied from the wall as it stands after trimming. Null means that no wall can
// be made of the outline.
CRefPointer<CTraegerFlaeche> CGaupe::ErzeugeWand(int nSeite)
{
    CPunkt bezug;
    const std::vector<CPunkt> umriss = nSeite == 1 ? FrontwandUmriss(bezug) : BackenwandUmriss(nSeite, bezug);
    // The outline methods return an empty list where a frame, a profile or a height is missing,
    // and that case ends here.
    if (umriss.size() < 3)
        return nullptr;
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : umriss)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pWand(new CTraegerFlaeche(bezug, CTraegerFlaeche::kArtWand, 0, punkte, nullptr));
    if (pWand->IsLeer() || !pWand->IsGueltig())
        return nullptr;
    pWand->SetBezugspunkt(bezug);
    pWand->SetArt(0, CTraegerFlaeche::kArtWand);
    WandAbstandAnwenden(pWand, nSeite);
    if (pWand)
        ErzeugeSchichtFlaechen(*pWand, nSeite);
    return pWand;
}

// Each layer gets two faces, an outer and an inner one. Both are copies of the wall moved along
// its normal onto the layer's corners and then fitted at the two ends.
void CGaupe::ErzeugeSchichtFlaechen(const CTraegerFlaeche& wand, int nSeite)
{
    CWand* pSeite = GetHausseite(nSeite);
    CSchichten* pSchichten = pSeite ? pSeite->GetVorhandeneSchichten() : nullptr;
    const CPunkt* pN = wand.GetNormale();
    if (!pSchichten || !pN || pSchichten->GetSize() == 0)
        return;
    CEbene ebene;
    wand.GetEbene(ebene);
    for (int n = pSchichten->GetErsteNr(); n <= pSchichten->GetLetzteNr(); ++n)
    {
        CPunkt a, b, c, d;
        GetSchichtEcken(pSeite, n, a, b, c, d);
        const struct
        {
            const CPunkt &lage, &links, &rechts;
            int nArt;
        } seiten[] = {{c, c, d, CTraegerFlaeche::kArtSchichtAussen}, {a, a, b, CTraegerFlaeche::kArtSchichtInnen}};
        for (const auto& s : seiten)
        {
            CRefPointer<CTraegerFlaeche> pSchicht(new CTraegerFlaeche);
            pSchicht->Kopieren(wand);
            // The signed distance of the layer's corner from the wall plane is the shift along the
            // normal: a corner 0.12 in front moves the copy by 0.12, one behind moves it the other
            // way.
            pSchicht->Verschiebe(ebene.Abstand(AufHoehe(s.lage, wand.GetBezugspunkt().z)) * *pN);
            // The side edges are the vertical ones at the outline's two ends along the wall.
            const CPunkt u = pN->Kreuzprodukt(CPunkt(0, 0, 1));
            // u is horizontal along the wall, so an edge without extent along u is upright. Of
            // these the ones with the smallest and the largest position are kept: with upright
            // edges at 0, 1.5 and 4 the ends are 0 and 4, and the step at 1.5 stays where it is.
            CObjKante *pErste = nullptr, *pLetzte = nullptr;
            double tMin = 0.0, tMax = 0.0;
            if (const CKurve* pKurve = pSchicht->GetAussenKurve())
                for (int i = 0; i < pKurve->GetAnzahlKanten(); ++i)
                    if (CObjKante* pKante = pKurve->GetKanten().GetAt(i))
                        if (const CPunkt *pA = pKante->GetAnfangsPunkt(), *pB = pKante->GetEndPunkt();
                            pA && pB && std::fabs((*pB - *pA).Skalarprodukt(u)) < GeoEps())
                        {
                            const double t = pA->Skalarprodukt(u);
                            if (!pErste || t < tMin)
                                pErste = pKante, tMin = t;
                            if (!pLetzte || t > tMax)
                                pLetzte = pKante, tMax = t;
                        }
            // u can run against the layer's left-to-right order. If the left corner lies at 5 and
            // the right one at 1, the edge with the smallest position belongs to the right corner,
            // so the targets are swapped.
            const bool bUmgekehrt = (s.rechts - s.links).Skalarprodukt(u) < 0;
            if (pErste)
                VerschiebeKanteDurch(*pSchicht, *pErste, bUmgekehrt ? s.rechts : s.links);
            // An outline with a single upright edge has it as both first and last; the test keeps
            // it from being moved a second time.
            if (pLetzte && pLetzte != pErste)
                VerschiebeKanteDurch(*pSchicht, *pLetzte, bUmgekehrt ? s.links : s.rechts);
            WandAbstandAnwenden(pSchicht, nSeite);
            if (!pSchicht)
                continue;
            CRefPointer<CSchichtTraegerFlaeche> pFlaeche(new CSchichtTraegerFlaeche(pSchichten->GetSchicht(n)));
            // A face that cannot be formed is left out, and the layer's other face and the
            // remaining layers are still made.
            if (pFlaeche->BildeAusObjekt(*pSchicht))
                pSchichten->AddSchichtFlaeche(n, pFlaeche, pSeite, s.nArt);
        }
    }
}

// The corners run from the left foot c to the right foot d and back over the top, in building
// coordinates with the storey height included. An empty list means no outline, and the reference
// point is then not set.
std::vector<CPunkt> CGaupe::FrontwandUmriss(CPunkt& bezug) const
{
    std::vector<CPunkt> punkte;
    const int nArt = m_Art.m_Value;
    if (IsBogenGaupe())
    {
        BaueBogenKontur(punkte, FALSE);
        if (!punkte.empty())
            bezug = punkte.front();
        return punkte;
    }
    const std::optional<CAffineAbbildung> rahmen = GaupenWandRahmen(*this);
    if (!rahmen)
        return punkte;
    const double g = GetGeschossHoehe();
    // The wall starts at the sill's position relative to the storey: at a storey height of 3.0 and
    // a position of -0.2 its foot lies at 2.8.
    const double fuss = g + m_Holzwerte[kSchwelleLage];
    // For the triangular kind m_Abstand is the centre, for the others the left edge. With 5 and a
    // width of 2 the triangle's foot runs from 4 to 6.
    const double x0 = nArt == kDreieck ? m_Abstand - m_Breite / 2 : m_Abstand.m_Value;
    const CPunkt c = AufHoehe(rahmen->GetBild(CPunkt(x0, m_Versatz, 0.0)), fuss);
    const CPunkt d = AufHoehe(rahmen->GetBild(CPunkt(x0 + m_Breite, m_Versatz, 0.0)), fuss);
    switch (nArt)
    {
    case kSchlepp:
        if (m_Holzrahmen.m_Value == 0)
        {
            // Without m_Holzrahmen the wall ends level below the plate: storey 3.0, offset 1.5 and
            // plate height 0.2 give 4.3. The reference point then sits at this top, whereas in the
            // other case it is at storey height.
            const double oben = g + m_Hoehenversatz - m_EbenenMass[1];
            punkte = {c, d, AufHoehe(d, oben), AufHoehe(c, oben)};
            bezug = AufHoehe(c, oben);
        }
        else
        {
            punkte = {c, d, Angehoben(*this, d, 1), Angehoben(*this, c, 1)};
            bezug = AufHoehe(c, g);
        }
        break;
    case kTrapez:
    {
        CPunkt u = d - c;
        if (u.Betrag() < GeoEps())
            return punkte;
        u = (1.0 / u.Betrag()) * u;
        const double w = m_TrapezLaenge;
        // The foot is widened by the trapezoid length on both sides. The outer points rise to the
        // side planes 2 and 4, the inner ones to the front plane 1, which gives the six corners.
        const CPunkt cw = c - w * u, dw = d + w * u;
        punkte = {cw, dw, Angehoben(*this, dw, 2), Angehoben(*this, d, 1), Angehoben(*this, c, 1),
                  Angehoben(*this, cw, 4)};
        bezug = AufHoehe(punkte.back(), g);
        break;
    }
    case kGiebel:
    case kWalm:
    case kDreieck:
    {
        const CPunkt dOben = Angehoben(*this, d, 2), cOben = Angehoben(*this, c, 4);
        // The peak is taken halfway between the lifted corners and raised into plane 4 alone. It
        // lies on plane 2 as well when both sides have the same pitch.
        CPunkt first = Angehoben(*this, 0.5 * (dOben + cOben), 4);
        std::vector<CPunkt> spitze{first};
        if (nArt == kWalm)
        {
            // A hip carries two top points even when they coincide, so its outline has six corners
            // whether or not the top is flattened.
            spitze.push_back(first);
            // A hip lower than the ridge flattens the gable's top where its lines reach the hip.
            const CEbene walm = DachEbene(*this, 1);
            // The foot below the peak tells which side of the hip plane is inside. With the foot
            // at -2 and the peak at 0.5 the product is negative: the peak sticks out through the
            // hip, and the two side lines are cut at the hip plane instead.
            const double dSinn = walm.Abstand(AufHoehe(first, fuss));
            if (walm.Abstand(first) * dSinn < 0)
                spitze = {Schnitt(walm, dOben, first), Schnitt(walm, cOben, first)};
        }
        punkte = {c, d, dOben};
        punkte.insert(punkte.end(), spitze.begin(), spitze.end());
        punkte.push_back(cOben);
        bezug = AufHoehe(cOben, g);
        break;
    }
    default:
        break;
    }
    return punkte;
}

// The outline is worked out in the dormer frame with heights above the storey and turned into
// building points only at the end. A place or height the main roof's profile does not have gives
// an empty list.
std::vector<CPunkt> CGaupe::BackenwandUmriss(int nSeite, CPunkt& bezug) const
{
    std::vector<CPunkt> punkte;
    const std::optional<CAffineAbbildung> rahmen = GaupenWandRahmen(*this);
    const std::optional<CGaupenProfil> profil = GetHauptProfil();
    if (!rahmen || !profil || (nSeite != 4 && nSeite != 2))
        return punkte;
    const double g = GetGeschossHoehe();
    // No storey height is added here, unlike in FrontwandUmriss, because the final loop adds it to
    // every point.
    const double fuss = m_Holzwerte[kSchwelleLage];
    const BOOL bSchlepp = IsSchleppFamilie(m_Art.m_Value);
    // For the shed family both cheeks are computed at the left edge and the right one is moved
    // over by the width at the end. The other kinds start at their own edge, so dVersatz is 0 for
    // them.
    const double x = bSchlepp || nSeite == 4 ? m_Abstand.m_Value : m_Abstand + m_Breite;
    const double P = m_Versatz;
    double r0 = 0.0;
    int s0 = 0;
    if (!profil->AbstandZuHoehe(P, r0, &s0))
        return punkte;
    // Heights above the storey in the roof frame; the lower edge follows the main roof's profile
    // from the place the top reaches back down to the front.
    std::vector<CPunkt> rahmenPunkte;
    // Walks back down from section sBis to the one after the front's: with s0 = 1 and sBis = 3 it
    // adds the start corners of sections 3 and 2. The index is held to the last section, and
    // corners not beyond the front are left out.
    const auto profilPunkte = [&](int sBis)
    {
        for (int s = std::min(sBis, profil->GetAnzahlAbschnitte() - 1); s > s0; --s)
        {
            const CGaupenProfil::SEcke& ecke = profil->GetAnfang(s);
            if (ecke.dAbstand > P)
                rahmenPunkte.emplace_back(x, ecke.dAbstand, ecke.dHoehe);
        }
    };
    if (bSchlepp)
    {
        const double c = std::cos(m_Neigung);
        // The thickness is measured square to the roof and is needed plumb: 0.2 at a pitch of 60
        // degrees gives 0.4.
        const double oben = m_Hoehenversatz + (std::fabs(c) > GeoEps() ? m_Dachstaerke / c : 0.0);
        double d1 = 0.0;
        int s1 = s0;
        // An eaves height not above the main roof at the front leaves no cheek. Otherwise d1 is
        // the distance at which the main roof reaches the dormer's height, where the cheek runs
        // out.
        if (oben < r0 + GeoEps() || !profil->HoeheZuAbstand(m_Hoehe, d1, &s1))
            return punkte;
        // With m_WandBacke at 0 the front edge starts at the sill, below the roof surface;
        // otherwise the cheek stands on the roof at r0.
        if (m_WandBacke.m_Value == 0)
            rahmenPunkte.emplace_back(x, P, fuss);
        rahmenPunkte.emplace_back(x, P, r0);
        rahmenPunkte.emplace_back(x, P, oben);
        rahmenPunkte.emplace_back(x, d1, m_Hoehe.m_Value);
        profilPunkte(s1);
    }
    else
    {
        CPunkt spitze = rahmen->GetBild(CPunkt(x, P, 0.0));
        // The top is the height of the side's own roof plane over the front corner. It runs level
        // back to de, where the main roof reaches that height.
        const double oben = Angehoben(*this, spitze, nSeite).z - g;
        double de = 0.0;
        int se = s0;
        if (!profil->HoeheZuAbstand(oben, de, &se))
            return punkte;
        if (m_WandBacke.m_Value == 0)
            rahmenPunkte.emplace_back(x, P, fuss);
        rahmenPunkte.emplace_back(x, P, r0);
        rahmenPunkte.emplace_back(x, P, oben);
        rahmenPunkte.emplace_back(x, de, oben);
        if (m_WandBacke.m_Value != 0)
            profilPunkte(se);
    }
    // The points of the right cheek run the other way round, so that its normal points away from
    // the left one's.
    if (nSeite == 2)
        std::reverse(rahmenPunkte.begin(), rahmenPunkte.end());
    const double dVersatz = bSchlepp && nSeite == 2 ? m_Breite.m_Value : 0.0;
    for (const CPunkt& p : rahmenPunkte)
        punkte.push_back(AufHoehe(rahmen->GetBild(CPunkt(p.x + dVersatz, p.y, 0.0)), p.z + g));
    // After the reversal the first point of the right cheek is the one farthest along the outline,
    // not the front corner, so the two cheeks have their reference points at different places.
    bezug = AufHoehe(punkte.front(), g);
    return punkte;
}

double CGaupe::GetWandAbstand(int nSeite) const
{
    const double d = nSeite == 1   ? m_WandAbstandVorne.m_Value
                     : nSeite == 4 ? m_WandAbstandLinks.m_Value
                     : nSeite == 2 ? m_WandAbstandRechts.m_Value
                                   : 0.0;
    const int nArt = m_Art.m_Value;
    // The range test relies on kSchlepp being the lowest and kOchsenauge the highest kind.
    if (nArt < kSchlepp || nArt > kOchsenauge)
        return 0.0;
    // Sides whose upper edge is level under a sloping roof need the distance plumb, so it is
    // divided by the cosine: 0.1 at 60 degrees becomes 0.2. On the other sides the upper edge
    // follows the slope, and the shift square to that edge is already the distance itself.
    const BOOL bGeteilt = IsSchleppFamilie(nArt) ? nSeite == 1 : nSeite == 4 || nSeite == 2;
    if (!bGeteilt)
        return d;
    const CTraegerFlaeche* pDach = ErsteFlaeche(GetDachflaechenTyp(nSeite));
    // The pitch of the computed roof face is preferred; the dormer's own pitch stands in while
    // none is filed.
    const double c = std::cos(pDach ? pDach->GetNeigung() : m_Neigung.m_Value);
    return std::fabs(c) > GeoEps() ? d / c : d;
}

// Takes the pointer by reference because a cut at a member replaces the face with a new one.
// Callers must go on with the pointer they get back, not with a copy made before.
void CGaupe::WandAbstandAnwenden(CRefPointer<CTraegerFlaeche>& pFlaeche, int nSeite) const
{
    if (!pFlaeche)
        ThrowNullPointer();
    // The upper edges are all collected before the first one moves, so a shift cannot change which
    // edges count. A distance within the tolerance skips this part, but the member cuts still
    // follow.
    if (const double d = GetWandAbstand(nSeite); std::fabs(d) > GeoEps())
        for (CObjKante* pKante : ObereKanten(*pFlaeche))
        {
            // Inward: square to the edge within the plane, away from its outward side.
            const CPunkt* pA = pKante->GetAnfangsPunkt();
            const CPunkt* pB = pKante->GetEndPunkt();
            // The edge vector has to be longer than zero for the division below; ObereKanten has
            // already dropped shorter edges. A negative distance turns the shift outward.
            CPunkt innen = pFlaeche->GetNormale()->Kreuzprodukt(*pB - *pA);
            innen = (d / innen.Betrag()) * innen;
            VerschiebeKanteDurch(*pFlaeche, *pKante, *pA + innen);
        }
    // The cuts come after the shift, so they divide the face at its final height.
    std::vector<std::pair<CPunkt, CPunkt>> achsen;
    SammleWandHoelzer(nSeite, achsen);
    SchneideAnHoelzern(pFlaeche, achsen);
}

// Collects the axes of the members in the side's purlin position, which are numbered from 1.
// Members without an axis are passed over, and a side without a purlin position leaves the list
// empty and the wall uncut.
void CGaupe::SammleWandHoelzer(int nSeite, std::vector<std::pair<CPunkt, CPunkt>>& achsen) const
{
    const CKonstruktionsDachflaechenDialogTyp* pDefinition = GetDachflaechenTyp(nSeite);
    const CBasePosition* pPfette = pDefinition ? pDefinition->GetPfettenPosition() : nullptr;
    for (int i = 1; pPfette && i <= pPfette->GetHolzAnzahl(); ++i)
        if (const CHolz* pHolz = pPfette->GetHolzNr(i))
            if (CKante achse(CPunkt(0, 0, 0), CPunkt(1, 0, 0)); pHolz->GetAchse(achse))
                achsen.emplace_back(*achse.GetAnfangsPunkt(), *achse.GetEndPunkt());
}

// The cuts build on each other: each axis divides what the previous one left of the wall.
void CGaupe::SchneideAnHoelzern(CRefPointer<CTraegerFlaeche>& pFlaeche,
                                const std::vector<std::pair<CPunkt, CPunkt>>& achsen)
{
    for (const auto& [a, b] : achsen)
    {
        std::vector<CRefPointer<CTraegerFlaeche>> teile;
        for (const CRefPointer<CTraegerFlaeche>& pHaelfte : Haelften(*pFlaeche, a, b))
        {
            CRefObjectArray<CFlaeche> ergebnis;
            if (!pFlaeche->Schnittmenge(*pHaelfte, ergebnis))
                continue;
            for (int i = ergebnis.m_nBase; i <= ergebnis.GetUpperBound(); ++i)
                if (auto* pTeil = dynamic_cast<CTraegerFlaeche*>(ergebnis.GetAt(i)); pTeil && !pTeil->IsLeer())
                    teile.emplace_back(pTeil);
        }
        // Fewer than two pieces means the member's face misses the wall or runs along it, and the
        // wall stays as it is.
        if (teile.size() < 2)
            continue;
        // The largest piece is the wall; the pieces beyond the member are the roof's side.
        const auto groesstes = std::max_element(teile.begin(), teile.end(), [](const auto& p, const auto& q)
                                                { return std::fabs(p->GetInhalt()) < std::fabs(q->GetInhalt()); });
        // Kopieren takes over the piece, so the old wall's kind and reference point are set again
        // afterwards. SetArt takes the sub-kind first, as in SetArt(0, kArtWand).
        CRefPointer<CTraegerFlaeche> pNeu(new CTraegerFlaeche);
        pNeu->Kopieren(**groesstes);
        pNeu->SetArt(pFlaeche->GetUnterArt(), pFlaeche->GetArt());
        pNeu->SetBezugspunkt(pFlaeche->GetBezugspunkt());
        pFlaeche = pNeu;
    }
}

// Builds nothing itself: it passes the purlins, rafter divisions and posts that depend on the
// walls to the computation, and does nothing without one.
void CGaupe::WandflaechenNeuBerechnen()
{
    CGesamtBerechnung* pBerechnung = GetGesamtBerechnung();
    if (!pBerechnung)
        return;
    // The wall references are renewed before anything is marked, so that the marked parts refer to
    // the present walls.
    ErneuereWandBezuege();
    for (const int nSeite : kWandSeiten)
        if (CKonstruktionsDachflaechenDialogTyp* pDefinition = GetDachflaechenTyp(nSeite))
        {
            if (CTeilung* pTeilung = pDefinition->GetSparrenTeilung())
                pBerechnung->SetBerechnen(pTeilung, 1);
            if (CFlaechenPosition* pPfette = pDefinition->GetPfettenPosition())
                pBerechnung->SetGeaendert(pPfette, 1);
        }
    // The posts belong to the front's house side and not to a roof definition, so the loop above
    // does not reach them.
    if (CWand* pFront = GetHausseite(1))
        if (CPfostenTeilung* pPfosten = pFront->GetPfostenTeilung())
            pBerechnung->SetBerechnen(pPfosten, 1);
}
