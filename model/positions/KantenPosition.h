// CKantenPosition: the position of a member that follows one carrier edge of one carrier plane
// (hip and valley rafters, edge purlins, valley boards, verge rafters, sills and plates along an
// edge, edge beams). It keeps copies of the edge's end points so that the edge-position buffer can
// bind it again after the planes were rebuilt, and the collar-tie divisions that hang on it.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/ObjPunkt.h"
#include "model/positions/BasePosition.h"
#include "model/positions/ZangenTeilungsFeld.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/Int.h"

#include <functional>
#include <vector>

class CAbbildung;
class CGaupe;
class CHolzMuster;
class CKantenHolz;
class CKantenSchwelle;
class CZangenTeilung;
template <class T> class Feld_Ptr;

class CKantenPosition : public CBasePosition
{
    DECLARE_SERIAL(CKantenPosition)
public:
    // The value id of the head choice.
    static constexpr UINT kKopfWahl = IDS_KANTE_KOPFWAHL;
    // The sill sheets' commands that insert and edit a parallel plate, the ids of its dialog.
    static constexpr UINT kParallelSchwelleNeu = ID_PARALLELSCHWELLE_NEU;
    static constexpr UINT kParallelSchwelleAendern = ID_PARALLELSCHWELLE_AENDERN;

    // With bSpeichern the position enters the project store.
    explicit CKantenPosition(BOOL bSpeichern = FALSE);
    // The pattern's members along the edge; the plane is the one of the plane's identity that holds
    // the edge, else the given one.
    CKantenPosition(CHolzMuster* pMuster, CTraegerKante* pKante, BOOL bSpeichern, CTraegerFlaeche* pFlaeche);
    ~CKantenPosition() override;

    // Version 5 written; versions 1 to 5 read. Versions 2 to 4 held the collar-tie divisions as a
    // plain pointer array, version 1 only the edge and the plane.
    void Serialize(CArchive& ar) override;

    // "Round log" on the edge of a curved dormer; else the base's name.
    UINT GetNameID() const override;
    // The pattern's kind refined by the edge: hip rafters by the raw side values of the edge's two
    // planes (both 1 a hip, both 0 a valley, else hip and valley), purlins by
    // whether the edge is shared with a neighbouring plane, valley beams on a curved dormer.
    UINT GetHolzArtId() const override;
    void RegisterWerte() override;
    // OK of the parallel-plate dialog that a sill sheet opened is that sheet's edit, OK of the
    // valley-board dialog the valley-board command's work; OK of any other dialog as for every
    // dialog target.
    int EndData(UINT nCBID, void* uData) override;
    // The two parallel-plate commands go to the sill sheets' edit routine, which answers; every
    // other command answers 1.
    int SchwellenBefehl(UINT nBefehl);

    CTraegerKante* GetTraegerKante() const override { return m_pKante; }
    CKantenPosition* AsKantenPosition() override { return this; }
    BOOL IstKantenPosition() const override { return TRUE; }
    // The stored plane; without one the edge's first area, else its second.
    CTraegerFlaeche* GetTraegerFlaeche() const override;
    // The two areas beside the edge, the edge first turned to its face's direction.
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override;
    void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche);

    // Binds the position to the edge: new copies of its end points in its running direction (both
    // at its start for an edge that is no segment). Nothing for null, nor for the edge the position
    // holds while its points are that edge's ends: an edge shared by two curves turns whenever one
    // of them reads it, so its running direction is no property of the position, and taking it
    // again (as opening a project does) would turn the position's saved ends round.
    void SetKante(CTraegerKante* pKante);
    void SetPunkte(const CPunkt& anfang, const CPunkt& ende);
    // Copies of both end points; FALSE, the outputs left, unless both exist.
    BOOL GetPunkte(CPunkt& anfang, CPunkt& ende) const;
    // The plane that holds the edge: this plane, else the first plane of its identity that does.
    static CTraegerFlaeche* FindeTraegerFlaeche(const CTraegerKante* pKante, CTraegerFlaeche* pFlaeche);
    // The edge before and after this one on the boundary of the position's plane; whether both are
    // carrier edges.
    BOOL GetNachbarKanten(CTraegerKante*& pVorher, CTraegerKante*& pNachher) const;
    // Whether this edge rafter lies nearest to its edge among the edge rafters on it.
    BOOL IstErstePosition() const;
    // Appends the edge rafters of the store (positions of exactly the edge-position class) along
    // the edge on the plane, the verge rafters among them by their offset; the count.
    static int SammleKantenSparren(const CTraegerKante& kante, const CTraegerFlaeche* pFlaeche,
                                   std::vector<CKantenPosition*>& positionen);

    const CRefObjectArray<CZangenTeilung>& GetZangenTeilungen() const
    {
        return m_ZangenTeilungen.GetTeilungen();
    }
    void AddZangenTeilung(CZangenTeilung* pTeilung) { m_ZangenTeilungen.Add(pTeilung); }
    // Whether the array shrank.
    BOOL EntferneZangenTeilung(CZangenTeilung* pTeilung) { return m_ZangenTeilungen.Entferne(pTeilung); }
    BOOL IstKantenSchwelleHRB() const;
    // A valley board on an edge of a curved dormer; the dormer and which of the edge's two areas
    // belongs to it (1 or 2) when asked. Throws the null-pointer text without a pattern.
    BOOL IstBogenGaupenKehlbohle(CGaupe** ppGaupe = nullptr, int* pSeite = nullptr) const;

    // The pattern's frame into the position; the members' bodies are the member kinds' to build.
    // FALSE when the pattern cannot tell the frame. Throws the null-pointer text without a pattern.
    BOOL BerechneRahmen();
    // Maps both end points; a missing point ends the map quietly.
    void Transformiere(const CAbbildung& abbildung);
    // After a change of the geometry the position rests on: deleted when its kind of plane is
    // rebuilt (0x04 roofs; 0x08 walls and 0x10 joist layers, each with 0x40) or its edge, plane or
    // areas are gone; else marked changed for any flags but 0 and 1.
    void Aktualisieren(DWORD dwFlags) override;
    // The two dialogs of a hip or valley rafter position, which the roof-timber sheet opens
    // (model/roofmembers/GratDialog.cpp): the pattern's section, options, ends and heights on three
    // pages, and its four eaves-corner variants. Nothing unless the sheet is open and the pattern
    // is a hip rafter's.
    void GratDialog(BOOL bModal, UINT nCBID, void* uData);
    void TraufschnittDialog(BOOL bModal, UINT nCBID, void* uData);
    // Entering the heights page of a hip or valley rafter's dialog, the pattern takes the height
    // its member needs (model/roofmembers/GratDialog.cpp).
    void OnSeitenwechsel(int nSeite, int bBetreten) override;
    // The dialog of a valley board position (model/roofmembers/KehlBohlenDialog.cpp): section, foot
    // cut and offset; the ends in plan and the plane the board lies on. Nothing unless the sheet is
    // open and the pattern is a valley board's.
    void ZeigeKehlBohlenDialog(BOOL bModal, UINT nCBID, void* uData);
    // OK of the valley-board commands of the roof-timber sheet (model/computation/KehlBohlenBefehle.cpp):
    // for the entire roof or the picked edges the board laid on each picked edge (the first keeps
    // this position, the others get a copy of its pattern on a new position), the hip and valley
    // timber already there removed; for the edit every picked member's position takes the pattern.
    // Those positions are computed with their automatic machinings. 0 accepts the entries; a board
    // without width or thickness is refused with the user told, -1, the dialog staying open.
    static BOOL IstKehlBohlenBefehl(UINT nBefehl);
    int KehlBohlenBefehl(UINT nBefehl);
    // OK of the roof-timber sheet's hip and valley rafter commands on a hip pattern
    // (model/computation/GratSparrenBefehle.cpp): for the entire roof or the picked edges the hip
    // laid on each edge (the first keeps this position, the others get a copy of its pattern on a
    // new position), the hip and valley timber already there removed; for the edit every picked
    // member's position takes the pattern; for the eaves cut every picked hip rafter takes the four
    // eaves-corner variants. Those positions are computed with their automatic machinings; a
    // failure of the computation is told. 0. Whether the command is one of them on a hip pattern.
    BOOL IstGratSparrenBefehl(UINT nBefehl) const;
    int GratSparrenBefehl(UINT nBefehl);

    // The dialog of a verge rafter position (model/positions/FlugSparrenDialog.cpp): the pattern's
    // section record, width, height, distance from the edge and square-to-roof switch; width and
    // height disabled while the record fixes them. Nothing unless the pattern is a verge rafter's.
    void FlugsparrenPositionDialog(BOOL bModal, UINT nCBID, void* uData);
    // OK of the roof-timber sheet's new and edited edge rafters
    // (model/computation/FlugSparrenBefehle.cpp): an edge rafter without width or height is
    // refused with the user told, -1, the dialog staying open; else the position and the divisions
    // of its planes are computed with their automatic machinings (a failure the computation names
    // is shown), 0.
    static BOOL IstFlugSparrenBefehl(UINT nBefehl);
    int FlugSparrenBefehl(UINT nBefehl);

    // The purlin input dialog of a position holding a purlin on an edge
    // (model/roofmembers/KantenPfettenDialog.cpp): section and both depths, the measures along the
    // edge, one depth for both sides when several purlins are edited, the ridge cleats and the
    // ridge gap on a ridge. Nothing unless the sheet is open and the pattern is an edge purlin's.
    void ZeigePfettenDialog(UINT nBefehl, BOOL bModal, void* uData);
    // OK of the roof-timber sheet's purlin commands (model/computation/KantenPfettenBefehle.cpp):
    // the purlin laid on every ridge or picked edge (the first keeps this position, the others get a
    // copy of its pattern on a new position), the purlins there already removed; for the edit every
    // picked edge purlin takes this one's values. Those positions are computed with their cleats
    // and automatic machinings; a failure of the computation is told. 0.
    static BOOL IstKantenPfettenBefehl(UINT nBefehl);
    int KantenPfettenBefehl(UINT nBefehl);
    // The edge commands' recomputation; a failure the computation names by a language text is shown.
    static void BerechneMitMeldung(const std::function<void()>& berechnung);
    // The hip step and the automatic machinings for the positions the hip and valley-board commands
    // laid, as BerechneMitMeldung; nothing for an empty list.
    static void BerechneGratPositionen(const Feld_Ptr<CBasePosition>& positionen);

    // Computes the members that lie between the two roof sets (hip rafters, ridge purlins) on the
    // contour faces the pattern builds from them (model/computation/KantenPositionZwischen.cpp):
    // without a frame every member goes and the mark stays, else the mark is cleared. A kind that
    // does not build its members yet keeps them, its mark cleared.
    virtual void BerechneZwischen(CGesbeFla& erstes, CGesbeFla& zweites);

    static constexpr DWORD kDaecher = 0x04;
    static constexpr DWORD kWaende = 0x08;
    static constexpr DWORD kDecken = 0x10;
    static constexpr DWORD kNeuaufbau = 0x40;

    // The entry chosen from the pattern's head-pattern list.
    Int m_KopfWahl;

private:
    // Whether the position's two points are the edge's ends, in either order.
    BOOL LiegtAufEnden(const CTraegerKante& kante) const;
    // Whether Aktualisieren deletes the position outright.
    BOOL IstZuLoeschen(DWORD dwFlags) const;
    // The edge commands' replacing (model/computation/KantenPositionErsetzen.cpp): the other
    // positions of the member kind nArtId on the edge deleted; with bFragen one that holds members
    // only once the user agreed, asked once over all edges (nAntwort 0 not asked yet, 1 replace,
    // 2 keep).
    void ErsetzeAndereAufKante(const CTraegerKante& kante, UINT nArtId, bool bFragen, int& nAntwort) const;
    // The edge commands' placing on the sheet's picked edges, in their order: what lies on each of
    // the member kind goes (asked once when bFragen and exactly one edge is picked); this position
    // serves the first edge, every further one a new position in the store with the pattern kopie
    // makes for it. The positions are appended to the list.
    void LegeAufGewaehlteKanten(UINT nArtId, bool bFragen,
                                const std::function<CRefPointer<CHolzMuster>(CTraegerKante&)>& kopie,
                                Feld_Ptr<CBasePosition>& positionen);
    // The position's head choice becomes the cut of the pattern's first start head element.
    void UebernimmKopfWahl(CHolzMuster& muster) const;

    CRefPointer<CTraegerKante> m_pKante;
    CRefPointer<CObjPunkt> m_pAnfang;
    CRefPointer<CObjPunkt> m_pEnde;
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    CZangenTeilungsFeld m_ZangenTeilungen;
    LONG m_nGespeichert = 0;
};
DECLARE_RUNTIME_CLASS_OF(CKantenPosition)

// A parallel plate on the plane's edge: a new sill pattern (a copy of the given one, else a default
// one) and a new edge position with it, both in the project store.
CKantenPosition* ErzeugeSchwellenPosition(CTraegerFlaeche* pFlaeche, CTraegerKante* pKante,
                                          const CKantenSchwelle* pVorlage = nullptr);

// The sill sheets' edit routine of a parallel plate whose dialog was confirmed, installed by the
// sheets; plainly the dialog's entries stand as they are.
class CSchwellenBearbeitung : public CInstallierbar<CSchwellenBearbeitung>
{
public:
    virtual ~CSchwellenBearbeitung() = default;
    // The plate inserted or edited through its dialog (the command); 0 accepts the entries.
    virtual int Bearbeite(CKantenPosition& position, UINT nBefehl)
    {
        (void)position, (void)nBefehl;
        return 0;
    }
};
