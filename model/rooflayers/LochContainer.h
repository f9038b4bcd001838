// CLochContainer: the openings that dormers, roof windows and chimneys cut into one layered roof
// body, as a list whose head it holds (SchichtLoch.h), and the questions the body's stages ask of
// them.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "core/RuntimeClassOf.h"
#include "model/rooflayers/SchichtLoch.h"

class CAuswechslung;
class CDachFlaeche;
class CFlaeche;
class CSchichtDach;
class CTraegerFlaeche;
class CTraegerKennung;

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
    // What a change of a roof window or chimney does to its opening (AktualisiereOeffnung): make or
    // refresh it, or (any other mode) remove it.
    static constexpr int kErzeugen = 1;
    static constexpr int kAendern = 2;
    static constexpr int kLoeschen = 3;

    explicit CLochContainer(CSchichtDach* pBesitzer = nullptr) : m_pBesitzer(pBesitzer) {}
    // Every opening is unlinked first.
    ~CLochContainer() override;
    CLochContainer(const CLochContainer&) = delete;
    CLochContainer& operator=(const CLochContainer&) = delete;

    CSchichtDach* GetBesitzer() const { return m_pBesitzer; }
    CSchichtLoch* GetKopf() const { return m_pKopf; }

    // Unlinks the openings of the kind (all for 0); how many went.
    int EntferneOeffnungen(int nArt);
    // The dormer openings are replaced by one for each face, last first; every face is taken out
    // of the array once used.
    void SetGaupenLoecher(CRefObjectArray<CDachFlaeche>& flaechen);
    // Re-matches the chimney openings (mask bit 0) and the roof-window openings (bit 1) against
    // the face, or computes their face lists where stale for none; whether any changed.
    BOOL Aktualisieren(int nMaske, CTraegerFlaeche* pFlaeche);
    // One opening for every chimney (3) or roof window (2) of the project; how many were made or
    // refreshed.
    int ErzeugeOeffnungen(int nArt);
    // Makes or refreshes (modes 1, 2) or removes (other modes) the opening of the source, and
    // unlinks any later opening of the same source; whether an opening was made, refreshed or
    // removed. A roof window whose carrier plane has no identity object gets none.
    BOOL AktualisiereOeffnung(CAuswechslung* pOeffnung, int nModus);
    // Appends each contour that cuts the face (null: the general contours) once: kind 1 those of
    // no roof window lying on the face's identity, 2 only those, 3 all. How many, negated when a
    // roof window's lay on it.
    int GetLochKonturen(int nTyp, CTraegerFlaeche* pFlaeche, CRefObjectArray<CFlaeche>& konturen);
    // The roof-window openings into the emptied array; whether there was one.
    BOOL SammleFensterLoecher(CRefObjectArray<CSchichtLoch>& fenster) const;
    // Aligns every roof window on the identity record; how many were aligned.
    int PasseFensterAn(const CTraegerKennung* pKennung);

    // Version 1: the owner, then the head opening.
    void Serialize(CArchive& ar) override;

private:
    // Takes the opening out of the list (its own links stay); its successor.
    CSchichtLoch* Entferne(CSchichtLoch* pLoch);

    CPtr<CSchichtDach> m_pBesitzer;
    CRefPointer<CSchichtLoch> m_pKopf;
};
DECLARE_RUNTIME_CLASS_OF(CLochContainer)
