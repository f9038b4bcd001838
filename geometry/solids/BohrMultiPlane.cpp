/*
 * Builds the prism of a hole, either whole between the two given points or as separate prisms
 * between the places where its axis crosses another body. The crossings are reduced to sorted
 * parameters along the axis. These steer the building and, kept with the body, later decide
 * whether an earlier body can be handed back unchanged. Each piece is first made as a whole prism
 * of its own and then taken over, so both ways share one routine, which turns a corner round the
 * axis and extrudes the ring.
 */
#include "geometry/solids/BohrMultiPlane.h"

#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/MPSchnittpunkt.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

// Its base has a run-time class of its own, which TAM_IMPLEMENT_KOERPER would pass over.
IMPLEMENT_SERIAL(CBohrMultiPlane, CHolzMultiPlane, VERSIONABLE_SCHEMA | CBohrMultiPlane::kVersion)

CBohrMultiPlane::CBohrMultiPlane() = default;

CBohrMultiPlane::CBohrMultiPlane(CForReading tag) : CHolzMultiPlane(tag) {}

CBohrMultiPlane::CBohrMultiPlane(const CPunkt& start, const CPunkt& ende, double dDurchmesser, int nBohrart)
    : m_StartPunkt(start), m_EndPunkt(ende), m_dDurchmesser(dDurchmesser), m_nBohrart(nBohrart)
{
    // The result is not tested: with a zero diameter or axis the body stays without a prism but
    // keeps its points, diameter and kind.
    CreateBohrung(start, ende, dDurchmesser, 0, FALSE);
}

CBohrMultiPlane::CBohrMultiPlane(const CPunkt& start, const CPunkt& ende, double dDurchmesser,
                                 const CMultiPlane* pKoerper, int nBohrart)
    : m_StartPunkt(start), m_EndPunkt(ende), m_dDurchmesser(dDurchmesser), m_nBohrart(nBohrart)
{
    if (pKoerper)
        BaueStrecken(Durchgaenge(start, ende, *pKoerper));
    else
        CreateBohrung(start, ende, dDurchmesser, 0, FALSE);
}

CRefPointer<CBohrMultiPlane> CBohrMultiPlane::Innerhalb(const CPunkt& start, const CPunkt& ende,
                                                        double dDurchmesser, const CMultiPlane* pKoerper,
                                                        int nBohrart, CBohrMultiPlane* pBisher)
{
    if (!pKoerper)
        return CRefPointer<CBohrMultiPlane>(new CBohrMultiPlane(start, ende, dDurchmesser, nBohrart));
    const std::vector<double> durchgaenge = Durchgaenge(start, ende, *pKoerper);
    // The values compare exactly: only the very same input builds the very same body.
    const auto gleich = [](const CPunkt& a, const CPunkt& b)
    { return a.x == b.x && a.y == b.y && a.z == b.z; };
    // A body built whole or read has no parameters, and an empty optional never equals a list, not
    // even an empty one; such a body is never reused.
    if (pBisher && pBisher->m_durchgaenge == durchgaenge && gleich(pBisher->m_StartPunkt, start) &&
        gleich(pBisher->m_EndPunkt, ende) && pBisher->m_dDurchmesser == dDurchmesser &&
        pBisher->m_nBohrart == nBohrart)
        return pBisher;
    // The fields are filled before BaueStrecken, which reads them. The constructor that takes a
    // body would compute the crossings a second time.
    const CRefPointer<CBohrMultiPlane> pNeu(new CBohrMultiPlane);
    pNeu->m_StartPunkt = start;
    pNeu->m_EndPunkt = ende;
    pNeu->m_dDurchmesser = dDurchmesser;
    pNeu->m_nBohrart = nBohrart;
    pNeu->BaueStrecken(durchgaenge);
    return pNeu;
}

std::vector<double> CBohrMultiPlane::Durchgaenge(const CPunkt& start, const CPunkt& ende,
                                                 const CMultiPlane& koerper)
{
    CPunkt richtung = ende - start;
    // With unit length the parameters below are distances from the start: on an axis from the
    // origin towards +z, a crossing at z = -1 gets -1.
    richtung.Normiere();
    CMPSchnittList schnitte;
    koerper.SchneideGerade(start, richtung, schnitte);
    // The points by their signed parameter along the axis, so that a point before the start sorts
    // before it; a point on an edge or a corner, met by each face that has it, counts once.
    std::vector<double> parameter;
    for (auto* pSchnitt = static_cast<CMPSchnittpunkt*>(schnitte.m_pFirst); pSchnitt;
         pSchnitt = static_cast<CMPSchnittpunkt*>(pSchnitt->m_pNext))
        parameter.push_back((pSchnitt->m_punkt - start).Skalarprodukt(richtung));
    // Sorting brings equal crossings side by side, as std::unique needs, and puts entry and exit
    // next to each other for the pairing.
    std::sort(parameter.begin(), parameter.end());
    parameter.erase(
        std::unique(parameter.begin(), parameter.end(), [](double a, double b) { return IsZero(b - a); }),
        parameter.end());
    return parameter;
}

void CBohrMultiPlane::BaueStrecken(const std::vector<double>& durchgaenge)
{
    m_durchgaenge = durchgaenge;
    CPunkt richtung = m_EndPunkt - m_StartPunkt;
    richtung.Normiere();
    // Parameters -1, 1, 3, 5 give the pieces from -1 to 1 and from 3 to 5. A last parameter
    // without a partner builds nothing, and fewer than two leave the body without a prism. The
    // pieces end at the crossings, not at the given points.
    for (std::size_t i = 0; i + 1 < durchgaenge.size(); i += 2)
    {
        // This constructor builds a whole prism, so there is no recursion into the stretches. The
        // piece lives only for this pass of the loop.
        const CBohrMultiPlane stueck(m_StartPunkt + durchgaenge[i] * richtung,
                                     m_StartPunkt + durchgaenge[i + 1] * richtung, m_dDurchmesser,
                                     m_nBohrart);
        UebernehmeKopien(&stueck);
    }
}

int CBohrMultiPlane::GetSeitenzahl(double d)
{
    // The factor is the double one unit in the last place above 62.8, so that the side counts of
    // stored drillings come out the same.
    const double dSeiten = std::sqrt(d) * 62.800000000000004;
    // Written as a negation so that NaN, the root of a negative diameter, also gives 5. A diameter
    // of 0.02 gives about 8.88 and so 8 sides; 0.006 gives about 4.86 and is raised to 5.
    if (!(dSeiten >= 5.0))
        return 5;
    // Casting a value beyond int would be undefined, so large and infinite values end at INT_MAX.
    return dSeiten < INT_MAX ? static_cast<int>(dSeiten) : INT_MAX;
}

BOOL CBohrMultiPlane::CreateBohrung(const CPunkt& start, const CPunkt& ende, double d, int nKurvenFlag,
                                    BOOL bHalberSchritt)
{
    ResetCache();
    try
    {
        const CPunkt achse = ende - start;
        // An infinite diameter would pass the other tests and ask for INT_MAX corners.
        if (!std::isfinite(d) || IsZero(d) || d < 0.0 || IsZero(achse.Betrag()))
            return FALSE;
        const int n = GetSeitenzahl(d);
        const double dSchritt = 360.0 / n;
        // (y, -x, 0) is perpendicular to the axis but vanishes when the axis runs along z. Then
        // (z, 0, -x) serves: the axis (0, 0, 2) gives (2, 0, 0), which the scaling below shortens
        // to the radius.
        CPunkt r(achse.y, -achse.x, 0.0);
        if (IsZero(r.Betrag()))
            r = CPunkt(achse.z, 0.0, -achse.x);
        r = (0.5 * d / r.Betrag()) * r;
        if (bHalberSchritt)
            r = CAffineAbbildung(achse, -DegToRad(dSchritt / 2.0), nullptr).GetBild(r);
        // Seen from the end towards the start the corners run clockwise, so the extrusion faces out.
        const CAffineAbbildung drehung(achse, -DegToRad(dSchritt), nullptr);
        std::vector<CPunkt> ecken;
        ecken.reserve(static_cast<size_t>(n));
        // Each corner comes from turning the previous one. The ring is left open: the first corner
        // is not repeated at the end.
        for (int i = 0; i < n; ++i)
        {
            ecken.push_back(start + r);
            r = drehung.GetBild(r);
        }
        return Extrudiere(ecken.data(), n, achse, nKurvenFlag);
    }
    catch (...)
    {
        // A drilling body that cannot be made answers FALSE, which its callers test.
        DropCaughtException(_T("Fehler in CreateBohrung"));
        return FALSE;
    }
}

BOOL CBohrMultiPlane::Enthaelt(const CBohrMultiPlane* pAndere) const
{
    if (!pAndere)
        return FALSE;
    // IsZero admits a diameter that is larger only within the tolerance.
    const double dMehr = pAndere->m_dDurchmesser - m_dDurchmesser;
    const CKante achse(m_StartPunkt, m_EndPunkt);
    return (dMehr <= 0.0 || IsZero(dMehr)) && achse.EnthaeltPunkt(pAndere->m_StartPunkt, TRUE) &&
           achse.EnthaeltPunkt(pAndere->m_EndPunkt, TRUE);
}

void CBohrMultiPlane::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CBohrMultiPlane", ar);
    CHolzMultiPlane::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    trace.Version(wVersion);
    // Writing and reading must keep the same order of fields. The stretch parameters are not
    // stored, so Innerhalb builds anew when it is given a body that was read.
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nBohrart);
        m_StartPunkt.Serialize(ar);
        m_EndPunkt.Serialize(ar);
        ar << m_dDurchmesser;
        return;
    }
    LONG nBohrart = 0;
    if (wVersion == 2)
        ar >> nBohrart;
    m_nBohrart = nBohrart;
    m_StartPunkt.Serialize(ar);
    m_EndPunkt.Serialize(ar);
    ar >> m_dDurchmesser;
}
