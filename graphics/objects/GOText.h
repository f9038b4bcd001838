// CGOText: a text at a model point, turned by an angle, in one of the three font sizes of
// dimensions, anchored by a code. The least that the dimensions need of the text objects.
#pragma once

#include "core/GraphObj.h"
#include "geometry/Punkt.h"

class CGOText : public CGraphObj
{
public:
    // Font size choice: 0 = 4.5 mm, 1 = 3.5 mm, 2 = 2.5 mm on the sheet.
    CGOText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel, int nGroesse,
            int nAnker);

    WORD SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // A text adds only its anchor point to a bounding rectangle.
    BOOL GetRect(const CZeichenBereich* pBereich, CRect2D* pRect) override;
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

    const CString& GetText() const { return m_Text; }
    const CPunkt& GetPosition() const { return m_Position; }
    double GetWinkel() const { return m_dWinkel; }
    int GetAnker() const { return m_nAnker; }
    // The text height on the sheet in metres.
    double GetHoeheAufBlatt() const;

private:
    CString m_Text;
    CPunkt m_Position;
    double m_dWinkel;
    int m_nGroesse;
    int m_nAnker;
};
