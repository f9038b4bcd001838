// CWZBodenEdit: the polygon edit tool of the floor sheet. It is its own callback: every polygon
// message goes on to the sheet's polygon handler, and after every change the tool reloads its edges
// from the sheet, so that no edge outlives the side it stands for. It enters new floors side by side,
// edits and moves vertices, moves edges in parallel, inserts points, and lets the user drag or type
// the floors' angle displays.
#pragma once

#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZPolyEdit.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/ViewIds.h"

class CGoiWinkel;
class CGoiWinkel_Wnd;
class CWZBodenEdit;

// What the floor sheet does for the tool.
class CBodenEditBlatt
{
public:
    virtual ~CBodenEditBlatt() = default;
    // The answer of the floor sheet's polygon handler; changes alter the floors.
    virtual int PolygonNachricht(int nCode, PolyEditNachricht& nachricht) = 0;
    // Adds the outline edges of the floors of the storeys chosen in the storey bar, each standing for
    // its floor side.
    virtual void LadeKanten(CWZBodenEdit& werkzeug) = 0;
    // The sheet's option to show the side dialog even for snapped points.
    virtual bool IsDialogImmer() const = 0;
};

class CWZBodenEdit : public CWZPolyEdit, public CWZCallback
{
public:
    static constexpr UINT kToolId = 4711;
    static constexpr UINT kCursorWinkel = IDC_BODEN_WINKEL;

    // Loads the edges and takes graphic input. The sheet that makes it holds it before it starts it:
    // a tool that fails to start is released by the sheet.
    CWZBodenEdit(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CBodenEditBlatt& bodenBlatt);
    ~CWZBodenEdit() override;

    void LadeKanten();
    // Passes the message on; after a change the edges are loaded again.
    int TCB_OnMsgPolyEdit(int nNachricht, void* pNachricht) override;
    int OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage) override;
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    int OnPktLDblClk(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;
    // The window of the last dragged angle display goes with the tool's end.
    void EntferneRueckmeldung() override;

protected:
    UINT GetMenuPunkt() override { return IDR_PE_BODEN_PUNKT; }
    UINT GetMenuKante() override { return IDR_PE_BODEN_KANTE; }
    UINT SeitenVorlage() const override { return IDD_PE_BODEN; }
    bool DialogImmer() const override { return m_BodenBlatt.IsDialogImmer(); }
    bool SchliesstAnErsterEcke() const override { return true; }
    std::optional<PolyEditKante> ErsteSeiteAnlegen(const CPunkt& start, const CPunkt& ende) override;
    std::optional<PolyEditKante> SeiteAnlegen(const CPunkt& start, const CPunkt& ende) override;
    int EigenerBefehl(UINT nBefehl) override;
    void PunktAendern() override;
    void Ausfuehren() override;
    int Ruecktaste() override;

    // The vertex dialog's two values (in and out); 1 on OK.
    virtual int VerschiebungDialog(double& dx, double& dy);
    // The angle display's own input, typed; 1 on OK. A drag starts the display's mouse capture.
    virtual int WinkelDialog(CGoiWinkel& winkel);
    virtual void WinkelZiehen(CGoiWinkel& winkel);

    // The visible angle display under a sheet point, or null.
    CGoiWinkel* WinkelUnter(const CPunkt2D& blatt) const;

private:
    void KanteBearbeiten();
    void PunktEinfuegen();

    CBodenEditBlatt& m_BodenBlatt;
    // The window through which the last angle display was dragged, while the tool runs.
    std::unique_ptr<CGoiWinkel_Wnd> m_pWinkelFenster;
};
