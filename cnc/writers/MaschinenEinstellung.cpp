/*
 * Fills the settings of each joinery machine from its section of the machine ini file and writes
 * them back, driven by one key table per settings class. A table row ties a key text and a default
 * to an accessor that both gets and sets one member or one bit. Constructing a settings object
 * loads the file, takes each row's value or default, and saves only if some key is missing or
 * differs; m_bGespeichert keeps the outcome for a later message. The same table loops serve
 * callers that name another file or section. Number conversions and small file helpers for the
 * writers complete it.
 */
#include "cnc/writers/MaschinenEinstellung.h"

#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/EinstellungsTabelle.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/IniDocument.h"
#include "shell/start/FileHelpers.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <charconv>
#include <climits>
#include <cstdlib>

namespace
{
// The profile functions' buffer: a longer value is cut to one character less.
constexpr int kProfilWertPuffer = 260;

// The accessors. A member pointer names the settings class and the member's type.
template <class> struct EinstellungsGlied;
// Takes a member pointer's type apart, so a row needs only the pointer: int K1Einstellung::* gives
// Klasse K1Einstellung and Wert int. The language puts the declaring class into that type, so for
// an inherited member Klasse is the base, even when it is written as &T::member.
template <class K, class V> struct EinstellungsGlied<V K::*>
{
    using Klasse = K;
    using Wert = V;
};
template <auto pGlied> using EinstellungsKlasse = typename EinstellungsGlied<decltype(pGlied)>::Klasse;
template <auto pGlied> using EinstellungsWert = typename EinstellungsGlied<decltype(pGlied)>::Wert;

// One function for both directions: a nonzero bSetzen stores wert in the settings, zero fetches
// the member into wert. The member is a template argument, so each one gets a function of its own
// whose address a row can hold as an ordinary function pointer.
template <auto pGlied>
void ZugriffFeld(EinstellungsKlasse<pGlied>& e, EinstellungsWert<pGlied>& wert, int bSetzen)
{
    if (bSetzen)
        e.*pGlied = wert;
    else
        wert = e.*pGlied;
}

// One bit of a word of switches; only the lowest bit of the number counts.
template <auto pWort, auto nBit> void ZugriffBit(EinstellungsKlasse<pWort>& e, int& wert, int bSetzen)
{
    // Setting touches bit nBit alone, so the rows sharing a word do not disturb one another. A
    // value of 2 clears the bit and 3 sets it, and it then reads back as 1.
    if (bSetzen)
        (e.*pWort).Setze(nBit, (wert & 1) != 0);
    else
        wert = (e.*pWort).Ist(nBit) ? 1 : 0;
}

// A double key kept in a Zahl member, which reading marks set.
template <auto pGlied> void ZugriffZahlWinkel(EinstellungsKlasse<pGlied>& e, double& wert, int bSetzen)
{
    // Goes through SetzeGesetzt instead of assigning, because the mark has to be set together with
    // the number. The way out hands on m_Value without looking at the mark.
    if (bSetzen)
        SetzeGesetzt(e.*pGlied, wert);
    else
        wert = (e.*pGlied).m_Value;
}

// The rows, each of its type.
template <auto pGlied> KeyEntry<EinstellungsKlasse<pGlied>> IntZeile(const char* lpszKey, int nStandard)
{
    // The rows here are given string literals as keys, so the pointer stays valid for as long as
    // the static tables live.
    return KeyEntry<EinstellungsKlasse<pGlied>>(
        new TypEntry<EinstellungsKlasse<pGlied>, int>(lpszKey, &ZugriffFeld<pGlied>, nStandard));
}

// The row is of type int although it stands for one bit: the file carries a separate 0 or 1 for
// each switch, never the packed word, and the bit positions can change without touching stored
// files.
template <auto pWort, auto nBit>
KeyEntry<EinstellungsKlasse<pWort>> BitZeile(const char* lpszKey, int nStandard)
{
    return KeyEntry<EinstellungsKlasse<pWort>>(
        new TypEntry<EinstellungsKlasse<pWort>, int>(lpszKey, &ZugriffBit<pWort, nBit>, nStandard));
}

template <auto pGlied> KeyEntry<EinstellungsKlasse<pGlied>> DoubleZeile(const char* lpszKey, double dStandard)
{
    return KeyEntry<EinstellungsKlasse<pGlied>>(
        new TypEntry<EinstellungsKlasse<pGlied>, double>(lpszKey, &ZugriffFeld<pGlied>, dStandard));
}

// For a Zahl member whose row works with a plain double. ZugriffFeld would not fit here, since its
// value parameter would be a Zahl; the accessor converts between the two.
template <auto pGlied> KeyEntry<EinstellungsKlasse<pGlied>> WinkelZeile(const char* lpszKey, double dStandard)
{
    return KeyEntry<EinstellungsKlasse<pGlied>>(
        new TypEntry<EinstellungsKlasse<pGlied>, double>(lpszKey, &ZugriffZahlWinkel<pGlied>, dStandard));
}

// Unlike WinkelZeile, this row's value is itself a Zahl, and the accessor copies it whole in both
// directions.
template <auto pGlied> KeyEntry<EinstellungsKlasse<pGlied>> ZahlZeile(const char* lpszKey, double dStandard)
{
    return KeyEntry<EinstellungsKlasse<pGlied>>(
        new TypEntry<EinstellungsKlasse<pGlied>, Zahl>(lpszKey, &ZugriffFeld<pGlied>, dStandard));
}

template <auto pGlied>
KeyEntry<EinstellungsKlasse<pGlied>> TextZeile(const char* lpszKey, const char* lpszStandard)
{
    return KeyEntry<EinstellungsKlasse<pGlied>>(
        new TypEntry<EinstellungsKlasse<pGlied>, CString>(lpszKey, &ZugriffFeld<pGlied>, lpszStandard));
}

// The fold over the comma operator appends from left to right, so the order of the arguments is
// the order of the rows, and with it the order in which keys are read and set. The rows arrive by
// value and are moved into the table.
template <class T, class... Zeilen> void ZeilenAnhaengen(std::vector<KeyEntry<T>>& tabelle, Zeilen... zeilen)
{
    (tabelle.push_back(std::move(zeilen)), ...);
}

// The first rows of the Burmek and Mafell sections: both folders with one default, then the rows
// every machine knows.
template <class T> void ErsteZeilen(std::vector<KeyEntry<T>>& tabelle, const char* lpszOrdner)
{
    // T must have all of these members with fitting types. A section with another row between
    // them, as K1 has with "Programmnummer", has to list its first rows itself.
    ZeilenAnhaengen(tabelle, TextZeile<&T::m_strProgrammPfad>("Pfad EKP Programm", lpszOrdner),
                    TextZeile<&T::m_strDatenPfad>("DatenPfad EKP Programm", lpszOrdner),
                    DoubleZeile<&T::m_dKleinsteHolzlaenge>("kleinste Holzlänge", 0.5),
                    IntZeile<&T::m_nAlleUebergeben>("Alle übergeben", 0),
                    IntZeile<&T::m_nSparrenPfettenMarkierung>("SparrenPfettenmarkierung", 3),
                    IntZeile<&T::m_nHausgrundMarkierung>("Hausgrundmarkierung", 0),
                    IntZeile<&T::m_nEinzelstabStarten>("Einzelstabprogramm starten", 1));
}

// Rows 1 to 18 of both Burmek sections.
template <class T> void BurmekZeilen(std::vector<KeyEntry<T>>& tabelle)
{
    ErsteZeilen(tabelle, "c:\\BURMEK");
    // Key texts are matched against files written earlier. A respelled key would miss the stored
    // value, fall back to the default and leave the old line unused, so the spelling stays as it
    // is even where it looks odd.
    ZeilenAnhaengen(tabelle, IntZeile<&T::m_nUeberstandHobeln>("Überstandsbereich Hobeln", 1),
                    IntZeile<&T::m_nZusammenfassen>("Zusammenfassen", 1),
                    IntZeile<&T::m_nBohrerHorizontal>("Bohrer horizontal", 2),
                    IntZeile<&T::m_nBohrerVertikal>("Bohrer vertikal", 0),
                    IntZeile<&T::m_nMarkiergeraet>("Makiergerät", 1),
                    IntZeile<&T::m_nStatusHobel>("Status Hobel", 0),
                    IntZeile<&T::m_nStatusSeitenhobel>("Status Seitenhobel", 0),
                    IntZeile<&T::m_nStatusKervenbohrer>("Status Kervenbohrer", 1),
                    IntZeile<&T::m_nStatusAnfasgeraet>("Status Anfasgerät", 2),
                    IntZeile<&T::m_nStatusAustransport>("Status Austransport", 1),
                    IntZeile<&T::m_nKervenLotrecht>("Kerven lotrecht übergeben", 0));
}

// The four planing keys of a planing word, in the order of their rows.
template <class T> void HobelZeilen(std::vector<KeyEntry<T>>& tabelle)
{
    // Without entries in the file the word has planing off for the top and on for the other three
    // sides. The tables call this in the middle of their own rows, which is why their lists are
    // split in two there.
    ZeilenAnhaengen(tabelle, BitZeile<&T::m_Hobeln, kObenHobeln>("Oben Hobeln", 0),
                    BitZeile<&T::m_Hobeln, kUntenHobeln>("Unten Hobeln", 1),
                    BitZeile<&T::m_Hobeln, kRechtsHobeln>("Rechts Hobeln", 1),
                    BitZeile<&T::m_Hobeln, kLinksHobeln>("Links Hobeln", 1));
}

// A value of the file as the profile functions hand it on: up to a byte 0, within the buffer.
CString AlsProfilPufferText(const CString& wert)
{
    // Building the text from the bare character pointer is what ends it at the first byte 0;
    // copying the CString itself could carry the rest along.
    const CString text(wert.GetString());
    // The buffer's 260 characters include the terminator: a text of 259 passes whole, one of 260
    // loses its last character.
    return text.GetLength() < kProfilWertPuffer ? text : text.Left(kProfilWertPuffer - 1);
}

// Sets every member that has a row, so nothing from before the call survives in them. Members
// without a row, such as m_strDatei, stay untouched.
template <class T> void LiesAbschnittAus(T& e, const CIniDocument& datei, LPCTSTR lpszAbschnitt)
{
    for (const KeyEntry<T>& zeile : SchluesselTabelle<T>())
    {
        const CString* pWert = datei.FindValue(lpszAbschnitt, zeile->GetKey());
        // The default is used only when FindValue returns null. It goes through the same text
        // conversion as a value from the file, while quotes are removed from file values only.
        zeile->TextUebernehmen(
            e, AlsProfilPufferText(pWert ? CIniDocument::Unquote(*pWert) : zeile->StandardAlsText()));
    }
}

// The outcome decides whether the document may be saved. With unmoeglich it may already hold some
// of the new values, because the rows before the refused one have been set, so it has to be
// dropped.
enum class EAbschnittGesetzt
{
    unveraendert,
    geaendert,
    unmoeglich // a value no line can hold
};

// Changes only the document in memory; SchreibeDatei decides about the disk. The settings are not
// const because the accessors, which also set, take them by plain reference.
template <class T> EAbschnittGesetzt SetzeAbschnittIn(T& e, CIniDocument& datei, LPCTSTR lpszAbschnitt)
{
    EAbschnittGesetzt ergebnis = EAbschnittGesetzt::unveraendert;
    for (const KeyEntry<T>& zeile : SchluesselTabelle<T>())
    {
        const CString text = zeile->AlsText(e);
        // In a line-based file the text after the break would become a line of its own and could
        // be read as another key or section. One such value therefore stops the whole section.
        if (HoldsLineBreak(text))
            return EAbschnittGesetzt::unmoeglich;
        const CString* pWert = datei.FindValue(lpszAbschnitt, zeile->GetKey());
        // The comparison uses the stored text as it stands, whereas reading removes quotes. An
        // entry in quotes thus counts as different even if it reads the same, and is set anew. A
        // missing key is also set, so the first run fills the section with the defaults.
        if (pWert && *pWert == text)
            continue;
        datei.SetValue(lpszAbschnitt, zeile->GetKey(), text);
        ergebnis = EAbschnittGesetzt::geaendert;
    }
    return ergebnis;
}

// A file that already holds every key as it would be written is left alone, so that a transfer
// that changes nothing does not depend on the file being writable.
template <class T>
bool SchreibeDatei(T& e, CIniDocument& datei, const CString& strDatei, LPCTSTR lpszAbschnitt)
{
    switch (SetzeAbschnittIn(e, datei, lpszAbschnitt))
    {
    case EAbschnittGesetzt::unveraendert:
        // Success without touching the disk: the file already says what the settings say.
        return true;
    case EAbschnittGesetzt::geaendert:
        // The folders must exist before the save, and if they cannot be made the save is not
        // tried.
        return CreateFolderChain(strDatei) && datei.Save(strDatei);
    case EAbschnittGesetzt::unmoeglich:
        // Leaves the switch for the common failure return; the partly changed document is not
        // saved.
        break;
    }
    return false;
}

template <class T> void LiesUndSchreibeZurueck(T& e)
{
    // The path is kept in the object because the one-argument SchreibeAbschnitt writes there later
    // and MeldeEinstellungsFehler names it to the user.
    e.m_strDatei = CUebergabeUmgebung::Get().GetMaschIni();
    CIniDocument datei;
    // A file that cannot be read gives the defaults and is not overwritten.
    const bool bLesbar = datei.Load(e.m_strDatei) != CIniDocument::LoadResult::unreadable;
    LiesAbschnittAus(e, datei, T::kAbschnitt);
    // TRUE means that the file agrees with the settings, whether or not a write was needed. The
    // short circuit keeps an unreadable file from being replaced by one that holds only defaults.
    e.m_bGespeichert = bLesbar && SchreibeDatei(e, datei, e.m_strDatei, T::kAbschnitt);
}
} // namespace

CString IntAlsText(int n)
{
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so the
    // length has to come from the end pointer it returns.
    char puffer[16];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, n);
    return CString(std::string_view(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer)));
}

// The decimal sign is a point in every locale, matching what DoubleAusText reads. 0.26 becomes
// "0.260000"; digits beyond the sixth decimal are rounded away, so 0.0000004 is stored as zero.
CString DoubleAlsText(double d)
{
    // Room for the largest double in fixed notation with six decimals.
    char puffer[400];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, d, std::chars_format::fixed, 6);
    return CString(std::string_view(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer)));
}

// Leading blanks are skipped and reading ends at the first character that is no digit: "12 mm"
// gives 12, while an empty text or "abc" gives 0. No error is reported, so the caller cannot tell
// such a 0 from a written one.
int IntAusText(const CString& text)
{
    const long n = std::strtol(text, nullptr, 10);
    // Matters where long is wider than int: 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number. With a 32-bit long, strtol has already limited the value.
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

double DoubleAusText(const CString& text)
{
    const char* p = text;
    // from_chars skips no white space itself. The range from tab to carriage return together with
    // the blank is the set the C functions skip.
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    // from_chars reads the C notation whatever the locale, but takes no '+'.
    if (*p == '+' && p[1] != '-')
        ++p;
    // from_chars leaves d alone when it finds no number or one out of range, so this start value
    // is the result then. "+0.5" gives 0.5, but "+-5" keeps its plus sign and gives 0; "0,5" stops
    // at the comma and gives 0 as well.
    double d = 0.0;
    std::from_chars(p, p + std::char_traits<char>::length(p), d);
    return d;
}

// The tables are specialisations, one per settings class, and the generic loops find theirs
// through T alone.
template <> const std::vector<KeyEntry<SPL160Einstellung>>& SchluesselTabelle()
{
    using T = SPL160Einstellung;
    // Built once, on the first call, and shared by reference from then on. The lambda allows
    // several statements in the initialisation while the table itself stays const.
    static const std::vector<KeyEntry<T>> tabelle = []
    {
        std::vector<KeyEntry<T>> t;
        BurmekZeilen(t);
        ZeilenAnhaengen(t, IntZeile<&T::m_nSparrenDrehen>("Sparren drehen", 0),
                        IntZeile<&T::m_nZangenunterkanteMarkieren>("Zangenunterkante markieren", 1),
                        IntZeile<&T::m_nZangenUmkanten>("Zangen umkanten", 1),
                        IntZeile<&T::m_nGratsparrenUmkanten>("Gratsparren umkanten", 0),
                        IntZeile<&T::m_nPfettenUmkanten>("Pfetten umkanten", 1),
                        IntZeile<&T::m_nMarkiergeraetUnten>("MakiergerätUnten", 1),
                        IntZeile<&T::m_nMarkiergeraetVorne>("MakiergerätVorne", 1),
                        IntZeile<&T::m_nMarkiergeraetHinten>("MakiergerätHinten", 1),
                        IntZeile<&T::m_nShowErrors>("ShowErrors", 1));
        return t;
    }();
    return tabelle;
}

// Shares the first 18 rows with the SPL160. The keys after them partly have the same names, but
// the rows differ and bind members of this class.
template <> const std::vector<KeyEntry<SPL270Einstellung>>& SchluesselTabelle()
{
    using T = SPL270Einstellung;
    static const std::vector<KeyEntry<T>> tabelle = []
    {
        std::vector<KeyEntry<T>> t;
        BurmekZeilen(t);
        ZeilenAnhaengen(t, IntZeile<&T::m_nSPL270_3>("SPl270/3", 0),
                        IntZeile<&T::m_nSparrenDrehen>("Sparren drehen", 0),
                        IntZeile<&T::m_nZangenunterkanteMarkieren>("Zangenunterkante markieren", 1),
                        IntZeile<&T::m_nZangenUmkanten>("Zangen umkanten", 1),
                        IntZeile<&T::m_nShowErrors>("ShowErrors", 1));
        return t;
    }();
    return tabelle;
}

// The first rows are written out because "Programmnummer" stands between the folders and the
// smallest length, where ErsteZeilen has no place for it.
template <> const std::vector<KeyEntry<K1Einstellung>>& SchluesselTabelle()
{
    using T = K1Einstellung;
    static const std::vector<KeyEntry<T>> tabelle = []
    {
        std::vector<KeyEntry<T>> t;
        ZeilenAnhaengen(t, TextZeile<&T::m_strProgrammPfad>("Pfad EKP Programm", "c:\\K1"),
                        TextZeile<&T::m_strDatenPfad>("DatenPfad EKP Programm", "c:\\K1"),
                        IntZeile<&T::m_nProgrammnummer>("Programmnummer", 1),
                        DoubleZeile<&T::m_dKleinsteHolzlaenge>("kleinste Holzlänge", 0.5),
                        IntZeile<&T::m_nAlleUebergeben>("Alle übergeben", 0),
                        IntZeile<&T::m_nZapfenRund>("ZapfenRund", 1),
                        IntZeile<&T::m_nSparrenPfettenMarkierung>("SparrenPfettenmarkierung", 3),
                        IntZeile<&T::m_nHausgrundMarkierung>("Hausgrundmarkierung", 0),
                        IntZeile<&T::m_nPositionHausgrundMarkierung>("Position Hausgrundmarkierung", 1),
                        IntZeile<&T::m_nSparrennagelBohrung>("Sparrennagelbohrung", 1),
                        IntZeile<&T::m_nKerveMitObholz>("Kerve mit Obholz übergeben", 1),
                        IntZeile<&T::m_nEinzelstabStarten>("Einzelstabprogramm starten", 1),
                        IntZeile<&T::m_nUeberstandHobeln>("Überstandsbereich Hobeln", 1));
        // Puts the four planing switches between "Überstandsbereich Hobeln" and "Zusammenfassen",
        // as in the Schmidler table.
        HobelZeilen(t);
        ZeilenAnhaengen(t, IntZeile<&T::m_nZusammenfassen>("Zusammenfassen", 1),
                        IntZeile<&T::m_nMaschinentyp>("Maschinentyp", 1),
                        IntZeile<&T::m_nSparrenDrehen>("Sparren drehen", 0),
                        IntZeile<&T::m_nHerzkerveFreistechen>("Herzkerve freistechen", 0),
                        IntZeile<&T::m_nZangenunterkanteMarkieren>("Zangenunterkante markieren", 1),
                        IntZeile<&T::m_nK2EinzelstabStarten>("K2 Einzelstab starten", 0),
                        IntZeile<&T::m_nVerdeckteKerven>("verdeckte Kerven", 0),
                        IntZeile<&T::m_nPfettenbreiteBeiKerven>("Pfettenbreite bei Kerven", 0),
                        IntZeile<&T::m_nMarkierungMitText>("Markierung mit Text", 0),
                        IntZeile<&T::m_nTextplazierung>("Textplazierung", 2),
                        IntZeile<&T::m_nTextausrichtung>("Textausrichtung", 2),
                        IntZeile<&T::m_nPfettenanfangBeschriften>("Pfettenanfang beschriften", 0),
                        IntZeile<&T::m_nTextplazierungPfette>("Textplazierung Pfette", 2),
                        IntZeile<&T::m_nTextausrichtungPfette>("Textausrichtung Pfette", 2),
                        DoubleZeile<&T::m_dFontHoehe>("K1K2FontHeight", 0.04),
                        DoubleZeile<&T::m_dAbstand>("Abstand", 0.1),
                        IntZeile<&T::m_nShowErrors>("ShowErrors", 1),
                        IntZeile<&T::m_nBeschriftungAutomatisch>("Beschriftung automatisch", 0),
                        IntZeile<&T::m_nInkjetVorhanden>("Inkjet vorhanden", 0),
                        IntZeile<&T::m_nSchreiberVorhanden>("Schreiber vorhanden", 0),
                        IntZeile<&T::m_nSchraegeMarkierungen>("schraege Markierungen", 0),
                        IntZeile<&T::m_nHolzbeschriftung>("Holzbeschriftung", 0));
        return t;
    }();
    return tabelle;
}

// The rows from "Sparrennagelbohrung" to "KervenAnschnittmass" match the four settings
// CMafellUebergabe keeps for itself. That writer starts its drilling switch at 0, whereas a file
// without the key gives 1 here.
template <> const std::vector<KeyEntry<MafellEinstellung>>& SchluesselTabelle()
{
    using T = MafellEinstellung;
    static const std::vector<KeyEntry<T>> tabelle = []
    {
        std::vector<KeyEntry<T>> t;
        ErsteZeilen(t, "c:\\MAFELL");
        ZeilenAnhaengen(t, IntZeile<&T::m_nZusammenfassen>("Zusammenfassen", 1),
                        IntZeile<&T::m_nSparrenDrehen>("Sparren drehen", 0),
                        IntZeile<&T::m_nZangenunterkanteMarkieren>("Zangenunterkante markieren", 1),
                        IntZeile<&T::m_nSparrennagelBohrung>("Sparrennagelbohrung", 1),
                        DoubleZeile<&T::m_dSparrennagelBohrungsversatz>("Sparrennagelbohrungsversatz", 0.0),
                        IntZeile<&T::m_nNullpunktkerve>("Nullpunktkerve", 0),
                        DoubleZeile<&T::m_dKervenAnschnittmass>("KervenAnschnittmass", 0.0),
                        IntZeile<&T::m_nShowErrors>("ShowErrors", 1));
        return t;
    }();
    return tabelle;
}

// This section knows a single folder, and its key is "DatenPfad", without the ending the other
// tables use. Code that expects m_strProgrammPfad in every settings class cannot rely on a row for
// it here.
template <> const std::vector<KeyEntry<SchmidlerEinstellung>>& SchluesselTabelle()
{
    using T = SchmidlerEinstellung;
    static const std::vector<KeyEntry<T>> tabelle = []
    {
        std::vector<KeyEntry<T>> t;
        ZeilenAnhaengen(t, TextZeile<&T::m_strDatenPfad>("DatenPfad", "c:\\SMIDLER"),
                        DoubleZeile<&T::m_dKleinsteHolzlaenge>("kleinste Holzlänge", 0.5),
                        IntZeile<&T::m_nAlleUebergeben>("Alle übergeben", 0),
                        IntZeile<&T::m_nSparrenPfettenMarkierung>("SparrenPfettenmarkierung", 3),
                        IntZeile<&T::m_nHausgrundMarkierung>("Hausgrundmarkierung", 0),
                        IntZeile<&T::m_nPositionHausgrundMarkierung>("Position Hausgrundmarkierung", 1),
                        IntZeile<&T::m_nUeberstandHobeln>("Überstandsbereich Hobeln", 1));
        HobelZeilen(t);
        ZeilenAnhaengen(t, IntZeile<&T::m_nZusammenfassen>("Zusammenfassen", 1),
                        IntZeile<&T::m_nSparrenDrehen>("Sparren drehen", 0),
                        IntZeile<&T::m_nZangenunterkanteMarkieren>("Zangenunterkante markieren", 1),
                        IntZeile<&T::m_nTestGratKehlkerve>("Testparameter GratKehlkerve", 1),
                        IntZeile<&T::m_nTestHerzkerve>("Testparameter Herzkerve", 0),
                        IntZeile<&T::m_nTestSteigendeKerve>("Testparameter SteigendeKerve", 1),
                        IntZeile<&T::m_nShowErrors>("ShowErrors", 1));
        return t;
    }();
    return tabelle;
}

// The largest table, mixing all the row kinds. Some keys are spelled unlike their counterparts
// elsewhere, such as "SparrennagelBohrung" or "Kleinste Bearbeitungslaenge", so rows cannot simply
// be taken over from the shared lists.
template <> const std::vector<KeyEntry<P10Einstellung>>& SchluesselTabelle()
{
    using T = P10Einstellung;
    static const std::vector<KeyEntry<T>> tabelle = []
    {
        std::vector<KeyEntry<T>> t;
        // The first 22 rows are bits of the one word m_Flags. With no entries in the file exactly
        // three are on: "Stemmer oben", "Stemmer hinten" and "Marker hinten".
        ZeilenAnhaengen(t, BitZeile<&T::m_Flags, kStemmerOben>("Stemmer oben vorhanden", 1),
                        BitZeile<&T::m_Flags, kStemmerUnten>("Stemmer unten vorhanden", 0),
                        BitZeile<&T::m_Flags, kStemmerVorne>("Stemmer vorne vorhanden", 0),
                        BitZeile<&T::m_Flags, kStemmerHinten>("Stemmer hinten vorhanden", 1),
                        BitZeile<&T::m_Flags, kMarkerVorne>("Marker vorne vorhanden", 0),
                        BitZeile<&T::m_Flags, kMarkerHinten>("Marker hinten vorhanden", 1),
                        BitZeile<&T::m_Flags, kMarkerUnten>("Marker unten vorhanden", 0),
                        BitZeile<&T::m_Flags, kKombigeraet>("Kombigeraet vorhanden", 0),
                        BitZeile<&T::m_Flags, kSchlitzgeraetHinten>("Schlitzgeraet hinten", 0),
                        BitZeile<&T::m_Flags, kP8Maschine>("P8-Maschine", 0),
                        BitZeile<&T::m_Flags, kBohrerOben>("Bohrer oben vorhanden", 0),
                        BitZeile<&T::m_Flags, kBohrerUnten>("Bohrer unten vorhanden", 0),
                        BitZeile<&T::m_Flags, kBohrerVorne>("Bohrer vorne vorhanden", 0),
                        BitZeile<&T::m_Flags, kBohrerHinten>("Bohrer hinten vorhanden", 0),
                        BitZeile<&T::m_Flags, kVertikalfraese>("Vertikalfraese vorhanden", 0),
                        BitZeile<&T::m_Flags, kVertikalfraeseSchwenkbar>("Vertikalfraese schwenkbar", 0),
                        BitZeile<&T::m_Flags, kFingerfraese>("Fingerfraese vorhanden", 0),
                        BitZeile<&T::m_Flags, kWendeautomat>("Wendeautomat vorhanden", 0),
                        BitZeile<&T::m_Flags, kHobelAnsteuerbar>("Hobel ansteuerbar", 0),
                        BitZeile<&T::m_Flags, kSparrennummer>("Sparrennummer", 0),
                        BitZeile<&T::m_Flags, kPfettennummer>("Pfettennummer", 0),
                        BitZeile<&T::m_Flags, kInkjet>("Inkjet", 0),
                        DoubleZeile<&T::m_dMaxSaegenhub>("Maximaler Saegenhub", 0.26),
                        ZahlZeile<&T::m_MaxSaegenneigung>("Maximale Saegenneigung", 63.0),
                        DoubleZeile<&T::m_dZapfenBreite>("Werkzeugmass Zapfenbreite", 0.04),
                        DoubleZeile<&T::m_dZapfenLaenge>("Werkzeugmass Zapfenlaenge", 0.04),
                        DoubleZeile<&T::m_dFingerfraese>("Werkzeugmass Fingerfraese", 0.05),
                        DoubleZeile<&T::m_dMinHoehe>("Minimale Bearbeitungshoehe", 0.005),
                        DoubleZeile<&T::m_dMaxHoehe>("Maximale Bearbeitungshoehe", 0.35),
                        DoubleZeile<&T::m_dMinBreite>("Minimale Bearbeitungsbreite", 0.08),
                        DoubleZeile<&T::m_dMaxBreite>("Maximale Bearbeitungsbreite", 0.35),
                        DoubleZeile<&T::m_dKervenfraeseDurchmesser>("Durchmesser Kervenfraese", 0.25),
                        WinkelZeile<&T::m_KervenfraeseMinWinkel>("Kleinster Winkel Kervenfraese", 1.0),
                        WinkelZeile<&T::m_KervenfraeseMaxWinkel>("Groesster Winkel Kervenfraese", 139.0),
                        DoubleZeile<&T::m_dVertikalfraeseDurchmesser>("Durchmesser Vertikalfraese", 0.25),
                        DoubleZeile<&T::m_dVertikalfraeseEinstechtiefe>("Einstechtiefe Vertikalfraese", 0.07),
                        DoubleZeile<&T::m_dVertikalfraeseBreite>("Breite Vertikalfraese", 0.1),
                        DoubleZeile<&T::m_dBlattfraeseDurchmesser>("Durchmesser Blattfraese", 0.25),
                        WinkelZeile<&T::m_BlattfraeseMinWinkel>("Kleinster Winkel Blattfraese", 1.0),
                        WinkelZeile<&T::m_BlattfraeseMaxWinkel>("Groesster Winkel Blattfraese", 139.0),
                        IntZeile<&T::m_nBauteilAuswahl>("Bauteil Auswahl", 0),
                        IntZeile<&T::m_nSparrennagelBohrung>("SparrennagelBohrung", 1),
                        IntZeile<&T::m_nPfettenMarkierung>("Pfettenmarkierung", 1),
                        IntZeile<&T::m_nHausgrundMarkierung>("Hausgrundmarkierung", 0),
                        IntZeile<&T::m_nHausgrundMarkierungPosition>("Hausgrundmarkierung Position", 1),
                        TextZeile<&T::m_strDatenPfad>("DatenPfad EKP Programm", "c:\\HH"),
                        TextZeile<&T::m_strProgrammPfad>("Pfad EKP Programm", "c:\\HH"),
                        DoubleZeile<&T::m_dKleinsteBearbeitungslaenge>("Kleinste Bearbeitungslaenge", 0.5),
                        IntZeile<&T::m_nTraufschalungMitStemmer>("Traufschalung mit Stemmer", 0),
                        IntZeile<&T::m_nEinzelstabStarten>("Einzelstabprogramm starten", 1),
                        IntZeile<&T::m_nWindowsEinzelstab>("Windows Einzelstab", 1),
                        IntZeile<&T::m_nUeberstandHobeln>("Überstandsbereich Hobeln", 1));
        HobelZeilen(t);
        // "Reserve Schalter 7" lives in m_Reserve, a word apart from m_Flags, so its bit number
        // may equal one used there without a clash.
        ZeilenAnhaengen(t, IntZeile<&T::m_nGewaehlteProgrammnummer>("Gewaehlte Programmnummer", 1),
                        BitZeile<&T::m_Reserve, kReserveSchalter7>("Reserve Schalter 7", 0),
                        DoubleZeile<&T::m_dVerhaeltnisHochkant>("Verhaeltnis Hochkant", 120.0),
                        TextZeile<&T::m_strDateiname>("Dateiname", "001.bv"),
                        IntZeile<&T::m_nZusammenfassen>("Zusammenfassen", 1),
                        IntZeile<&T::m_nSparrenDrehen>("Sparren drehen", 0),
                        IntZeile<&T::m_nHerzkerveFreistechen>("Herzkerve freistechen", 0),
                        IntZeile<&T::m_nZangenunterkanteMarkieren>("Zangenunterkante markieren", 1),
                        IntZeile<&T::m_nAbgratungAuskehlungTeilen>("Abgratung Auskehlung Teilen", 0),
                        IntZeile<&T::m_nTraufschalungBeiGratsparren>("Traufschalung bei Gratsparren", 0),
                        IntZeile<&T::m_nStellbrettfraese>("Stellbrettfräse vorhanden", 0),
                        IntZeile<&T::m_nShowErrors>("ShowErrors", 1));
        return t;
    }();
    return tabelle;
}

// Like the other constructors below, this one does file work: every new object reads the ini file
// again and may write it. A failed save shows only in m_bGespeichert, which the creator has to
// look at.
SPL160Einstellung::SPL160Einstellung()
{
    LiesUndSchreibeZurueck(*this);
}

SPL270Einstellung::SPL270Einstellung()
{
    LiesUndSchreibeZurueck(*this);
}

K1Einstellung::K1Einstellung()
{
    LiesUndSchreibeZurueck(*this);
}

MafellEinstellung::MafellEinstellung()
{
    LiesUndSchreibeZurueck(*this);
}

P10Einstellung::P10Einstellung()
{
    LiesUndSchreibeZurueck(*this);
}

SchmidlerEinstellung::SchmidlerEinstellung()
{
    LiesUndSchreibeZurueck(*this);
}

// The result tells only that the class has rows, not that the file was read; Load's outcome is not
// passed on. The object's m_strDatei and m_bGespeichert stay as they were, so a later one-argument
// SchreibeAbschnitt still goes to the object's own file.
template <class T> int LeseAbschnitt(T& e, const CString& strDatei, LPCTSTR lpszAbschnitt)
{
    CIniDocument datei;
    datei.Load(strDatei);
    LiesAbschnittAus(e, datei, lpszAbschnitt);
    return SchluesselTabelle<T>().empty() ? 0 : 1;
}

// The file is loaded first so that its other sections and keys are kept when the document is
// saved. An unreadable file is refused, since saving would replace contents nobody has seen. 1 is
// also the answer when nothing had to be written.
template <class T> int SchreibeAbschnitt(T& e, const CString& strDatei, LPCTSTR lpszAbschnitt)
{
    CIniDocument datei;
    if (datei.Load(strDatei) == CIniDocument::LoadResult::unreadable)
        return 0;
    return SchreibeDatei(e, datei, strDatei, lpszAbschnitt) ? 1 : 0;
}

// Writes back to the file the object was read from and renews m_bGespeichert, so that
// MeldeEinstellungsFehler speaks of the latest attempt.
template <class T> int SchreibeAbschnitt(T& e)
{
    e.m_bGespeichert = SchreibeAbschnitt(e, e.m_strDatei, T::kAbschnitt) != 0;
    return e.m_bGespeichert ? 1 : 0;
}

// The function templates are defined in this source file, so other sources can link only to what
// is instantiated here. A new settings class needs its key table and a line below. The macro
// brings its own semicolons.
#define EINSTELLUNG_ABSCHNITTE(T)                                                                            \
    template int LeseAbschnitt(T&, const CString&, LPCTSTR);                                                 \
    template int SchreibeAbschnitt(T&, const CString&, LPCTSTR);                                             \
    template int SchreibeAbschnitt(T&);
EINSTELLUNG_ABSCHNITTE(SPL160Einstellung)
EINSTELLUNG_ABSCHNITTE(SPL270Einstellung)
EINSTELLUNG_ABSCHNITTE(K1Einstellung)
EINSTELLUNG_ABSCHNITTE(MafellEinstellung)
EINSTELLUNG_ABSCHNITTE(P10Einstellung)
EINSTELLUNG_ABSCHNITTE(SchmidlerEinstellung)
#undef EINSTELLUNG_ABSCHNITTE

CString GetProgrammPfad(BOOL bMitTrenner)
{
    return GetPfad(PFAD_PROGRAMM, bMitTrenner);
}

// Uses the exception up: after the call the pointer must be neither read nor deleted again. A
// reason longer than 255 characters is cut, and the zeroed buffer gives an empty text if none is
// filled in.
CString AusnahmeGrund(CException* e)
{
    char szGrund[256] = {};
    e->GetErrorMessage(szGrund, sizeof szGrund);
    // Must come after GetErrorMessage, which still needs the object.
    e->Delete();
    return szGrund;
}

// Judges the text alone, without looking at the disk: the folder may have no ".." step, and the
// file name must be one plain name.
bool BleibtImOrdner(const CString& ordner, const CString& dateiname)
{
    const std::string_view pfad(ordner.str());
    // The bound includes the end of the path, so an empty path or one ending in a separator yields
    // one last empty part. The start then lies past the end and the loop stops.
    for (std::size_t nAnfang = 0; nAnfang <= pfad.size();)
    {
        std::size_t nEnde = pfad.find_first_of("\\/", nAnfang);
        if (nEnde == std::string_view::npos)
            nEnde = pfad.size();
        // Whole parts are compared: "a\..\b" is refused, while a folder named "a..b" passes.
        if (pfad.substr(nAnfang, nEnde - nAnfang) == "..")
            return false;
        nAnfang = nEnde + 1;
    }
    // An empty name means that only the folder was to be judged.
    if (dateiname.IsEmpty())
        return true;
    return dateiname.FindOneOf("\\/") < 0 && dateiname != "." && dateiname != "..";
}

// Makes one name out of a title: "Haus 3/4" becomes "Haus 3_4". Only the two separators are
// replaced, everything else is kept. Different titles can therefore end in the same name, as "3/4"
// and "3_4" do.
CString TitelAlsDateiname(const CString& titel)
{
    CString name = titel;
    name.Replace('/', '_');
    name.Replace('\\', '_');
    // The two names that mean folders become empty, which tells the caller that the title gives no
    // file name; an empty title does the same.
    return name == "." || name == ".." ? CString() : name;
}

BOOL IstDatei(const CString& strPfad)
{
    CFileStatus status;
    return CFile::GetStatus(strPfad, status);
}

// A file that is not there counts as deleted. pGrund may be null and is written only on failure,
// so after a success it still holds its former text.
BOOL LoescheDatei(const CString& strPfad, CString* pGrund)
{
    if (!IstDatei(strPfad))
        return TRUE;
    try
    {
        CFile::Remove(strPfad);
    }
    catch (CException* e)
    {
        // Called even when nobody wants the reason, because it also disposes of the exception.
        const CString grund = AusnahmeGrund(e);
        if (pGrund)
            *pGrund = grund;
        return FALSE;
    }
    return TRUE;
}

// Does not try to save again; it only reports the outcome stored last. FALSE means the user has
// been told, and the values in memory remain usable.
BOOL MeldeEinstellungsFehler(const SEinstellungsDatei& einstellung, const CString& strTitel)
{
    if (einstellung.m_bGespeichert)
        return TRUE;
    CString text;
    // The language string must have exactly one text placeholder, for the path. GetString hands
    // the variable argument list a plain character pointer.
    text.Format(LoadLanguageString(IDS_MASCH_INI_NICHT_GESCHRIEBEN), einstellung.m_strDatei.GetString());
    TamrolMessageBoxEx(text, strTitel, MB_OK | MB_ICONEXCLAMATION, 0);
    return FALSE;
}
