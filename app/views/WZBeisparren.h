// The input of a shim rafter on the roof-timber sheet (BlattHolz.h), a chain of three tools, each
// showing the language text of its tool id as its prompt:
//   - CWZ_Beisparren_Kantenwahl: the lower bounding edge (36143), then the upper one (36144), among
//     the edges of the top view that run along the eaves of the selected roof plane in plan;
//   - CWZ_Beisparren_Kantenverschieben: a guide line from the lower edge to the upper one, shifted
//     along the eaves to the shim rafter's place (36145), where the new shim rafter's position is
//     made on the sheet's current division and its dialog opens.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZKanteVerschieben.h"

class CBlattHolz;

class CWZ_Beisparren_Kantenwahl : public CWZKantenAuswahl<CKante>, public CWZCallback
{
public:
    // After the lower edge the previous edge is that edge; the candidates are computed.
    CWZ_Beisparren_Kantenwahl(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                              CObjKante* pVorherige);
    // A new pick started on the sheet with its prompt (the start flag Start's); whether it runs. A
    // failure is told to the user.
    static bool Starte(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich, CObjKante* pVorherige,
                       BOOL bAktuellBehalten);
    // The edges of the area's drawing whose plan direction is that of the eaves of the sheet's
    // selected roof plane, either way; none without a selected plane, or in an area that offers no
    // edges. The sheet is shown again with them; a sheet's rebuild offers them anew without that.
    void BerechneKandidaten();
    void ReloadObjekte() override { LadeKandidaten(); }
    // The lower edge goes on to the upper one's pick, the upper one to the shift of the place.
    void TCB_OnEnd(const CWZBase& tool) override;

    // Whether the edge's plan direction is the eaves direction (a plan angle) or its reverse; an
    // edge without extent in plan runs along nothing.
    static bool LaeuftLaengsTraufe(const CKante& kante, double dTraufRichtung);

private:
    void LadeKandidaten();

    CBlattHolz* m_pHolzBlatt;
    CRefPointer<CObjKante> m_pKante;
};

class CWZ_Beisparren_Kantenverschieben : public CWZKanteVerschieben, public CWZCallback
{
public:
    // The guide edge's direction is the shift's line; a missing guide edge raises the null-pointer
    // failure.
    CWZ_Beisparren_Kantenverschieben(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                                     CRefObjectArray<CObjKante>* pKanten, CObjKante* pFuehrung);
    // A new shift started on the sheet with its prompt; whether it runs. A failure is told.
    static bool Starte(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich,
                       CRefObjectArray<CObjKante>* pKanten, CObjKante* pFuehrung, BOOL bAktuellBehalten);
    // The shim rafter at the place of the shifted line, its dialog open.
    void TCB_OnEnd(const CWZBase& tool) override;

    // The guide edge of the two bounding edges, seen along the viewing direction: from the lower
    // edge's first point (in its own direction) square across to the line of the upper edge.
    // Null when the lower edge lies on that line.
    static CRefPointer<CObjKante> Fuehrungskante(const CObjKante& unten, const CObjKante& oben,
                                                 const CPunkt& blick);
    // The place along the division's axis of the plane through the point spanned by the viewing
    // direction and the guide direction; false when that plane runs along the axis.
    static bool PositionsWert(const CPunkt& punkt, const CPunkt& blick, const CPunkt& fuehrung,
                              const CPunkt& teilungsStart, const CPunkt& teilungsAchse, double& dWert);

private:
    CBlattHolz* m_pHolzBlatt;
    CRefPointer<CRefObjectArray<CObjKante>> m_pKanten;
    CRefPointer<CObjKante> m_pFuehrung;
    CRefPointer<CObjPunkt> m_pEndpunkt;
    CPunkt m_Fuehrungsrichtung;
};
