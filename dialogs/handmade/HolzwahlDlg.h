// CHolzwahlDlg: "Timber Input", the choice of the member kind to edit. Each button sends its
// command to the parent window (the main frame opens that kind's editing sheet) and ends the dialog;
// "Execute timber macros" regenerates the timber of the chosen building part after a question. The
// dialog shows only the buttons of its input kind (roof, wall, floor) in one column and takes the
// column's height.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/HolzDialogIds.h"

#include <vector>

// What the dialog asks of the program around it.
class CHolzwahlUmgebung
{
public:
    virtual ~CHolzwahlUmgebung() = default;
    // A ground-plan input sheet or a wall sheet is open: the timber cannot be regenerated then.
    virtual bool IstEingabeBlattOffen() const = 0;
    // The project's construction mode (CBauvorhaben::Konstruktionsart).
    virtual int GetKonstruktionsart() const = 0;
    // The current storey has a roof-plane definition with a lap-jointed purlin layer.
    virtual bool HatKoppelpfettenSchicht() const = 0;
    // The building has its carrier body, from which timber can be made.
    virtual bool HatTraegerKoerper() const = 0;
    // Switches to the 3D view, recomputes the building parts of the input kind (1 roof, 2 wall,
    // 4 floor) with their timber and rebuilds every view.
    virtual void FuehreHolzmakrosAus(int nEingabeArt) = 0;
};

class CHolzwahlDlg : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_HOLZWAHL;
    enum EingabeArt
    {
        kDach = 1,
        kWand = 2,
        kDecke = 4
    };
    // The extra room below the column, in pixels, and the gap before "Execute timber macros".
    static constexpr int kAbstand = 5;

    // Any input kind other than wall and floor is the roof's.
    CHolzwahlDlg(int nEingabeArt, CWnd* pParent, CHolzwahlUmgebung& umgebung);

    // The buttons the kind shows, top to bottom.
    static std::vector<int> SammleDachKnoepfe();
    static std::vector<int> SammleWandKnoepfe();
    static std::vector<int> SammleDeckenKnoepfe();
    std::vector<int> SammleKnoepfe() const;
    // The command a button sends; 0 for "Execute timber macros" and ids that are not buttons.
    static UINT GetBefehl(int nKnopf);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnHolzmakros();

private:
    // The listed buttons in one column below the place of the first; then the dialog's size.
    void PlatziereKnoepfe(const std::vector<int>& knoepfe);

    int m_nEingabeArt;
    CHolzwahlUmgebung& m_Umgebung;
};
