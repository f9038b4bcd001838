// CPfannenSchicht: the tile layer, the layered roof body of the covering: the roof solved at the
// level of the battens, on which laths and tiles are laid out. A project has at most one; it stands
// at the head of the chain of layered roof bodies (GetPfannenSchicht). Each identity group of its
// carrier faces holds one tile course (CPfannenLage), which works on tile faces: the group's faces
// in plan with the layer's openings cut out, on one set of tile edges that all faces share.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/TGeoSet.h"
#include "model/rooflayers/PfannenFlaeche.h"
#include "model/rooflayers/SchichtDach.h"

class CPfannenLage;
class CSchichtResult;
class PFDataGlobal;

// The temporary list of the layer's roof-window openings while it updates.
class CAMLochArray : public CRefObjectArray<CSchichtLoch>
{
    DECLARE_DYNAMIC(CAMLochArray)
public:
    CAMLochArray() : CRefObjectArray<CSchichtLoch>(0) {}
};

class CPfannenSchicht : public CSchichtDach
{
    DECLARE_SERIAL(CPfannenSchicht)
public:
    // The parameters of the shared edge set.
    static constexpr int kSetHashGroesse = 17;
    static constexpr int kSetBlockGroesse = 10;

    // For a read.
    CPfannenSchicht();
    // The layered body unlinked with a new edge set and no global data; linked (and stored) when
    // asked.
    CPfannenSchicht(BOOL bEinketten, CLevelMap* pParent, CSchicht* pSchicht);
    ~CPfannenSchicht() override;

    CSchichtDach* AlsPfannenSchicht() override { return this; }

    // ---- Courses ----
    // The group's course, made when the group has none and belongs to this body; null for none.
    CPfannenLage* GetPfannenLage(CTraegerKennung* pGruppe);
    // The course over the building's carrier face (its first group sharing an identity object with
    // the face's), or the first course without a face, brought up to date; null for none.
    CPfannenLage* GetLage(CTraegerFlaeche* pFlaeche, BOOL bVollstaendig);
    // A course's faces changed: its neighbours and roof windows follow (with bWeitergeben), the
    // observers are told. The number of windows that answered.
    int LageGeaendert(CPfannenLage* pLage, BOOL bWeitergeben);

    // ---- Tile faces of a course ----
    // The course's group's faces in plan without the openings other than its roof windows, sorted
    // by IstVor; whether a roof window lies on one of them (cut out by SchneideFensterAus).
    BOOL ErzeugePfannenFlaechen(CPfannenLage* pLage, CRefObjectArray<CPfannenFlaeche>& faces);
    // Cuts the roof windows lying on the course's group out of the faces; whether any was found.
    BOOL SchneideFensterAus(CPfannenLage* pLage, CRefObjectArray<CPfannenFlaeche>& faces);
    // The contours of the roof-window openings into the emptied list; whether there was one.
    BOOL GetFensterKonturen(CRefObjectArray<CFlaeche>& list);
    CTGeoSet<CPfannenKante>* GetPfannenKantenSet() const { return m_pKantenSet; }

    // ---- Global data and results ----
    // Null until data is given.
    PFDataGlobal* GetGlobaleDaten() const;
    // A copy of the new data becomes the layer's; the courses are invalidated and take it over as
    // far as it changed (everything with bAlleNeu). Whether anything changed.
    BOOL SetGlobaleDaten(PFDataGlobal* pNeu, BOOL bAlleNeu);
    // Σ⌈length / ridge tile length⌉ over the ridges (carrier kind 3) and the hips (kind 1).
    int AnzahlFirstziegel();
    int AnzahlGratziegel();
    // The sum of the courses' results with the ridge and hip tiles.
    void GetErgebnis(CSchichtResult& r);

    // ---- The layered body ----
    // The base update, then the roof windows handed to the courses they lie on.
    BOOL Aktualisieren(CMultiPlane* pZiel, int nEinstellung) override;
    // An opening on a course's face invalidates the course's openings.
    void OeffnungGeaendert(CSchichtLoch* pLoch, CTraegerFlaeche* pFlaeche) override;

    // Schema 2: the layered body, the version, the global data, the edge set; version 1 holds
    // neither (a new edge set, no global data).
    void Serialize(CArchive& ar) override;

private:
    // Carrier edges of the kind, each counted in tiles of length L.
    int ZaehleZiegel(int nTraegerArt);

    int m_nWiedereintritt = 0;
    CRefPointer<CTGeoSet<CPfannenKante>> m_pKantenSet;
    CRefPointer<PFDataGlobal> m_pGlobal;
};
DECLARE_RUNTIME_CLASS_OF(CPfannenSchicht)

// The up-to-date course over the face of the tile layer; null when there is no tile layer.
CPfannenLage* GetAktuellePfannenLage(CTraegerFlaeche* pFlaeche);
