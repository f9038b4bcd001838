// Level maps: how far each roof plane is raised for one layer of the roof build-up, and in which
// direction its edges travel when it is. CAbschnitt is the cut direction (plumb, horizontal or
// square to the plane), CLevelData a level square to the plane with its cut direction, CLevelMap
// the map of one layer over the map of the layer below, and CEqualLevel the map that gives every
// plane the same level (the computation's roof bodies at an offset). What the layered roof needs
// of them so far: the levels are not stored, and per-plane maps come with the layer sheet.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"

class CKennungsObject;

class CAbschnitt : public CRefObject
{
public:
    // The cut kinds: 0 plumb (straight down), 1 horizontal, any other square to the plane.
    explicit CAbschnitt(int nArt = 2) { SetArt(nArt); }
    CAbschnitt(const CAbschnitt&) = default;
    CAbschnitt& operator=(const CAbschnitt&) = default;

    // 0: kind 0 at 3π/2; 1: kind 2 at 0; other: bits 0 and 2 set, bits 1 and 3-15 cleared, at 3π/2.
    // The high 16 bits of the kind word stay.
    void SetArt(int nArt);
    DWORD GetArtWort() const { return m_dwArt; }
    // The elevation of the cut direction, measured from the plane's slope when bit 0 is set.
    double GetWinkel() const { return m_dWinkel; }
    BOOL IsVonNeigung() const { return (m_dwArt & 1) != 0; }

    // The unit cut direction for a plane of unit normal n: the azimuth of the plane's uphill
    // direction (the fallback for a level plane) at the kind's elevation.
    void GetRichtung(CPunkt& richtung, const CPunkt& n, double dErsatzAzimut) const;
    // A bare cut direction has no level: the largest double.
    virtual double GetLaenge(const CPunkt& n) const;

    // The slope of a plane of unit normal n, 0 to π.
    static double BerechneNeigung(const CPunkt& n);

private:
    DWORD m_dwArt = 0;
    double m_dWinkel = 0.0;
};

class CLevelData : public CAbschnitt
{
public:
    CLevelData(const CAbschnitt& abschnitt, double dLevel) : CAbschnitt(abschnitt), m_dLevel(dLevel) {}

    double GetLevel() const { return m_dLevel; }
    // The distance along the cut direction that raises the plane by the level: 0 for a level
    // within the tolerance, the largest double when the cut runs along the plane.
    double GetLaenge(const CPunkt& n) const override;
    // The cut direction scaled by that distance.
    void GetVerschiebung(CPunkt& verschiebung, const CPunkt& n, double dErsatzAzimut) const;

private:
    double m_dLevel = 0.0;
};

class CLevelMap : public CRefObject
{
public:
    // The map of the layer below (none at the bottom) and the settings word (505 by default).
    CLevelMap(CLevelMap* pQuelle, int nEinstellung);

    // Whether a non-zero level applies to the plane's identity object: the source map's answer here.
    virtual BOOL HatVersatz(const CKennungsObject* pSchluessel) const;
    // The level record of the identity object; none here.
    virtual const CLevelData* GetLevelData(const CKennungsObject* pSchluessel) const;

    // The sum over this map and the maps below it of the identity object's level, and of its
    // displacement for a plane of unit normal n (outwards, so that the plane rises by the level).
    // Whether any map had a record for it.
    BOOL Summe(const CKennungsObject* pSchluessel, const CPunkt& n, double& dLevel,
               CPunkt& verschiebung) const;

    DWORD GetEinstellung() const { return m_dwEinstellung; }

private:
    CRefPointer<CLevelMap> m_pQuelle;
    DWORD m_dwEinstellung = 0;
};

class CEqualLevel : public CLevelMap
{
public:
    static constexpr int kStandardEinstellung = 505;
    // The level for every plane with the section's cut direction.
    CEqualLevel(const double& dLevel, const CAbschnitt& abschnitt, CLevelMap* pQuelle = nullptr,
                int nEinstellung = kStandardEinstellung);

    // TRUE for a level beyond the tolerance; at level zero the source map answers.
    BOOL HatVersatz(const CKennungsObject* pSchluessel) const override;
    const CLevelData* GetLevelData(const CKennungsObject* pSchluessel) const override;

private:
    CLevelData m_Level;
};
