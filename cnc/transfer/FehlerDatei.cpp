// The two plain text files of a transfer run: the error file, in which every part of the run notes
// what it cannot transfer and which is shown at the end, and the conversion file, into which some
// writers put their machine lines before they become the machine's own file. Both are written in
// text mode, every line ending in "\r\n" on disk.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/transfer/UebergabeUmgebung.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/members/Holz.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "platform/base/Profile.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr LPCTSTR kFehlerDateiName = "Fehler.TXT";
constexpr LPCTSTR kBannerLinie = "-------------------------";

CString Kopfzeile()
{
    CString zeile;
    zeile.Format(LoadLanguageString(IDS_BERICHT_KOPF),
                 CUebergabeUmgebung::Get().GetProjektTitel().GetString());
    return zeile;
}
} // namespace

BOOL CMaschinenUebergabe::OeffneFehlerDatei()
{
    if (m_pFehlerDatei)
        return TRUE;
    if (m_strFehlerDatei.IsEmpty())
        m_strFehlerDatei = m_strDatenPfad + "\\" + kFehlerDateiName;
    auto pDatei = std::make_unique<CStdioFile>();
    CFileException fehler;
    // A file this run wrote and closed, and a writer's finish reports into again, keeps its lines.
    const UINT nWeiter = m_bFehlerDateiAngelegt ? CFile::modeNoTruncate : 0;
    if (!pDatei->Open(m_strFehlerDatei, CFile::modeCreate | nWeiter | CFile::modeWrite | CFile::typeText,
                      &fehler))
    {
        // The messages would be lost without a word: the user hears of it once per run.
        if (!m_bFehlerDateiGemeldet)
        {
            m_bFehlerDateiGemeldet = true;
            char szGrund[256] = {};
            fehler.GetErrorMessage(szGrund, sizeof szGrund);
            CString text;
            text.Format(LoadLanguageString(IDS_FEHLERDATEI_NICHT_ANGELEGT), m_strFehlerDatei.GetString(),
                        szGrund);
            TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONEXCLAMATION, 0);
        }
        return FALSE;
    }
    if (m_bFehlerDateiAngelegt)
        pDatei->SeekToEnd();
    m_bFehlerDateiAngelegt = true;
    m_pFehlerDatei = std::move(pDatei);
    return TRUE;
}

void CMaschinenUebergabe::SchreibeFehler(const CString& text, BOOL bAnzeigen)
{
    ++m_nFehlerZeilen;
    if (!OeffneFehlerDatei())
        return;
    if (bAnzeigen)
        m_bFehlerZeigen = 1;
    try
    {
        if (m_pFehlerDatei->GetLength() == 0)
        {
            m_pFehlerDatei->WriteString(Kopfzeile() + "\n");
            if (const CString schalter = CUebergabeUmgebung::Get().GetTestSchalter(); !schalter.IsEmpty())
            {
                m_pFehlerDatei->WriteString(CString(kBannerLinie) + "\n");
                m_pFehlerDatei->WriteString(schalter + "\n");
                m_pFehlerDatei->WriteString(CString(kBannerLinie) + "\n");
            }
        }
        if (m_bHolzKopfMelden && m_pAktuellesHolz)
        {
            m_bHolzKopfMelden = 0;
            m_pFehlerDatei->WriteString(m_pAktuellesHolz->GetListenBezeichnung() + " " +
                                        m_pAktuellesHolz->GetBezeichnung() + "\n");
        }
        m_pFehlerDatei->WriteString(text + "\n");
    }
    catch (CException* e)
    {
        // A disk that fills up mid-run loses the message, not the run; the file is shown as far as
        // it got.
        e->Delete();
    }
}

void CMaschinenUebergabe::SchreibeFehler(UINT nTextId, BOOL bAnzeigen)
{
    SchreibeFehler(LoadLanguageString(nTextId), bAnzeigen);
}

void CMaschinenUebergabe::MeldeBearbeitung(UINT nTextId, int nArt)
{
    if (m_bBeimWenden)
        return;
    CString text;
    text.Format(LoadLanguageString(nTextId), nArt);
    SchreibeFehler(text, TRUE);
}

void CMaschinenUebergabe::SchreibeFehlerAbschluss()
{
    // "No errors" after a message that could not be written would hide it.
    if (m_nFehlerZeilen > 0 || !OeffneFehlerDatei())
        return;
    try
    {
        m_pFehlerDatei->WriteString(Kopfzeile() + "\n");
        m_pFehlerDatei->WriteString(LoadLanguageString(IDS_KEINE_FEHLER));
    }
    catch (CException* e)
    {
        e->Delete();
    }
    SchliesseFehlerDatei();
}

void CMaschinenUebergabe::SchliesseFehlerDatei()
{
    if (m_pFehlerDatei)
        m_pFehlerDatei->Abort();
    m_pFehlerDatei.reset();
}

void CMaschinenUebergabe::SchliesseKonvertDatei()
{
    if (m_pKonvertDatei)
        m_pKonvertDatei->Abort();
    m_pKonvertDatei.reset();
}

CString CMaschinenUebergabe::GetKonvertDateiName() const
{
    return m_strTempDatei.IsEmpty() ? AfxGetProgramCacheFolder(FALSE) + "/KONVERT.TMP" : m_strTempDatei;
}

BOOL CMaschinenUebergabe::SchreibeKonvertZeile(const CString& zeile)
{
    if (!m_pKonvertDatei)
    {
        // Made under a name of its own in the user's cache folder, never one that another user could
        // have placed a link under.
        if (m_strTempDatei.IsEmpty())
            m_strTempDatei = AfxCreateUniqueFile(AfxGetProgramCacheFolder(TRUE), "KONVERT-", ".TMP");
        auto pDatei = std::make_unique<CStdioFile>();
        CFileException fehler;
        if (m_strTempDatei.IsEmpty() ||
            !pDatei->Open(m_strTempDatei, CFile::modeWrite | CFile::modeNoFollow | CFile::typeText, &fehler))
        {
            char szGrund[256] = {};
            fehler.GetErrorMessage(szGrund, sizeof szGrund);
            m_strKonvertFehler = szGrund;
            m_strTempDatei.Empty();
            return FALSE;
        }
        m_pKonvertDatei = std::move(pDatei);
    }
    // Each line goes to the system at once; the writer that needs the file whole reads it after
    // the run has closed it.
    try
    {
        m_pKonvertDatei->WriteString(zeile + "\n");
        return TRUE;
    }
    catch (CException* e)
    {
        char szGrund[256] = {};
        e->GetErrorMessage(szGrund, sizeof szGrund);
        e->Delete();
        m_strKonvertFehler = szGrund;
        return FALSE;
    }
}

void CMaschinenUebergabe::EntferneKonvertDatei()
{
    SchliesseKonvertDatei();
    if (m_strTempDatei.IsEmpty())
        return;
    CFileStatus status;
    if (CFile::GetStatus(m_strTempDatei, status))
        try
        {
            CFile::Remove(m_strTempDatei);
        }
        catch (CException* e)
        {
            e->Delete();
        }
    m_strTempDatei.Empty();
}
