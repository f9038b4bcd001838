/*
 * Names, opens and closes the output of the writers whose files are called after the project
 * title. DateienOeffnen lets BenenneDateien build the stem and both file names first, because the
 * overwrite question and the deletions use them. Abschliessen relies on the old report having been
 * removed there: a report found at the end counts as this run's errors. Bauteiltext and
 * PasstInFeld serve the derived writers while they fill their lines.
 */
#include "cnc/writers/MaschinenSchreiber.h"

#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/members/Holz.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

// Both texts are kept as bare pointers, so they must outlive the writer, as string literals do.
CMaschinenSchreiber::CMaschinenSchreiber(int nFamilie, const char* lpszMaschine, const char* lpszEndung)
    : m_lpszMaschine(lpszMaschine), m_lpszEndung(lpszEndung)
{
    m_nFamilie = nFamilie;
}

BOOL CMaschinenSchreiber::BearbeitungMoeglich(int)
{
    return TRUE;
}

BOOL CMaschinenSchreiber::BenenneDateien()
{
    const CString titel = CUebergabeUmgebung::Get().GetProjektTitel();
    m_strStamm = TitelAlsDateiname(Dateistamm(titel));
    if (m_strStamm.IsEmpty())
    {
        CString text;
        text.Format(LoadLanguageString(IDS_TITEL_KEIN_DATEINAME), titel.GetString());
        TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONINFORMATION, 0);
        return FALSE;
    }
    m_strAusgabeDatei = m_strStamm + m_lpszEndung;
    if (m_strFehlerDatei.IsEmpty())
        m_strFehlerDatei = m_strDatenPfad + "\\" + Berichtname(m_strStamm);
    return TRUE;
}

BOOL CMaschinenSchreiber::DarfUeberschreiben() const
{
    CString frage;
    frage.Format(LoadLanguageString(IDS_ZIELDATEI_VORHANDEN), m_strStamm.GetString(), m_strStamm.GetString());
    return TamrolMessageBoxEx(frage, m_strTitel, MB_YESNO | MB_ICONQUESTION, 0) == IDYES;
}

BOOL CMaschinenSchreiber::DateienOeffnen()
{
    // The old report goes last, so a title that is refused or a No to overwriting leaves both
    // earlier files untouched.
    if (!BenenneDateien())
        return FALSE;
    const CString strAusgabe = m_strDatenPfad + "\\" + m_strAusgabeDatei;
    // A file that cannot go stays: the machine file replaces it in one step all the same.
    if (IstDatei(strAusgabe))
    {
        if (!DarfUeberschreiben())
            return FALSE;
        LoescheDatei(strAusgabe);
    }
    LoescheDatei(m_strFehlerDatei);
    return TRUE;
}

BOOL CMaschinenSchreiber::Abschliessen()
{
    if (!IstDatei(m_strFehlerDatei))
        SchreibeFehlerAbschluss();
    CString text;
    text.Format(LoadLanguageString(IDS_MASCHINENDATEI_NOCH_NICHT), m_lpszMaschine);
    TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONINFORMATION, 0);
    return FALSE;
}

CString CMaschinenSchreiber::Bauteiltext(const CHolz& holz, int nTeil, int nTeile)
{
    CString name = holz.GetBezeichnung();
    // The part index is added before the length test, so it counts towards the 8 characters and
    // survives the cut: "OG-Pfet-12/2" becomes "12/2".
    if (nTeile > 1)
    {
        CString teil;
        teil.Format("/%d", nTeil);
        name += teil;
    }
    // In the current storey the name's storey and component prefix ("OG-Pfet-") goes without saying.
    if (name.GetLength() > 8 && holz.GehoertZuGeschoss(CTraegerFlaechenDienste::Get().GetAktuellesGeschoss()))
        name = name.Mid(8);
    return name + holz.GetListenBezeichnung();
}

BOOL CMaschinenSchreiber::PasstInFeld(const CHolz& holz, long long nWert, int nBreite, bool bVorzeichen)
{
    // nGrenze becomes 10^(nBreite-1). For width 5 that is 10000: signed or negative values fit
    // from -9999 to 9999, unsigned ones up to 99999.
    long long nGrenze = 1;
    for (int i = 0; i < nBreite - 1; ++i)
        nGrenze *= 10;
    // With a sign every value leaves one place to it; without, only a negative one does.
    const bool bPasst = nWert < 0 || bVorzeichen ? -nWert < nGrenze && nWert < nGrenze : nWert < nGrenze * 10;
    if (bPasst)
        return TRUE;
    CString text;
    text.Format(LoadLanguageString(IDS_K1_WERT_PASST_NICHT), holz.GetBezeichnung().GetString(), nWert,
                nBreite);
    SchreibeFehler(text, TRUE);
    return FALSE;
}
