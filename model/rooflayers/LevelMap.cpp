#include "model/rooflayers/LevelMap.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <cfloat>
#include <cmath>

namespace
{
constexpr double kSenkrechtNachUnten = 1.5 * kPi;
constexpr DWORD kArtBitsUnten = 0xFFFF;
} // namespace

// ---- CAbschnitt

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
        const CPunkt v(-n.z * n.x, -n.z * n.y, n.x * n.x + n.y * n.y);
        e = v.GetNeigungswinkel();
    }
    return n.z < 0.0 ? kPi - e : e;
}

void CAbschnitt::GetRichtung(CPunkt& richtung, const CPunkt& n, double dErsatzAzimut) const
{
    double dAzimut = dErsatzAzimut;
    if (n.x != 0.0 || n.y != 0.0)
        dAzimut = CPunkt(-n.y, n.x, 0.0).GetWinkelXY() + kPi / 2.0;
    const double dElevation = NormalizeAngle(IsVonNeigung() ? m_dWinkel + BerechneNeigung(n) : m_dWinkel);
    richtung = CPunkt(1.0, dAzimut, dElevation, TRUE, FALSE);
}

double CAbschnitt::GetLaenge(const CPunkt& /*n*/) const
{
    return DBL_MAX;
}

// ---- CLevelData

double CLevelData::GetLaenge(const CPunkt& n) const
{
    if (std::fabs(m_dLevel) < GeoEps())
        return 0.0;
    const double dTheta = NormalizeAngle(GetWinkel() - (IsVonNeigung() ? 0.0 : BerechneNeigung(n)));
    const double dSinus = std::sin(dTheta);
    if (std::fabs(dSinus) < GeoEps())
        return DBL_MAX;
    return -m_dLevel / dSinus;
}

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
    // Settings bits 0-1 stay, bit 2 moves to bit 3 and bit 3 to bit 2.
    const DWORD s = static_cast<DWORD>(nEinstellung);
    m_dwEinstellung = (s & 0x3) | ((s & 0x4) << 1) | ((s & 0x8) >> 1);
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
        dLevel = 0.0;
        verschiebung = CPunkt(0.0, 0.0, 0.0);
        verschiebung.SetPosition(FALSE);
    }
    if (const CLevelData* pLevel = GetLevelData(pSchluessel))
    {
        CPunkt v;
        pLevel->GetVerschiebung(v, n, 0.0);
        dLevel += pLevel->GetLevel();
        verschiebung -= v;
        bGefunden = TRUE;
    }
    return bGefunden;
}

// ---- CEqualLevel

CEqualLevel::CEqualLevel(const double& dLevel, const CAbschnitt& abschnitt, CLevelMap* pQuelle,
                         int nEinstellung)
    : CLevelMap(pQuelle, nEinstellung), m_Level(abschnitt, dLevel)
{
}

BOOL CEqualLevel::HatVersatz(const CKennungsObject* pSchluessel) const
{
    return std::fabs(m_Level.GetLevel()) > GeoEps() ? TRUE : CLevelMap::HatVersatz(pSchluessel);
}

const CLevelData* CEqualLevel::GetLevelData(const CKennungsObject* /*pSchluessel*/) const
{
    return &m_Level;
}
