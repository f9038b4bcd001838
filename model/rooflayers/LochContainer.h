// CLochContainer: the openings that dormers, roof windows and chimneys cut into one layered roof
// body, and the questions the body's stages ask of them. Until the layer openings themselves are
// built the container holds none: it removes, makes, matches and cuts nothing, and its stored form
// is the full one (owner, head opening), an empty head.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/RuntimeClassOf.h"

class CAuswechslung;
class CDachFlaeche;
class CFlaeche;
class CSchichtDach;
class CTraegerFlaeche;

class CLochContainer : public CRefObject
{
    DECLARE_SERIAL(CLochContainer)
public:
    // The opening kinds.
    enum : int
    {
        Alle = 0,
        Gaupen = 1,
        Fenster = 2,
        Kamine = 3
    };

    explicit CLochContainer(CSchichtDach* pBesitzer = nullptr) : m_pBesitzer(pBesitzer) {}

    CSchichtDach* GetBesitzer() const { return m_pBesitzer; }

    // Unlinks the openings of the kind (all for 0); how many went.
    int EntferneOeffnungen(int nArt);
    // The dormer openings are replaced by one for each face, last first; every face is taken out
    // of the array once used.
    void SetGaupenLoecher(CRefObjectArray<CDachFlaeche>& flaechen);
    // Re-matches the chimney openings (mask bit 0) and the roof-window openings (bit 1) against
    // the face, or against every face for none; whether any changed.
    BOOL Aktualisieren(int nMaske, CTraegerFlaeche* pFlaeche);
    // One opening for every chimney (3) or roof window (2) of the project; how many were made or
    // refreshed.
    int ErzeugeOeffnungen(int nArt);
    // Makes or refreshes (modes 1, 2) or removes (other modes) the opening of the source; whether
    // an opening was made, refreshed or removed.
    BOOL AktualisiereOeffnung(CAuswechslung* pOeffnung, int nModus);
    // Appends the contours that cut the face (kind 1 those of no roof window, 2 only those, 3 all);
    // how many, negated when a roof window's lay on the face.
    int GetLochKonturen(int nTyp, CTraegerFlaeche* pFlaeche, CRefObjectArray<CFlaeche>& konturen) const;

    // Version 1: the owner, then the head opening.
    void Serialize(CArchive& ar) override;

private:
    CPtr<CSchichtDach> m_pBesitzer;
};
DECLARE_RUNTIME_CLASS_OF(CLochContainer)
