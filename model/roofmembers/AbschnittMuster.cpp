/*
 * Holds a cut as a kind, an angle, an offset and an optional azimuth, and turns it into the normal
 * of the cutting plane. Klassifiziere first settles kind and angle against a carrier plane;
 * GetSchnittNormale then brings in the carrier edge and an azimuth, taken from an entered value,
 * the plane or the position. Reading branches by version, because older records hold bare numbers
 * where the current one holds value items.
 */
#include "model/carriers/AbschnittMuster.h"

#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CAbschnittMuster, CDialogTarget, VERSIONABLE_SCHEMA | 4)

namespace
{
// The thresholds of the classification of free angles.
constexpr double kNull = 1e-5;

// A free angle without its angle is plumb.
int GespeicherteArt(int nArt)
{
    return nArt == CAbschnittMuster::kFreierWinkel ? CAbschnittMuster::kLotrecht : nArt;
}

// The pattern kinds whose cuts turn with the roof plane, by their stored names: some of them live
// with the walls and dormers, above the roof members; a kind not built yet has no class.
constexpr const char* kAbschnittHoelzer[] = {"CSparren",   "CFlugSparren",    "CZange",  "CGratSparren",
                                             "CKehlBohle", "CPfosten",        "CStrebe", "CRiegel",
                                             "CSchwelle",  "CKantenSchwelle", "CBand"};

BOOL IstSchwelle(const CHolzMuster& muster)
{
    // FromName gives null for a class that is not registered, and that name is then passed over.
    // IsKindOf also accepts classes derived from the two.
    for (const char* pszName : {"CSchwelle", "CKantenSchwelle"})
        if (const CRuntimeClass* pKlasse = CRuntimeClass::FromName(pszName);
            pKlasse && muster.IsKindOf(pKlasse))
            return TRUE;
    return FALSE;
}

// The plan angle of the position's first axis; of its negated second when the first is vertical.
double PositionsWinkel(const CBasePosition& position)
{
    CPunkt x, y, z;
    position.GetRichtungen(x, y, z);
    // A vertical axis projects to a point in plan and so has no usable plan angle; the second axis
    // is then horizontal and supplies one.
    if (std::fabs(std::fabs(x.z) - 1.0) < GeoEps())
        return (-1.0 * y).GetWinkelXY();
    return x.GetWinkelXY();
}
} // namespace

CAbschnittMuster::CAbschnittMuster(int nArt, double dVersatz)
    : m_Art(GespeicherteArt(nArt)), m_Winkel(0.0), m_Versatz(dVersatz)
{
}

CAbschnittMuster::CAbschnittMuster(double dWinkel, double dVersatz)
    : m_Art(kFreierWinkel), m_Winkel(dWinkel), m_Versatz(dVersatz)
{
}

CAbschnittMuster::CAbschnittMuster(const CAbschnittMuster& andere)
    : CDialogTarget(), m_nAktiv(andere.m_nAktiv), m_Art(andere.m_Art), m_Winkel(andere.m_Winkel),
      m_Versatz(andere.m_Versatz)
{
}

void CAbschnittMuster::SetzeSchnitt(int nArt, double dVersatz)
{
    m_Art = Int(GespeicherteArt(nArt));
    // The angle counts for the free kind only. Zeroing it here keeps an earlier free angle from
    // making two cuts of the same kind differ in IstGleich.
    m_Winkel = Double(0.0);
    m_Versatz = Double(dVersatz);
}

void CAbschnittMuster::SetzeWinkelSchnitt(double dWinkel, double dVersatz)
{
    m_Art = Int(kFreierWinkel);
    m_Winkel = Double(dWinkel);
    m_Versatz = Double(dVersatz);
}

void CAbschnittMuster::SetzeVersatz(const double& dVersatz)
{
    m_Versatz = Double(dVersatz);
}

void CAbschnittMuster::SetAzimut(double dAzimut)
{
    m_Azimut = Double(dAzimut);
    // GetSchnittNormale heeds the azimuth only in this status; with any other it derives one from
    // the plane or the position.
    m_Azimut.m_Status = CBasisWert::kEntered;
}

void CAbschnittMuster::Klassifiziere(int& nArt, double& dWinkel, double& dVersatz,
                                     const CTraegerFlaeche* pFlaeche) const
{
    dVersatz = GetVersatz();
    switch (GetArt())
    {
    case kFreierWinkel:
        dWinkel = GetWinkel();
        nArt = kFreierWinkel;
        if (!pFlaeche || !pFlaeche->IsDachflaeche())
            return;
        // Sine and cosine are tested instead of the angle itself, so half turns make no
        // difference: 0 and 180 degrees both count as level, 90 and -90 both as plumb. Only the
        // kind is replaced; dWinkel keeps the entered angle.
        if (std::fabs(std::sin(dWinkel)) < kNull)
            nArt = kWaagerecht;
        else if (std::fabs(std::cos(dWinkel)) < kNull)
            nArt = kLotrecht;
        else if (std::fabs(std::cos(dWinkel - pFlaeche->GetRichtung())) < kNull)
            nArt = kRechtwinklig;
        return;
    case kWaagerecht:
        dWinkel = 0.0;
        nArt = kWaagerecht;
        return;
    case kRechtwinklig:
        // Measured from the plane's pitch: a plane of 30 degrees gives 30 - 90 = -60 degrees.
        // Without a plane the angle is the plumb one, -90, though the kind stays right-angled.
        dWinkel = pFlaeche ? pFlaeche->GetNeigung() - kPi / 2 : -kPi / 2;
        nArt = kRechtwinklig;
        return;
    case kParallelZumNachbarn:
    case kParallelZumNachbarn2:
    {
        // Only the first neighbour counts: one pitched at 45 degrees gives -45. Without a plane or
        // neighbour the angle falls back to plumb, while the stored kind is still reported.
        std::vector<CTraegerFlaeche*> nachbarn;
        dWinkel = pFlaeche && pFlaeche->GetNachbarFlaechen(nachbarn) > 0 ? -nachbarn.front()->GetNeigung()
                                                                         : -kPi / 2;
        nArt = GetArt();
        return;
    }
    default:
        dWinkel = -kPi / 2;
        nArt = kLotrecht;
    }
}

double CAbschnittMuster::AzimutBasis(const CTraegerFlaeche& flaeche)
{
    // A dormer's special planes take the plane of the dormer's roof a quarter turn off, to the
    // side of the definition; GetBezugsRichtung answers that for them.
    if (const CTraegerFlaeche* pBezug = flaeche.GetBezugsObjekt())
        return pBezug->IsGaupenSonderflaeche() && pBezug->GetHausGrund() ? pBezug->GetBezugsRichtung()
                                                                         : pBezug->GetRichtung();
    // A level plane has no fall from which to take a direction, so the plane found by
    // FindeZangenFlaeche lends its own, or 0 stands in. Planes of kind kArtZangen skip this and
    // answer with their own direction.
    const CPunkt* pNormale = flaeche.GetNormale();
    if (pNormale && std::fabs(std::fabs(pNormale->z) - 1.0) <= GeoEps() &&
        flaeche.GetArt() != CTraegerFlaeche::kArtZangen)
    {
        const CTraegerFlaeche* pZange = flaeche.FindeZangenFlaeche();
        return pZange ? pZange->GetRichtung() : 0.0;
    }
    return flaeche.GetRichtung();
}

CPunkt CAbschnittMuster::GetSchnittNormale(const CTraegerKante* pKante, const CTraegerFlaeche* pFlaeche,
                                           const CBasePosition* pPosition) const
{
    CPunkt n(0.0, 0.0, 0.0);
    if (!pFlaeche || !pKante)
        return n;
    int nArt = kLotrecht;
    double dWinkel = 0.0;
    double dVersatz = 0.0;
    Klassifiziere(nArt, dWinkel, dVersatz, pFlaeche);
    const CPunkt d = pKante->GetRichtung();
    const CPunkt* pNormale = pFlaeche->GetNormale();
    const auto rechtwinklig = [&]
    {
        // The normal across both the edge and the plane normal. It stays the zero vector without a
        // plane normal or when the two are parallel, so callers must expect a result without
        // direction.
        CPunkt r = pNormale ? d.Kreuzprodukt(*pNormale) : CPunkt(0.0, 0.0, 0.0);
        return r.Normiere() ? r : CPunkt(0.0, 0.0, 0.0);
    };
    if (nArt == kRechtwinklig)
        return rechtwinklig();
    double dAzimut = 0.0;
    if (m_Azimut.m_Status == CBasisWert::kEntered)
        dAzimut = m_Azimut.m_Value;
    else if (IstAbschnittHolz(pPosition))
        dAzimut = AzimutBasis(*pFlaeche) + kPi / 2;
    else if (pPosition)
        dAzimut = PositionsWinkel(*pPosition);
    // v is a unit vector lying in the cut, from the plan angle and the inclination. Together with
    // the edge direction d it spans the cutting plane, so their cross product below is the normal:
    // v = (0, 0, -1) and d = (0, 1, 0) give (1, 0, 0), a plumb cut.
    CPunkt v(1.0, dAzimut, dWinkel, TRUE);
    // For these patterns a free angle turns in plan from the position's x axis, so v is level and
    // replaces the one above. The stored kind is tested, not nArt, because Klassifiziere may have
    // renamed the free angle; one renamed to right-angled has already returned.
    if (pPosition && pPosition->GetMuster() && IstSchwelle(*pPosition->GetMuster()) &&
        GetArt() == kFreierWinkel)
    {
        CPunkt x, y, z;
        pPosition->GetRichtungen(x, y, z);
        v = CPunkt(1.0, GetWinkel() + x.GetWinkelXY(), 0.0, TRUE);
    }
    n = v.Kreuzprodukt(d);
    // If v runs along the edge the two span no plane and the product has no length; the
    // right-angled normal then takes its place.
    return n.Normiere() ? n : rechtwinklig();
}

BOOL CAbschnittMuster::IstAbschnittHolz(const CBasePosition* pPosition) const
{
    const CHolzMuster* pMuster = pPosition ? pPosition->GetMuster() : nullptr;
    if (m_nAktiv != kAktiv || !pMuster)
        return FALSE;
    for (const char* pszName : kAbschnittHoelzer)
        if (const CRuntimeClass* pKlasse = CRuntimeClass::FromName(pszName);
            pKlasse && pMuster->IsKindOf(pKlasse))
            return TRUE;
    return FALSE;
}

BOOL CAbschnittMuster::IstGleich(const CAbschnittMuster& andere) const
{
    // The offset, the azimuth and the active state do not take part: cuts that differ only in
    // these count as equal.
    return GetArt() == andere.GetArt() && std::fabs(GetWinkel() - andere.GetWinkel()) <= GeoEps();
}

void CAbschnittMuster::Serialize(CArchive& ar)
{
    // Version 4 is written and versions from 1 are read. The order of the items below is the file
    // format and must stay the same for storing and loading.
    const WORD wVersion = SerializeVersion(ar, 4, 1);
    if (wVersion < 4)
        return LiesAlteFassung(ar, wVersion);
    SerializeItems(ar, m_Azimut);
    if (ar.IsStoring())
        ar << static_cast<LONG>(m_nAktiv);
    else
    {
        LONG nAktiv = 0;
        ar >> nAktiv;
        m_nAktiv = static_cast<int>(nAktiv);
    }
    SerializeItems(ar, m_Art, m_Winkel, m_Versatz);
}

void CAbschnittMuster::LiesAlteFassung(CArchive& ar, WORD wVersion)
{
    if (wVersion >= 3)
    {
        ar >> m_Azimut.m_Value;
        // A value read from version 3 is marked kSet, not kEntered, so GetSchnittNormale passes
        // over it and derives the azimuth itself.
        m_Azimut.m_Status = CBasisWert::kSet;
    }
    if (wVersion >= 2)
    {
        LONG nAktiv = 0;
        ar >> nAktiv;
        m_nAktiv = static_cast<int>(nAktiv);
    }
    short nArt = 0;
    double dWinkel = 0.0;
    double dVersatz = 0.0;
    // This tail is common to versions 1 to 3: a short and two doubles. Reading the kind as an Int
    // item or a LONG would shift everything after it.
    ar >> nArt >> dWinkel >> dVersatz;
    m_Art = Int(nArt);
    m_Winkel = Double(dWinkel);
    m_Versatz = Double(dVersatz);
}
