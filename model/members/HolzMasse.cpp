// The member's measures, taken on its body in the member frame.
#include "model/members/Holz.h"

#include "geometry/Ebene.h"
#include "geometry/Matrix.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/positions/BasePosition.h"
#include "model/trusses/BlechMultiPlane.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// Faces that the box test passes over: faces of special kinds that machinings make.
constexpr int kNichtGeprueft[] = {10, 14, 15, 16, 17, 22, 23};
// The angle, in degrees, within which two directions count as square or parallel.
constexpr double kWinkelToleranz = 0.09;

// Gives 0 to 180 degrees from the dot product over the two lengths, so neither vector has to be a
// unit vector. With a zero-length vector the quotient is not a number; fmin then takes the 1.0 and
// the angle comes out as 0.
double WinkelGrad(const CPunkt& a, const CPunkt& b)
{
    // Rounding can lift the quotient of two parallel vectors just past 1, where acos yields no
    // number; the clamp keeps it in range.
    const double dKosinus = std::fmax(-1.0, std::fmin(1.0, a.Skalarprodukt(b) / (a.Betrag() * b.Betrag())));
    return std::acos(dKosinus) * 180.0 / M_PI;
}

// Along a centimetre value, "%.1lf" without a trailing ".0".
CString Zentimeter(double dMeter)
{
    // 0.08 m prints as "8.0" and is cut to "8"; 0.125 m prints as "12.5" and stays.
    char text[64];
    std::snprintf(text, sizeof text, "%.1lf", dMeter * 100.0);
    CString strText(text);
    const int nLaenge = strText.GetLength();
    // With one decimal printed, a last '0' is the decimal digit, so two characters go: the digit
    // and the separator before it, whichever separator the locale prints. "10.0" becomes "10", not
    // "1".
    if (nLaenge > 2 && strText[nLaenge - 1] == '0')
        strText = strText.Left(nLaenge - 2);
    return strText;
}

// The ranges of a body along the member frame's axes, with the head bodies at the ends the body
// has when asked; a corner of the box in world coordinates.
struct CRahmenBox
{
    // The axes come from the member and the ranges from the body passed in, which may be one part
    // of the member or another member's body.
    CRahmenBox(const CHolz& holz, const CHolzMultiPlane& koerper, BOOL bMitKoepfen = FALSE)
    {
        holz.GetRichtungen(achsen[0], achsen[1], achsen[2]);
        std::vector<const CHolzMultiPlane*> koerperListe(1, &koerper);
        if (bMitKoepfen)
            for (const int nSeite : {0, 1})
            {
                // Only the count of faces found matters here. A head body joins when the measured
                // body itself has the head face of that end, so one part of a divided member does
                // not take in the head at the far end of another part.
                CRefObjectArray<CFlaeche> koepfe(1);
                const int nArt = nSeite ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf;
                const CHolzMultiPlane* pKopf = holz.GetKopfKoerper(nSeite);
                // A steel head plate at the head is no timber of the member.
                if (pKopf && !dynamic_cast<const CBlechMultiPlane*>(pKopf) &&
                    koerper.SammleUnterobjekteNachArt(koepfe, nArt, nArt) > 0)
                    koerperListe.push_back(pKopf);
            }
        // The box is the union of the ranges of the listed bodies, the measured one first.
        for (std::size_t k = 0; k < koerperListe.size(); ++k)
        {
            CPunkt minimum, maximum;
            koerperListe[k]->HuellKoerper(minimum, maximum, achsen[0], achsen[1], achsen[2]);
            for (int i = 0; i < 3; ++i)
            {
                // The corners arrive as points; their dot products with the axes turn them back
                // into positions along each axis.
                const double dMin = minimum.Skalarprodukt(achsen[i]);
                const double dMax = maximum.Skalarprodukt(achsen[i]);
                // The first body sets the range outright. Starting from the zeros of the fields
                // would pull the world origin into the box.
                minima[i] = k == 0 ? dMin : std::min(minima[i], dMin);
                maxima[i] = k == 0 ? dMax : std::max(maxima[i], dMax);
            }
        }
    }
    CPunkt Minimum() const { return Ecke(minima); }
    CPunkt Maximum() const { return Ecke(maxima); }
    CPunkt Ecke(const std::array<double, 3>& werte) const
    {
        // Rebuilds a world point from its three positions along the axes, which holds as long as
        // the axes are unit vectors square to each other.
        return werte[0] * achsen[0] + werte[1] * achsen[1] + werte[2] * achsen[2];
    }

    std::array<CPunkt, 3> achsen;
    std::array<double, 3> minima{};
    std::array<double, 3> maxima{};
};
} // namespace

// Without a body both points keep what the caller put in them.
void CHolz::HuellKoerper(CPunkt& minimum, CPunkt& maximum) const
{
    if (const CHolzMultiPlane* pKoerper = GetKoerper())
        HuellKoerper(*pKoerper, minimum, maximum);
}

// The corners are lowest and highest along the member's axes, not the world's: for a member
// running against world x, the world x of minimum is the larger one. Head bodies are not counted.
void CHolz::HuellKoerper(const CHolzMultiPlane& koerper, CPunkt& minimum, CPunkt& maximum) const
{
    CPunkt x;
    CPunkt y;
    CPunkt z;
    GetRichtungen(x, y, z);
    koerper.HuellKoerper(minimum, maximum, x, y, z);
}

// The measuring edge runs along the member's x direction and ends in the maximum corner of its
// box.
BOOL CHolz::GetMessKante(CPunkt& anfang, CPunkt& ende) const
{
    if (!GetKoerper())
        return FALSE;
    CPunkt minimum;
    HuellKoerper(minimum, ende);
    CPunkt x;
    GetRichtungX(x);
    // The projection below needs a unit vector. If x has no direction the answer is FALSE, with
    // ende already written and anfang untouched.
    if (!x.Normiere())
        return FALSE;
    // Takes only the x share of the box diagonal off ende. With a diagonal of 4.0, 0.1 and 0.2
    // along the axes, anfang lies 4.0 before ende at the same y and z.
    anfang = ende - (ende - minimum).Skalarprodukt(x) * x;
    return TRUE;
}

// Returns the size of the array, so without a body it reports whatever the caller's array already
// held. GetFlaechenNachArt does the same.
int CHolz::GetKantenZwischenArten(CObjKanteArray& kanten, int nArtA, int nArtB) const
{
    if (const CHolzMultiPlane* pKoerper = GetKoerper())
        pKoerper->GetKantenZwischenArten(kanten, nArtA, nArtB);
    return kanten.GetSize();
}

int CHolz::GetFlaechenNachArt(CRefObjectArray<CFlaeche>& flaechen, int nArt) const
{
    if (const CHolzMultiPlane* pKoerper = GetKoerper())
        pKoerper->SammleUnterobjekteNachArt(flaechen, nArt, nArt);
    return flaechen.GetSize();
}

// Length, width and height at 0, 1 and 2, without head bodies. Nothing is kept between calls:
// every getter built on this measures the body again.
std::array<double, 3> CHolz::Abmessungen(BOOL bGedreht) const
{
    std::array<double, 3> abmessungen{};
    if (bGedreht)
        GetAbmessungenGedreht(kNurKoerper, abmessungen[0], abmessungen[1], abmessungen[2]);
    else
        GetAbmessungen(kNurKoerper, abmessungen[0], abmessungen[1], abmessungen[2]);
    return abmessungen;
}

BOOL CHolz::GetAbmessungen(int nModus, double& dLaenge, double& dBreite, double& dHoehe,
                           const CHolzMultiPlane* pKoerper) const
{
    // Zeroed before any exit, so that callers which ignore the result, such as GetGesamtLaenge,
    // get 0 for a member without a body.
    dLaenge = dBreite = dHoehe = 0.0;
    if (!pKoerper)
        pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    // A cleat never counts its head bodies.
    const CRahmenBox bereich(*this, *pKoerper,
                             nModus == kMitKopfKoerpern && GetBezeichnungsId() != IDS_KIND_CLEAT);
    const std::array<double, 3>& minima = bereich.minima;
    const std::array<double, 3>& maxima = bereich.maxima;
    dLaenge = maxima[0] - minima[0];
    dBreite = maxima[1] - minima[1];
    dHoehe = maxima[2] - minima[2];
    return TRUE;
}

// Measures like GetAbmessungen, then swaps width and height if the pattern asks for it: ranges of
// 0.08 along y and 0.20 along z become width 0.20 and height 0.08. The length is never affected.
BOOL CHolz::GetAbmessungenGedreht(int nModus, double& dLaenge, double& dBreite, double& dHoehe,
                                  const CHolzMultiPlane* pKoerper) const
{
    const BOOL bGemessen = GetAbmessungen(nModus, dLaenge, dBreite, dHoehe, pKoerper);
    const CHolzMuster* pMuster = GetMuster();
    if (pMuster && pMuster->IstBreiteHoeheGetauscht())
        std::swap(dBreite, dHoehe);
    return bGemessen;
}

// Width after the pattern's swap; GetBreite gives the plain extent along y, so the two differ for
// a swapped pattern.
double CHolz::GetQuerschnittsBreite() const
{
    return Abmessungen(TRUE)[1];
}

double CHolz::GetQuerschnittsHoehe() const
{
    return Abmessungen(TRUE)[2];
}

// Includes the head bodies, except for a cleat; GetLaenge leaves them out.
double CHolz::GetGesamtLaenge() const
{
    double l = 0.0, b = 0.0, h = 0.0;
    GetAbmessungen(kMitKopfKoerpern, l, b, h);
    return l;
}

double CHolz::GetLaenge() const
{
    return Abmessungen(FALSE)[0];
}

double CHolz::GetBreite() const
{
    return Abmessungen(FALSE)[1];
}

double CHolz::GetHoehe() const
{
    return Abmessungen(FALSE)[2];
}

// Tests whether the side faces all lie on the member's box, which is taken without head bodies. A
// member without a body counts as a box.
BOOL CHolz::IstQuader() const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return TRUE;
    const CRahmenBox box(*this, *pKoerper);
    const CPunkt &x = box.achsen[0], &y = box.achsen[1], &z = box.achsen[2];
    const CPunkt minimum = box.Minimum(), maximum = box.Maximum();
    const double dEps = GeoEps();
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
        if (std::find(std::begin(kNichtGeprueft), std::end(kNichtGeprueft), pFlaeche->GetFlaechenArt()) !=
            std::end(kNichtGeprueft))
            continue;
        // A face without a normal or plane cannot be judged, so the member is not taken for a box.
        const CPunkt* pNormale = pFlaeche->GetNormale();
        const CEbene* pEbene = pFlaeche->GetEbene();
        if (!pNormale || !pEbene)
            return FALSE;
        // Heads are not checked.
        if (std::fabs(WinkelGrad(*pNormale, x) - 90.0) >= kWinkelToleranz)
            continue;
        const auto parallel = [&](const CPunkt& achse)
        {
            // A normal may point along the axis or against it, so angles near 0 and near 180 both
            // count as parallel.
            const double dWinkel = WinkelGrad(*pNormale, achse);
            return dWinkel < kWinkelToleranz || dWinkel > 180.0 - kWinkelToleranz;
        };
        // A side face turned by 0.5 degrees about x is parallel to neither axis within the
        // tolerance, and the body is no box.
        if (!parallel(y) && !parallel(z))
            return FALSE;
        // Each side of a box passes through its minimum or its maximum corner. A notch floor in a
        // timber 0.20 high, 0.17 from one corner and 0.03 from the other, is parallel to a side
        // but touches neither, so it fails here.
        if (std::fabs(pEbene->Abstand(minimum)) > dEps && std::fabs(pEbene->Abstand(maximum)) > dEps)
            return FALSE;
    }
    return TRUE;
}

// Takes metres and writes centimetres rounded to one decimal: 0.08 and 0.2 give "8/20".
CString CHolz::QuerschnittsText(double dBreite, double dHoehe)
{
    return Zentimeter(dBreite) + "/" + Zentimeter(dHoehe);
}

CString CHolz::GetQuerschnittsText() const
{
    return QuerschnittsText(GetQuerschnittsBreite(), GetQuerschnittsHoehe());
}

void CHolz::GetKoerperGeometrie(CRefObjectArray<CHolzMultiPlane>& teile) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    CPunkt x;
    GetRichtungX(x);
    // The body is divided along x, so a direction of zero length is turned away; a valid axis has
    // length 1. In that case, and without a body, teile stays as the caller passed it.
    if (pKoerper && x.Betrag() > 0.5)
        pKoerper->GetKoerper(x, teile);
}

// Reads the number of parts from the preparation step alone and fetches no part bodies.
int CHolz::GetTeilAnzahl() const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return 0;
    CPunkt x;
    GetRichtungX(x);
    CKoerperTeile teile;
    pKoerper->GetKoerperVorbereitung(x, teile);
    return teile.GetAnzahl();
}

// Adds up the parts' own lengths, so gaps between them do not count: parts from 0 to 2 and from 3
// to 5 give 4, where GetGesamtLaenge gives 5. The single lengths are appended to pLaengen, which
// is not emptied first and may be null.
double CHolz::GetTeilLaengen(std::vector<double>* pLaengen) const
{
    CRefObjectArray<CHolzMultiPlane> teile(1);
    GetKoerperGeometrie(teile);
    double dSumme = 0.0;
    for (int i = 1; i <= teile.GetSize(); ++i)
    {
        double l = 0.0, b = 0.0, h = 0.0;
        GetAbmessungenGedreht(kMitKopfKoerpern, l, b, h, teile.GetAt(i));
        dSumme += l;
        if (pLaengen)
            pLaengen->push_back(l);
    }
    return dSumme;
}

// Returns the box as its minimum corner and three edge vectors. The vectors carry the full
// extents: for a member 4 m long, x has length 4, not 1. On FALSE the arguments are untouched.
BOOL CHolz::GetHuellQuaderAchsen(CPunkt& ursprung, CPunkt& x, CPunkt& y, CPunkt& z) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    const CRahmenBox box(*this, *pKoerper);
    ursprung = box.Minimum();
    CPunkt* kanten[3] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i)
        *kanten[i] = (box.maxima[i] - box.minima[i]) * box.achsen[i];
    return TRUE;
}

BOOL CHolz::GetHuellQuaderKanten(std::array<CPunkt, 4>& unten, std::array<CPunkt, 4>& oben) const
{
    CPunkt ursprung, x, y, z;
    if (!GetHuellQuaderAchsen(ursprung, x, y, z))
        return FALSE;
    // The corners go round the face in order, and oben[i] lies over unten[i]. Over means along the
    // member's z, which need not be the world's vertical.
    unten = {ursprung, ursprung + x, ursprung + x + y, ursprung + y};
    for (std::size_t i = 0; i < unten.size(); ++i)
        oben[i] = unten[i] + z;
    return TRUE;
}

// Counts the head bodies for every kind of member, a cleat included, unlike GetAbmessungen.
BOOL CHolz::GetHuellQuaderMitKopf(CPunkt& minimum, CPunkt& maximum, const CHolzMultiPlane* pKoerper) const
{
    if (!pKoerper)
        pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    const CRahmenBox bereich(*this, *pKoerper, TRUE);
    minimum = bereich.Minimum();
    maximum = bereich.Maximum();
    return TRUE;
}

BOOL CHolz::HuellQuaderUeberschneidung(const CHolz& anderes) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    const CHolzMultiPlane* pAnderer = anderes.GetKoerper();
    if (!pKoerper || !pAnderer)
        return FALSE;
    const CRahmenBox eigener(*this, *pKoerper);
    // The other body is measured along this member's axes too, since only ranges on the same axes
    // can be compared. For members turned against each other, swapping the two may therefore
    // change the answer.
    const CRahmenBox andererBereich(*this, *pAnderer);
    // Boxes that touch within the tolerance overlap: the test only sorts out members far apart.
    for (int i = 0; i < 3; ++i)
        if (std::max(eigener.minima[i], andererBereich.minima[i]) >
            std::min(eigener.maxima[i], andererBereich.maxima[i]) + GeoEps())
            return FALSE;
    return TRUE;
}

BOOL CHolz::GetAchse(CKante& achse) const
{
    CPunkt ursprung, x, y, z;
    if (!GetHuellQuaderAchsen(ursprung, x, y, z))
        return FALSE;
    // Half of each cross edge leads from the corner to the middle of the section: for 0.1 by 0.2
    // the axis starts 0.05 and 0.1 in. Head bodies do not lengthen it.
    const CPunkt anfang = ursprung + 0.5 * y + 0.5 * z;
    achse = CKante(anfang, anfang + x);
    return TRUE;
}

BOOL CHolz::GetDrehWinkel(double& dGrundriss, double& dNeigung, double& dKipp) const
{
    CPunkt x, y, z;
    GetRichtungen(x, y, z);
    // The frame's rows are the axes: the transposed three-angle form.
    return CMatrix(x, y, z, TRUE).GetDrehwinkel(dGrundriss, dNeigung, dKipp, TRUE);
}

// Turns the y axis back by the plan angle and the pitch, with the third angle left at 0. Whatever
// slope y still has after that comes from the tilt about the member's own axis.
double CHolz::GetKippWinkel() const
{
    CPunkt y;
    GetRichtungY(y);
    const CMatrix zurueck(GetGrundrissWinkel(), GetNeigungsWinkel(), 0.0, TRUE);
    return zurueck.Multipliziere(y).GetNeigungswinkel();
}

namespace
{
// The profile drawing's widening of the boxes and the height the other box may rise above.
constexpr double kProfilZugabe = 0.02;

// A box as ranges along the three axes of the frame turned by a plan angle.
struct CProfilBox
{
    // Index 0 runs along the plan direction, 1 across it and 2 straight up.
    double dMin[3] = {0.0, 0.0, 0.0};
    double dMax[3] = {0.0, 0.0, 0.0};
};

// The angle is in radians. Only the plan direction turns the frame; the third axis stays vertical,
// so a sloping member is boxed by its height range and not along its slope.
std::array<CPunkt, 3> ProfilAchsen(double dGrundriss)
{
    return {CPunkt(std::cos(dGrundriss), std::sin(dGrundriss), 0.0),
            CPunkt(-std::sin(dGrundriss), std::cos(dGrundriss), 0.0), CPunkt(0.0, 0.0, 1.0)};
}

CProfilBox ProfilBoxVon(const CHolzMultiPlane& koerper, const std::array<CPunkt, 3>& achsen)
{
    CProfilBox box;
    for (int i = 0; i < 3; ++i)
        GetKoerperAusdehnung(koerper, achsen[i], box.dMin[i], box.dMax[i]);
    return box;
}

BOOL ProfileUeberlappen(const CProfilBox& eigene, const CProfilBox& andere)
{
    const auto ueberlappen = [&](int i)
    {
        // Both ends are widened, so gaps just under 0.04 still overlap. If one box ends at 1.00
        // and the other starts at 1.03, the range runs from 1.01 to 1.02 and counts; a start at
        // 1.05 gives 1.03 to 1.02 and does not.
        const double dVon = std::max(eigene.dMin[i], andere.dMin[i]) - kProfilZugabe;
        const double dBis = std::min(eigene.dMax[i], andere.dMax[i]) + kProfilZugabe;
        return dBis - dVon > GeoEps();
    };
    // The height test is one-sided: the other box may not rise more than the allowance above this
    // one, but may lie any distance below it.
    return ueberlappen(1) && ueberlappen(0) && andere.dMax[2] <= eigene.dMax[2] + kProfilZugabe;
}
} // namespace

// Both bodies are boxed in this member's plan frame. With that and the one-sided height test, the
// answer depends on which member is asked.
BOOL CHolz::ProfilUeberlappungHolz(const CHolz& anderes) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    const CHolzMultiPlane* pAnderer = anderes.GetKoerper();
    if (!pKoerper || !pAnderer)
        return FALSE;
    const std::array<CPunkt, 3> achsen = ProfilAchsen(GetGrundrissWinkel());
    return ProfileUeberlappen(ProfilBoxVon(*pKoerper, achsen), ProfilBoxVon(*pAnderer, achsen));
}

// The points are two opposite corners of a box lying in this member's plan frame, not along the
// world axes.
BOOL CHolz::ProfilUeberlappungBox(const CPunkt& a, const CPunkt& b) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    const std::array<CPunkt, 3> achsen = ProfilAchsen(GetGrundrissWinkel());
    CProfilBox andere;
    for (int i = 0; i < 3; ++i)
    {
        // Sorted on each axis by itself: after the turn, either point can be the lower one, so the
        // caller may pass them in any order.
        andere.dMin[i] = std::min(a.Skalarprodukt(achsen[i]), b.Skalarprodukt(achsen[i]));
        andere.dMax[i] = std::max(a.Skalarprodukt(achsen[i]), b.Skalarprodukt(achsen[i]));
    }
    return ProfileUeberlappen(ProfilBoxVon(*pKoerper, achsen), andere);
}
