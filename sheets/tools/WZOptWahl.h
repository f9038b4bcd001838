// The picks of the roof-plane optimisation sheet. CWZOptPunktWahl offers the corners of the roof
// and tells its callback of every corner the mouse rests on and every corner clicked; it runs as
// long as the sheet. CWZOptFlaechenWahl picks roof items by the faces of the editor's roof: one
// item for the reference plane, or any number of items, confirmed with Enter, for the planes an
// optimisation step changes.
#pragma once

#include "sheets/tools/WZAuswahl.h"

#include <functional>

class CDachEdit;
class CDachItem;

class CWZOptPunktWahl : public CWZGraphObjAuswahlBase
{
public:
    static constexpr UINT kToolId = 33949;
    // The marker of a corner: pen, symbol and layer.
    static constexpr WORD kStift = 5;
    static constexpr WORD kSymbol = 15;
    static constexpr WORD kLayer = 1;

    CWZOptPunktWahl(CArbeitsBlatt* pBlatt, CWZCallback* pCallback);

    // A corner once: a point that is a candidate already is not offered again.
    void BietePunkt(const CPunkt& p);
    // The corner the candidate stands for; null for any other object.
    static const CPunkt* KandidatenPunkt(const CGraphObj* pObjekt);
};

class CWZOptFlaechenWahl : public CWZFlaechenAuswahl<CDachItem>
{
public:
    // The faces of each item, shown in this pen.
    static constexpr WORD kStift = 5;
    // Whether an item is offered; without one every item is.
    using CKandidatenTest = std::function<bool(const CDachItem&)>;

    // nAnzahl 1: one item ends the pick; 0: Enter ends it. The faces are hit only from their front.
    CWZOptFlaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback, CDachEdit& editor,
                       WORD wAnzahl, CKandidatenTest istKandidat = {});

    // Every face of every item offered, the last face first, the faces of one item picked
    // together; answers the number of items offered.
    int FuelleKandidaten();
    void ReloadObjekte() override { FuelleKandidaten(); }
    // Starts the pick only when something is offered; 0, the pick not started, when nothing is.
    int StarteWennKandidaten();

private:
    CDachEdit& m_Editor;
    CKandidatenTest m_IstKandidat;
};
