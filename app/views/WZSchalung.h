// The tools of the roof boarding sheet: the pick of an edge of a boarding face (1111), then the
// new place of that edge (2222), whose end lets the sheet move the edge.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Kante.h"
#include "geometry/areas/Flaeche.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZKanteVerschieben.h"

class CBlattSchalung;
class CZeichnungSchalung;

class CWZKantenAuswahl_Schalung : public CWZKantenAuswahl<CFlaeche>, public CWZCallback
{
public:
    // Every edge of every face of the drawing, faces in list order, a candidate of pen 21.
    static constexpr WORD kKantenStift = 21;
    CWZKantenAuswahl_Schalung(CBlattSchalung& blatt, CArbeitsBereich* pBereich,
                              CZeichnungSchalung* pZeichnung);

    // The selected candidate's edge is kept.
    void TCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra) override;
    // The move of the kept edge of the picked face starts.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattSchalung& m_Blatt;
    CKante m_Kante;
};

class CWZKanteVerschieben_Schalung : public CWZKanteVerschieben, public CWZCallback
{
public:
    CWZKanteVerschieben_Schalung(CBlattSchalung& blatt, CArbeitsBereich* pBereich, CFlaeche& flaeche,
                                 const CKante& kante);
    // The picks' marks go and the sheet moves the edge towards the point shown.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattSchalung& m_Blatt;
    CRefPointer<CFlaeche> m_pFlaeche;
    CKante m_Kante;
};
