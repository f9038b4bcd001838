// CSchichtDach: the roof of the building solved again at the level of one layer of the roof
// build-up, as a carrier body whose faces are the roof planes at that level, grouped by the roof
// planes' identities so that what hangs on a face (a tile course) survives a recomputation.
//
// The body computes itself lazily in stages, each guarded by a "done" bit of its flag word:
//   roof body (0x040)   the roof solved at the level map's levels;
//   faces (0x080)       the roof body's faces grouped into this body's carrier faces;
//   dormer openings (0x100), chimneys (0x200), roof windows (0x400) the openings made;
//   matched (0x800)     the openings matched against the faces.
// Changes of the roof, a carrier plane, an opening or the settings clear bits, and the next
// Aktualisieren redoes only the stages whose bits are clear. Every layered roof body of a project
// stands in one chain behind a global head (SchichtDachKette.h); the tile layer, when there is
// one, is the head.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Schichten.h"
#include "model/roof/DachKoerper.h"
#include "model/rooflayers/LochContainer.h"
#include "model/rooflayers/TraegerMap.h"

#include <vector>

class CLevelData;
class CSchichtEditBase;
class CSchichtLoch;

class CSchichtDach : public CTraegerMultiPlane
{
    DECLARE_SERIAL(CSchichtDach)
public:
    // The flag word.
    enum : DWORD
    {
        Eingekettet = 0x001,
        LevelFlaechen = 0x002,
        Fenster = 0x004,
        Kamine = 0x008,
        GaupenModus = 0x030,
        DachKoerperFertig = 0x040,
        FlaechenFertig = 0x080,
        GaupenLoecherFertig = 0x100,
        KamineErzeugt = 0x200,
        FensterErzeugt = 0x400,
        Abgeglichen = 0x800,
        // What a reset makes compute again.
        Berechnet = DachKoerperFertig | FlaechenFertig | GaupenLoecherFertig | Abgeglichen
    };
    // The working constructor's flags: level areas, roof windows and chimneys on, dormer mode 1;
    // the same choice as the level map's settings 505.
    static constexpr DWORD kStandardFlags = 0x1E;
    // The settings the building computation's roof bodies at an offset are computed with.
    static constexpr int kKoerperEinstellung = 121;

    // For a read: no container, no layer, flags 0, a map with no default and settings 505.
    CSchichtDach();
    // A map with no default over the parent map, settings 505, an empty container, the layer
    // bound, flags 0x1E; linked into the chain (and entered into the store) when asked.
    CSchichtDach(BOOL bEinketten, CLevelMap* pParent, CSchicht* pSchicht);
    // Every observer is detached (and told) first.
    ~CSchichtDach() override;
    CSchichtDach(const CSchichtDach&) = delete;
    CSchichtDach& operator=(const CSchichtDach&) = delete;

    // ---- The chain ----
    // Links the body in (a tile layer at the head, any other behind the tile layer) unless it is
    // linked; with bInDatenbank it enters the store, which lets it go with the last reference.
    // Whether it was linked now.
    BOOL Einketten(BOOL bInDatenbank);
    CSchichtDach* GetNaechstes() const { return m_pNaechstes; }
    // The body as the tile layer; null for every other body.
    virtual CSchichtDach* AlsPfannenSchicht() { return nullptr; }
    // A layered roof body never serves as the building's carrier body.
    BOOL IsTraegerKoerper() const override { return FALSE; }

    // ---- Observers ----
    // Registers the observer and tells it; whether it was new.
    BOOL AddBeobachter(CSchichtEditBase* pBeobachter);
    // Detaches the observer (null: every one, last first), telling each; whether one went.
    BOOL RemoveBeobachter(CSchichtEditBase* pBeobachter);
    // Tells every observer, last registered first, of a change at the face (null: the whole body).
    virtual void BenachrichtigeBeobachter(CTraegerFlaeche* pFlaeche);

    // ---- Computing ----
    // Takes the settings (negative: unchanged), brings every stale stage up to date and, with a
    // target, copies the faces with the openings cut out into it. Whether any stage changed.
    virtual BOOL Aktualisieren(CMultiPlane* pZiel, int nEinstellung);
    // Takes the settings word; whether anything changed. See the table in SchichtDach.cpp.
    BOOL SetEinstellung(int nEinstellung);
    // Clears the computed stages (and, with bNeuGruppieren, regroups the map by the building's
    // identities first); an unlinked body also drops every opening.
    virtual void Zuruecksetzen(BOOL bNeuGruppieren);
    // A roof carrier plane of the building changed: with level areas on, the faces are redone.
    virtual void TraegerFlaecheGeaendert(CTraegerFlaeche* pFlaeche);
    // An opening started or stopped cutting one of this body's faces.
    virtual void OeffnungGeaendert(CSchichtLoch* pLoch, CTraegerFlaeche* pFlaeche);
    // The openings are matched against the faces again at the next Aktualisieren.
    void VerwirfAbgleich() { m_dwFlags &= ~Abgeglichen; }
    // The map's default level; FALSE when that changed nothing, else the body is reset.
    BOOL SetStandardEbene(const CLevelData* pEbene);
    // The plane of this body over a face of the building's carrier body (brought up to date
    // first); null when nothing matches.
    const CEbene* GetEbene(const CTraegerFlaeche* pFlaeche);
    // The faces, grouped by identity, with the openings' contours cut out, into the target;
    // whether any face was made.
    BOOL UebertrageFlaechen(CMultiPlane* pZiel) const;
    // A new carrier body (the caller holds it) with a copy of each face, the body brought up to
    // date first with its settings kept; the faces of dormer roof planes (the first face of their
    // identity of kind 3) are left out. The faces copied so far when a copy fails.
    CRefPointer<CTraegerMultiPlane> CreateTraegerMultiPlane();

    // ---- Parts ----
    DWORD GetFlags() const { return m_dwFlags; }
    int GetGaupenModus() const { return static_cast<int>((m_dwFlags & GaupenModus) >> 4); }
    CTraegerMap& GetEbenen() { return *m_pEbenen; }
    const CTraegerMap& GetEbenen() const { return *m_pEbenen; }
    CDachKoerper* GetDachKoerper() const { return m_pDachKoerper; }
    // The roof at the map's levels whole, for the tile layout's eaves moves (CHSAdjuster): the
    // roof-body stage brought up to date; null when that solve failed or made no face. The layer
    // owns the body, and it goes stale with the stage (Zuruecksetzen): a change of the roof reaches
    // every layer through the building's carrier body, whose changed faces reset the chain, be it
    // a roof edit or an eaves shift of the adjuster itself; so does a change of the map's settings
    // or default level. The layer sheet's undo gives carrier planes their outlines back, which
    // redoes the faces but changes no roof, and a storey switch changes none either: the body holds
    // every storey's roofs. Whether a body read from a file solved is not stored: the roof is then
    // solved once more, into a body kept beside it until the next reset.
    CDachKoerper* GetGeloestenDachKoerper();
    CLochContainer* GetOeffnungen() const { return m_pOeffnungen; }
    CSchicht* GetSchicht() const { return m_pSchicht; }
    // Binds the layer once; a bound body keeps its layer.
    void BindeSchicht(CSchicht* pSchicht);

    // Schema 2: the carrier body, the version, the map in place, the layer (version 2), the roof
    // body, the flags, the container, the next body; a linked body links itself in anew on load.
    void Serialize(CArchive& ar) override;

private:
    friend class CSchichtEditBase;
    friend BOOL EntferneSchichtDach(CSchichtDach* pDach);

    // The stages; each answers whether it ran (SchichtDachStufen.cpp).
    BOOL BerechneDachKoerper();
    // The roof solved at the map's levels into the body, which GetGeloestenDachKoerper then
    // answers when every roof solved into a face; whether every roof solved.
    BOOL LoeseDachKoerper(const CRefPointer<CDachKoerper>& pKoerper);
    BOOL BerechneFlaechen();
    BOOL BerechneGaupenLoecher();
    BOOL BerechneOeffnungen(int nArt);

    DWORD m_dwFlags = 0;
    std::vector<CSchichtEditBase*> m_Beobachter;
    CRefPointer<CSchichtDach> m_pNaechstes;
    CRefPointer<CDachKoerper> m_pDachKoerper;
    // What GetGeloestenDachKoerper answers, set by the roof-body stage; not stored, so unknown
    // after a read.
    CRefPointer<CDachKoerper> m_pGeloesterDachKoerper;
    bool m_bLoesungBekannt = false;
    // Always present; held by pointer so that a map above it may keep it as its parent.
    CRefPointer<CTraegerMap> m_pEbenen;
    CRefPointer<CLochContainer> m_pOeffnungen;
    CPtr<CSchicht> m_pSchicht;
};
DECLARE_RUNTIME_CLASS_OF(CSchichtDach)
