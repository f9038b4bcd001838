// CGOWahlMultiPlane: the pick target of the member-picking tools, a wire-frame box around a whole
// timber member or one end of it. The picking template compares candidates with IsSameObject, so
// one member end is offered once. It also shows a trimmer's opening as the cross of its diagonals.
#pragma once

#include "core/GraphObj.h"
#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"

class CGOWahlMultiPlane : public CGraphObj
{
public:
    // Which part of the member the box shows.
    enum : int
    {
        kGanzesHolz = 0,
        kAnfang = 5,
        kEnde = 6,
        // The start end, for the machining-information pick.
        kAnfangInfo = 33,
    };

    // The box of the part: 0 the whole member, 6 its last quarter, any other part its first
    // quarter. What a failing member operation leaves unbuilt stays out.
    CGOWahlMultiPlane(CHolz* pHolz, int nTeil);
    // The trimmer's opening: every corner joined to the corner two further on, so that a
    // four-cornered opening shows its diagonals. Throws the null-pointer text without a trimmer.
    explicit CGOWahlMultiPlane(CAuswechslung* pWechsel);

    CHolz* GetHolz() const { return static_cast<CHolz*>(m_pHolz); }
    CAuswechslung* GetWechsel() const { return m_pWechsel; }
    int GetTeil() const { return m_nTeil; }
    const CRefObjectArray<CObjPunkt>& GetNah() const { return m_nah; }
    const CRefObjectArray<CObjPunkt>& GetFern() const { return m_fern; }

    // The same object for the picking template: this one, an outline of the same member and part,
    // or one of the same trimmer.
    BOOL IsSameObject(const CGraphObj* pOther) const override;
    // The lengthwise rungs and both loops; FALSE when drawing failed.
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    // Only the rungs are picked: the first whose foot of the perpendicular lies on it decides, a hit
    // within the pick distance.
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;

private:
    void BaueUmriss();

    CRefPointer<CHolz> m_pHolz;
    CRefPointer<CAuswechslung> m_pWechsel;
    CRefObjectArray<CObjPunkt> m_nah{1};
    CRefObjectArray<CObjPunkt> m_fern{1};
    int m_nTeil;
};
