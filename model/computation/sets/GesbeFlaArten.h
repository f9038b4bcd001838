// The carrier-plane sets by kind of plane, and the factory that picks the set for a plane. The
// roof, wall, ceiling and tie-beam sets know the stages of their own member kinds; the lath,
// coupled-purlin and floor-cover sets refine their roof or wall set for the layers.
#pragma once

#include "core/ScopedInstall.h"
#include "model/computation/sets/GesbeFla.h"

#include <initializer_list>

class CSchichtTraegerFlaeche;
class CWand;
class CWandPlatten;

// Roof planes (kinds 1, 2, 3, 11), GesbeFlaDach.cpp. Before rafters are distributed the set gives
// its carrier edges the heads the rafters end with, moves its edges to the verge rafters beside the
// plane and takes out what verge rafters, purlins, hip rafters, round logs, dormers and openings
// occupy.
class CGesbeFla_Dach : public CGesbeFla
{
public:
    BOOL IsTraegerArt(const CTraegerFlaeche& flaeche) const override { return flaeche.IsDachflaeche(); }
    // Without the set's division nothing changes. Edges of kind 10 keep their head; eaves get the
    // rafter pattern's first head; shared edges its second, else the head from the neighbour's
    // fall; kink edges one of the two by their run or the head against the neighbour; the others
    // a plumb head.
    void SetzeKopfMuster() override;
    // The first verge rafter of each edge whose offset exceeds its width moves the edges of the
    // set's planes along its edge out to it.
    void BerechneRandHoelzer();
    // The areas of the verge rafters whose offset is below their width.
    void FF_FlugSparren(CTraegerArray& fehlFlaechen) const;
    // The areas the openings take out for the set's division; none without the division.
    void FF_Oeffnungen(CTraegerArray& fehlFlaechen) const;
    // The areas of the dormers on the roof plane.
    void FF_Gaupen(CTraegerArray& fehlFlaechen) const;

protected:
    // 500 the verge rafters; 600 their areas and the openings; 650 the verge rafters and the
    // openings; 700 all three; 1000 the verge rafters, the areas of the edge rafters, purlins, hip
    // rafters and round logs on the set, and the dormers. The verge rafters' areas join the set.
    void SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                            const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite) override;
};

// The roof planes under a roof layer's laths or pantiles: the planes of a roof-plane definition's
// identity, which also takes the layer planes over them, with the dormers' areas cut out. The
// laths end square on the planes' edges, whose heads stay the rafters'.
class CGesbeFla_Dach_Lattung : public CGesbeFla_Dach
{
public:
    CGesbeFla_Dach_Lattung() { NimmSchichtFlaechen(); }
    // Empty, 0, unless the plane's identity object is a roof-plane definition.
    int Init(CTraegerFlaeche* pFlaeche, DWORD dwStufe) override;
    void SetzeKopfMuster() override {}
    // The eaves boards of the set's batten layer made anew (GesbeFlaTraufbohlen.cpp): the layer's
    // boards removed, then one on each edge of each plane's outline that runs within about 45° of
    // the plane's level direction, each plane first turned to face as the base plane. Nothing
    // without a base plane whose identity is a roof-plane definition with a batten layer; a
    // failure ends the pass and joins the computation's failures.
    void ErzeugeTraufbohlen();

protected:
    // At every stage the areas of the dormers on the base plane's definition.
    void SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                            const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite) override;
};

// The roof planes under a coupled-purlin layer, as under laths: the purlins' strips are cut on the
// layer plane with the dormers' areas taken out. The set knows the layer face it was made for.
class CGesbeFla_Koppelpfette : public CGesbeFla_Dach_Lattung
{
public:
    int Init(CTraegerFlaeche* pFlaeche, DWORD dwStufe) override;
    // The layer face the set was made for; null when it was made for another plane.
    CSchichtTraegerFlaeche* GetSchichtFlaeche() const;

private:
    CPtr<CSchichtTraegerFlaeche> m_pSchichtFlaeche;
};

// Wall planes (kind 5), GesbeFlaWand.cpp; members end square on their edges. Before studs, nogs
// and battens are distributed the set stretches its planes to the wall's length and takes out what
// openings, sills, bottom plates, corner studs, purlins, purlin supports and members against the
// wall occupy.
class CGesbeFla_Wand : public CGesbeFla
{
public:
    // The wall stages: surface bottom plates, edge bottom plates, corner studs, the two panel
    // sides, the stud computation and the infill fields.
    static constexpr DWORD kStufeSchwellen = 600;
    static constexpr DWORD kStufeKantenSchwellen = 700;
    static constexpr DWORD kStufeEckstiele = 800;
    static constexpr DWORD kStufePlatten = 900;
    static constexpr DWORD kStufePlatten2 = 950;
    static constexpr DWORD kStufeGefache = 1100;

    BOOL IsTraegerArt(const CTraegerFlaeche& flaeche) const override
    {
        return flaeche.GetArt() == CTraegerFlaeche::kArtWand;
    }
    void SetzeKopfMuster() override { LoescheKopfMuster(); }

    // The wall the base plane belongs to, or null.
    CWand* GetWand() const;
    // The edge sills with an offset take their areas out of the set's planes.
    void BerechneRandHoelzer();
    // Stretches the planes along the wall to the wall's extent: only vertical edges at the set's
    // ends move, each plane as long as a move takes effect. Nothing without base plane or wall.
    void DehneAufWandlaenge();
    // The areas of the wall windows, then the doors, on the set's planes; none without division.
    void FF_Oeffnungen(CTraegerArray& fehlFlaechen) const;
    // The areas of the purlin supports on the wall of the set's stud division, last to first;
    // without bAlle only those whose switch is clear.
    void FF_PfettenAuflager(CTraegerArray& fehlFlaechen, BOOL bAlle) const;
    // The areas the windows and doors of the base plane's identity take out of the wall panels,
    // projected onto the set's first plane.
    void FF_Plattenoeffnungen(CTraegerArray& fehlFlaechen, const CWandPlatten& platten) const;

protected:
    // 600 the dormer's adaptation and the openings; 700 stretched, the openings (not in projects
    // of kind 2), the supports whose switch is clear, the surface bottom plates; 800 the sills,
    // stretched, openings, bottom plates and the bottom plates and purlins against the wall; 900
    // and 950 the panel openings of the side; 1000 the sills, bottom plates, all supports, corner
    // studs, and the bottom plates, corner studs and purlins against the wall; 1100 the infill
    // fields.
    void SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                            const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite) override;

private:
    // The members of exactly class CHolz of the kinds that lie against the base plane give their
    // areas.
    void FF_NachbarHoelzer(CTraegerArray& fehlFlaechen, std::initializer_list<UINT> arten) const;
};

// Wall lath, installation lath, boarding and log-plank layers.
class CGesbeFla_Wand_Lattung : public CGesbeFla_Wand
{
};

// Floor-cover layers.
class CGesbeFla_Bodendeckel : public CGesbeFla_Wand
{
};

// Joist layers of ceilings (kind 6), GesbeFlaDecke.cpp; members end square on their edges. Before
// joists are distributed the set moves its edges in to the edge joists and takes out what edge
// joists and storey bearers occupy.
class CGesbeFla_Decke : public CGesbeFla
{
public:
    BOOL IsTraegerArt(const CTraegerFlaeche& flaeche) const override
    {
        return flaeche.GetArt() == CTraegerFlaeche::kArtBalkenlage;
    }
    void SetzeKopfMuster() override { LoescheKopfMuster(); }
    // Every edge position of the project without a pattern or with a cross-section of no width or
    // thickness goes, with what depends on it. Each edge joist on the set whose offset exceeds the
    // tolerance then moves the set's edges along its edge in by that offset.
    void BerechneRandHoelzer();

protected:
    // 1000 the edge joists moved to and their areas with the storey bearers'; 1100 the edge
    // joists moved to and the infill fields of the base plane rebuilt with the neighbours. A
    // failure leaves the set uncut and joins the run's failures.
    void SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                            const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite) override;
};

// Tie-beam planes (kind 7), GesbeFlaDecke.cpp.
class CGesbeFla_Zange : public CGesbeFla
{
public:
    BOOL IsTraegerArt(const CTraegerFlaeche& flaeche) const override
    {
        return flaeche.GetArt() == CTraegerFlaeche::kArtZangen;
    }

protected:
    // Every stage the storey bearers' areas; at 1000 also the purlins' when the base plane's tie
    // division joins its purlins (input 40289). A failure leaves the set uncut and joins the run's
    // failures.
    void SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                            const Feld_Ptr<CHolz>* pNachbarHolzArr, int nSeite) override;
};

// The face sets an opening's trimming builds its members in: copies of planes, of any kind, that no
// stage prepares.
class CGesbeFlaKopie : public CGesbeFla
{
public:
    BOOL IsTraegerArt(const CTraegerFlaeche& flaeche) const override
    {
        (void)flaeche;
        return TRUE;
    }
};

// What the factory asks of the layers about a plane; the layer subsystem installs its own, and
// until then only the carrier planes of the roof layers are known, as coupled-purlin or other roof
// layer planes.
class CGesbeFlaSchichten : public CInstallierbar<CGesbeFlaSchichten>
{
public:
    // The layer a layer carrier plane belongs to, by the set it needs.
    enum SchichtArt
    {
        kKeineSchicht,
        kKoppelpfettenSchicht,
        kDachSchicht,       // covering, battens, counter-battens
        kWandLattenSchicht, // wall laths, installation laths, boarding, log planks
        kBodendeckelSchicht
    };

    virtual ~CGesbeFlaSchichten() = default;
    virtual SchichtArt GetSchichtArt(const CTraegerFlaeche& flaeche) const;
    // Whether a pantile layer of the project lists the plane among its planes.
    virtual BOOL IsPfannenFlaeche(const CTraegerFlaeche& flaeche) const
    {
        (void)flaeche;
        return FALSE;
    }
};

// The set that fits the plane, filled for the stage; the caller owns it. Null for no plane, a plane
// paired with another, a plane no set fits, or a failure on the way (noted as a failure). A set
// whose identity has no planes comes back empty.
CGesbeFla* ErzeugeGesbeFla(CTraegerFlaeche* pFlaeche, DWORD dwStufe);
