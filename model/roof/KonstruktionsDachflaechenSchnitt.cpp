// The section of a house side at its start for the ground-plan input and the drawings: the eaves
// and transom points, the plane's line with its purlin, the wall's section lines and their corners.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "core/GraphObjArray.h"
#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/layers/Schichten.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr WORD kStiftProfil = 6;
constexpr WORD kLinienartProfil = 9;
// How far the section reaches below the wall.
constexpr double kUnterWand = 0.5;
// A height beyond this stands for a purlin height that was never set.
constexpr double kKeineHoehe = 1.7976931348623158e307;
// A dormer's carrier plane, over which the section is not drawn.
constexpr int kGaupenTraeger = 3;

BOOL IstSparrenDach(int nDachart)
{
    return nDachart == CKonstruktionsDachflaechenDialogTyp::kSparrenDachMitUeberstand ||
           nDachart == CKonstruktionsDachflaechenDialogTyp::kSparrenDachOhneUeberstand;
}

BOOL IstPfettenDach(int nDachart)
{
    return nDachart == CKonstruktionsDachflaechenDialogTyp::kPfettenDachMitUeberstand ||
           nDachart == CKonstruktionsDachflaechenDialogTyp::kPfettenDachTraufeNull;
}

CPunkt Hoch(double dz)
{
    return CPunkt(0.0, 0.0, dz);
}
} // namespace

// Fills the five points of the eaves section. For purlin roofs and gables they all coincide with
// the side's start; for rafter roofs they run round the transom. Other types return FALSE and
// leave the array untouched.
BOOL CKonstruktionsDachflaechenDialogTyp::GetTraufpunkte(CPunkt (&o)[5])
{
    const int nDachart = GetDachart();
    const CPunkt s = GetC();
    if (IstPfettenDach(nDachart) || nDachart == kGiebel)
    {
        std::fill(std::begin(o), std::end(o), s);
        return TRUE;
    }
    if (!IstSparrenDach(nDachart))
        return FALSE;
    const double dPhi = GetAbsolutenWinkel();
    // Horizontal direction square to the side; distances across the wall are measured along it
    // from the start s.
    const CPunkt n = Richtung(dPhi + kPi / 2, 0.0);
    const double w66 = m_Wert40066.m_Value, w67 = m_Wert40067.m_Value;
    o[0] = s + w66 * n + Hoch(w67);
    // The offset m_Wert40067 cancels out, so the outer edge lies at m_SchwelleAussen above s: with
    // 0.10 and 0.25, the point is 0.10 + 0.15 = 0.25 up. The next point cancels both offsets in
    // the same way.
    o[1] = o[0] + Hoch(m_SchwelleAussen.m_Value - w67);
    o[2] = o[0] + (m_MassSchwelle.m_Value - w66) * n + Hoch(m_SchwelleOben.m_Value - w67);
    // Goes down square to the plane from the transom's top. With the length from BerechneWert40065
    // this point ends straight above o[4], since length times sine of the pitch makes up the rest
    // of the plate width.
    o[3] = o[2] + m_Wert40065.m_Value * Richtung(dPhi + kPi / 2, m_Neigung.m_Value - kPi / 2);
    o[4] = o[0] + GetSchwellenbreite().m_Value * n;
    // A side joining another's roof has its transom under that roof: raised by the other plane's
    // rise from its own start to this side's.
    if (CKonstruktionsDachflaechenDialogTyp* pVerbund = GetVerbundHauptflaeche(); pVerbund != this)
    {
        // Distance between the two starts across this side, times the other plane's slope: a start
        // lying 2.00 further in under a 45 degree roof is raised by 2.00.
        const double dz = -(pVerbund->GetC() - s).Skalarprodukt(n) * std::tan(pVerbund->GetNeigung());
        // The first and last points stay where they are, because they belong to the wall and not
        // to the roof above it.
        for (int i = 1; i <= 3; ++i)
            o[i].z += dz;
    }
    return TRUE;
}

double CKonstruktionsDachflaechenDialogTyp::GetProfilUnterkante()
{
    const double z = GetC().z;
    // A purlin whose underside lies below the side's start moves the lower edge down with it:
    // start 0, purlin height 0.10 and strength 0.20 give -0.10 - 0.50 = -0.60.
    if (IstPfettenDach(GetDachart()))
        return std::min(z, z + m_PfetteHoehe.m_Value - m_Pfettenstaerke.m_Value) - kUnterWand;
    return z - kUnterWand;
}

// Adds the plane's line from foot to top and, for purlin and rafter roofs, the purlin's section.
// Gables and ascending eaves get the line alone; the result is 1 in each case.
int CKonstruktionsDachflaechenDialogTyp::GetSchnittKanten(const CZeichenBereich* /*pBereich*/, CGraphObjArray& kanten)
{
    CPunkt erster, ursprung, fuss, oben;
    GetProfilPunkte(erster, ursprung, fuss, oben);
    // Where a following plane exists and passes its flag check, the line ends at that plane's
    // point 1 instead of this plane's own top.
    if (const CDachflaechenDialogTyp* pFolge = GetFolgeflaeche(1); pFolge && pFolge->PruefeFlags())
        oben = pFolge->GetPunkt(1);
    AddSchnittLinie(kanten, fuss, oben);

    const int nDachart = GetDachart();
    const double dPhi = GetAbsolutenWinkel();
    const CPunkt n = Richtung(dPhi + kPi / 2, 0.0);
    const CPunkt c1 = erster + m_PfetteAbstand.m_Value * n + Hoch(m_PfetteHoehe.m_Value);
    // A purlin roof's purlin stands upright, a rafter roof's lies square on the plane.
    if (IstPfettenDach(nDachart))
        AddPfettenSchnitt(kanten, c1, n, Hoch(-1.0));
    else if (IstSparrenDach(nDachart))
        AddPfettenSchnitt(kanten, c1, Richtung(dPhi + kPi / 2, m_Neigung.m_Value),
                          Richtung(dPhi + kPi / 2, m_Neigung.m_Value - kPi / 2));
    return 1;
}

// Finds the wall's inner point and the far end of the section. FALSE means that a dormer's carrier
// was met and nothing is to be drawn.
BOOL CKonstruktionsDachflaechenDialogTyp::GetSchnittRahmen(double dBreite, CPunkt& innen, CPunkt& fern)
{
    const CPunkt s = GetC();
    const CPunkt n = Richtung(GetAbsolutenWinkel() + kPi / 2, 0.0);
    // A nonzero thickness from the layers replaces the side's stored wall thickness, so this call
    // also changes the side. It must come before the inner point is computed from it.
    if (const CSchichten* pSchichten = GetVorhandeneSchichten())
        if (const Double staerke = pSchichten->GetStaerke(0); staerke.m_Value != 0.0)
        {
            m_Wandstaerke.m_Value = staerke.m_Value;
            m_Wandstaerke.m_Status = staerke.m_Status;
        }
    innen = s + m_Wandstaerke.m_Value * n;
    fern = s;
    // A given width settles the far end at once; the carriers are then not searched, and the
    // dormer test is not made either.
    if (dBreite > 0.0)
    {
        fern = s + dBreite * n;
        return TRUE;
    }
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    const CTraegerPtrArray* pListe = pKoerper ? pKoerper->FindKennungsListe(this) : nullptr;
    if (!pListe)
        return TRUE;
    // Starting at 0 keeps the far end from moving behind the side's start: corners at -1, 4 and 8
    // across the wall give 8.
    double dWeiteste = 0.0;
    for (int i = 0; i <= pListe->GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = pListe->GetAt(i);
        if (!pFlaeche)
            continue;
        if (pFlaeche->GetArt() == kGaupenTraeger)
            return FALSE;
        CRefObjectArray<CObjPunkt> ecken;
        pFlaeche->GetEckpunkte(ecken);
        for (int k = 0; k < ecken.GetSize(); ++k)
            dWeiteste = std::max(dWeiteste, (*ecken.GetAt(k) - s).Skalarprodukt(n));
    }
    fern = s + dWeiteste * n;
    return TRUE;
}

// Points of the wall under a purlin: its foot, then the outer and the inner point at the height of
// the purlin's underside.
void CKonstruktionsDachflaechenDialogTyp::GetPfettenwandPunkte(const CPunkt& innen, CPunkt (&p)[3])
{
    const CPunkt s = GetC();
    double z2 = s.z + m_PfetteHoehe.m_Value - m_Pfettenstaerke.m_Value;
    if (z2 > kKeineHoehe)
        z2 = s.z;
    // Measured from the lower of start and underside, so the foot stays 0.50 below both, as in
    // GetProfilUnterkante.
    p[0] = CPunkt(s.x, s.y, std::min(s.z, z2) - kUnterWand);
    p[1] = CPunkt(s.x, s.y, z2);
    p[2] = CPunkt(innen.x, innen.y, z2);
}

// Draws the wall and bearing as single lines. Returns 0 without drawing for a dormer, otherwise 1,
// also for types that have no lines here.
int CKonstruktionsDachflaechenDialogTyp::ZeichneProfil(CGraphObjArray& linien, double dBreite)
{
    CPunkt innen, fern;
    if (!GetSchnittRahmen(dBreite, innen, fern))
        return 0;
    const CPunkt s = GetC();
    const auto linie = [&linien](const CPunkt& p, const CPunkt& q) { linien.AddLinie(kStiftProfil, kLinienartProfil, p, q); };
    const int nDachart = GetDachart();
    if (IstPfettenDach(nDachart))
    {
        CPunkt p[3];
        GetPfettenwandPunkte(innen, p);
        // Runs up the outer face, across under the purlin, along the inner face to the height of
        // the start, and from there to the far end.
        linie(p[0], p[1]);
        linie(p[1], p[2]);
        linie(innen, p[2]);
        linie(innen, fern);
    }
    else if (CPunkt o[5]; IstSparrenDach(nDachart) && GetTraufpunkte(o))
    {
        linie(s - Hoch(kUnterWand), s);
        for (int i = 0; i < 4; ++i)
            linie(o[i], o[i + 1]);
        // Without offsets the transom stands on the base line itself, so that line continues from
        // its inner foot. Otherwise the transom is closed as an outline of its own and the base
        // line starts at s.
        if (IsZero(m_Wert40066.m_Value) && IsZero(m_Wert40067.m_Value))
            linie(o[4], fern);
        else
        {
            linie(o[4], o[0]);
            linie(s, fern);
        }
    }
    return 1;
}

// Collects the corners from the same frame and points as ZeichneProfil: 4 for a purlin roof, 7 for
// a rafter roof. The far end is not among them, and other types return TRUE with an empty list.
BOOL CKonstruktionsDachflaechenDialogTyp::GetSchnittEcken(double dBreite, std::vector<CPunkt>& ecken)
{
    ecken.clear();
    CPunkt innen, fern;
    if (!GetSchnittRahmen(dBreite, innen, fern))
        return FALSE;
    const int nDachart = GetDachart();
    if (IstPfettenDach(nDachart))
    {
        CPunkt p[3];
        GetPfettenwandPunkte(innen, p);
        ecken.assign(std::begin(p), std::end(p));
        ecken.push_back(innen);
    }
    else if (CPunkt o[5]; IstSparrenDach(nDachart) && GetTraufpunkte(o))
    {
        const CPunkt s = GetC();
        ecken = {s - Hoch(kUnterWand), s};
        ecken.insert(ecken.end(), std::begin(o), std::end(o));
    }
    return TRUE;
}
