// Level maps: how far each roof plane is raised for one layer of the roof build-up, and in which
// direction its edges travel when it is. CAbschnitt is the cut direction (plumb, horizontal or
// square to the plane), CLevelData a level square to the plane with its cut direction, CLevelMap
// the map of one layer over the map of the layer below, so that the levels of a stack of layers
// add up, and CEqualLevel the map that gives every plane the same level (height sections and the
// computation's roof bodies at an offset). The map keyed by the roof planes' identity objects is
// CTraegerMap (TraegerMap.h).
#pragma once

#include "core/RefPointer.h"
#include "core/RuntimeClassOf.h"
#include "geometry/Punkt.h"

#include <utility>

class CKennungsObject;
class CSchicht;
class CTraegerFlaeche;

class CAbschnitt : public CRefObject
{
    DECLARE_SERIAL(CAbschnitt)
public:
    // The cut kinds: 0 plumb (straight down), 1 horizontal, any other square to the plane.
    explicit CAbschnitt(int nArt = 2) { SetArt(nArt); }
    CAbschnitt(const CAbschnitt&) = default;
    CAbschnitt& operator=(const CAbschnitt&) = default;

    // The kind word, then the angle; no version word.
    void Serialize(CArchive& ar) override;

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

DECLARE_RUNTIME_CLASS_OF(CAbschnitt)

class CLevelData : public CAbschnitt
{
    DECLARE_SERIAL(CLevelData)
public:
    // Square to the plane at that level.
    explicit CLevelData(double dLevel = 0.0) : m_dLevel(dLevel) {}
    CLevelData(const CAbschnitt& abschnitt, double dLevel) : CAbschnitt(abschnitt), m_dLevel(dLevel) {}
    // The template's cut direction at the layer's distance from the first layer of its set.
    CLevelData(const CSchicht& schicht, const CLevelData& vorlage);
    CLevelData(const CLevelData&) = default;
    CLevelData& operator=(const CLevelData&) = default;
    // The kind, the angle and the level of the other record.
    void Assign(const CLevelData& quelle) { *this = quelle; }

    // The cut direction's part, version 1, the level.
    void Serialize(CArchive& ar) override;

    double GetLevel() const { return m_dLevel; }
    // The distance along the cut direction that raises the plane by the level: 0 for a level
    // within the tolerance, the largest double when the cut runs along the plane.
    double GetLaenge(const CPunkt& n) const override;
    // The cut direction scaled by that distance.
    void GetVerschiebung(CPunkt& verschiebung, const CPunkt& n, double dErsatzAzimut) const;

    // TRUE only the first time it is asked: the running computation hears once of a record whose
    // cut runs along a plane.
    bool ErstesMalParallel() const { return !std::exchange(m_bParallelGemeldet, true); }

private:
    double m_dLevel = 0.0;
    mutable bool m_bParallelGemeldet = false;
};
DECLARE_RUNTIME_CLASS_OF(CLevelData)

// Equal levels and cut directions within the tolerance, and the same kind word.
BOOL IstGleich(const CLevelData& a, const CLevelData& b);

class CLevelMap : public CRefObject
{
    DECLARE_SERIAL(CLevelMap)
public:
    static constexpr int kStandardEinstellung = 505;

    // The map of the layer below (none at the bottom) and the settings word.
    explicit CLevelMap(CLevelMap* pQuelle = nullptr, int nEinstellung = kStandardEinstellung);

    // The map below, then the settings word; no version word.
    void Serialize(CArchive& ar) override;

    // Whether a non-zero level applies to the plane's identity object: the source map's answer here.
    virtual BOOL HatVersatz(const CKennungsObject* pSchluessel) const;
    // The level record of the identity object; none here.
    virtual const CLevelData* GetLevelData(const CKennungsObject* pSchluessel) const;

    // The sum over this map and the maps below it of the identity object's level, and of its
    // displacement for a plane of unit normal n (outwards, so that the plane rises by the level).
    // A record whose cut runs along the plane adds its level but no displacement, and the running
    // computation is told once per record. Whether any map had a record for it.
    BOOL Summe(const CKennungsObject* pSchluessel, const CPunkt& n, double& dLevel,
               CPunkt& verschiebung) const;

    // For a roof carrier plane of the building's carrier body, whether its identity object has a
    // level; for none, whether any plane has; for any other plane, FALSE.
    BOOL IstDachflaecheVersetzt(const CTraegerFlaeche* pFlaeche) const;
    // The record of a roof carrier plane's identity object; for any other plane or none, the
    // record for no key.
    const CLevelData* GetLevelDataFuer(const CTraegerFlaeche* pFlaeche) const;

    // The settings word's bits 0-1 take bits 0-1 of the value, bit 3 its bit 2 and bit 2 its bit 3,
    // the rest stays. Whether the word changed.
    BOOL SetEinstellung(int nEinstellung);
    DWORD GetEinstellung() const { return m_dwEinstellung; }
    CLevelMap* GetQuelle() const { return m_pQuelle; }

private:
    CRefPointer<CLevelMap> m_pQuelle;
    DWORD m_dwEinstellung = 0;
};
DECLARE_RUNTIME_CLASS_OF(CLevelMap)

// The identity object of a roof carrier plane of the building's carrier body; null for any other.
const CKennungsObject* DachflaechenSchluessel(const CTraegerFlaeche* pFlaeche);

class CEqualLevel : public CLevelMap
{
    DECLARE_SERIAL(CEqualLevel)
public:
    // The level for every plane, square to it.
    explicit CEqualLevel(double dLevel = 0.0);
    // The level for every plane with the section's cut direction.
    CEqualLevel(const double& dLevel, const CAbschnitt& abschnitt, CLevelMap* pQuelle = nullptr,
                int nEinstellung = kStandardEinstellung);

    // The map's part, then the record in place.
    void Serialize(CArchive& ar) override;

    // TRUE for a level beyond the tolerance; at level zero the source map answers.
    BOOL HatVersatz(const CKennungsObject* pSchluessel) const override;
    const CLevelData* GetLevelData(const CKennungsObject* pSchluessel) const override;

private:
    CLevelData m_Level;
};
DECLARE_RUNTIME_CLASS_OF(CEqualLevel)
