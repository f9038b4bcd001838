// CBlattUmgebung: what a work sheet needs of the program's shell around it: the main frame with its
// list of open sheets, storey bar, status panes and printer setups, the sheet's child frame with its
// scroll bars, and the document's project. The main program installs its own; the plain one that
// stands without a shell answers as a program without windows would, so that sheets work in tests.
#pragma once

#include "core/ScopedInstall.h"
#include "geometry/Punkt2D.h"
#include "platform/base/String.h"

#include <vector>

class CArbeitsBlatt;
class CBauvorhaben;
class CDocument;
class CFrameSheet;
class CPrinterSettings;

class CBlattUmgebung : public CInstallierbar<CBlattUmgebung>
{
public:
    virtual ~CBlattUmgebung() = default;

    // The sheet's window was made, or is being destroyed: the main frame takes it as its open sheet
    // and shows its menu, or lets it go. A sheet the main frame refuses (one of its class stays
    // open) gets an exception; the user has been told when it is a CUserException.
    virtual void BlattGeoeffnet(CArbeitsBlatt&) {}
    virtual void BlattGeschlossen(CArbeitsBlatt&) {}
    // The sheet the main frame shows; null when none.
    virtual CFrameSheet* GetAktivesBlatt() { return nullptr; }
    // The project of a sheet's document; null when none.
    virtual CBauvorhaben* GetBauvorhaben(CDocument*) { return nullptr; }

    // The storey bar: filled from the project (a non-zero mode locks its edit list), shown or hidden,
    // its controls enabled; whether it is shown.
    virtual void FuelleGeschossBar(int /*nModus*/, CBauvorhaben*) {}
    virtual void ZeigeGeschossBar(bool /*bZeigen*/, bool /*bAktiv*/) {}
    virtual bool IsGeschossBarSichtbar() { return false; }

    // The sheet's child frame shows the main menu with the sheet's own menu (0: the main menu alone).
    virtual void SetzeBlattMenue(CArbeitsBlatt&, UINT /*nMenue*/) {}
    // Whether a storey of that name is selected in the storey bar's Show list; never without a bar.
    virtual bool IstGeschossGewaehlt(const CString& /*name*/) { return false; }
    // The main frame shows the special tool bar of that id when the user left it shown.
    virtual void SpezialToolbarWiederherstellen(int /*nToolbarId*/) {}
    // The main frame remembers whether the special tool bar of that id is shown, and hides it.
    virtual void SpezialToolbarVerlassen(int /*nToolbarId*/) {}
    // The child frame's scroll bars after the sheet's view changed.
    virtual void SetzeScrollBars(CArbeitsBlatt&) {}
    // The main frame's coordinate display (null clears it) and its view display (zoom, drawing point
    // at the view centre).
    virtual void ZeigeKoordinaten(const CPunkt2D*) {}
    virtual void SetAktuelleAnsicht(double /*dZoom*/, const CPunkt2D&) {}
    // The status panes of the view angles: first angle, 90 degrees minus the tilt, and the step, all
    // in degrees.
    virtual void ZeigeAnsichtsWinkel(double /*dGrad1*/, double /*dGradHoehe*/, double /*dGradSchritt*/) {}

    // The page of the current printer setup of a print mode, in metres; false when the program
    // keeps none.
    virtual bool GetSeitenGroesse(int /*nDruckModus*/, double& /*dBreite*/, double& /*dHoehe*/)
    {
        return false;
    }
    // The current printer setup of a print mode; null when the program keeps none.
    virtual CPrinterSettings* GetDruckEinstellung(int /*nDruckModus*/) { return nullptr; }
    // The names of the printer setups of a print mode in list order, and the index of the current
    // one (-1 for none).
    virtual std::vector<CString> GetDruckEinstellungsNamen(int /*nDruckModus*/, int& nAktuell)
    {
        nAktuell = -1;
        return {};
    }
    // The main frame makes the setup at the index the current one of the print mode and updates all
    // views.
    virtual void SetAktuelleDruckEinstellung(int /*nDruckModus*/, int /*nIndex*/) {}
    // The drawing-labelling dialog before a sheet prints: IDCANCEL stops the printout.
    virtual int FrageZeichnungsbeschriftung(CArbeitsBlatt& blatt);
    // Whether the program has a document open, and whether its project has a roof and members.
    virtual bool HatDokument() { return false; }
    virtual bool HatDach() { return false; }
    virtual bool HatHoelzer() { return false; }
    // Whether a generated (modeless) dialog is open over the main frame.
    virtual bool IsGenerierterDialogOffen() { return false; }
    // The main frame updates all views with the hint.
    virtual void AlleAnsichtenAktualisieren(long /*nHinweis*/) {}
    // The main frame's complete recalculation of the project, after asking the user.
    virtual void KompletteNeuberechnung() {}
    // The help-map maintenance run: the program's resource header into the help map file.
    virtual void HilfeMapErneuern() {}
    // Whether the coordinate display shows sheet metres in place of drawing coordinates (the
    // program's switch /VIEWBLATTKOORDINATEN).
    virtual bool IsBlattKoordinatenAnzeige() { return false; }

    // The layout insert: whether a view was opened to be taken into the layout, the flag set or
    // cleared, and the selected layout section's size and orientation, which the views to be
    // taken over fit.
    virtual bool IsLayoutEinfuegen() { return false; }
    // The orientation of the wall views, turned over by "Rotate wall view" on a wall drawing.
    virtual bool IsWandansichtGedreht() { return false; }
    virtual void WandansichtDrehen() {}
    virtual void SetLayoutEinfuegen(bool) {}
    virtual void SetLayoutZiel(double /*dBreite*/, double /*dHoehe*/, bool /*bVertikal*/) {}
    // The main frame receives the command later, from its message queue.
    virtual void BefehlSenden(UINT /*nBefehl*/) {}
    // A sheet opened for a layout insert offers to take its view over.
    virtual void LayoutUebernahmeAnbieten(CArbeitsBlatt&) {}
};
