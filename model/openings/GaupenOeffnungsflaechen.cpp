// The carrier planes a dormer adds to the main roof plane it stands on, where the roof's rafters
// stop and run on beside it: its opening, the fixed-rafter strips at the opening's ends, and planes
// along its valley members and the wings of the trapezoid and bat kinds. Coordinates are those of
// the roof carrier plane: x along its eaves, y up its slope from its reference point.
#include "model/openings/Gaupe.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/cuts/EbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/HolzKoerperDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// The roof carrier plane's own frame.
struct SDachRahmen
{
    // X and Y must be unit vectors at right angles: Lage reads coordinates as dot products, and
    // only then does it undo Bild. With B at the origin, Bild(2, 3) gives 2X + 3Y, and Lage
    // returns (2, 3, 0).
    CPunkt B, X, Y;

    explicit SDachRahmen(const CTraegerFlaeche& dach)
        : B(dach.GetBezugspunkt()), X(dach.GetRichtungsvektor()), Y(dach.GetSteigungsvektor())
    {
    }
    CPunkt Bild(double x, double y) const { return B + x * X + y * Y; }
    CPunkt Lage(const CPunkt& p) const
    {
        // A point off the plane loses its distance from it here, since the third coordinate is set
        // to 0.
        return CPunkt((p - B).Skalarprodukt(X), (p - B).Skalarprodukt(Y), 0.0);
    }
};

// A plane of the roof plane through the points, every edge with a plain head pattern and the edges
// the predicate names with a horizontal one; null when the points give no area.
CRefPointer<CTraegerFlaeche> Ebene(CTraegerFlaeche& dach, const std::vector<CPunkt>& ecken,
                                   const std::function<bool(const CTraegerKante&)>& bOberkante = nullptr)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pFlaeche(
        new CTraegerFlaeche(dach.GetBezugspunkt(), CTraegerFlaeche::kArtErgebnis, 0, punkte, &dach));
    // Corners that collapse onto a line or a point end here as null, so callers may pass
    // degenerate outlines without testing them first.
    if (pFlaeche->IsLeer() || pFlaeche->GetInhalt() <= GeoEps2())
        return nullptr;
    // Pattern 1 goes to the edges the predicate accepts and pattern 0 to the others; without a
    // predicate every edge gets 0.
    for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
        pKante->SetKopfMuster(new CKopfMuster(bOberkante && bOberkante(*pKante) ? 1 : 0, 0.0));
    return pFlaeche;
}

void Anhaengen(CTraegerArray& flaechen, const CRefPointer<CTraegerFlaeche>& pFlaeche)
{
    // Null is accepted, so the results of Ebene and Beschnitten can be passed straight in.
    if (pFlaeche)
        flaechen.Add(pFlaeche);
}

// The part of the plane on the negative side of the cut, as a plane of the roof plane; null for none.
CRefPointer<CTraegerFlaeche> Beschnitten(CTraegerFlaeche& dach, CTraegerFlaeche& flaeche,
                                         const CEbene& schnitt)
{
    const CRefObjectArray<CFlaeche> teile = SchneideFlaecheMitEbene(&flaeche, &schnitt, flaeche.GetGeoSet());
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
    {
        // The first round returns, so a cut that gives several pieces contributes its first one,
        // and that piece is still null if it has no area.
        CRefObjectArray<CObjPunkt> punkte;
        teile.GetAt(i)->GetAussenKurve()->GetPunkte(punkte, nullptr);
        std::vector<CPunkt> ecken;
        for (int k = punkte.m_nBase; k <= punkte.GetUpperBound(); ++k)
            ecken.push_back(*punkte.GetAt(k));
        return Ebene(dach, ecken);
    }
    return nullptr;
}
} // namespace

// Appends without clearing the list, and the returned count is the length of the whole list. A
// plane belongs to the dormer when its definition names this very object as its HausGrund.
int CGaupe::SammleGaupenTraegerflaechen(std::vector<CTraegerFlaeche*>& flaechen) const
{
    if (const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane())
        for (int i = 0; i < pKoerper->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i))
                if (const CKonstruktionsDachflaechenDialogTyp* pDefinition =
                        pFlaeche->GetKonstruktionsDachflaechenDialogTyp();
                    pDefinition && pDefinition->GetHausGrund() == this)
                    flaechen.push_back(pFlaeche);
    return static_cast<int>(flaechen.size());
}

// Walks all positions and keeps those on an edge shared by the given roof plane and one of the
// dormer's roof planes. Planes are compared by address, so dach has to be the carrier plane object
// itself, and gaupenFlaechen must be collected beforehand.
int CGaupe::SammleKehlPositionen(std::vector<CKantenPosition*>& positionen, const CTraegerFlaeche& dach,
                                 const std::vector<CTraegerFlaeche*>& gaupenFlaechen)
{
    const auto istGaupenDach = [&](const CTraegerFlaeche* pFlaeche)
    {
        return pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtDachArt3 &&
               std::find(gaupenFlaechen.begin(), gaupenFlaechen.end(), pFlaeche) != gaupenFlaechen.end();
    };
    CTypIter<CKantenPosition> iter(FALSE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
    {
        const CTraegerKante* pKante = pPosition->GetTraegerKante();
        if (pPosition->GetNameID() != IDS_KIND_HIP_RAFTER || !pKante)
            continue;
        const CTraegerFlaeche* p = pKante->GetFlaecheP();
        const CTraegerFlaeche* q = pKante->GetFlaecheQ();
        // The edge may hold the two planes in either order, so both are tried.
        if ((p == &dach && istGaupenDach(q)) || (q == &dach && istGaupenDach(p)))
            positionen.push_back(pPosition);
    }
    return static_cast<int>(positionen.size());
}

// One valley beam among the positions is enough; an empty list gives false. The test reads the
// user's designation, while the collecting method above filters by the name ID.
BOOL CGaupe::HatKehlbohle(const std::vector<CKantenPosition*>& positionen)
{
    return std::any_of(positionen.begin(), positionen.end(),
                       [](const CKantenPosition* pPosition)
                       { return pPosition->GetBenutzerBezeichnungId() == IDS_KIND_VALLEY_BEAM; });
}

// The order matters: the dormer's planes are needed to find the valleys, the valleys decide the
// mode, and OeffnungsBereich then adds the opening and returns the eaves range that the wings
// below end at.
void CGaupe::ErzeugeOeffnungsflaechen(CTraegerArray& flaechen, CTraegerFlaeche& dach, BOOL bNurExport) const
{
    std::vector<CTraegerFlaeche*> gaupenFlaechen;
    SammleGaupenTraegerflaechen(gaupenFlaechen);
    std::vector<CKantenPosition*> kehlen;
    SammleKehlPositionen(kehlen, dach, gaupenFlaechen);
    const BOOL bKehlbohle = HatKehlbohle(kehlen);
    const int nArt = m_Art.m_Value;
    // This mode takes the opening as a rectangle over the eaves range even when two valleys exist.
    const BOOL bModus = bKehlbohle || nArt == kSchlepp || nArt == kTrapez;
    double dAnfang = 0.0, dEnde = 0.0;
    OeffnungsBereich(flaechen, dach, bModus, kehlen, dAnfang, dEnde);

    const SDachRahmen rahmen(dach);
    if ((nArt == kTrapez || nArt == kFledermaus) && !bKehlbohle)
    {
        // The wings: from each valley edge along the eaves to the opening's end it runs towards,
        // below the opening's lower line.
        const CPunkt unten = rahmen.Bild(0.0, m_FirstAbstand);
        const CEbene schnitt(unten, -rahmen.Y);
        for (const CKantenPosition* pPosition : kehlen)
        {
            const CTraegerKante& kante = *pPosition->GetTraegerKante();
            const CPunkt a = rahmen.Lage(*kante.GetAnfangsPunkt()), b = rahmen.Lage(*kante.GetEndPunkt());
            // A valley from (4, 1) to (2, 3) has its start further along the eaves, so with dEnde
            // = 5 the wing gets the corners (5, 1), (4, 1), (2, 3) and (5, 3). A valley from (1,
            // 1) to (2, 3) goes to dAnfang instead.
            const double xo = a.x >= b.x ? dEnde : dAnfang;
            CRefPointer<CTraegerFlaeche> pFluegel = Ebene(dach, {dach.ProjizierePunkt(rahmen.Bild(xo, a.y)),
                                                                 dach.ProjizierePunkt(rahmen.Bild(a.x, a.y)),
                                                                 dach.ProjizierePunkt(rahmen.Bild(b.x, b.y)),
                                                                 dach.ProjizierePunkt(rahmen.Bild(xo, b.y))});
            if (pFluegel)
                Anhaengen(flaechen, Beschnitten(dach, *pFluegel, schnitt));
        }
    }
    // The opening and the wings are already in the array at this point; what is left out is only
    // the planes from the members' timbers.
    if (bKehlbohle || nArt == kSchlepp || bNurExport)
        return;
    // The valley members' own faces, where they lie in the roof plane.
    CEbene dachEbene;
    dach.GetEbene(dachEbene);
    for (const CKantenPosition* pPosition : kehlen)
        for (int n = 1; n <= pPosition->GetHolzAnzahl(); ++n)
        {
            const CHolz* pHolz = pPosition->GetHolzNr(n);
            // A missing timber or one without a body leaves this null, and the loop condition then
            // skips it.
            const CHolzMultiPlane* pKoerper = pHolz ? CHolzKoerperDienste::Get().GetKoerper(*pHolz) : nullptr;
            for (int i = 0; pKoerper && i < pKoerper->GetAnzahlFlaechen(); ++i)
            {
                CRefObjectArray<CObjPunkt> punkte;
                pKoerper->GetFlaeche(i)->GetAussenKurve()->GetPunkte(punkte, nullptr);
                std::vector<CPunkt> ecken;
                for (int k = punkte.m_nBase; k <= punkte.GetUpperBound(); ++k)
                    ecken.push_back(*punkte.GetAt(k));
                if (CRefPointer<CTraegerFlaeche> pFlaeche = Ebene(dach, ecken))
                    Anhaengen(flaechen, Beschnitten(dach, *pFlaeche, dachEbene));
            }
        }
}

// Sets the range first, before any return, because the caller uses it even when no opening plane
// is added. Then come the strips at the ends, and last the opening: a rectangle, a figure between
// exactly two valleys, or none.
void CGaupe::OeffnungsBereich(CTraegerArray& flaechen, CTraegerFlaeche& dach, BOOL bModus,
                              const std::vector<CKantenPosition*>& kehlen, double& dAnfang,
                              double& dEnde) const
{
    const double eps = GeoEps();
    // For kDreieck m_Abstand is measured to the middle of the width, for the other kinds to its
    // start: a distance of 5 and a width of 4 give x0 = 3 for kDreieck and 5 otherwise.
    const double x0 = m_Abstand - (m_Art.m_Value == kDreieck ? m_Breite / 2 : 0.0);
    const double dBreite = std::min(m_Breite.m_Value, m_Breite2.m_Value);
    // The smaller width counts, and a smaller second width is centred in the first. With x0 = 3,
    // m_Breite = 4 and m_Breite2 = 2, g is 1 and the range runs from 4 to 6. A larger second width
    // leaves g at 0.
    const double g = m_Breite < m_Breite2 ? 0.0 : (m_Breite - m_Breite2) / 2;
    dAnfang = x0 + g;
    dEnde = x0 + g + dBreite;
    if (m_Flankenhoelzer.m_Value != 0 && m_SeitenAbstand < 0.0)
    {
        // The distance is negative here, so subtracting it at the start and adding it at the end
        // moves both inwards: 4 to 6 with -0.2 becomes 4.2 to 5.8. The 10 eps shift both ends the
        // same way.
        dAnfang = dAnfang - m_SeitenAbstand + 10 * eps;
        dEnde = dEnde + m_SeitenAbstand + 10 * eps;
    }
    double dUnten = m_FirstAbstand, dOben = m_FirstAbstand + m_FirstVersatz;
    // Keeps dUnten below dOben: m_FirstAbstand = 4 with an offset of -1 gives 3 and 4.
    if (m_FirstVersatz <= -eps)
        std::swap(dUnten, dOben);

    const SDachRahmen rahmen(dach);
    const auto bild = [&](double x, double y) { return dach.ProjizierePunkt(rahmen.Bild(x, y)); };
    // Each strip is centred on an end of the range and only 30 eps wide; it needs some width,
    // because Ebene returns null for a plane without area.
    if (m_Flankenhoelzer.m_Value == 3)
        for (const double x : {dAnfang, dEnde})
            Anhaengen(flaechen, Ebene(dach, {bild(x - 15 * eps, m_Versatz), bild(x + 15 * eps, m_Versatz),
                                             bild(x + 15 * eps, m_Versatz + m_Holzwerte[1]),
                                             bild(x - 15 * eps, m_Versatz + m_Holzwerte[1])}));

    const auto oberkante = [&](const CTraegerKante& kante)
    {
        // Both end points must lie on the upper line, so a side edge that merely touches it with
        // one end does not count.
        return std::fabs(rahmen.Lage(*kante.GetAnfangsPunkt()).y - dOben) < eps &&
               std::fabs(rahmen.Lage(*kante.GetEndPunkt()).y - dOben) < eps;
    };
    // Without a usable pair of valleys the opening is a rectangle, and it needs a height: with an
    // offset within eps of zero nothing is added and the next test returns.
    if ((bModus || kehlen.size() != 2) && std::fabs(m_FirstVersatz) > eps)
    {
        Anhaengen(flaechen, Ebene(dach,
                                  {bild(dAnfang, dUnten), bild(dEnde, dUnten), bild(dEnde, dOben),
                                   bild(dAnfang, dOben)},
                                  oberkante));
        return;
    }
    if (bModus || kehlen.size() != 2)
        return;
    // Between the two valleys: each valley's line where the lower and the upper opening line cross
    // it, or its end where a line passes it.
    struct SKehle
    {
        // a must be the lower end. X and Y both rely on that, and std::clamp is undefined when its
        // lower bound exceeds the upper one.
        CPunkt a, b;
        double X(double y) const
        {
            // The margins of 5 eps also cover a nearly level valley: if its ends differ by less
            // than 10 eps in y, one of the two tests catches every y, and the division below is
            // not reached.
            if (y <= a.y + 5 * GeoEps())
                return a.x;
            if (y >= b.y - 5 * GeoEps())
                return b.x;
            // For a = (2, 1), b = (4, 5) and y = 3 this is 2 + 2 * 2 / 4 = 3.
            return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        }
        double Y(double y) const { return std::clamp(y, a.y, b.y); }
    };
    std::vector<SKehle> seiten;
    for (const CKantenPosition* pPosition : kehlen)
    {
        const CTraegerKante& kante = *pPosition->GetTraegerKante();
        SKehle kehle{rahmen.Lage(*kante.GetAnfangsPunkt()), rahmen.Lage(*kante.GetEndPunkt())};
        if (kehle.a.y > kehle.b.y)
            std::swap(kehle.a, kehle.b);
        seiten.push_back(kehle);
    }
    // Comparing the sums compares the midpoints, which still tells the sides apart when the
    // valleys meet at the top: 2 to 4 gives 6, 6 to 4 gives 10.
    if (seiten[0].a.x + seiten[0].b.x > seiten[1].a.x + seiten[1].b.x)
        std::swap(seiten[0], seiten[1]);
    const SKehle &links = seiten[0], &rechts = seiten[1];
    // Where a valley ends below dOben its corner stays at that end, so the edge there is not on
    // the upper line and keeps the plain pattern.
    Anhaengen(flaechen,
              Ebene(dach,
                    {bild(links.X(dUnten), links.Y(dUnten)), bild(rechts.X(dUnten), rechts.Y(dUnten)),
                     bild(rechts.X(dOben), rechts.Y(dOben)), bild(links.X(dOben), links.Y(dOben))},
                    oberkante));
}

// Adds to the array without clearing it; a null roof plane leaves it unchanged. Passing FALSE
// includes the planes from the valley members.
void CGaupe::FehlFlaechen(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pDachflaeche) const
{
    if (pDachflaeche)
        ErzeugeOeffnungsflaechen(fehlFlaechen, *pDachflaeche, FALSE);
}
