// CSchichtLoch: one opening that a dormer, a roof window or a chimney cuts into a layered roof
// body; the base of the three kinds (GaupenLoch.h, FensterLoch.h, KaminLoch.h). Each opening knows
// its contour, the hole's outline at the layer's level, and the faces of the layered roof that the
// contour cuts. The face list is computed lazily, at the first contour query or update after the
// opening was made or its contour recomputed; when the opening starts or stops cutting a face it
// tells the layered roof (CSchichtDach::OeffnungGeaendert), which invalidates that face's course.
//
// The openings of one body form a doubly linked list whose head the container holds
// (LochContainer.h). The next link owns its target, so that the list keeps its members alive from
// the head; the previous link only names its target, so that two neighbours never keep each other
// alive once nothing else holds them (a load that fails half way through a list).
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/RuntimeClassOf.h"

#include <vector>

class CAuswechslung;
class CFlaeche;
class CLochContainer;
class CPunkt;
class CSchichtDach;
class CTraegerFlaeche;
class CTraegerKennung;

class CSchichtLoch : public CRefObject
{
    DECLARE_SERIAL(CSchichtLoch)
public:
    // For a read: links nothing.
    CSchichtLoch() = default;
    // Binds the container and inserts the opening at the head of its list.
    CSchichtLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf);
    // The face list is emptied, each face reported.
    ~CSchichtLoch() override;
    CSchichtLoch(const CSchichtLoch&) = delete;
    CSchichtLoch& operator=(const CSchichtLoch&) = delete;

    // ---- What each kind answers ----
    // Whether the opening is a roof window lying on the identity record (every roof window for
    // null).
    virtual BOOL LiegtAuf(const CTraegerKennung* pKennung) const;
    // The kind: 1 dormer, 2 roof window, 3 chimney.
    virtual int GetArt() const { return 0; }
    // The roof window or chimney the opening is made for; null for a dormer's.
    virtual CAuswechslung* GetQuelle() const { return nullptr; }
    // Computes the contour anew; the face list is to be computed again, and emptied (each face
    // reported) with bFlaechenLeeren.
    virtual void BerechneKontur(BOOL bFlaechenLeeren);
    // Aligns a roof window to the tile layer's plane (for null: its carrier plane's); whether a
    // plane was found.
    virtual BOOL PasseFensterAn(const CTraegerKennung* pKennung);
    // Whether the opening may cut the face at all.
    virtual BOOL PasstZu(const CTraegerFlaeche& flaeche) const;
    // The contour on the face, or the general one for null; null when there is none.
    virtual CRefPointer<CFlaeche> GetKontur(const CTraegerFlaeche* pFlaeche) const;

    // ---- The faces it cuts ----
    // Replaces the face list (null: empties it and marks it stale); every face that leaves it or
    // joins it is reported to the layered roof, except faces of state 2.
    void SetFlaechen(const CRefObjectMemberArray<CTraegerFlaeche>* pFlaechen);
    // Whether the general contour overlaps the roof carrier face.
    BOOL Schneidet(const CTraegerFlaeche& flaeche) const;
    // With a face and a current list: takes the face in or out as it is cut, dropping faces of
    // state 2 met on the way; whether the list changed. Without a face and a stale list: computes
    // it from every face of the layered roof (TRUE when there is one). FALSE otherwise.
    BOOL Aktualisieren(CTraegerFlaeche* pFlaeche);
    // The contour on a face that the opening cuts (the face list brought up to date first), null
    // for a face it does not cut; the general contour for null.
    CRefPointer<CFlaeche> GetKonturFuer(CTraegerFlaeche* pFlaeche);

    BOOL IsBerechnet() const { return m_nBerechnet != 0; }
    const CRefObjectMemberArray<CTraegerFlaeche>& GetFlaechen() const { return m_Flaechen; }
    CLochContainer* GetContainer() const;
    CSchichtLoch* GetNaechstes() const { return m_pNaechstes; }
    CSchichtLoch* GetVorheriges() const { return m_pVorheriges; }

    // Version 1: the face array, the 32-bit computed flag, the container, the next and the
    // previous opening.
    void Serialize(CArchive& ar) override;

protected:
    // The face list is to be computed again; emptied with bLeeren.
    void VerwirfFlaechen(BOOL bLeeren);
    CSchichtDach* GetBesitzer() const;
    // A new empty contour on a point and edge set of its own.
    static CRefPointer<CFlaeche> NeueKontur();
    // The closed polygon through the points as a new contour; null when it has no area.
    static CRefPointer<CFlaeche> KonturAusPunkten(const std::vector<CPunkt>& punkte);
    // Whether two contours have the same curves with the same corners in the same order, each
    // within 1e-9.
    static BOOL GleicheKontur(const CFlaeche& a, const CFlaeche& b);
    // A reversed copy of the contour on a set of its own; null when it cannot be copied.
    static CRefPointer<CFlaeche> UmgedrehteKontur(const CFlaeche& kontur);

private:
    friend class CLochContainer;

    void Melde(CTraegerFlaeche* pFlaeche) const;

    int m_nBerechnet = 0;
    CPtr<CSchichtLoch> m_pVorheriges;
    CRefPointer<CSchichtLoch> m_pNaechstes;
    CPtr<CLochContainer> m_pContainer;
    CRefObjectMemberArray<CTraegerFlaeche> m_Flaechen;
};
DECLARE_RUNTIME_CLASS_OF(CSchichtLoch)
