// CKettenBilder: joins loose edge pieces into chains, closed outlines where they close, one chain
// per BildeKette. From the end a chain has reached it tries the pieces that start there by their
// turn, smallest first, and searches deeper (backtracking) until the chain closes: so a boundary
// that touches itself at a vertex comes out as separate loops.
//
// The turn of a candidate is ranked against b, the last edge's direction turned back: w is the
// angle between b and the candidate's direction (0..π); where (b × direction) · normal > 0 the
// candidate turns the other way and w becomes 2π − w; a turn straight back (w ≈ 0) ranks last, 2π.
// About the reference normal (n) the sharpest turn to the left therefore comes first.
//
// A closed chain is trimmed of spikes at its closing point (a piece out and the same piece back
// as first and last edge); a chain of two opposite pieces keeps one and, like any chain of one
// piece, counts as open. Lines and half-lines take part as ends of open chains: those coming from
// infinity start chains, those going to infinity end them.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <list>
#include <vector>

class CKante;

class CKettenBilder
{
public:
    // The reference normal is copied; without one it is zero, and turns are ranked by size alone.
    explicit CKettenBilder(const CPunkt* pNormale = nullptr);
    CKettenBilder(const CKettenBilder&) = delete;
    CKettenBilder& operator=(const CKettenBilder&) = delete;
    // Derived builders empty the list in their own destructor, so that their hooks hear of it.
    virtual ~CKettenBilder() = default;

    // Stores a segment, line or half-line; an empty edge, a point or null is refused (FALSE). The
    // builder owns none of its edges.
    BOOL AddKante(CKante* pKante);
    // Forgets every stored edge, each through KanteEntfernt.
    virtual void Leeren();
    // Takes the next chain out of the list and delivers its edges in order through KanteGefunden;
    // FALSE when the list is empty.
    BOOL BildeKette();
    int GetAnzahlKanten() const { return static_cast<int>(m_liste.size()); }

    // Each edge of a delivered chain, in chain order; bOffen for a chain that did not close.
    virtual void KanteGefunden(CKante* pKante, BOOL bOffen) = 0;
    // The same object, or closer than the program-wide tolerance.
    virtual BOOL IstGleicherPunkt(const CPunkt& a, const CPunkt& b) const;
    // An edge leaves the builder (delivered or forgotten).
    virtual void KanteEntfernt(CKante* /*pKante*/) {}
    // Called for every stored edge before a chain is taken: a builder may turn edges round here.
    virtual void KanteVorbereiten(CKante* /*pKante*/) {}

protected:
    struct KettenKnoten
    {
        CKante* pKante;
        // The rank angle as a candidate of the chain's last edge.
        double dRang = 0.0;
        bool bInKette = false;
    };
    using Liste = std::list<KettenKnoten>;

    // The candidates that may follow the edge, by ascending rank; a candidate goes in front of the
    // first one of a greater or equal rank.
    void SammleNachfolger(const KettenKnoten& letzter, std::vector<Liste::iterator>& out);
    // Extends the chain from its last edge until it closes or reaches infinity; FALSE, the chain
    // as it was, when no candidate leads there.
    BOOL SucheKette();
    // The stored edges in list order.
    std::vector<CKante*> GetKanten() const;

private:
    // Drops spikes at the closing point; whether the chain still closes.
    BOOL Trimme();

    std::vector<Liste::iterator> m_kette;
    Liste m_liste;
    CPunkt m_normale{0.0, 0.0, 0.0};
};
