// The two chain builders of a roof body's eaves pass (CDachKoerper::BearbeiteTraufketten):
// CTraufenBilder chains the eaves edges, where a sloped roof face meets a marked vertical face;
// CPlaneRebuilder chains the edges of a group of coplanar faces that is rebuilt.
#pragma once

#include "geometry/curves/Kurve.h"
#include "model/roof/KettenBilder.h"

#include <map>

class CDachFlaeche;

class CTraufenBilder : public CKettenBilder
{
public:
    // Chains turn about (0, 0, −1); the edges of each chain that closes go to the result array,
    // which may be null.
    explicit CTraufenBilder(CObjKanteArray* pErgebnis);
    ~CTraufenBilder() override { Leeren(); }

    void SetErgebnis(CObjKanteArray* pErgebnis) { m_pErgebnis = pErgebnis; }
    void KanteGefunden(CKante* pKante, BOOL bOffen) override;
    // The corners of a roof body are shared: one point object each.
    BOOL IstGleicherPunkt(const CPunkt& a, const CPunkt& b) const override { return &a == &b; }
    // Every model edge is turned to run with its vertical face in front: the face it runs along is
    // the one with the eaves mark.
    void KanteVorbereiten(CKante* pKante) override;

private:
    CObjKanteArray* m_pErgebnis;
};

class CPlaneRebuilder : public CKettenBilder
{
public:
    // Chains turn about the given direction; no result array, exact point matching.
    explicit CPlaneRebuilder(const CPunkt& richtung);
    ~CPlaneRebuilder() override { Leeren(); }

    void SetErgebnis(CObjKanteArray* pErgebnis) { m_pErgebnis = pErgebnis; }
    // Without exact matching, points closer than the tolerance are one corner.
    void SetGenau(BOOL bGenau) { m_bGenau = bGenau; }
    // Stores a model edge that bounds a curve after splitting it and the stored segments where
    // they overlap on one line, so that a shared stretch is an edge of its own on both sides; the
    // pieces are split in their curves. Each piece stored gets one reference, which KanteEntfernt
    // gives back. 1 when any piece was stored.
    int AddMitTeilung(CObjKante* pKante);
    // An edge of a chain that does not close leaves its curves; the others go to the result array.
    void KanteGefunden(CKante* pKante, BOOL bOffen) override;
    BOOL IstGleicherPunkt(const CPunkt& a, const CPunkt& b) const override;
    // Gives back the reference that AddMitTeilung gave the edge.
    void KanteEntfernt(CKante* pKante) override;

    // The face an edge bounded before it was detached to be rebuilt, whose identity the new face
    // takes; null for an edge of no such face.
    void MerkeFlaeche(const CObjKante* pKante, CDachFlaeche* pFlaeche) { m_Herkunft[pKante] = pFlaeche; }
    CDachFlaeche* GetFlaeche(const CObjKante* pKante) const;

private:
    std::map<const CObjKante*, CDachFlaeche*> m_Herkunft;
    CObjKanteArray* m_pErgebnis = nullptr;
    BOOL m_bGenau = TRUE;
};
