// CKettenBilder: gathers loose directed edges and hands them out again as closed chains, one chain
// at a time, each edge through the builder's callback in chain order. Where several stored edges
// leave the point a chain has reached, the chain turns as far to the left as it can about the
// normal, so that a boundary that touches itself at a vertex comes out as separate loops.
#pragma once

#include "geometry/Kante.h"

class CObjKante;

#include <vector>

class CKettenBilder
{
public:
    CKettenBilder() = default;
    CKettenBilder(const CKettenBilder&) = delete;
    CKettenBilder& operator=(const CKettenBilder&) = delete;
    virtual ~CKettenBilder() = default;

    // Forgets every stored edge, each through KanteFreigeben; the builder owns none of them.
    virtual void Zuruecksetzen();
    // Called for each edge of an extracted chain in chain order with the flag 0, and with the flag 1
    // for an edge dropped because no chain closes through it.
    virtual void KanteGefunden(CKante& kante, int nFlag) = 0;
    // Whether two chain points are the same corner: the same object, or closer than the tolerance.
    virtual BOOL PunktGleich(const CObjPunkt* pA, const CObjPunkt* pB) const;
    // Called once for each edge as it leaves the builder (reported, dropped or forgotten).
    virtual void KanteFreigeben(CKante& /*kante*/) {}
    // Called for every stored edge before a chain is taken: a builder may turn edges round here.
    virtual void Vorlauf(CKante& /*kante*/) {}

    // Stores a line, segment or ray; an empty edge or a point is refused with 0.
    int FuegeKanteEin(CKante* pKante);
    // Stores a model edge that bounds a curve after splitting it and the stored segments where
    // they overlap on one line, so that a shared stretch is an edge of its own on both sides; the
    // pieces are split in their curves. Each piece stored gets one reference, which KanteFreigeben
    // of the builder that takes it must give back. 1 when any piece was stored.
    int AddMitTeilung(CObjKante* pKante);
    // The normal about which chains turn; without one the first edge that fits is taken.
    void SetzeNormale(const CPunkt& normale);
    // Extracts the next closed chain and reports its edges; FALSE when no stored edge closes one.
    // Edges through which no chain closes are dropped on the way.
    BOOL NaechsteKette();
    int GetAnzahlKanten() const { return static_cast<int>(m_kanten.size()); }

private:
    // The index of the stored edge that continues the chain after pVorige; -1 when none does.
    int Fortsetzung(const CKante& vorige, const std::vector<bool>& benutzt) const;
    // The signed turn from one direction to the next about the normal, in (-pi, pi].
    double Drehung(const CPunkt& von, const CPunkt& nach) const;

    std::vector<CKante*> m_kanten;
    CPunkt m_normale{0.0, 0.0, 0.0};
    BOOL m_bNormale = FALSE;
};
