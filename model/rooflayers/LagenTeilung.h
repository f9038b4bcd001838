// CLagenTeilung: the division of a tile course into batten rows, in plan. Its frame has the row
// direction e_u (along the battens) and the across direction e_v; a plan point is (u, v) in it.
// It holds copies of the course's tile faces with the eaves-side and ridge-side edges moved by the
// lath overhangs, the batten lines (sections of equal spacing: line n lies at origin v0 + start +
// spacing × (n − first line of its section)) and the origin u0 of the tile grid along the rows.
// This form lays one section of lines at the largest spacing the data allow between the eaves and
// the ridge references and puts the tile grid at the left reference; it is stored as the tiled
// plane's layout stores itself, a first section (CTeilungsAbschnitt) with the division after it.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"

class CPfannenFlaeche;
class CPfannenLage;

class CTeilungsAbschnitt : public CRefObject
{
    DECLARE_SERIAL(CTeilungsAbschnitt)
public:
    CTeilungsAbschnitt() = default;
    ~CTeilungsAbschnitt() override = default;
    CTeilungsAbschnitt(const CTeilungsAbschnitt&) = delete;
    CTeilungsAbschnitt& operator=(const CTeilungsAbschnitt&) = delete;

    // Version 1: first, last, start, spacing, the next section.
    void Serialize(CArchive& ar) override;

    CRefPointer<CTeilungsAbschnitt> m_pNaechster;
    double m_dStart = 0.0;
    double m_dAbstand = 0.0;
    int m_nErste = 0;
    int m_nLetzte = 0;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsAbschnitt)

class CLagenTeilung : public CTeilungsAbschnitt
{
    DECLARE_SERIAL(CLagenTeilung)
public:
    // The flag word.
    enum : int
    {
        Gespiegelt = 0x01,
        AbstandImBereich = 0x10,
        LinkerRandAmBezug = 0x20,
        RechterRandAmBezug = 0x40
    };

    // For a read.
    CLagenTeilung() = default;
    // Built for the course at once.
    explicit CLagenTeilung(CPfannenLage* pLage);
    ~CLagenTeilung() override;

    // The faces from the course's tile faces with the lath overhangs, and (with bNeuTeilen) the
    // batten rows between the eaves and the ridge references.
    void Aufbauen(CPfannenLage* pLage, BOOL bNeuTeilen);
    // Places the tile grid's origin; whether it moved by more than the tolerance.
    BOOL BerechneRaster(CPfannenLage* pLage);

    int GetZeilenAnzahl() const { return m_nZeilen; }
    int GetFlags() const { return m_nFlags; }
    // -1 for a mirrored direction, else +1.
    int GetRichtung() const { return (m_nFlags & Gespiegelt) ? -1 : 1; }
    const CRefObjectArray<CPfannenFlaeche>& GetFlaechen() const { return m_Flaechen; }
    // The reference u of the right (TRUE) or the left verge side.
    double GetRandBezug(BOOL bRechts) const { return bRechts ? m_ObenRechts.x : m_UntenLinks.x; }

    // The plan point u·e_u + v·e_v.
    void GetPunkt(CPunkt& p, const double& u, const double& v) const;
    double GetU(const CPunkt& p) const;
    double GetV(const CPunkt& p) const;
    // u0, the v of line n and the spacing to the next line; 1 in a section, -1 at the last line of
    // a section another follows, 0 outside.
    int GetZeile(int n, double& u0, double& v, double* pAbstand) const;
    // The signed row index of the point (see the implementation) with the distances below and
    // above.
    int GetZeilenIndex(const CPunkt& p, double* pUnten, double* pOben) const;
    // The plan azimuth of e_u.
    double GetZeilenWinkel() const;

    // The first section, version 2: det, e_v, the faces, the origin, e_u, the corners, flags,
    // rows, the verge references.
    void Serialize(CArchive& ar) override;

private:
    // The section of line n; null when none holds it.
    const CTeilungsAbschnitt* AbschnittVon(int n) const;

    int m_nFlags = 0;
    CRefObjectArray<CPfannenFlaeche> m_Flaechen;
    double m_dDet = 1.0;
    CPunkt2D m_Quer{0.0, 1.0};
    CPunkt2D m_Laengs{1.0, 0.0};
    // The smallest and the largest (u, v) of the faces' corners; the u of the line the grid is
    // bound to, the v of the eaves and the ridge references.
    CPunkt2D m_UntenLinks{0.0, 0.0};
    CPunkt2D m_ObenRechts{0.0, 0.0};
    double m_dSpaltenBezug = 0.0;
    double m_dBezugUnten = 0.0;
    double m_dBezugOben = 0.0;
    // u0 and v0.
    CPunkt2D m_Ursprung{0.0, 0.0};
    int m_nZeilen = 0;
};
DECLARE_RUNTIME_CLASS_OF(CLagenTeilung)
