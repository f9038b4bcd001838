// CQvMainFrame: the timber-list program's one window, made by the single-document template with the
// document and its view. It owns the master data for the program's life: read from the timber-list
// data folder, with the timber settings from the program's profile, when the window is made; written
// back when it goes, and by the master-data dialogs on their OK; installed meanwhile as what the rows
// and the document ask of the program (CQvDienste): the master data's answers, the list's modified
// mark in the title and the program's file dialog. Its bars are the tool bar of the language
// library's resource 9 and the status bar.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/ui/FrameWnd.h"
#include "shell/bars/TamrolStatusBar.h"
#include "timberlist/frame/QvDrucker.h"
#include "timberlist/frame/QvProfilWerte.h"
#include "timberlist/services/QvDienste.h"

#include <memory>
#include <optional>

class CDlgKlassenTexte;
class CQvDoc;
class CQvStammdaten;
class CQvView;

class CQvMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CQvMainFrame)
public:
    CQvMainFrame();
    ~CQvMainFrame() override;

    // The list and its view; null while there is none.
    CQvView* GetQvView() const;
    CQvDoc* GetQvDoc() const;
    CQvStammdaten& GetStammdaten();
    // The price settings, read with the timber settings and written back with them; the dialogs
    // change them in place.
    CQvPreisEinstellung& GetPreise() { return m_Preise; }
    // "EUR", the local currency, or nothing (CQvPreisEinstellung::GetWaehrung).
    CString GetWaehrung() const { return m_Preise.GetWaehrung(); }
    // Metres; the kerf of the floor-batten stock.
    double GetSaegeblattStaerke() const;
    // The printer profiles, read when the window is made and written when it is deleted.
    CQvDrucker& GetDrucker() { return m_Drucker; }
    // The page settings, read from and written to the profile at each call.
    static CQvSeitenEinstellung GetSeitenEinstellung();
    static void SetSeitenEinstellung(const CQvSeitenEinstellung& seite);
    // The folder of the master data and the lists: the timber-list data folder, with its separator.
    static CString DatenOrdner();

    // The list's title, then the program's; one "*" ends it while the list is modified.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnFileSave();
    void OnFileSaveAs();
    void OnQualityClasses();
    // The floor-batten stock in its dialog.
    void OnFloorBatten();
    // The page settings in their dialog, written on OK.
    void OnPageSetup();
    void OnCutClasses();
    // "Preferences", then whether the list takes them.
    void OnTimberSettings();
    // The pairs' data; on OK the list, the items and the timber settings give up pairs no longer
    // valid.
    void OnCombinations();
    void OnProjectInfo();
    // "General Settings"; on OK the price column shows the new currency.
    void OnGeneralSettings();
    void OnSender();
    void OnAddress();
    // The addresses of an older address program's file appended to the address book.
    void OnAddressImport();
    void OnWebPage(UINT nCommand);
    void OnNochNichtVerfuegbar(UINT nCommand);
    // The printer profiles in the printer manager; on OK they take the manager's profiles and are
    // written.
    void OnPrinterSetup();
    void OnChoosePrinter(UINT nCommand);
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Saves the list under its path, or under a name the user chooses; the list saved joins the
    // recent files.
    void Speichere(bool bUnterNeuemNamen);
    // The timber settings of the program's profile, their classes added to the master data's, the
    // prices and the saw-blade thickness; and back.
    void LiesVorgaben();
    void SchreibeVorgaben() const;
    // The address book; the address its "Apply" takes becomes the list's address of that place
    // (CTransferListe::Adresse).
    void WaehleAdresse(int nAdresse);
    // A class-texts dialog; on its OK the list is recalculated.
    void ZeigeKlassenTexte(CDlgKlassenTexte& dialog);

    class CRahmenStammdaten;
    std::unique_ptr<CRahmenStammdaten> m_pStammdaten;
    // The master data answers the rows' questions while the window exists.
    std::optional<CScopedInstall<CQvDienste>> m_Installiert;
    static CString DruckerDatei();

    CQvDrucker m_Drucker;
    CQvPreisEinstellung m_Preise;
    CToolBar m_wndToolBar;
    CTamrolStatusBar m_wndStatusBar;
};
