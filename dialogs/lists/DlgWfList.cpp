/*
 * Writes the living-area report and hands its path to a viewer or a printer. Both buttons go
 * through GibAus, which writes the file anew and calls the output function only when that
 * succeeded.
 */
#include "dialogs/lists/DlgWfList.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/lists/WohnflaechenListe.h"
#include "values/text/TamrolFile.h"

BEGIN_MESSAGE_MAP(CDlgWfList, CDlgTamrol)
ON_BN_CLICKED(IDC_WFLISTE_VORSCHAU, &CDlgWfList::OnVorschau)
ON_BN_CLICKED(IDC_WFLISTE_DRUCKEN, &CDlgWfList::OnDrucken)
END_MESSAGE_MAP()

CDlgWfList::CDlgWfList(CWnd* pParent, STextAusgabe ausgabe)
    : CDlgTamrol(IDD_WFLISTE, pParent), m_Ausgabe(std::move(ausgabe))
{
}

BOOL CDlgWfList::SchreibeWohnflaechenListe(CString& rPfad)
{
    if (!ProjektBerichtPfad(rPfad, IDS_WFLISTE_ENDUNG, IDS_WFLISTE_ERST_SPEICHERN))
        return FALSE;
    try
    {
        // The rooms are measured before the file is touched: a failing computation leaves the
        // last report as it was.
        const CBauvorhaben* pProjekt = CDialogFrame::Get().GetBauvorhaben();
        const std::vector<SWfGeschoss> geschosse =
            pProjekt ? SammleWohnflaechen(*pProjekt) : std::vector<SWfGeschoss>();
        CTamrolFile datei(TRUE);
        CFileException fehler;
        // Open reports failure by its return value and fills fehler; the catch below covers what
        // is thrown while measuring, writing or closing.
        if (!datei.Open(rPfad, CFile::modeCreate | CFile::modeWrite, &fehler))
        {
            MeldeBerichtFehler(fehler, IDS_WFLISTE_NICHT_GESCHRIEBEN, rPfad);
            return FALSE;
        }
        // A null pointer tells the report writer that there is no project, as distinct from a
        // project with an empty list of storeys.
        SchreibeWohnflaechenBericht(datei, rPfad, pProjekt ? &geschosse : nullptr);
        // Closed inside the try, so an error on closing is still reported and no path is handed
        // on.
        datei.Close();
    }
    catch (CException* e)
    {
        MeldeBerichtFehler(*e, IDS_WFLISTE_NICHT_GESCHRIEBEN, rPfad);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDlgWfList::GibAus(const std::function<BOOL(const CString&)>& ausgabe)
{
    CString strPfad;
    // Calling an empty std::function would throw, hence the test; the report is written even then.
    if (SchreibeWohnflaechenListe(strPfad) && ausgabe)
        ausgabe(strPfad);
}

void CDlgWfList::OnVorschau()
{
    GibAus(m_Ausgabe.zeige);
}

void CDlgWfList::OnDrucken()
{
    GibAus(m_Ausgabe.drucke);
}
