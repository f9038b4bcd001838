// CTamrolBlattUmgebung: the main program as its work sheets meet it (CBlattUmgebung): the main
// frame's list of open sheets, its storey bar, printer setups and views, the sheet's child frame with
// its scroll bars, and the project of the document. The main frame installs it while it lives.
#pragma once

#include "core/ScopedInstall.h"
#include "sheets/BlattUmgebung.h"

class CMainFrame;

class CTamrolBlattUmgebung : public CBlattUmgebung
{
public:
    explicit CTamrolBlattUmgebung(CMainFrame& frame) : m_Frame(frame) {}

    void BlattGeoeffnet(CArbeitsBlatt& blatt) override;
    void SpezialToolbarWiederherstellen(int nToolbarId) override;
    void SetzeBlattMenue(CArbeitsBlatt& blatt, UINT nMenue) override;
    bool IstGeschossGewaehlt(const CString& name) override;
    void SpezialToolbarVerlassen(int nToolbarId) override;
    void BlattGeschlossen(CArbeitsBlatt& blatt) override;
    CFrameSheet* GetAktivesBlatt() override;
    CBauvorhaben* GetBauvorhaben(CDocument* pDokument) override;
    void FuelleGeschossBar(int nModus, CBauvorhaben* pProjekt) override;
    void ZeigeGeschossBar(bool bZeigen, bool bAktiv) override;
    bool IsGeschossBarSichtbar() override;
    void SetzeScrollBars(CArbeitsBlatt& blatt) override;
    void ZeigeKoordinaten(const CPunkt2D* pPunkt) override;
    void ZeigeAnsichtsWinkel(double dGrad1, double dGradHoehe, double dGradSchritt) override;
    bool GetSeitenGroesse(int nDruckModus, double& dBreite, double& dHoehe) override;
    CPrinterSettings* GetDruckEinstellung(int nDruckModus) override;
    std::vector<CString> GetDruckEinstellungsNamen(int nDruckModus, int& nAktuell) override;
    void SetAktuelleDruckEinstellung(int nDruckModus, int nIndex) override;
    bool HatDokument() override;
    bool HatDach() override;
    bool HatHoelzer() override;
    bool IsGenerierterDialogOffen() override;
    void AlleAnsichtenAktualisieren(long nHinweis) override;
    void KompletteNeuberechnung() override;
    void HilfeMapErneuern() override;
    bool IsBlattKoordinatenAnzeige() override;
    bool IsLayoutEinfuegen() override;
    bool IsWandansichtGedreht() override;
    void WandansichtDrehen() override;
    void SetLayoutEinfuegen(bool bEinfuegen) override;
    void SetLayoutZiel(double dBreite, double dHoehe, bool bVertikal) override;
    void BefehlSenden(UINT nBefehl) override;
    void LayoutUebernahmeAnbieten(CArbeitsBlatt& blatt) override;

private:
    CMainFrame& m_Frame;
    CScopedInstall<CBlattUmgebung> m_Install{this};
};
