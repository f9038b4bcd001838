/*
 * Cuts the lines of a hatch pattern to the shape of a face, or collects the outline for the
 * insulation symbol. Both ways start from a private copy that is also the size check. For a
 * pattern, each usable family turns a further copy flat so that its lines become vertical, finds
 * the crossings with the curves, cuts the pieces into dashes and carries their ends back into the
 * model.
 */
#include "graphics/hatch/HatchFlaeche.h"

#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "graphics/hatch/Daemmung.h"

namespace
{
// A copy of the face, or null for a face too small to hatch.
CRefPointer<CFlaeche> Kopie(const CFlaeche& flaeche)
{
    CRefPointer<CFlaeche> kopie(new CFlaeche(new CGeoSet(17, 10)));
    // Written as a negated comparison so that an area that is not a number is refused as well.
    if (!kopie->KopiereGeometrie(&flaeche, 0) || !(kopie->BerechneInhalt() > kMinHatchInhalt))
        return CRefPointer<CFlaeche>();
    return kopie;
}

// Takes the start point of each edge; the last edge closes the curve by running back to the first
// vertex. The face has been laid flat, so the height of whichever vertex comes last serves for the
// whole face. A null curve leaves an empty entry.
HatchKurven Kurven(const CFlaeche& flaeche, double& z)
{
    HatchKurven kurven;
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = flaeche.GetKurve(k);
        kurven.emplace_back();
        for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
        {
            const CPunkt& p = *pKurve->GetKante(j)->GetAnfangsPunkt();
            kurven.back().emplace_back(p.x, p.y);
            z = p.z;
        }
    }
    return kurven;
}
} // namespace

void HatchLinien(const CFlaeche& flaeche, const std::vector<CHatchLine>& familien, std::vector<CPunkt>& out)
{
    const CRefPointer<CFlaeche> kopie = Kopie(flaeche);
    if (!kopie)
        return;
    const double h = kopie->GetHorizontalWinkel(), s = kopie->GetNeigungswinkel();
    for (const CHatchLine& familie : familien)
    {
        if (!familie.IsUsable())
            continue;
        // The face laid flat and turned so that the family's lines are the lines x = position.
        CAffineAbbildung hin(h, 0.0, s, nullptr, TRUE);
        hin.Verketten(CAffineAbbildung(familie.m_dAngle, 0.0, 0.0, nullptr, TRUE));
        CAffineAbbildung zurueck(h, 0.0, s, nullptr, FALSE);
        zurueck.Verketten(CAffineAbbildung(familie.m_dAngle, 0.0, 0.0, nullptr, FALSE));
        // A fresh copy for each family, because the transformation moves it and the next family
        // needs another angle.
        const CRefPointer<CFlaeche> flach(new CFlaeche(new CGeoSet(17, 10)));
        if (!flach->KopiereGeometrie(kopie, 0) || !flach->Transformiere(&hin, nullptr))
            continue;
        double z = 0.0;
        const HatchKurven kurven = Kurven(*flach, z);
        double dMin = 0.0, dMax = 0.0;
        bool bErster = true;
        for (const auto& kurve : kurven)
            for (const auto& p : kurve)
            {
                // The first vertex sets both limits. Starting from 0 would stretch the range of a
                // face lying between 5 and 7 to 0 to 7.
                dMin = bErster ? p.first : std::min(dMin, p.first);
                dMax = bErster ? p.first : std::max(dMax, p.first);
                bErster = false;
            }
        long lo = 0, hi = 0;
        familie.IndexBereich(dMin, dMax, lo, hi);
        for (long i = lo; i <= hi; ++i)
        {
            double x = familie.Position(i);
            // HatchKreuzungen may move x off a vertex. The piece ends below use the moved x, so
            // that they lie on the line that was really cut.
            const std::vector<double> stuecke = familie.Striche(HatchKreuzungen(kurven, x), i);
            for (size_t k = 0; k + 1 < stuecke.size(); k += 2)
            {
                CPunkt a(x, stuecke[k], z), b(x, stuecke[k + 1], z);
                // Striche can return pieces of no length or a hair reversed; those shorter than
                // the tolerance are dropped here.
                if (a.AbstandQuadrat(b) < GeoEps2())
                    continue;
                zurueck.Abbilden(a);
                zurueck.Abbilden(b);
                out.push_back(a);
                out.push_back(b);
            }
        }
    }
}

void HatchDaemmung(const CFlaeche& flaeche, std::vector<CPunkt>& out)
{
    const CRefPointer<CFlaeche> kopie = Kopie(flaeche);
    if (!kopie || kopie->GetAnzahlKurven() == 0)
        return;
    std::vector<CPunkt> umriss;
    // Curve 1 is the outer curve; openings do not interrupt the symbol. The points stay in model
    // coordinates, so nothing has to be turned back.
    const CKurve* pAussen = kopie->GetKurve(1);
    for (int j = 1; pAussen && j <= pAussen->GetAnzahlKanten(); ++j)
        umriss.push_back(*pAussen->GetKante(j)->GetAnfangsPunkt());
    DaemmungsPunkte(umriss, out);
}
