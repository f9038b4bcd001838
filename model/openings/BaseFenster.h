// CBaseFenster: the window base, an opening that is a window. Beside the opening it holds the
// window's length (along the slope for a roof window, its height for a wall window) and a member
// assignment its four trimming patterns take over; it draws itself in the architecture areas,
// labels itself with its height, and tells whether another window is the same.
//
// CFenster is the window class of older projects: a window that says whether it is a roof window.
// The load-time repair turns every one into a roof window (or, once the wall windows exist, a wall
// window) and deletes it (KonvertiereFenster).
#pragma once

#include "model/openings/Auswechslung.h"

class CDachFenster;

class CBaseFenster : public CAuswechslung
{
    DECLARE_SERIAL(CBaseFenster)
public:
    // The display layer of a window in its own drawings (InitFenster false) and in the others'.
    static constexpr WORD kLayer = 12;
    static constexpr WORD kLayerFremd = 38;
    static constexpr WORD kStift = 15;
    // The display-state flag every window carries.
    static constexpr DWORD kFensterStatus = 0x80;

    // For the archive: no plane, not in the store; both values unset.
    CBaseFenster() = default;
    // The opening on the plane (in the store with bInDataBase); both values unset.
    CBaseFenster(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase);

    // The opening's part, then a version word, 2: the length and the assignment. Version 1 holds
    // nothing of its own, 2 to 5 the two values; any other is refused.
    void Serialize(CArchive& ar) override;
    // The window's flag, its layer (kLayerFremd with bFremd, else kLayer) and pen, the own-plane
    // flag, a new default window macro (a rectangle of a wall window, its sizes from its shapes),
    // each pattern's placement code 2 and flag, and the side-stud choice 0.
    void InitFenster(BOOL bFremd);
    // The obstruction at the reference point, of the width and height along the plane (height
    // mode 0), on the opening's carrier plane.
    void SetStoerung(const CPunkt& punkt, double dBreite, double dHoehe);

    // The upper edge's height: 0 here; the roof window computes it.
    virtual double GetObereHoehe() const { return 0.0; }

    // 2200 (the architecture ground plan) of a window that is no roof window: its plan outline with
    // a cross and the "BRH" text of its lower trimmer's top; 2201, 2202 and a roof window in 2200:
    // each body face facing as the plane does, with two rings inside it; other areas as the opening.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;
    int GetObjektTyp() const override { return CAuswechslung::GetObjektTyp() + 2; }
    void CreateValueMap() override;
    // 40187 the length, 40296 the assignment.
    void RegisterWerte() override;
    // No plane and a tie-beam plane (kind 7): never. The own plane always; a roof window also a plane
    // of the same identity object and a roof-layer plane (kinds 14-16) of the own plane's owner;
    // another window a layer carrier plane of the same identity object.
    BOOL LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const override;
    // The obstruction's height in the length display, at the middle of the first plan side, in the
    // window's layer and pen; 0 without plan corners.
    int GetBeschriftung(CString& text, CPunkt& anker, WORD& wStift, WORD& wLayer) const override;
    BOOL IsFenster() const override { return TRUE; }
    int GetBildIndex(int nArt) const override { return nArt == 1 ? 3 : 4; }
    int GetListenTyp() const override { return 2; }
    // Equal obstruction width and height; for wall windows also the same macro, or equal shapes.
    BOOL IsGleich(const CAuswechslung& andere) const override;

    double GetLaenge() const { return m_Laenge.m_Value; }

    // The length along the slope (roof window) or the height (wall window), and the assignment.
    Double m_Laenge;
    Int m_Zuordnung;

protected:
    // The values of another window of the family taken over (the converted old window's).
    void UebernehmeFensterWerte(const CBaseFenster& quelle);
};
DECLARE_RUNTIME_CLASS_OF(CBaseFenster)

// The window of older projects: only what the conversion reads of it.
class CFenster : public CBaseFenster
{
    DECLARE_DYNAMIC(CFenster)
public:
    CFenster() = default;
    CFenster(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase, BOOL bDachFenster)
        : CBaseFenster(pTraegerFlaeche, bInDataBase), m_bDachFenster(bDachFenster)
    {
    }
    BOOL IsDachFenster() const override { return m_bDachFenster; }
    BOOL IsWandFenster() const override { return !m_bDachFenster; }
    BOOL IstKonvertiert() const { return m_bKonvertiert; }
    void SetKonvertiert() { m_bKonvertiert = TRUE; }

private:
    BOOL m_bDachFenster = TRUE;
    BOOL m_bKonvertiert = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CFenster)

// Every old roof window of the store made a roof window and deleted; how many could not be made
// (they stay old windows). A wall window stays an old window until the wall windows exist.
int KonvertiereFenster();
// The roof window made of the old window the holder holds, which is then deleted and the holder
// emptied; null for an old window already converted or when making the roof window failed.
CDachFenster* ErzeugeDachFensterAusAltFenster(CRefPointer<CFenster>& alt);
