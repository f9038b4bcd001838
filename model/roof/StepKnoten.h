// CStepKnoten: a corner of the roof outline at the stepping engine's current level. The step nodes
// form a ring in the order of their profiles; each holds the profile to its right, its corner roof
// node (the bottom of the line along which the corner rises), the pending chain of that line above
// the corner, and the event points where its line meets its neighbours'. The right event point of
// one step node is the same shared point object as the left one of the next.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"

class CAusmittlung;
class CDachKnoten;
class CEbenenProfil;

class CStepKnoten
{
public:
    enum : unsigned
    {
        // The right event holds for the chains as they are; cleared whenever either changes.
        BitAktuell = 1u << 0,
        // The chains of this node and the next share their wall foot below the eaves and part
        // above it: they meet there, but that is no event, and where they meet again is left to
        // the runs beside them (NimmLaufEreignisAuf).
        BitGemeinsamerFuss = 1u << 1,
        // The right event lies at a corner point without being that point: the corners close
        // there and need their adjustment (PasseEckeAn).
        BitSchliessend = 1u << 7
    };

    // Inserts the new node into the ring of pEintrag (null: a ring of its own) between the two
    // step nodes whose profiles enclose pProfil in the profile ring; with bBesuche it computes its
    // and its neighbours' events.
    CStepKnoten(CStepKnoten* pEintrag, CEbenenProfil* pProfil, CDachKnoten* pEckKnoten, CDachKnoten* pKette,
                BOOL bBesuche);
    CStepKnoten(const CStepKnoten&) = delete;
    CStepKnoten& operator=(const CStepKnoten&) = delete;
    // Leaves the ring; deletes the pending chain.
    ~CStepKnoten();

    CEbenenProfil* GetProfil() const { return m_pProfil; }
    CStepKnoten* GetVorheriges() const { return m_pVorheriges; }
    CStepKnoten* GetNaechstes() const { return m_pNaechstes; }
    CDachKnoten* GetEckKnoten() const { return m_pEckKnoten; }
    CDachKnoten* GetKette() const { return m_pKette; }
    CObjPunkt* GetRechts() const { return m_pRechts; }
    CObjPunkt* GetLinks() const { return m_pLinks; }
    unsigned GetFlags() const { return m_nFlags; }
    BOOL HatBit(unsigned nBit) const { return (m_nFlags & nBit) != 0; }
    // The driver of the profile's ring.
    CAusmittlung& GetAusmittlung() const;

    // The corner node's point (copy / shared object) and its height; kHoeheUnten without one.
    CPunkt GetPunkt() const;
    CObjPunkt* GetPunktObjekt() const;
    double GetHoehe() const;

    // Hands out the pending chain and clears it and both event points.
    CDachKnoten* LoeseObereKnoten();
    // Deletes the old pending chain, clears the event points and holds the new chain.
    void SetzeObereKnoten(CDachKnoten* pKette);
    // Sets the corner node and answers the old one.
    CDachKnoten* SetKnoten(CDachKnoten* pKnoten);

    // Where the pending chains of this node and each neighbour meet: the shared meeting point
    // becomes the right event of the first and the left event of the second. Events that still
    // hold are kept.
    void Besuche();
    // Sides of a run: 1 its first node (the event is its right point), 2 its last (its left).
    enum Seite
    {
        SeiteErster = 1,
        SeiteLetzter = 2
    };
    // The end of the run through this node: going back (SeiteErster) the first node whose left
    // and right events differ, going forward (SeiteLetzter) the first node whose right event is
    // not this node's; null when the walk comes round without one.
    CStepKnoten* SucheEnde(int nSeite);
    // The adjusted end of the run from this end to pAndere: when pAndere's line runs level at
    // the event's height and its event on the far side lies nearer to its corner, pAndere (whose
    // run there comes first); for a first end whose event a level line reaches, the first end of
    // a run at the same height where two lines rise to their event; else this node.
    CStepKnoten* PasseLaufAn(CStepKnoten* pAndere, int nSeite);
    // Whether every node from this one to pLetzter shares one event point.
    BOOL PruefeLauf(const CStepKnoten* pLetzter) const;
    // Reports the code with the owner of the lowest plane of the node's profile.
    void Abbruch(int nCode) const;
    // The corner chain of the profile left of the node (its previous node's, or the last one
    // after it whose eaves corner has no rising line) and its own (with bNaechstes the next node's): the
    // answer of CEbenenProfil::ErzeugeEckKnoten and the chain. With bMarke both profiles are marked
    // for the call: their walls meet without their eaves offsets.
    int BerechneKette(CDachKnoten*& rKette, BOOL bMarke = FALSE, BOOL bNaechstes = FALSE) const;
    // The chain that passes the gable held by the previous node: from the profile before that
    // gable to this node's own; none when the previous node holds no gable.
    void BerechneKetteUeberGiebel(CDachKnoten*& rKette) const;
    // Where the chains of this node and the next share their wall foot, the event of the run
    // beside them that both lines pass above their corners is theirs too: it becomes this
    // node's right event and the next one's left; whether it did.
    BOOL NimmLaufEreignisAuf(CObjPunkt* pEreignis);
    // Moves the event point of a closing event onto the corner point it lies at; 1 when done.
    int PasseEckeAn();
    // Clears the right event point of this node and the left of the next.
    void LoescheRechts();

private:
    // For collinear level lines of this node and the next, running against each other: the point
    // where a neighbour's line reaches the stretch between their corners, else punkt.
    CPunkt TreffpunktAufStrecke(const CPunkt& punkt) const;
    // Whether the lines of this node and the next rise from below to their shared event.
    BOOL SteigtZumEreignis() const;
    // Whether the node's corner stands at the height of both points and its line, running level,
    // reaches pNah before pFern.
    BOOL ErreichtZuerst(const CObjPunkt* pNah, const CObjPunkt* pFern) const;
    // The meeting point of this node's chain with the next one's as the shared right event.
    void BerechneRechts();
    // Whether a sloped profile stays in the ring when this node's profile leaves it.
    BOOL BleibtGeneigt() const;

    CEbenenProfil* m_pProfil = nullptr;
    CDachKnoten* m_pEckKnoten = nullptr;
    CDachKnoten* m_pKette = nullptr;
    CRefPointer<CObjPunkt> m_pRechts;
    CRefPointer<CObjPunkt> m_pLinks;
    CStepKnoten* m_pVorheriges = this;
    CStepKnoten* m_pNaechstes = this;
    unsigned m_nFlags = 0;
};
