/*
 * Turns a layer's level, measured square to a roof plane, into a displacement along a cut
 * direction, and sums both over a chain of maps. SetArt stores the cut as an elevation;
 * GetRichtung and GetLaenge combine it with the slope from BerechneNeigung, and GetVerschiebung
 * multiplies direction and length. Summe descends through m_pQuelle to the bottom map first and
 * adds the records on the way back up. That recursion ends only if the chain has no ring, so
 * reading a map checks for one.
 */
#include "model/rooflayers/LevelMap.h"

#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Schichten.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_SERIAL(CAbschnitt, CRefObject, 1)
IMPLEMENT_SERIAL(CLevelData, CAbschnitt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CLevelMap, CRefObject, 1)
IMPLEMENT_SERIAL(CEqualLevel, CLevelMap, 1)

namespace
{
constexpr double kSenkrechtNachUnten = 1.5 * kPi;
constexpr DWORD kArtBitsUnten = 0xFFFF;
constexpr WORD kLevelDataVersion = 1;
} // namespace

// ---- CAbschnitt

void CAbschnitt::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dwArt << m_dWinkel;
    else
        ar >> m_dwArt >> m_dWinkel;
}

void CAbschnitt::SetArt(int nArt)
{
    DWORD dwArt = 0;
    m_dWinkel = kSenkrechtNachUnten;
    if (nArt == 1)
    {
        dwArt = 2;
        m_dWinkel = 0.0;
    }
    else if (nArt != 0)
        dwArt = 0x5;
    m_dwArt = (m_dwArt & ~kArtBitsUnten) | dwArt;
}

double CAbschnitt::BerechneNeigung(const CPunkt& n)
{
    double e = 0.0;
    if (n.x != 0.0 || n.y != 0.0)
    {
        // This vector lies in the plane and points uphill where n.z is positive: n = (0.5, 0,
        // 0.866) gives (-0.433, 0, 0.25), a slope of 30°. For a vertical plane it is (0, 0, 1), so
        // 90°.
        const CPunkt v(-n.z * n.x, -n.z * n.y, n.x * n.x + n.y * n.y);
        e = v.GetNeigungswinkel();
    }
    return n.z < 0.0 ? kPi - e : e;
}

void CAbschnitt::GetRichtung(CPunkt& richtung, const CPunkt& n, double dErsatzAzimut) const
{
    double dAzimut = dErsatzAzimut;
    // Turning (-n.y, n.x) by another 90° gives (-n.x, -n.y), the way opposite to the normal's
    // horizontal part. A level plane has no such part and keeps the fallback.
    if (n.x != 0.0 || n.y != 0.0)
        dAzimut = CPunkt(-n.y, n.x, 0.0).GetWinkelXY() + kPi / 2.0;
    // For the square cut on a 30° plane this is 270° + 30° = 300°, the direction of -n, into the
    // roof.
    const double dElevation = NormalizeAngle(IsVonNeigung() ? m_dWinkel + BerechneNeigung(n) : m_dWinkel);
    richtung = CPunkt(1.0, dAzimut, dElevation, TRUE, FALSE);
}

double CAbschnitt::GetLaenge(const CPunkt& /*n*/) const
{
    return DBL_MAX;
}

// ---- CLevelData

CLevelData::CLevelData(const CSchicht& schicht, const CLevelData& vorlage)
    : CAbschnitt(vorlage), m_dLevel(schicht.GetAbstand())
{
}

void CLevelData::Serialize(CArchive& ar)
{
    CAbschnitt::Serialize(ar);
    SerializeVersion(ar, kLevelDataVersion, kLevelDataVersion);
    if (ar.IsStoring())
        ar << m_dLevel;
    else
        ar >> m_dLevel;
}

BOOL IstGleich(const CLevelData& a, const CLevelData& b)
{
    // The whole kind word counts, its high 16 bits included, and angles are compared without
    // wrapping, so 0 and 2π differ.
    return std::fabs(a.GetLevel() - b.GetLevel()) < GeoEps() && a.GetArtWort() == b.GetArtWort() &&
           std::fabs(a.GetWinkel() - b.GetWinkel()) < GeoEps();
}

double CLevelData::GetLaenge(const CPunkt& n) const
{
    // Tested before the sine, so a zero level yields 0 even where the cut runs along the plane.
    if (std::fabs(m_dLevel) < GeoEps())
        return 0.0;
    const double dTheta = NormalizeAngle(GetWinkel() - (IsVonNeigung() ? 0.0 : BerechneNeigung(n)));
    const double dSinus = std::sin(dTheta);
    if (std::fabs(dSinus) < GeoEps())
        return DBL_MAX;
    // At level 10 on a 30° plane the square cut (sine of 270°) gives 10, the plumb cut (240°)
    // 11.55 and the horizontal cut (330°) 20. The result is negative for a negative level or a
    // positive sine.
    return -m_dLevel / dSinus;
}

// Callers must first rule out a length of DBL_MAX, as Summe does, because the length is multiplied
// in unchecked.
void CLevelData::GetVerschiebung(CPunkt& verschiebung, const CPunkt& n, double dErsatzAzimut) const
{
    CPunkt richtung;
    GetRichtung(richtung, n, dErsatzAzimut);
    verschiebung = GetLaenge(n) * richtung;
    verschiebung.SetPosition(FALSE);
}

// ---- CLevelMap

CLevelMap::CLevelMap(CLevelMap* pQuelle, int nEinstellung) : m_pQuelle(pQuelle)
{
    SetEinstellung(nEinstellung);
}

BOOL CLevelMap::SetEinstellung(int nEinstellung)
{
    const DWORD s = static_cast<DWORD>(nEinstellung);
    // The default 505 ends in binary 1001, so a new map gets 0101, which is 5; value bits above
    // bit 3 are dropped.
    const DWORD dwNeu = (m_dwEinstellung & ~DWORD{0xF}) | (s & 0x3) | ((s & 0x4) << 1) | ((s & 0x8) >> 1);
    const BOOL bGeaendert = dwNeu != m_dwEinstellung;
    m_dwEinstellung = dwNeu;
    return bGeaendert;
}

void CLevelMap::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_pQuelle << m_dwEinstellung;
        return;
    }
    ar >> m_pQuelle;
    // A map that lay below itself would sum for ever.
    for (const CLevelMap* pUnten = m_pQuelle; pUnten; pUnten = pUnten->m_pQuelle)
        if (pUnten == this)
        {
            // Cleared before the throw, so that no ring stays behind for the recursive calls.
            m_pQuelle = nullptr;
            AfxThrowArchiveException(CArchiveException::badIndex);
        }
    ar >> m_dwEinstellung;
}

BOOL CLevelMap::HatVersatz(const CKennungsObject* pSchluessel) const
{
    return m_pQuelle ? m_pQuelle->HatVersatz(pSchluessel) : FALSE;
}

const CLevelData* CLevelMap::GetLevelData(const CKennungsObject* /*pSchluessel*/) const
{
    return nullptr;
}

BOOL CLevelMap::Summe(const CKennungsObject* pSchluessel, const CPunkt& n, double& dLevel,
                      CPunkt& verschiebung) const
{
    BOOL bGefunden = FALSE;
    if (m_pQuelle)
        bGefunden = m_pQuelle->Summe(pSchluessel, n, dLevel, verschiebung);
    else
    {
        // Only the bottom map resets the outputs, so callers need not initialise them.
        dLevel = 0.0;
        verschiebung = CPunkt(0.0, 0.0, 0.0);
        verschiebung.SetPosition(FALSE);
    }
    if (const CLevelData* pLevel = GetLevelData(pSchluessel))
    {
        dLevel += pLevel->GetLevel();
        bGefunden = TRUE;
        // A cut along the plane gives no displacement; its largest-double length would throw
        // the plane out of the roof.
        if (pLevel->GetLaenge(n) != DBL_MAX)
        {
            CPunkt v;
            pLevel->GetVerschiebung(v, n, 0.0);
            // Subtracted because the cut points into the roof: with the square cut, v is -level ×
            // n and the plane moves outwards by the level.
            verschiebung -= v;
        }
        else if (pLevel->ErstesMalParallel())
            CGesamtBerechnungsDienste::Get().VermerkeFehler("CLevelMap::Summe");
    }
    return bGefunden;
}

const CKennungsObject* DachflaechenSchluessel(const CTraegerFlaeche* pFlaeche)
{
    if (!pFlaeche || !pFlaeche->IsDachflaeche())
        return nullptr;
    const CTraegerMultiPlane* pGebaeude = GetTraegerMultiPlane();
    if (!pGebaeude || pFlaeche->GetMultiPlane() != pGebaeude)
        return nullptr;
    return pFlaeche->GetKennungsObjekt();
}

BOOL CLevelMap::IstDachflaecheVersetzt(const CTraegerFlaeche* pFlaeche) const
{
    if (!pFlaeche)
        return HatVersatz(nullptr);
    const CKennungsObject* pSchluessel = DachflaechenSchluessel(pFlaeche);
    // A null key would ask about any plane, so a plane without a key is answered here.
    return pSchluessel ? HatVersatz(pSchluessel) : FALSE;
}

const CLevelData* CLevelMap::GetLevelDataFuer(const CTraegerFlaeche* pFlaeche) const
{
    return GetLevelData(DachflaechenSchluessel(pFlaeche));
}

// ---- CEqualLevel

CEqualLevel::CEqualLevel(double dLevel) : m_Level(dLevel) {}

void CEqualLevel::Serialize(CArchive& ar)
{
    CLevelMap::Serialize(ar);
    // The record's kind word, angle, version and level follow the map's part directly; reading
    // relies on this order.
    m_Level.Serialize(ar);
}

CEqualLevel::CEqualLevel(const double& dLevel, const CAbschnitt& abschnitt, CLevelMap* pQuelle,
                         int nEinstellung)
    : CLevelMap(pQuelle, nEinstellung), m_Level(abschnitt, dLevel)
{
}

BOOL CEqualLevel::HatVersatz(const CKennungsObject* pSchluessel) const
{
    // Levels are not summed here: 20 over -20 still counts as displaced.
    return std::fabs(m_Level.GetLevel()) > GeoEps() ? TRUE : CLevelMap::HatVersatz(pSchluessel);
}

const CLevelData* CEqualLevel::GetLevelData(const CKennungsObject* /*pSchluessel*/) const
{
    return &m_Level;
}
