// CStepKnoten: a corner of the roof outline at the stepping engine's current level. The step nodes
// form a ring in the order of their profiles; each holds the profile to its right, its corner roof
// node (the bottom of the line along which the corner rises), the pending chain of that line above
// the corner, and the event points where its line meets its neighbours'. The right event point of
// one step node is the same shared point object as the left one of the next.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"

#include <vector>

class CAusmittlung;
class CDachKnoten;
class CEbenenProfil;

class CStepKnoten
{
public:
    enum : unsigned
    {
        // Bits 0 to 10 describe the meetings with the two neighbours. Bit 0: classified.
        BitKlassifiziert = 1u << 0,
        // The left meeting (with the previous node) holds for the chains as they are.
        BitLinksBerechnet = 1u << 1,
        // The left meeting had more than one crossing (the previous node's BitRechtsMehrfach).
        BitLinksMehrfach = 1u << 2,
        // Bits 3-5: the left side's state; bits 8-10 the right side's.
        LinksZustand = 7u << 3,
        // The right meeting (with the next node) holds for the chains as they are.
        BitRechtsBerechnet = 1u << 6,
        BitRechtsMehrfach = 1u << 7,
        RechtsZustand = 7u << 8,
        // What a node loses with its left point, and with its right point.
        MaskeLinks = 0x3f,
        MaskeRechts = 0x7c1,
        // The chains of this node and the next share their wall foot below the eaves and part
        // above it: they meet there, but that is no event, and where they meet again is left to
        // the runs beside them (NimmLaufEreignisAuf).
        BitGemeinsamerFuss = 1u << 12,
        // The driver's second run: an eaves corner's chain and the next raised corner's that share
        // their wall foot meet above the eaves point both leave as well, as the raised corner's
        // chain and the next eaves corner's do in either run (SchneideUeberFuss); in every run they
        // meet where they rise on together straight up and the face between them closes for good.
        BitUeberFussVonTraufe = 1u << 13,
        // The first run, in the rings of a split at the lower slope of a side with a step wall: an
        // eaves corner's chain and the next raised corner's that share their wall foot meet above
        // the eaves point both leave, even where the two lines rise on from there together.
        BitUeberFussNachTeilung = 1u << 14
    };

    // Inserts the new node into the ring of pEintrag (null: a ring of its own) after the first node
    // from which the profile ring reaches pProfil by the profile of that node's successor (after
    // pEintrag when none does); with bBesuche it classifies itself and its neighbours.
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
    void SetzeBit(unsigned nBit) { m_nFlags |= nBit; }
    // Whether the meeting on side 1 (left) or 2 (right) had more than one crossing; 0 for any
    // other side.
    BOOL IstMarkiert(int nSeite) const;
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
    // becomes the right event of the first and the left event of the second. Sides in nSeiten (1
    // left, 2 right) are computed anew, the others only when they no longer hold. Bit 0 of the
    // answer: the left side was computed, bit 1 the right.
    int SchnittpunkteBerechnen(int nSeiten);
    // Computes the meetings and, when one changed or the node is not classified yet, the state of
    // each side (3: its point is the node's first event, lower and nearer or the only one; 1 lower
    // but farther; 2 nearer but higher; 0 not the first); the neighbour whose meeting was computed
    // is classified in turn.
    void Klassifiziere();
    int GetLinksZustand() const { return static_cast<int>((m_nFlags & LinksZustand) >> 3); }
    int GetRechtsZustand() const { return static_cast<int>((m_nFlags & RechtsZustand) >> 8); }
    // The two sides of a node: towards the previous node and towards the next.
    enum Richtung
    {
        SeiteLinks = 1,
        SeiteRechts = 2
    };
    // Ends of a run: 1 its first node (the event is its right point), 2 its last (its left).
    enum Seite
    {
        SeiteErster = 1,
        SeiteLetzter = 2
    };
    // Walking to the side (SeiteLinks or SeiteRechts), the first node whose point on that side
    // differs from this node's, or the last one before the walk comes round; null when this node
    // has no point on that side. From the last node of a run it finds the first, from the first
    // the last.
    CStepKnoten* SucheEnde(int nSeite);
    // The node's first event: its lower point (the left one when the left state is 1 or 3, else
    // the right one) and its nearer point (the left one when the left state is 2 or 3).
    CObjPunkt* GetTieferPunkt() const;
    CObjPunkt* GetNaeherPunkt() const;
    // Whether a line rising from a reflex corner (edge kind Rueckwaerts) crosses this node's line,
    // itself such a line rising to its lower point, above the lower of the two corners and below
    // dHoehe: the nodes are walked from the neighbour of pEnde (of this node without one) towards
    // nRichtung (SeiteLinks or SeiteRechts) until this node or pEnde comes. Lines of corners at
    // the walls' feet do not count: they cross below the eaves.
    BOOL HatKreuzung(const CStepKnoten* pEnde, int nRichtung, double dHoehe) const;
    // The node a run end goes on with, this node being the run's first (SeiteErster, the run lies
    // to its right) or last (SeiteLetzter) and rEnde its other end: the end of the run on the
    // other side when this node's nearer event lies there and is not lower (only where the node's
    // line rises to both events: below a corner, and along level lines at one height, nearness
    // does not order the events); the neighbour on the
    // run's side when another corner's line crosses the chosen one below its event. For a last end
    // moved onto rEnde, rEnde becomes the first end of the run before it.
    CStepKnoten* NaechsterKnoten(CStepKnoten*& rEnde, int nSeite);
    // The adjusted end of the run from this end to pAndere: when pAndere's line runs level at
    // the event's height and its event on the far side lies nearer to its corner, pAndere (whose
    // run there comes first); for a first end whose event a level line reaches, the first end of
    // a run at the same height where two lines rise to their event; else this node.
    CStepKnoten* PasseLaufAn(CStepKnoten* pAndere, int nSeite);
    // Whether both points lie at one height and the node's line reaches pNah before pFern: a line
    // that meets two events at one height runs level there, the nearer one first, also where it
    // rose from below to that level (as a compound's corner runs up its wall to a ridge).
    BOOL ErreichtZuerst(const CObjPunkt* pNah, const CObjPunkt* pFern) const;
    // Whether every node from this one to pLetzter shares one event point.
    BOOL PruefeLauf(const CStepKnoten* pLetzter) const;
    // Raises the code on the intersection with the owner of the lowest plane of the node's profile,
    // or with none when bMitKennung is clear.
    void Abbruch(int nCode, BOOL bMitKennung = TRUE) const;
    // The corner chain of the profile left of the node (its previous node's, or the last one
    // after it whose eaves corner has no rising line) and its own (with bNaechstes the next node's): the
    // answer of CEbenenProfil::ErzeugeEckKnoten and the chain. With bMarke both profiles are marked
    // for the call: their walls meet without their eaves offsets. The eaves corners in pWartend
    // (those of rings split off and set aside) rise later: their profiles are not passed.
    int BerechneKette(CDachKnoten*& rKette, BOOL bMarke = FALSE, BOOL bNaechstes = FALSE,
                      const std::vector<const CDachKnoten*>* pWartend = nullptr) const;
    // The chain that passes the gable held by the previous node: from the profile before that
    // gable to this node's own; none when the previous node holds no gable.
    void BerechneKetteUeberGiebel(CDachKnoten*& rKette) const;
    // The chain of BerechneKette between the two profiles' sloped planes alone
    // (CEbenenProfil::ErzeugeHangKette); none unless both are compounds.
    void BerechneHangKette(CDachKnoten*& rKette, const std::vector<const CDachKnoten*>* pWartend) const;
    // Where the chains of this node and the next share their wall foot, the event of the run
    // beside them that both lines pass above their corners is theirs too: it becomes this
    // node's right event and the next one's left; whether it did.
    BOOL NimmLaufEreignisAuf(CObjPunkt* pEreignis);
    // Where the lines of this node and the next met more than once: each corner is put on its own
    // line and the higher of the two becomes the event of both; 1 when done, 0 when a node lacks
    // its corner or its line, or the lines met once.
    int VereinigePunkte();
    // Clears the right event point of this node and the left of the next, with the flags that
    // describe them.
    void LoescheRechts();
    // Cuts the ring in two where this node's line runs into the face of pS's profile: this node
    // follows pS in a ring of the nodes from this one to pS, and pNeu (a node alone) takes this
    // node's place in a ring of the others, from pS's former next node to this node's former
    // previous one. The events across the cuts no longer hold.
    void TeileRing(CStepKnoten* pS, CStepKnoten* pNeu);

    // Links the node, alone in its ring, into another behind pVor; the two lose their points
    // towards each other.
    void VerlinkeNach(CStepKnoten* pVor);

private:
    // Links the node into the ring of pEintrag; the neighbours lose their points towards it.
    void Verlinke(CStepKnoten* pEintrag);
    // For collinear level lines of this node and the next, running against each other: the point
    // where a neighbour's line reaches the stretch between their corners, else punkt.
    CPunkt TreffpunktAufStrecke(const CPunkt& punkt) const;
    // For this raised corner's chain meeting the next eaves corner's at their shared foot on the
    // floor level (with BitUeberFussVonTraufe or BitUeberFussNachTeilung also this eaves corner's
    // and the next raised one's): the meeting of the lines above the eaves point both leave, not
    // below the raised corner nor, from the eaves corner without BitUeberFussNachTeilung, where the
    // two rise on together straight up unless the face between them closes for good there (then
    // also without the bits), with its segments; else nSchnitt unchanged.
    int SchneideUeberFuss(int nSchnitt, CPunkt& rPunkt, CDachKnoten*& rSegment1,
                          CDachKnoten*& rSegment2) const;
    // For this eaves corner's line along eigene and the next corner's, which rise together straight
    // up to ende: whether above that stretch the next one's lies behind this one's along the side,
    // the face between them closed for good.
    BOOL SchliesstUeberStrecke(const CDachKnoten& eigene, const CDachKnoten& ende) const;
    // For this raised corner and the next, raised too or an eaves corner whose valley runs through
    // this one between planes that are one, whose chains are one line from a shared foot on the
    // floor level: the higher corner's point, where the lower one's line reaches it, with the
    // segments there; where it does not and both are raised, TrifftUeberFuss; else nSchnitt
    // unchanged.
    int TrifftHoeherenPunkt(int nSchnitt, CPunkt& rPunkt, CDachKnoten*& rSegment1,
                            CDachKnoten*& rSegment2) const;
    // For two raised corners sharing a foot, pSegmentHoch the higher one's segment at its corner: the
    // meeting above the foot (SchneideUeberFuss) on that segment where the other line does not run
    // on along it, or, in a ring of the two alone, any such meeting, with its segments; else nSchnitt
    // unchanged.
    int TrifftUeberFuss(int nSchnitt, CPunkt& rPunkt, CDachKnoten*& rSegment1, CDachKnoten*& rSegment2,
                        const CDachKnoten* pSegmentHoch) const;
    // Whether the lines of this node and the next rise from below to their shared event.
    BOOL SteigtZumEreignis() const;
    // The meeting point of this node's chain with the next one's as the shared right event, unless
    // it still holds; whether it was computed.
    BOOL BerechneRechts();
    // The states of both sides from the points as they are.
    void BestimmeZustaende();
    // The profile left of the node for its corner chain with pB: the previous node's, or the last
    // one after it whose eaves corner has no rising line (BerechneKette).
    CEbenenProfil* KettenVorgaenger(const CEbenenProfil* pB,
                                    const std::vector<const CDachKnoten*>* pWartend) const;
    // For the chain rKette of BerechneKette from a to b (nCode its answer), where a gable's plane is
    // shared by the step wall of another side facing the same way: above the wall's top a corner off
    // the chain of the gable a rises between that side's upper slope and b; a corner of two gables
    // below the wall's foot that stands beside neither one's stretch but beside that side's, in the
    // wall of b's plane, rises in that plane up to the wall's top and on between a and the upper
    // slope. Answers the code of the chain handed out.
    int StufeUeberGiebel(CDachKnoten*& rKette, CEbenenProfil& a, CEbenenProfil& b, int nCode) const;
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
