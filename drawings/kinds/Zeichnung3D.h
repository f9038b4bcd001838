// The 3D drawings: the whole building as a line model (CZeichnung3D, the base of the top view, the
// icons and the drawings of walls, eaves and floors), the member being edited on the member-editing
// sheet, and the members chosen for the 3D member view. They keep no model data of their own
// beyond the subject lists and rebuild their objects from the model at every build.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

class CZeichnung3DDraufIcon;

class CZeichnung3D : public CArbeitsZeichnung_mit_Serialize
{
    DECLARE_SERIAL(CZeichnung3D)
public:
    // The drawing, then version word 1; another version is a bad schema.
    void Serialize(CArchive& ar) override;
    // A new drawing of the same class with the same subject lists.
    CArbeitsZeichnung* Clone() const override;
    // The whole model.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    BOOL GetTitelID(CString& sTitel) override;
    // The project, every carrier plane and every member of the store united; (-1, -1)-(10, 10)
    // for nothing.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    BOOL IsRandZeichnung() const override { return TRUE; }
    BOOL Is3DZeichnung() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3D)

// The member-editing sheet's drawing: the whole model and the open edges of the member's body.
class CZeichnung3DHolzEdit : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnung3DHolzEdit)
public:
    // The pen of the open body edges.
    static constexpr WORD kKantenStift = 6;

    void Serialize(CArchive& ar) override;
    // The copy edits the same member.
    CArbeitsZeichnung* Clone() const override;
    // The whole model; then every edge of a member's body with a face on one side only becomes a
    // line of the member's layer, also for a hidden member, which stays hidden.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The member's extent; without a member the whole building's.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;

    void SetHolz(CHolz* pHolz) { m_pHolz = pHolz; }
    CHolz* GetHolz() const { return m_pHolz; }

private:
    // The edges of the member's body with a face on one side only, appended to the build list.
    void AddOffeneKanten(CHolz& holz);

    CPtr<CHolz> m_pHolz;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3DHolzEdit)

// The 3D member view: the carrier planes and the members of the subject list.
class CZeichnung3DHolz : public CArbeitsZeichnung_mit_Serialize
{
    DECLARE_SERIAL(CZeichnung3DHolz)
public:
    // Writes version 2 (nothing of its own); version 1 held the member list itself, which becomes
    // the subject list.
    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    BOOL GetTitelID(CString& sTitel) override;
    // The members of the build list, grown by 5 % of width and height; (-1, -1)-(10, 10) for none.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    BOOL IsRandZeichnung() const override { return TRUE; }
    BOOL Is3DZeichnung() const override { return TRUE; }
    // The icon takes over the members in list order; FALSE for no icon.
    BOOL GetZeichnungsObjekte(CZeichnung3DDraufIcon* pZiel) const;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3DHolz)
