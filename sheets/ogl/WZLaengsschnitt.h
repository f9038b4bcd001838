// The picks of the longitudinal cuts on the member-editing sheet: the members (tool id 36250 along
// one edge, 36252 along two), the edge (36251) or the first and second edge (36253, 36254), and the
// side of each edge that goes (36255; 36256 then 36257). Only the first picked member is cut; the
// command then starts again.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "sheets/ogl/WZHolzeditSchritt.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZPolygonWahl.h"

class CHolz;

class CWZLaengsschnittHolzWahl : public CWZHolzeditSchritt<CWZGraphObjAuswahl<CHolz>>
{
public:
    CWZLaengsschnittHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);
    static CWZBase* Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich);

    // The members of the area with a body.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
};

class CWZLaengsschnittKantenWahl : public CWZHolzeditSchritt<CWZKantenAuswahl<CKante>>
{
public:
    // With the first edge for the second edge's step.
    CWZLaengsschnittKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                               const CRefObjectArray<CHolz>& hoelzer, CObjKante* pErsteKante);

    // The edges of the area's objects, when the area offers them.
    void BildeKandidaten() override;

private:
    void BeendeSchritt() override;
    CRefObjectArray<CHolz> m_Hoelzer{1};
    CRefPointer<CObjKante> m_pErsteKante;
};

class CWZ_Laengsscnitt_SeiteWaehle : public CWZSeiteWaehlen, public CWZCallback
{
public:
    // The side of the edge as the area shows it; the other edge and the side chosen for it before
    // come along for the cut along two edges. A missing edge raises the null-pointer failure.
    CWZ_Laengsscnitt_SeiteWaehle(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CHolz* pHolz,
                                 CObjKante* pKante, CObjKante* pAndereKante, int nAndereSeite);

    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CRefPointer<CHolz> m_pHolz;
    CRefPointer<CObjKante> m_pKante;
    CRefPointer<CObjKante> m_pAndereKante;
    int m_nAndereSeite;
};
