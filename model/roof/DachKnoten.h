// CDachKnoten: a node of the roof graph, a point where eaves, hips, valleys, ridges and gable lines
// meet. A node has at most one edge leading up (to its upper node) and up to two links down (the
// lower ends of the edges arriving at it); along the eaves the links run sideways as a closed
// boundary chain. The edge knows the planes on its two sides, its kind and its direction.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Kante.h"
#include "geometry/ObjPunkt.h"

#include <limits>
#include <memory>
#include <set>

class CEbene;
class CEbenenKnoten;
class CEbenenProfil;
class CGeoSet;

class CDachKnoten : public CObject
{
    DECLARE_SERIAL(CDachKnoten)
public:
    // Flag bits; the node type, edge kind and vertical count are fields of the flag word.
    enum : unsigned
    {
        BitStart = 1u << 0,
        BitLoeschen = 1u << 1,
        BitMarkiert = 1u << 2,
        BitEbenenGetauscht = 1u << 3
    };
    enum Typ
    {
        Gewoehnlich = 0,
        AlteVerzweigung = 1,
        Verzweigung = 2,
        GeschlosseneEcke = 3,
        // A marked chain's start whose upward chain is marked again later.
        SpaeterMarkiert = 4,
        Traufknoten = 9
    };
    enum KantenArt
    {
        KeineKante = 0,
        NichtVerfolgt = 1,
        InSeitenebene = 2,
        Punktstrahl = 3,
        Vorwaerts = 4,
        Rueckwaerts = 5
    };
    // Masks of Abkoppeln.
    enum : int
    {
        LinkA = 1,
        LinkB = 2,
        Oben = 4
    };

    CDachKnoten() = default;
    // The node at the lower point with its upper node at the upper point; both points from the set.
    CDachKnoten(CGeoSet& punkte, const CPunkt& unten, const CPunkt& oben, CEbenenKnoten* pSeite1,
                CEbenenKnoten* pSeite2, int nKantenArt);
    // A node above the top rT of a chain, its point from the roof's point set; a node at rT's
    // point takes rT's place (rT then moves to its link a). Chain operations, DachKette.cpp.
    CDachKnoten(CDachKnoten*& rT, const CPunkt& punkt, CEbenenKnoten* pSeite1, CEbenenKnoten* pSeite2,
                int nKantenArt, double dAzimut, double dElevation);
    // The eaves node of the profile's corner with its predecessor: type 9, bits 0 and 2.
    CDachKnoten(CEbenenProfil& profil, const CPunkt& punkt);
    // Point, planes, angles, bit 3, type, edge kind and vertical count; no links.
    explicit CDachKnoten(const CDachKnoten& quelle);
    CDachKnoten& operator=(const CDachKnoten&) = delete;
    // Unlinks the node from all its neighbours.
    ~CDachKnoten() override;

    unsigned GetFlags() const { return m_nFlags; }
    int GetTyp() const { return static_cast<int>((m_nFlags >> 4) & 0x1F); }
    void SetTyp(int nTyp) { SetFeld(4, 0x1F, nTyp); }
    int GetKantenArt() const { return static_cast<int>((m_nFlags >> 9) & 0x0F); }
    void SetKantenArt(int nArt) { SetFeld(9, 0x0F, nArt); }
    int GetSenkrechtZahl() const { return static_cast<int>((m_nFlags >> 13) & 0x07); }
    BOOL HatBit(unsigned nBit) const { return (m_nFlags & nBit) != 0; }
    void SetBit(unsigned nBit, BOOL bAn) { m_nFlags = bAn ? m_nFlags | nBit : m_nFlags & ~nBit; }

    CObjPunkt* GetPunktObjekt() const { return m_pPunkt; }
    // A copy of the point; the origin without one.
    CPunkt GetPunkt() const;
    // The z of the point; kHoeheUnten without one.
    double GetHoehe() const;
    CEbenenKnoten* GetSeite1() const { return m_pSeite1; }
    CEbenenKnoten* GetSeite2() const { return m_pSeite2; }
    void SetEbenen(CEbenenKnoten* pSeite1, CEbenenKnoten* pSeite2);
    CDachKnoten* GetOben() const { return m_pOben; }
    CDachKnoten* GetLinkA() const { return m_pLinkA; }
    CDachKnoten* GetLinkB() const { return m_pLinkB; }
    double GetAzimut() const { return m_dAzimut; }
    double GetElevation() const { return m_dElevation; }
    // The unit vector of the angles, not a position: made again only when they changed, since the
    // split search takes the reach of every line at every event.
    const CPunkt& GetWinkelRichtung() const;

    // The roof's point set, held by the driver of the first side plane found going down.
    CGeoSet& GetPunktMenge() const;
    // Hangs the chain from pOben above this node at its point: pOben's lower links become this
    // node, which keeps its own data.
    void HaengeAn(CDachKnoten* pOben);

    // Chain operations (DachKette.cpp).
    // 1 when set, 0 when a side plane does not hold the point.
    int SetzePunkt(const CPunkt& punkt);
    // Joins this node with the next piece rU; 0 when rU was absorbed (rU is then this node) or null.
    int Verbinde(CDachKnoten*& rU);
    // Merges the two tops at one point into a junction; 0 when their points differ.
    int Vereinige(CDachKnoten*& rB);
    // Reverses the chain from this node down along side nSeite's links to rEnde; 1 when the walk
    // ended there. bBehalte keeps the sides crosswise, bUeberspringe drops one plane per node.
    int Umkehren(CDachKnoten*& rEnde, int nSeite, BOOL bBehalte, BOOL bUeberspringe);
    // Turns the chain from pP to pQ into boundary nodes between this node and pO; answers pP.
    CDachKnoten* SchliesseAn(CDachKnoten* pO, CDachKnoten* pP, CDachKnoten* pQ);
    // Turns the path from this node, which has no lower links, up to the top pGipfel the other way
    // round, so that the tree below pGipfel hangs from this node: each edge of the path runs down
    // with its sides crosswise, a junction on the path merges its other lower line (as the left one
    // when the path came up on the right) with the path above, and pGipfel passes its other lower
    // line on. False, nothing changed, when pGipfel is not the top above this node.
    BOOL HaengeUm(CDachKnoten* pGipfel);
    // The node at the point on the edge leading up (a new one between when inside); null when the
    // point is not on it.
    CDachKnoten* TeileAnPunkt(const CPunkt& punkt);
    // Takes the top pGipfel, standing inside the level edge leading up from this node, into the
    // chain: the edge is split at the top's point, and the new node becomes a junction of the
    // edge's lower part and the top, the top on link b when its faces share the plane of the
    // edge's side 2, on link a when they share side 1's. Where the top's faces lie in the plane of
    // one of the edge's sides, each part of the edge takes the plane whose eaves lie on its side
    // of the top. Answers the junction; null when the top does not stand inside the edge.
    CDachKnoten* NimmGipfelAuf(CDachKnoten* pGipfel);
    // The segment of the chain from this node that holds the point; 0 when none does.
    int SucheAufKette(const CPunkt& punkt, CDachKnoten*& rSegment);
    // Trims the chain starting at rStart to heights from dUnten to dOben; rStart becomes the new
    // start (null when nothing is left), rOben the top of the trimmed chain.
    static void Beschneide(double dUnten, double dOben, CDachKnoten*& rStart, CDachKnoten*& rOben);
    // Where the chains from this node and pAndere meet: 0 not at all, 1 their edges meet in a
    // point, 2 they are collinear, 3 the other's edge pierces a plane of this chain.
    int SchneideKetten(CDachKnoten* pAndere, CPunkt& punkt, CDachKnoten*& rSegment1, CDachKnoten*& rSegment2,
                       const CPunkt* pAusgenommen);

    // The nearest plane on the side: this node's side 1 (side 2) plane, else that of the first node
    // reached going down along link a (link b) that has it; null when an eaves node or no node is
    // reached first.
    CEbenenKnoten* GetSeitenEbene(int nSeite) const;
    // The profile of that plane; null without one.
    CEbenenProfil* GetSeitenProfil(int nSeite) const;
    // How many of the side planes are vertical: 0, 1 or 2.
    int GetSenkrechtCode() const;
    // The edge leading up; null for edge kind 0 or when both ends coincide.
    std::unique_ptr<CKante> GetKantenLinie() const;
    // The direction of that edge's line, as the line gives it, without making the line; false
    // where there is none.
    BOOL GetKantenRichtung(CPunkt& rRichtung) const;
    // Climbing from rStart, the first node with an edge that does not run between two vertical
    // planes nor, untraced, along one; null when there is none. With bKappen the chain below it
    // is deleted and rStart becomes that node.
    static CDachKnoten* ErsterFreierKnoten(CDachKnoten*& rStart, BOOL bKappen);

    // Clears the asked links (LinkA, LinkB, Oben) on both sides; with bReset a node that loses its
    // upward link also loses bit 3, edge kind, vertical count and angles.
    void Abkoppeln(int nMaske, BOOL bReset);
    // Deletes this node alone: its neighbours lose their links to it, nothing else changes.
    void LoescheEinzeln();
    // Deletes the chain from the node upward (and the boundary branches off link b) once each.
    static void LoescheKette(CDachKnoten*& pKnoten);
    // Adds to rKnoten the nodes that LoescheKette deletes from the node.
    static void SammleKette(const CDachKnoten* pKnoten, std::set<const CDachKnoten*>& rKnoten);
    // A junction or closed corner becomes a closed corner; 1 when it was one of these.
    int SchliesseEcke();
    // Takes over the other's data and clears the own links.
    void Kopiere(const CDachKnoten& quelle);
    // A copy of this node that takes over its lower links; this node becomes a plain one without
    // lower links. With bLeeren the copy has neither planes nor an edge.
    CDachKnoten* UebernimmUnten(BOOL bLeeren);
    // Drops the side 1 (mask bit 1) and side 2 (bit 2) planes of every node from this one up.
    void SetzeSenkrechtZahl(int nMaske);

    // Version 1: side 2 and side 1 plane, flags, point, azimuth, elevation, link b, link a, upper
    // node.
    void Serialize(CArchive& ar) override;

private:
    void SetFeld(int nAb, unsigned nMaske, int nWert)
    {
        m_nFlags = (m_nFlags & ~(nMaske << nAb)) | ((static_cast<unsigned>(nWert) & nMaske) << nAb);
    }
    void AktualisiereSenkrechtZahl() { SetFeld(13, 0x07, GetSenkrechtCode()); }
    void LoescheEbenen() { m_pSeite1 = m_pSeite2 = nullptr; }
    void SetzeRichtungZu(const CDachKnoten& oben);
    // The profile that starts at this node, when it carries the start bit.
    CEbenenProfil* SucheStartProfil() const;
    // The eaves node off link b that the chain from this node takes along, else null.
    CDachKnoten* RandZweig() const;

public:
    // The segment's top height for the chain intersection: its own for a point ray, else the
    // upper node's (kHoeheOben without one).
    double GetSegmentOben() const;
    // Loses bit 3, edge kind, vertical count and angles.
    void LoescheKante();

private:
    // What the edge leading up is: the form of GetKantenLinie's line.
    enum class KantenForm
    {
        Keine,
        Gerade,
        Halbgerade,
        Strecke
    };
    KantenForm GetKantenForm() const;
    // Clears every link of pAnderer that points to this node; answers whether its upward one was.
    BOOL LoeseRueckverweise(CDachKnoten* pAnderer);
    // Forgets its planes, neighbours and start bit without touching any of them, so that it can go
    // after them.
    void Abtrennen();

    unsigned m_nFlags = 0;
    CRefPointer<CObjPunkt> m_pPunkt;
    CEbenenKnoten* m_pSeite1 = nullptr;
    CEbenenKnoten* m_pSeite2 = nullptr;
    CDachKnoten* m_pOben = nullptr;
    CDachKnoten* m_pLinkA = nullptr;
    CDachKnoten* m_pLinkB = nullptr;
    double m_dAzimut = 0.0;
    double m_dElevation = 0.0;
    // GetWinkelRichtung's vector and the angles it was made of; none at first.
    mutable CPunkt m_winkelRichtung;
    mutable double m_dRichtungAzimut = std::numeric_limits<double>::quiet_NaN();
    mutable double m_dRichtungElevation = std::numeric_limits<double>::quiet_NaN();

    friend class CDachGraphLesung;
};
DECLARE_RUNTIME_CLASS_OF(CDachKnoten)

// The first node up the corner line from the start node that lies in the plane: where the line
// reaches the plane's eaves; null for none.
const CDachKnoten* TraufEcke(const CDachKnoten* pStart, const CEbene& ebene);
