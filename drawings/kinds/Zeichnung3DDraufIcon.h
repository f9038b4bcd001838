// CZeichnung3DDraufIcon: the base of the small plan drawings (icons) that list sheets and output
// blocks place beside their lines: the roof planes with their roof windows and chimneys, and the
// members taken over from the drawing it is linked to.
#pragma once

#include "drawings/kinds/Zeichnung3D.h"

class CZeichnung3DDraufIcon : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnung3DDraufIcon)
public:
    // The share of width and height by which the extent grows.
    static constexpr double kRand = 0.10;

    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    // The roof planes with their windows and chimneys when the project has a roof, then the
    // members that the linked drawing hands over.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    BOOL BuildMassGO(const CArbeitsBereich*) override { return 0; }
    // The extent of the display list grown by 10 % of width and height.
    BOOL GetRect(const CArbeitsBereich* pBereich, CRect2D& rect) override;
    BOOL IsRandZeichnung() const override { return FALSE; }
    BOOL IsIcon() const override { return TRUE; }
    // Empties the members and builds anew.
    virtual BOOL ErneuereIcon(const CArbeitsBereich* pBereich);

    CRefObjectArray<CHolz>& GetHoelzer() { return m_Hoelzer; }

private:
    CRefObjectArray<CHolz> m_Hoelzer{1};
};
DECLARE_RUNTIME_CLASS_OF(CZeichnung3DDraufIcon)
