/*
 * Holds the timber list as an ordered run of timber, comment and sum rows, and moves it to and
 * from files. Row numbers count from 1. Sum rows are derived: RebuildSums drops and recreates them
 * and renumbers the timber rows, so opening, attaching and importing end with it. The stock timber
 * refers to rows, so it is cleared when rows are merged or the list is emptied. m_bOhnePfad, set
 * while opening, decides whether SetPathName keeps the file's path or leaves it empty, so that the
 * next save asks for a name.
 */
#include "timberlist/document/QvDoc.h"

#include "model/lists/TransferFile.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/exchange/AlteListe.h"
#include "timberlist/exchange/ExportDatei.h"
#include "timberlist/exchange/HundeggerListe.h"
#include "timberlist/exchange/HwsDatei.h"
#include "timberlist/masterdata/Klassen.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <variant>

namespace
{

// The extension of a path, upper-cased, with its dot.
CString Endung(const CString& strPfad)
{
    char endung[_MAX_EXT] = {};
    _splitpath(strPfad, nullptr, nullptr, nullptr, endung);
    CString strEndung(endung);
    // Upper case lets ".hlz" and ".HLZ" compare equal in OnOpenDocument and OnSaveDocument.
    strEndung.MakeUpper();
    return strEndung;
}

CString HeutigesDatum()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    localtime_r(&jetzt, &heute);
    CString strDatum;
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 100 give month 3 and year 2000; days
    // and months get no leading zero.
    strDatum.Format("%d.%d.%d", heute.tm_mday, heute.tm_mon + 1, heute.tm_year + 1900);
    return strDatum;
}

void Melde(const CString& strText, UINT nTitel)
{
    MessageBox(nullptr, strText, LoadLanguageString(nTitel), MB_OK | MB_ICONWARNING);
}
} // namespace

IMPLEMENT_DYNCREATE(CQvDoc, CDocument)

BEGIN_MESSAGE_MAP(CQvDoc, CDocument)
ON_COMMAND(ID_QV_ATTACH, &CQvDoc::OnAttach)
ON_COMMAND(ID_QV_COLLECT, &CQvDoc::OnCollect)
ON_UPDATE_COMMAND_UI(ID_QV_COLLECT, &CQvDoc::OnUpdateCollect)
ON_COMMAND(ID_QV_IMPORT_HUNDEGGER, &CQvDoc::OnImportHundegger)
ON_COMMAND(ID_QV_IMPORT_HWS, &CQvDoc::OnImportHws)
ON_COMMAND(ID_QV_EXPORT_HWS, &CQvDoc::OnExportHws)
// The machines' own export is not offered.
ON_UPDATE_COMMAND_UI(ID_QV_EXPORT_HUNDEGGER, &CQvDoc::OnUpdateNever)
END_MESSAGE_MAP()

CQvDoc::CQvDoc()
{
    DeleteContents();
}

CQvDoc::~CQvDoc() = default;

CRowObject* CQvDoc::GetRow(int i) const
{
    // Out-of-range numbers answer null, which lets InsertRow ask for row 0 when the list is empty.
    return i >= 1 && i <= GetRowCount() ? m_Zeilen[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

CRowHolz* CQvDoc::GetHolz(int i) const
{
    CRowObject* pZeile = GetRow(i);
    return pZeile && pZeile->IsRowType(CRowObject::kHolz) ? static_cast<CRowHolz*>(pZeile) : nullptr;
}

CRowZSumme* CQvDoc::GetSumme(int i) const
{
    CRowObject* pZeile = GetRow(i);
    return pZeile && pZeile->IsRowType(CRowObject::kSumme) ? static_cast<CRowZSumme*>(pZeile) : nullptr;
}

CRowText* CQvDoc::GetKommentar(int i) const
{
    CRowObject* pZeile = GetRow(i);
    return pZeile && pZeile->IsRowType(CRowObject::kText) ? static_cast<CRowText*>(pZeile) : nullptr;
}

// -1 appends, but ahead of a closing end sum: with two timber rows and the end sum, the new row
// becomes row 3. Other numbers are clamped to 1 up to one past the last row, so 0 inserts at the
// front. Running numbers are not updated here.
CRowObject* CQvDoc::InsertRow(std::unique_ptr<CRowObject> pZeile, int i)
{
    std::size_t nStelle = 0;
    if (i == -1)
    {
        const CRowZSumme* pLetzte = GetSumme(GetRowCount());
        nStelle = m_Zeilen.size() - (pLetzte && pLetzte->IsEndsumme() ? 1 : 0);
    }
    else
        nStelle = static_cast<std::size_t>(std::clamp(i, 1, GetRowCount() + 1) - 1);
    return m_Zeilen.insert(m_Zeilen.begin() + static_cast<std::ptrdiff_t>(nStelle), std::move(pZeile))->get();
}

std::unique_ptr<CRowObject> CQvDoc::RemoveRow(int i)
{
    if (!GetRow(i))
        return nullptr;
    const auto stelle = m_Zeilen.begin() + (i - 1);
    // The row is moved out before the erase, so the caller owns it; ignoring the result deletes
    // the row.
    std::unique_ptr<CRowObject> pZeile = std::move(*stelle);
    m_Zeilen.erase(stelle);
    return pZeile;
}

int CQvDoc::CountTimber() const
{
    return static_cast<int>(std::count_if(m_Zeilen.begin(), m_Zeilen.end(),
                                          [](const auto& pZeile)
                                          { return pZeile->IsRowType(CRowObject::kHolz); }));
}

void CQvDoc::NumberRows()
{
    int nNummer = 0;
    for (const auto& pZeile : m_Zeilen)
        if (pZeile->IsRowType(CRowObject::kHolz))
            static_cast<CRowHolz&>(*pZeile).m_nLaufendeNummer = ++nNummer;
}

void CQvDoc::RebuildSums()
{
    std::erase_if(m_Zeilen, [](const auto& pZeile) { return pZeile->IsRowType(CRowObject::kSumme); });
    // Runs from the end, so an insertion shifts just rows already visited. Rows A (marked for a
    // subtotal) and B become A, subtotal, B, end sum. The decrement inside the condition ends the
    // unsigned index correctly at 0, also for an empty list.
    for (std::size_t i = m_Zeilen.size(); i-- > 0;)
        if (m_Zeilen[i]->IsRowType(CRowObject::kHolz) &&
            static_cast<CRowHolz&>(*m_Zeilen[i]).m_bZwischensumme)
            m_Zeilen.insert(m_Zeilen.begin() + static_cast<std::ptrdiff_t>(i + 1),
                            std::make_unique<CRowZSumme>(false));
    m_Zeilen.push_back(std::make_unique<CRowZSumme>(true));
    NumberRows();
}

void CQvDoc::Collect()
{
    // Done before any comparison and for all timber rows, so the planing lengths are cleared even
    // if nothing is merged.
    if (!CQvDienste::Get().GetHolzVorgaben().m_bHobelLaengen)
        for (const auto& pZeile : m_Zeilen)
            if (pZeile->IsRowType(CRowObject::kHolz))
                static_cast<CRowHolz&>(*pZeile).SetPlaningLength(0.0, nullptr);
    bool bGesammelt = false;
    for (int p = 1; p < GetRowCount(); ++p)
    {
        CRowHolz* pErste = GetHolz(p);
        if (!pErste)
            continue;
        // From the end upwards, so that RemoveRow shifts just rows already compared with row p.
        // With rows 1, 3 and 4 equal, row 4 is merged into row 1, then row 3, and the earliest
        // keeps its place.
        for (int b = GetRowCount(); b > p; --b)
        {
            const CRowHolz* pAndere = GetHolz(b);
            if (!pAndere || !pErste->IsSameTimber(*pAndere))
                continue;
            bGesammelt = true;
            pErste->AddCount(pAndere->m_nStueck);
            pErste->MergePositionList(pAndere->m_nPositionsNummer, pAndere->m_strPositionsListe);
            RemoveRow(b);
        }
    }
    // The rows cut from stock changed; the bars list rows that are gone.
    if (bGesammelt)
        ClearStock();
}

void CQvDoc::ApplyPresets(const CQvAnsicht* pView)
{
    const CHolzVorgaben& vorgaben = CQvDienste::Get().GetHolzVorgaben();
    for (int i = GetRowCount(); i >= 1; --i)
        if (CRowHolz* pHolz = GetHolz(i))
        {
            // A class already chosen counts: the default pair is given only when both classes are
            // "-", and a row with one of them set keeps its pair.
            if (pHolz->m_strSchnittKlasse == kKeineKlasse && pHolz->m_strQualitaetsKlasse == kKeineKlasse)
            {
                pHolz->SetCutClass(vorgaben.m_strSchnittKlasse, pView);
                pHolz->SetQualityClass(vorgaben.m_strQualitaetsKlasse, pView);
            }
            pHolz->SetLengthStep(vorgaben.m_dRundung, pView);
            pHolz->SetAllowance(vorgaben.m_dZugabe, pView);
            if (pHolz->m_dHobelLaenge > 0.0)
                pHolz->SetPlaningSidesText(vorgaben.m_strHobelSeiten, pView);
        }
    // Rows may have become equal through the new values, so they are collected again; row numbers
    // can change.
    Collect();
}

void CQvDoc::NumberPositions()
{
    CRowHolz* pErste = GetHolz(1);
    if (!pErste)
        return;
    // The first row decides: with 0 there, timber rows are numbered afresh from 1; otherwise the
    // numbers stay and only the next free one is found.
    if (pErste->m_nPositionsNummer == 0)
    {
        int nNummer = 0;
        // Stops before the last row, which is the end sum once RebuildSums has run.
        for (int i = 1; i < GetRowCount(); ++i)
            if (CRowHolz* pHolz = GetHolz(i))
                pHolz->m_nPositionsNummer = ++nNummer;
        m_nNaechstePosition = nNummer + 1;
    }
    else
    {
        // Merged rows leave their numbers in the position list, so those count too: rows 4 and 7
        // with 9 in a list give 10. INT_MAX stays as it is, since adding 1 would overflow.
        int nGroesste = 1;
        for (const auto& pZeile : m_Zeilen)
            if (pZeile->IsRowType(CRowObject::kHolz))
            {
                const CRowHolz& holz = static_cast<const CRowHolz&>(*pZeile);
                nGroesste = std::max(nGroesste, holz.m_nPositionsNummer);
                for (const int nNummer : holz.GetPositionListNumbers())
                    nGroesste = std::max(nGroesste, nNummer);
            }
        m_nNaechstePosition = nGroesste == INT_MAX ? INT_MAX : nGroesste + 1;
    }
    CQvDienste::Get().SetListModified(true);
}

void CQvDoc::ClearStock()
{
    // Stock and assignments are reset together, so that no row keeps an assignment to stock that
    // is gone.
    m_Lagerholz.clear();
    for (const auto& pZeile : m_Zeilen)
        if (pZeile->IsRowType(CRowObject::kHolz))
            static_cast<CRowHolz&>(*pZeile).SetListAssignment(CRowHolz::kKeineListe, CString());
}

bool CQvDoc::LeseTransferDatei(const CString& strPfad)
{
    CTransferListe liste;
    // Reading starts from the list's present project data and addresses, and what the reader holds
    // is taken back afterwards even when reading failed.
    liste.m_Info = m_Projekt;
    liste.m_Adressen = m_Adressen;
    bool bGelesen = true;
    try
    {
        liste.Lies(strPfad);
    }
    catch (const CTransferFileError&)
    {
        bGelesen = false;
    }
    m_Projekt = liste.m_Info;
    m_Adressen = liste.m_Adressen;
    // Reached after a failed read too: records read before the error are kept, and the result
    // tells the caller. Each goes ahead of the end sum, so attaching a file adds to the rows
    // there.
    for (const CTransferListe::Satz& satz : liste.m_Saetze)
        if (const auto* pHolz = std::get_if<CTransferHolz>(&satz))
        {
            InsertRow(std::make_unique<CRowHolz>(*pHolz), -1);
            CQvDienste::Get().AddSKlasse(pHolz->m_strSchnittKlasse);
        }
        else
            InsertRow(std::make_unique<CRowText>(std::get<CTransferKommentar>(satz).m_strText), -1);
    RebuildSums();
    if (!bGelesen)
        Melde(strPfad, IDS_QV_ERROR_LOADING);
    return bGelesen;
}

bool CQvDoc::SchreibeTransferDatei(const CString& strPfad) const
{
    CTransferListe liste;
    liste.m_Info = m_Projekt;
    liste.m_Adressen = m_Adressen;
    // Sum rows are not written, as reading rebuilds them. emplace_back without arguments makes the
    // variant hold its first type, which must be CTransferHolz, or std::get throws.
    for (const auto& pZeile : m_Zeilen)
        if (pZeile->IsRowType(CRowObject::kHolz))
            static_cast<const CRowHolz&>(*pZeile).ToTransfer(
                std::get<CTransferHolz>(liste.m_Saetze.emplace_back()));
        else if (pZeile->IsRowType(CRowObject::kText))
            liste.m_Saetze.emplace_back(CTransferKommentar{static_cast<const CRowText&>(*pZeile).m_strText});
    try
    {
        liste.Schreibe(strPfad, CTransferSchreiber::kHolzliste);
        return true;
    }
    catch (const CTransferFileError&)
    {
        Melde(strPfad, IDS_QV_ERROR_SAVING);
        return false;
    }
}

void CQvDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        LeseAlteListe(*this, ar);
}

bool CQvDoc::LeseAlteListeDatei(const CString& strPfad)
{
    try
    {
        CFile datei(strPfad, CFile::modeRead);
        // Declared after the file so that the archive, which works on it, is destroyed first.
        CArchive ar(&datei, CArchive::load);
        Serialize(ar);
        return true;
    }
    catch (CException* pFehler)
    {
        pFehler->Delete();
        Melde(strPfad, IDS_QV_ERROR_LOADING);
        return false;
    }
}

bool CQvDoc::LeseHwsDatei(const CString& strPfad)
{
    switch (LeseHws(*this, strPfad))
    {
    case HwsLesen::kGelesen:
        return true;
    case HwsLesen::kNichtGeoeffnet:
        MeldeDatei(IDS_QV_FILE_NOT_OPENED, strPfad, IDS_QV_ERROR_LOADING);
        return false;
    case HwsLesen::kBeschaedigt:
        break;
    }
    MeldeDatei(IDS_QV_FILE_DAMAGED, strPfad, IDS_QV_ERROR_LOADING);
    return false;
}

bool CQvDoc::SchreibeHwsDatei(const CString& strPfad) const
{
    if (SchreibeExportDatei(strPfad, HwsText(*this)))
        return true;
    MeldeDatei(IDS_QV_FILE_NOT_WRITTEN, strPfad, IDS_QV_ERROR_SAVING);
    return false;
}

bool CQvDoc::ImportiereHundegger(const CString& strPfad)
{
    // The list is emptied only once the file is known to open.
    if (!CTransferFile(strPfad, false).IsOpen())
    {
        MeldeDatei(IDS_QV_FILE_NOT_OPENED, strPfad, IDS_QV_ERROR_LOADING);
        return false;
    }
    DeleteContents();
    // From here on the old list is gone. A damaged file leaves the rows read so far, and sums,
    // classes and views are brought up to date before the message appears.
    const HundeggerLesen gelesen = LeseHundegger(*this, strPfad, nullptr);
    RebuildSums();
    CQvDienste::Get().AbgleichKlassen(*this);
    CQvDienste::Get().SetListModified(true);
    UpdateAllViews(nullptr, kHinweisNeuBerechnen);
    if (gelesen == HundeggerLesen::kGelesen)
        return true;
    MeldeDatei(gelesen == HundeggerLesen::kNichtGeoeffnet ? IDS_QV_FILE_NOT_OPENED : IDS_QV_FILE_DAMAGED,
               strPfad, IDS_QV_ERROR_LOADING);
    return false;
}

BOOL CQvDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    RebuildSums();
    return TRUE;
}

BOOL CQvDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    DeleteContents();
    const CString strEndung = Endung(lpszPathName);
    // The path is kept only when the .HLZ was read in full: after a failed read, saving under it
    // would overwrite the file with part of its rows.
    if (strEndung == ".HLZ")
        m_bOhnePfad = !LeseTransferDatei(lpszPathName);
    else if (strEndung == ".HLS")
    {
        // OnSaveDocument writes .HLZ only, so lists from this format and the next get no path.
        LeseAlteListeDatei(lpszPathName);
        m_bOhnePfad = true;
    }
    else if (strEndung == ".H2-")
    {
        LeseHwsDatei(lpszPathName);
        m_bOhnePfad = true;
    }
    RebuildSums();
    return TRUE;
}

BOOL CQvDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    if (Endung(lpszPathName) != ".HLZ" || !SchreibeTransferDatei(lpszPathName))
        return FALSE;
    // Cleared after a successful save, so that the SetPathName in DoSave takes the new path.
    m_bOhnePfad = false;
    CQvDienste::Get().SetListModified(false);
    return TRUE;
}

BOOL CQvDoc::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString strPfad = lpszPathName ? lpszPathName : "";
    if (strPfad.IsEmpty())
    {
        CString strVorschlag = GetTitle();
        // Cuts the title at the first of these characters: "Haus 12" suggests "Haus".
        const int nEnde = strVorschlag.FindOneOf(" #%;/\\");
        if (nEnde >= 0)
            strVorschlag = strVorschlag.Left(nEnde);
        if (!CQvDienste::Get().AskFileName(true, CQvDienste::Dateiart::kHolzliste, strVorschlag, strPfad))
            return FALSE;
    }
    if (!OnSaveDocument(strPfad))
        return FALSE;
    if (bReplace)
        SetPathName(strPfad);
    return TRUE;
}

void CQvDoc::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    if (!m_bOhnePfad)
    {
        CDocument::SetPathName(lpszPathName, bAddToMRU);
        return;
    }
    // The file's title stays for the user to see what was opened; a save asks for a name.
    char name[_MAX_FNAME] = {};
    _splitpath(lpszPathName, nullptr, nullptr, name, nullptr);
    m_strPathName.Empty();
    SetTitle(name);
}

void CQvDoc::DeleteContents()
{
    m_bTamrolMasse = false;
    m_Projekt = CTransferInfo();
    m_Projekt.m_Daten[CTransferInfo::kListenDatum].m_strText = HeutigesDatum();
    // The stock timber lists the rows.
    m_Lagerholz.clear();
    m_Zeilen.clear();
    m_bOhnePfad = false;
}

void CQvDoc::OnAttach()
{
    CString strPfad;
    if (!CQvDienste::Get().AskFileName(false, CQvDienste::Dateiart::kHolzliste, CString(), strPfad))
        return;
    LeseTransferDatei(strPfad);
    UpdateAllViews(nullptr, kHinweisNeuBerechnen);
}

void CQvDoc::OnCollect()
{
    Collect();
    UpdateAllViews(nullptr, kHinweisNeuBerechnen);
}

void CQvDoc::OnUpdateCollect(CCmdUI* pCmdUI)
{
    // One row has nothing to merge with, and the mode can switch collecting off.
    pCmdUI->Enable(CountTimber() >= 2 &&
                   CQvDienste::Get().GetHolzVorgaben().m_nSammelModus != CHolzVorgaben::kNichtSammeln);
}

void CQvDoc::OnImportHundegger()
{
    CString strPfad;
    if (CQvDienste::Get().AskFileName(false, CQvDienste::Dateiart::kHundegger, CString(), strPfad))
        ImportiereHundegger(strPfad);
}

void CQvDoc::OnImportHws()
{
    CString strPfad;
    // Goes through the application and so through OnOpenDocument, where .H2- is read, whereas
    // ImportiereHundegger refills this document.
    if (CQvDienste::Get().AskFileName(false, CQvDienste::Dateiart::kHws, CString(), strPfad))
        if (CWinApp* pApp = AfxGetApp())
            pApp->OpenDocumentFile(strPfad);
}

void CQvDoc::OnExportHws()
{
    CString strPfad;
    if (CQvDienste::Get().AskFileName(true, CQvDienste::Dateiart::kHws, CString(), strPfad))
        SchreibeHwsDatei(strPfad);
}

void CQvDoc::OnUpdateNever(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
