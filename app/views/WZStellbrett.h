// The input of a single stillage board between two rafters on the roof-timber sheet (BlattHolz.h),
// a chain of three tools, each showing the language text of its tool id as its prompt; Escape in
// any of them ends the chain:
//   - CWZ_Stellbrett_KantenWahl (36119): a reference edge among the edges of the area's drawing;
//   - CWZ_Stellbrett_KantenVerschieben (36120): a parallel copy of it dragged to the board's place,
//     whose distance the user confirms or types in the distance dialog;
//   - CWZ_Stellbrett_HolzWahl (36121): the left and then the right rafter, among the rafters square
//     to the edge, the moved edge shown meanwhile; the board between them is made
//     (ErzeugeEinzelbrett) with its dialog open.
// However the chain ends, the sheet hears of it (CBlattHolz::StellbrettKetteBeendet).
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjKante.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZKanteVerschieben.h"

class CBlattHolz;
class CHolz;

class CWZ_Stellbrett_KantenWahl : public CWZKantenAuswahl<CKante>, public CWZCallback
{
public:
    CWZ_Stellbrett_KantenWahl(CBlattHolz* pBlatt, CArbeitsBereich* pBereich);
    // The pick started on the sheet with its prompt; whether it runs. A failure is told.
    static bool Starte(CBlattHolz* pBlatt, CArbeitsBereich* pBereich);
    // Every edge of the area's drawing.
    void ReloadObjekte() override;
    // The picked edge goes on to its shift.
    void TCB_OnEnd(const CWZBase& tool) override;
    int TCB_OnCancel(const CWZBase& tool) override;

private:
    CBlattHolz* m_pHolzBlatt;
};

class CWZ_Stellbrett_KantenVerschieben : public CWZKanteVerschieben, public CWZCallback
{
public:
    // A missing edge raises the null-pointer failure.
    CWZ_Stellbrett_KantenVerschieben(CBlattHolz* pBlatt, CArbeitsBereich* pBereich, CObjKante* pKante);
    static bool Starte(CBlattHolz* pBlatt, CArbeitsBereich* pBereich, CObjKante* pKante);
    // The distance dialog on the dragged distance; on OK the edge moves by it and the rafters' pick
    // starts, on cancel the chain ends.
    void TCB_OnEnd(const CWZBase& tool) override;
    int TCB_OnCancel(const CWZBase& tool) override;

    // The signed distance of the edge's start from the plane through the point spanned by the
    // viewing direction and the edge's direction (the edge seen through the point): the largest
    // number when they span no plane. The plane's unit normal with it.
    static double Abstand(const CObjKante& kante, const CPunkt& punkt, const CPunkt& achse, CPunkt& normale);

private:
    CBlattHolz* m_pHolzBlatt;
    CRefPointer<CObjKante> m_pKante;
};

class CWZ_Stellbrett_HolzWahl : public CWZGraphObjAuswahl<CHolz>, public CWZCallback
{
public:
    CWZ_Stellbrett_HolzWahl(CBlattHolz* pBlatt, CArbeitsBereich* pBereich, CObjKante* pKante);
    // Fewer than two rafters to offer: the user is told, and the pick does not start.
    static bool Starte(CBlattHolz* pBlatt, CArbeitsBereich* pBereich, CObjKante* pKante);
    // The rafters with a body whose plan direction is square to the edge.
    void ReloadObjekte() override;
    // Exactly two rafters on one plane: the board between them.
    void TCB_OnEnd(const CWZBase& tool) override;
    int TCB_OnCancel(const CWZBase& tool) override;
    // The reference edge under the marks of the picked rafters.
    void DrawSelection(CDC* pDC) override;

    // Whether a member's plan direction (its pattern's first angle) is square to the edge's.
    static bool IstQuerZurKante(double dHolzRichtung, const CKante& kante);
    // The reference edge as the area shows it while the pick runs: a free model edge in the pen
    // and layer of the area's guide lines, in neither the drawing nor the store; null once the
    // pick ended or was cancelled.
    const CObjKante* GetAngezeigteKante() const { return m_pAnzeige; }

protected:
    // The reference edge goes from the area.
    void EntferneRueckmeldung() override;

private:
    // Makes the area repaint where the edge on show stands.
    void ZeichneAnzeigeNeu() const;

    CBlattHolz* m_pHolzBlatt;
    CRefPointer<CObjKante> m_pKante;
    CRefPointer<CObjKante> m_pAnzeige;
};
