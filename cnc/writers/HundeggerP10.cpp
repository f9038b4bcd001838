// The P8/P10 writers' finish: the conversion file converted into the machine data file and the
// data file put in the data folder, split into a file per 99 members for a P8.
#include "cnc/writers/HundeggrDatei.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "cnc/writers/P10Konverter.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Path.h"
#include "platform/base/Profile.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <cstdlib>

namespace
{
// The data file as text with CR LF, its refusals into the transfer's report.
class CHundeggrText : public CHundeggrDatei
{
public:
    CHundeggrText(const SP10Werkzeuge& werkzeuge, std::function<void(const CString&)> melde)
        : CHundeggrDatei(werkzeuge), m_Melde(std::move(melde))
    {
    }
    void Melde(const CString& text) override { m_Melde(text); }

    std::string m_strText;

protected:
    void Ausgeben(std::string_view zeile) override
    {
        if (!zeile.empty() && zeile.back() == '\n')
            zeile.remove_suffix(1);
        m_strText.append(zeile);
        m_strText += "\r\n";
    }

private:
    std::function<void(const CString&)> m_Melde;
};

// The P8's parts: a new file whenever the member number changes to a multiple of 99, each led by
// the header record.
std::vector<std::string> P8Teile(std::string_view text)
{
    std::vector<std::string> teile(1);
    const std::size_t nKopf = text.find('\n');
    if (nKopf == std::string_view::npos)
        return {std::string(text)};
    const std::string_view kopf = text.substr(0, nKopf + 1);
    teile.back() = kopf;
    int nVorher = 0;
    for (std::size_t p = nKopf + 1; p < text.size();)
    {
        std::size_t nEnde = text.find('\n', p);
        nEnde = nEnde == std::string_view::npos ? text.size() : nEnde + 1;
        const std::string_view zeile = text.substr(p, nEnde - p);
        const int n = std::atoi(std::string(zeile.substr(0, 3)).c_str());
        if (n != nVorher && n % 99 == 0)
            teile.emplace_back(kopf);
        nVorher = n;
        teile.back().append(zeile);
        p = nEnde;
    }
    return teile;
}
} // namespace

BOOL CHundegger_P10_Uebergabe::Abschliessen()
{
    const P10Einstellung einstellung;
    const CString strName = einstellung.m_strDateiname;
    // The name comes from the settings file: it names one file of the data folder, or nothing is
    // written.
    if (!BleibtImOrdner(m_strDatenPfad, strName) || strName.GetLength() < 4)
    {
        CString text;
        text.Format(LoadLanguageString(IDS_ZIELPFAD_FEHLT), (m_strDatenPfad + "\\" + strName).GetString());
        TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONINFORMATION, 0);
        return FALSE;
    }
    std::string konvert;
    if (!MeldeSchreibFehler() || !LiesKonvertDatei(konvert))
        return FALSE;
    CHundeggrText datei(P10Werkzeuge(einstellung), [&](const CString& text) { SchreibeFehler(text, TRUE); });
    if (!CP10Konverter(einstellung, datei).Konvertiere(konvert))
    {
        TamrolMessageBoxEx(LoadLanguageString(IDS_P10_KONVERT_OHNE_KOPF), m_strTitel, MB_OK | MB_ICONSTOP, 0);
        return FALSE;
    }
    // The data file stays in the program's folder, as the maker's tools expect it there.
    const CString strDaten = AfxGetProgramCacheFolder(TRUE) + "/HUNDEGGR.DAT";
    if (!LegeTextAb(strDaten, datei.m_strText))
        return FALSE;
    if (!einstellung.m_Flags.Ist(kP8Maschine))
    {
        if (!LegeTextAb(m_strDatenPfad + "\\" + strName, datei.m_strText))
            return FALSE;
        LoescheDatei(strDaten);
    }
    else
    {
        CString strTeil = strName;
        for (const std::string& teil : P8Teile(datei.m_strText))
        {
            if (!LegeTextAb(m_strDatenPfad + "\\" + strTeil, teil))
                return FALSE;
            const int nBuchstabe = strTeil.GetLength() - 4;
            strTeil.SetAt(nBuchstabe, static_cast<char>(strTeil[nBuchstabe] + 1));
        }
    }
    SchreibeFehlerAbschluss();
    if (!m_bProgrammStarten)
        return TRUE;
    if (m_bWindowsEinzelstab)
        StarteMaschinenprogramm("WEKP.EXE", CString());
    else
    {
        // A batch file needs a command interpreter, which the settings name none of.
        CString text;
        text.Format(LoadLanguageString(IDS_P10_BAT_OHNE_INTERPRETER),
                    (m_strProgrammPfad + "\\HH.BAT").GetString());
        TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONEXCLAMATION, 0);
    }
    return TRUE;
}
