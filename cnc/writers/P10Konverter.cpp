#include "cnc/writers/P10Konverter.h"

#include "cnc/writers/HundeggrDatei.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/P10Planer.h"
#include "cnc/writers/P10Umschreiben.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <cctype>
#include <cstdlib>

namespace
{
// The longest line of the conversion file, its end aside.
constexpr std::size_t kGroessteZeile = 130;

// The columns [von, bis) of the K1 lines.
struct SK1Spalte
{
    std::size_t nVon;
    std::size_t nBis;
};
constexpr SK1Spalte kSpalteSchluessel{0, 6};
constexpr SK1Spalte kSpalteCode{7, 11};
constexpr SK1Spalte kSpalteSeite{11, 14};
constexpr SK1Spalte kSpaltenWerte[10] = {{14, 23}, {23, 31}, {31, 39}, {39, 47}, {47, 55},
                                         {55, 63}, {63, 71}, {71, 79}, {79, 87}, {87, 95}};
constexpr SK1Spalte kSpalteAnzahl{7, 23};
constexpr SK1Spalte kSpaltenGroessen[4] = {{23, 31}, {31, 39}, {39, 47}, {47, 55}};
// The text record's values from P7 on are its text.
constexpr int kTextCode = 601;
constexpr int kErsterTextWert = 7;

std::string_view K1Feld(std::string_view zeile, SK1Spalte s)
{
    if (s.nVon >= zeile.size())
        return {};
    return zeile.substr(s.nVon, std::min(s.nBis, zeile.size()) - s.nVon);
}

// Blanks, or blanks before a whole number.
bool IstZahlFeld(std::string_view feld, bool bLeerErlaubt = true)
{
    std::size_t i = 0;
    while (i < feld.size() && feld[i] == ' ')
        ++i;
    if (i == feld.size())
        return bLeerErlaubt;
    if (feld[i] == '-')
        ++i;
    if (i == feld.size())
        return false;
    for (; i < feld.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(feld[i])))
            return false;
    return true;
}

long FeldZahl(std::string_view feld)
{
    return std::strtol(std::string(feld).c_str(), nullptr, 10);
}

CString FeldText(std::string_view feld)
{
    return CString(std::string(feld).c_str());
}

// The report's reason for line n (counted from 1) of the file.
CString ZeilenGrund(UINT nId, std::size_t nZeile)
{
    CString grund;
    grund.Format(LoadLanguageString(nId), static_cast<int>(nZeile + 1));
    return grund;
}

CString SpaltenGrund(std::size_t nZeile, SK1Spalte s)
{
    CString grund;
    grund.Format(LoadLanguageString(IDS_P10_SPALTE_KEINE_ZAHL), static_cast<int>(nZeile + 1),
                 static_cast<int>(s.nVon), static_cast<int>(s.nBis - 1));
    return grund;
}
} // namespace

SP10Werkzeuge P10Werkzeuge(const P10Einstellung& e)
{
    SP10Werkzeuge w;
    w.bP8 = e.m_Flags.Ist(kP8Maschine);
    w.bInkjet = e.m_Flags.Ist(kInkjet);
    w.bVertikalfraese = e.m_Flags.Ist(kVertikalfraese);
    w.bFingerfraese = e.m_Flags.Ist(kFingerfraese);
    w.dKervenfraeseDurchmesser = e.m_dKervenfraeseDurchmesser;
    w.dBlattfraeseDurchmesser = e.m_dBlattfraeseDurchmesser;
    w.dVertikalfraeseBreite = e.m_dVertikalfraeseBreite;
    w.dVertikalfraeseEinstechtiefe = e.m_dVertikalfraeseEinstechtiefe;
    w.dZapfenlaenge = e.m_dZapfenLaenge;
    w.nTraufschalungMitStemmer = e.m_nTraufschalungMitStemmer;
    return w;
}

BOOL SP10Stab::Enthaelt(const char* pszWort) const
{
    CString text = strKopf;
    CString wort = pszWort;
    text.MakeUpper();
    wort.MakeUpper();
    return text.GetLength() > 1 && text.Mid(1).Find(wort) >= 0;
}

std::vector<std::string_view> TeileZeilen(std::string_view text, bool& bOhneEnde)
{
    std::vector<std::string_view> zeilen;
    bOhneEnde = false;
    while (!text.empty())
    {
        const std::size_t nEnde = text.find('\n');
        if (nEnde == std::string_view::npos)
        {
            zeilen.push_back(text);
            bOhneEnde = true;
            break;
        }
        std::string_view zeile = text.substr(0, nEnde);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        text.remove_prefix(nEnde + 1);
    }
    return zeilen;
}

CP10Konverter::CP10Konverter(const P10Einstellung& einstellung, CHundeggrDatei& datei)
    : m_Einstellung(einstellung), m_Datei(datei)
{
}

BOOL CP10Konverter::LiesStab(const std::vector<std::string_view>& zeilen, std::size_t& nZeile,
                             bool bLetzteOhneEnde, const P10Einstellung& einstellung, SP10Stab& stab,
                             CString& strBericht)
{
    // The member is the run of lines with its key, whatever they hold.
    const std::size_t nErste = nZeile;
    const std::string_view schluessel = K1Feld(zeilen[nErste], kSpalteSchluessel);
    std::size_t nEnde = nErste + 1;
    // A last line cut off within its key may belong to the member whose key it begins: that
    // member is not known whole.
    const auto gehoertDazu = [&](std::size_t n)
    {
        const std::string_view s = K1Feld(zeilen[n], kSpalteSchluessel);
        return s == schluessel || (bLetzteOhneEnde && n + 1 == zeilen.size() &&
                                   s.size() < schluessel.size() && schluessel.substr(0, s.size()) == s);
    };
    while (nEnde < zeilen.size() && gehoertDazu(nEnde))
        ++nEnde;
    nZeile = nEnde;

    CString grund;
    const auto abgelehnt = [&](const CString& strGrund)
    {
        strBericht.Format(LoadLanguageString(IDS_P10_STAB_ABGELEHNT), FeldText(schluessel).GetString(),
                          strGrund.GetString());
        return FALSE;
    };
    for (std::size_t n = nErste; n < nEnde; ++n)
    {
        if (bLetzteOhneEnde && n + 1 == zeilen.size())
            return abgelehnt(ZeilenGrund(IDS_P10_ZEILE_ABGESCHNITTEN, n));
        if (zeilen[n].size() > kGroessteZeile)
            return abgelehnt(ZeilenGrund(IDS_P10_ZEILE_ZU_LANG, n));
    }
    if (schluessel.size() != kSpalteSchluessel.nBis || !IstZahlFeld(schluessel, false) ||
        schluessel[0] == '-')
        return abgelehnt(SpaltenGrund(nErste, kSpalteSchluessel));
    // A member line is text from column 7 on; a size line in its place means the member line is
    // missing.
    const std::string_view groessen = nErste + 1 < nEnde ? zeilen[nErste + 1] : std::string_view();
    if (nErste + 1 >= nEnde)
        return abgelehnt(ZeilenGrund(IDS_P10_GROESSENZEILE_FEHLT, nErste + 1));
    for (const SK1Spalte s :
         {kSpalteAnzahl, kSpaltenGroessen[0], kSpaltenGroessen[1], kSpaltenGroessen[2], kSpaltenGroessen[3]})
        if (groessen.size() < s.nBis || !IstZahlFeld(K1Feld(groessen, s), false))
            return abgelehnt(SpaltenGrund(nErste + 1, s));
    stab.nNummer = static_cast<int>(FeldZahl(schluessel));
    if (stab.nNummer > CHundeggrDatei::kGroessteHolzNummer)
        return abgelehnt(ZeilenGrund(IDS_P10_NUMMER_ZU_GROSS, nErste));
    stab.strKopf = FeldText(zeilen[nErste].substr(std::min<std::size_t>(7, zeilen[nErste].size())));
    stab.nAnzahl = static_cast<int>(FeldZahl(K1Feld(groessen, kSpalteAnzahl)));
    stab.holz.dHoehe = FeldZahl(K1Feld(groessen, kSpaltenGroessen[1])) * 0.0001;
    stab.holz.dBreite = FeldZahl(K1Feld(groessen, kSpaltenGroessen[2])) * 0.0001;
    stab.holz.dLaenge = FeldZahl(K1Feld(groessen, kSpaltenGroessen[3])) * 0.0001;
    stab.holz.bFingerfraese = einstellung.m_Flags.Ist(kFingerfraese);
    const BOOL bKehlbohle = stab.Enthaelt("Kehlbohle");

    for (std::size_t n = nErste + 2; n < nEnde; ++n)
    {
        const std::string_view zeile = zeilen[n];
        const std::string_view code = K1Feld(zeile, kSpalteCode);
        if (code.size() != 4 || !IstZahlFeld(code, false))
            return abgelehnt(SpaltenGrund(n, kSpalteCode));
        if (!IstZahlFeld(K1Feld(zeile, kSpalteSeite), false))
            return abgelehnt(SpaltenGrund(n, kSpalteSeite));
        const int nCode = static_cast<int>(FeldZahl(code));
        const int nZahlen = nCode == kTextCode ? kErsterTextWert - 1 : 10;
        for (int w = 0; w < nZahlen; ++w)
            if (!IstZahlFeld(K1Feld(zeile, kSpaltenWerte[w])))
                return abgelehnt(SpaltenGrund(n, kSpaltenWerte[w]));
        std::unique_ptr<Beschreibung> b = NeueBeschreibung(nCode, FeldText(K1Feld(zeile, kSpaltenWerte[7])),
                                                           FeldText(K1Feld(zeile, kSpaltenWerte[8])));
        b->m_pHolz = &stab.holz;
        b->m_strSchluessel = FeldText(schluessel);
        b->m_strKurzschluessel = FeldText(schluessel.substr(3));
        b->m_strCode = FeldText(code);
        b->m_nSeite = static_cast<int>(FeldZahl(K1Feld(zeile, kSpalteSeite)));
        for (int w = 0; w < 10; ++w)
            b->m_P[w] = FeldText(K1Feld(zeile, kSpaltenWerte[w]));
        b->m_nTyp = P10Typ(*b);
        b->m_Plan[16] = bKehlbohle;
        stab.beschreibungen.push_back(std::move(b));
    }
    if (!stab.beschreibungen.empty())
        stab.beschreibungen.back()->m_bLetzte = TRUE;
    return TRUE;
}

BOOL CP10Konverter::Konvertiere(std::string_view text)
{
    bool bOhneEnde = false;
    const std::vector<std::string_view> zeilen = TeileZeilen(text, bOhneEnde);
    if (zeilen.empty() || (zeilen.size() == 1 && bOhneEnde))
    {
        m_Datei.Melde(LoadLanguageString(IDS_P10_KONVERT_OHNE_KOPF));
        return FALSE;
    }
    m_Datei.SchreibeKopf(FeldText(zeilen[0]));
    for (std::size_t n = 1; n < zeilen.size();)
    {
        SP10Stab stab;
        CString bericht;
        if (LiesStab(zeilen, n, bOhneEnde, m_Einstellung, stab, bericht))
            SchreibeStab(stab);
        else
            m_Datei.Melde(bericht);
    }
    return TRUE;
}

void CP10Konverter::MeldeVerworfen(UINT nId, const Beschreibung& b)
{
    CString text;
    text.Format(LoadLanguageString(nId), m_Datei.GetHolzNummer(), b.m_strCode.GetString(), b.m_nSeite);
    m_Datei.Melde(text);
}

void CP10Konverter::SchreibeStab(SP10Stab& stab)
{
    m_Datei.SetzeHolz(stab.nNummer, stab.holz.dHoehe, stab.holz.dBreite, stab.holz.dLaenge);
    SchreibeUm(stab, m_Einstellung,
               [&](const Beschreibung& b) { MeldeVerworfen(IDS_P10_700_OHNE_PARTNER, b); });
    CP10Planer planer(m_Einstellung, stab, [&](UINT nId, const Beschreibung& b) { MeldeVerworfen(nId, b); });
    planer.Plane();
    const std::vector<std::unique_ptr<Beschreibung>> ausgabe = planer.Ordne();
    m_Datei.SchreibeHolzkopf(stab.strKopf);
    if (!m_Datei.SchreibeHolzdaten(stab.nAnzahl, planer.GetHoehe(), planer.GetBreite(), stab.holz.dLaenge))
        return;
    for (const auto& b : ausgabe)
        m_Datei.SchreibeBearbeitung(b.get());
}
