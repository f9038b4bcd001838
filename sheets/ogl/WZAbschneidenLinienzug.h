// The picks of the cut along a polyline on the member-editing sheet: the members (tool id 63477),
// the drawn polyline (63478) and, for an open polyline, the side it cuts off (63479). A closed
// polyline cuts its prism out of every picked member at once; the cut runs along the area's view.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/cad/CadLinien.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZPolygonWahl.h"

class CHolz;

class CWZ_Abschneiden_an_Linienzug_HolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZ_Abschneiden_an_Linienzug_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                           CRefPointer<CGraphObjArray>& vorwahl, int nStart);

    // Every member among the area's objects, with a body or without.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};

class CWZ_Abschneiden_an_Linienzug_Linienzugwahl
    : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CGOCadPolyline>>
{
public:
    CWZ_Abschneiden_an_Linienzug_Linienzugwahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                               const CRefObjectArray<CHolz>& hoelzer);

    // The drawn polylines among the area's objects; without any, the project's first polyline.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CRefObjectArray<CHolz> m_Hoelzer{1};
};

class CWZ_Abschneiden_an_Linienzug_SeiteWaehlen : public CWZSeiteWaehlen, public CWZCallback
{
public:
    // The side of the line between the sheet points of the polyline's first segment.
    CWZ_Abschneiden_an_Linienzug_SeiteWaehlen(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                              const CRefObjectArray<CHolz>& hoelzer,
                                              CGOCadPolyline* pLinienzug, const CPunkt2D& a,
                                              const CPunkt2D& b);

    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CRefObjectArray<CHolz> m_Hoelzer{1};
    CRefPointer<CGOCadPolyline> m_pLinienzug;
};
