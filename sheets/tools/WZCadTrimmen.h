// The CAD tools that edit free CAD objects against a reference set: mirror across an edge, shorten
// (trim) at cutting objects and lengthen (extend) up to limiting objects. Each works in two stages:
// an inner pick collects the reference set, then the tool itself is the pick whose every picked
// object is processed at once, until the user ends or cancels it. Trim and extend work in the 2D
// drawing coordinates of the active area and replace the picked object by new CAD objects.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt2D.h"
#include "geometry/Punkt.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZGOAuswahlBase.h"
#include "sprache/common/ids/SheetIds.h"

class CGOCadCircle;
class CGOCadLine;
class CGOCadObj;

// A pick tool on the sheet's active area that is its own callback.
class CWZCadBase : public CWZGOAuswahlBase, public CWZCallback
{
public:
    CWZCadBase(UINT nToolId, CArbeitsBlatt* pBlatt, WORD wAuswahlFlags);
};

class CWZCadBase2Mengen : public CWZCadBase
{
public:
    // Candidate bits of a flag word: points, edges, CAD lines (without edges), circles, CAD circles
    // (without circles) with the polylines and rectangles.
    enum : WORD
    {
        kPunkte = 0x01,
        kKanten = 0x02,
        kCadLinien = 0x04,
        kKreise = 0x08,
        kCadFlaechen = 0x10
    };
    // The inner pick's tool id and the key of the selection set that keeps the reference marked.
    static constexpr UINT kInnereWahl = 74;

    // Starts the inner pick, which keeps the tool while it runs; the tool itself starts at the stage
    // change. The creator holds the tool through its construction.
    CWZCadBase2Mengen(UINT nToolId, CArbeitsBlatt* pBlatt, WORD wInnereFlags, WORD wEigeneFlags, WORD wFlags1,
                      WORD wFlags2, WORD wCursor1, WORD wPrompt1, WORD wCursor2, WORD wPrompt2);
    ~CWZCadBase2Mengen() override;

    // Fills the pick's candidates from the drawing of its area by the flag word; the parts the
    // drawing's objects are built of are kept in teile, since the collected points, edges and
    // circles refer to them.
    static void FuelleKandidaten(CWZGOAuswahlBase& wahl, WORD wFlags, CGraphObjArray& teile);

    void ReloadObjekte() override;
    void TCB_OnEnd(const CWZBase& tool) override;
    int TCB_OnCancel(const CWZBase& tool) override;
    void TCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra) override;

    // The operation on one object picked in stage 2; the base hands a CAD line (or an edge of one)
    // and a CAD circle on to their operations and passes over the other kinds.
    virtual void Bearbeite(CGraphObj& objekt);
    virtual void BearbeiteLinie(CGOCadLine&) {}
    virtual void BearbeiteKreis(CGOCadCircle&) {}

    const CGraphObjArray& GetMenge1() const { return m_Menge1; }
    BOOL IsStufe2() const { return m_bStufe2; }

protected:
    // The crossings of the picked object with the edges and circles of set 1 in drawing
    // coordinates; bObjektBegrenzt keeps those on the object, bMengeBegrenzt those on the reference.
    void SchnittpunkteMitMenge(const CGraphObj& objekt, CRefObjectArray<CObjPunkt2D>& punkte,
                               BOOL bObjektBegrenzt, BOOL bMengeBegrenzt) const;
    // A line's ends in the model and in drawing coordinates, and its nearest crossing on each side.
    struct CLinienSchnitt
    {
        CPunkt modellA, modellB;
        CPunkt2D a, b;
        CRefPointer<CObjPunkt2D> seiteA, seiteB;
    };
    // The crossings of the line with set 1, the nearest on each side for the click; false without a
    // crossing. Trim keeps only crossings on the line, extend takes its extension too.
    bool SchneideLinie(const CGOCadLine& linie, bool bStutzen, CLinienSchnitt& schnitt) const;
    // The nearest crossing on each side of the line from A to B, for the click point C: in trim mode
    // by the distance from C, in extend mode only those beyond the ends, by the distance from them.
    static void NaechsteSchnittpunkteLinie(const CPunkt2D& a, const CPunkt2D& b, const CPunkt2D& c,
                                           const CRefObjectArray<CObjPunkt2D>& punkte, bool bStutzen,
                                           CRefPointer<CObjPunkt2D>& seiteA,
                                           CRefPointer<CObjPunkt2D>& seiteB);
    // The click point in drawing coordinates.
    CPunkt2D KlickPunkt() const;
    // A new CAD object in the store with the replaced object's pen and layer; the picked object
    // leaves the store and the sheet rebuilds.
    void Ersetze(CGraphObj& alt, const std::vector<CRefPointer<CGOCadObj>>& neue);
    // The picked object as a CAD line (itself or an edge of one) or a CAD circle, null otherwise.
    static CGOCadLine* AlsLinie(CGraphObj& objekt);

    WORD m_wFlags1;
    WORD m_wFlags2;
    CGraphObjArray m_Menge1;
    CGraphObjArray m_Teile1;
    CGraphObjArray m_Teile2;
    // The running inner pick: it holds the tool, not the other way round; null once it ended.
    CWZGOAuswahlBase* m_pInnereWahl = nullptr;
    int m_bStufe2 = 0;
};

class CWZCadSpiegeln : public CWZCadBase2Mengen
{
public:
    explicit CWZCadSpiegeln(CArbeitsBlatt* pBlatt);
    void Bearbeite(CGraphObj& objekt) override;
};

class CWZCadStutzen : public CWZCadBase2Mengen
{
public:
    explicit CWZCadStutzen(CArbeitsBlatt* pBlatt);
    void BearbeiteLinie(CGOCadLine& linie) override;
    void BearbeiteKreis(CGOCadCircle& kreis) override;
};

class CWZCadVerlaengern : public CWZCadBase2Mengen
{
public:
    explicit CWZCadVerlaengern(CArbeitsBlatt* pBlatt);
    void BearbeiteLinie(CGOCadLine& linie) override;
    void BearbeiteKreis(CGOCadCircle& kreis) override;
};
