// CGOSchnitt: the section mark of the architecture sheet. At both ends of a section line a stroke
// of 8 mm in the viewing direction with an arrowhead of 1.5 mm and the section's letter, all sized on
// paper whatever the drawing's scale. A stored object of the project.
#pragma once

#include "core/store/DataBaseObject.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "sprache/common/ids/GraphicsIds.h"

class CGOSchnitt : public CDataBaseObject
{
    DECLARE_SERIAL(CGOSchnitt)
public:
    // An end is picked closer than this many pixels.
    static constexpr int kEndePixel = 10;

    // Three zero points and no letter, as the class factory makes it.
    CGOSchnitt() = default;
    // The line from start to end seen along the direction (a vector); points of the object's
    // coordinate kind, model points by default.
    CGOSchnitt(int nTag, WORD wStift, WORD wLayer, const CPunkt& start, const CPunkt& ende,
               const CPunkt& richtung, char cBuchstabe);

    // Strokes, arrowheads and letters on the sheet; FALSE on a failure.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // The start, then the end, closer than 10 pixels; the distance of the last end tried.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    UINT GetKontextMenue() const override { return IDR_SCHNITT_PROPERTY; }
    // A mark has no parts to snap to.
    WORD SammleKanten(const CZeichenBereich*, CGraphObjArray*) override { return 0; }
    WORD SammleTexte(const CZeichenBereich*, CGraphObjArray*) override { return 0; }

    // Start, end and direction in the area's drawing coordinates, for the sheet's section commands.
    CPunkt2D GetStartWelt(const CZeichenBereich* pBereich) const;
    CPunkt2D GetEndeWelt(const CZeichenBereich* pBereich) const;
    CPunkt2D GetRichtungWelt(const CZeichenBereich* pBereich) const;

    const CPunkt& GetStart() const { return m_Start; }
    const CPunkt& GetEnde() const { return m_Ende; }
    const CPunkt& GetRichtung() const { return m_Richtung; }
    char GetBuchstabe() const { return m_cBuchstabe; }

    // The stored-object part, version word 1, the display data, start, end and direction (flags,
    // x, y, z) and the letter as one byte. Another version is refused as a bad schema.
    void Serialize(CArchive& ar) override;

private:
    CPunkt2D ZuBlatt(const CZeichenBereich* pBereich, const CPunkt& p) const;
    CPunkt2D ZuWelt(const CZeichenBereich* pBereich, const CPunkt& p) const;

    CPunkt m_Start;
    CPunkt m_Ende;
    CPunkt m_Richtung;
    char m_cBuchstabe = 0;
};
DECLARE_RUNTIME_CLASS_OF(CGOSchnitt)
