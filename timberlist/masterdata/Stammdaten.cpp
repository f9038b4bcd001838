/*
 * Holds the classes, their pairs with validity and prices, the saw-mill lists, the items and the
 * presets, and loads and saves them as files of one folder. Everything refers to a class by its
 * text, so a rename or deletion is carried on into the pairs, the saw-mill lists, the presets and
 * the rows of a list that is passed in. Kombination finds or makes a pair for the other methods.
 * Loading goes through the same Add methods as editing, which drops duplicates, and the loaders
 * called by LadeStammdaten report damage by an exception that it turns into a message and false.
 */
#include "timberlist/masterdata/Stammdaten.h"

#include "model/lists/TransferFile.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/utility/BinaerDatei.h"
#include "timberlist/utility/Texte.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
// SetzeStandardKombinationen makes its pairs without adding their classes, so each class named in
// kStandardPaare, apart from "-", has to stand in one of these two lists as well.
constexpr const char* kStandardQualitaeten[] = {"I", "II", "S10", "S13", "si", "nsi",
                                                "Q", "S",  "1",   "2",   "3"};
constexpr const char* kStandardSchnitte[] = {"S", "A", "AB", "BSH", "KBH", "KVH", "FSH", "TJI", "QLH"};
// The valid pairs of the defaults: a cutting class and its quality classes.
const struct
{
    const char* pszSchnitt;
    std::vector<const char*> qualitaeten;
} kStandardPaare[] = {
    {"-", {"-"}},
    {"S", {"-", "I", "II", "S10", "S13"}},
    {"A", {"-", "I", "II", "S10", "S13"}},
    {"AB", {"-", "I", "II", "S10", "S13"}},
    {"BSH", {"-", "I", "II"}},
    {"KBH", {"-", "si", "nsi"}},
    {"KVH", {"-", "si", "nsi"}},
    {"FSH", {"-", "Q", "S"}},
    {"TJI", {"-"}},
    {"QLH", {"-", "1", "2", "3"}},
};
// The fewest bytes of a record: a text's count; a pair's two texts, four integers and six reals;
// an item's three texts and an integer.
constexpr std::size_t kTextBytes = 4;
// Comes to 68: two empty texts of 4 bytes, three integers of 4 and six reals of 8, matching what
// LadeKombinationen reads. A field added to the record must be added here too.
constexpr std::size_t kPaarBytes = 2 * 4 + 3 * 4 + 6 * 8;
// Comes to 16, the three texts and the integer LadeArtikel reads for each item.
constexpr std::size_t kArtikelBytes = 3 * 4 + 4;

// A master-data file that is damaged: the reading stops.
struct SBeschaedigt
{
};

// Keeps the order of adding and returns false for a text the list already has by IstGleicherText,
// so callers may add without asking first.
bool AddText(std::vector<CString>& klassen, const CString& strText)
{
    if (std::any_of(klassen.begin(), klassen.end(),
                    [&](const CString& k) { return IstGleicherText(k, strText); }))
        return false;
    klassen.push_back(strText);
    return true;
}

// Whether another class than strAlt already has the text.
bool IstAndereKlasse(const std::vector<CString>& klassen, const CString& strAlt, const CString& strNeu)
{
    // The old text itself is passed over, so a class can be renamed to a spelling that
    // IstGleicherText counts as equal to its own.
    return std::any_of(klassen.begin(), klassen.end(),
                       [&](const CString& k) { return k != strAlt && IstGleicherText(k, strNeu); });
}

// Turns a failed read into an exception, so the loaders stop at the first one and need no result
// of their own.
void Pruefe(bool bGelesen)
{
    if (!bGelesen)
        throw SBeschaedigt();
}

bool SchreibeTexte(std::FILE* pDatei, const std::vector<CString>& texte)
{
    // The count goes first because the loader needs it to know how many texts follow. After one
    // failed write the && skips the rest and the result stays false.
    bool bGut = WriteBinInt(pDatei, static_cast<std::int32_t>(texte.size()));
    for (const CString& text : texte)
        bGut = bGut && WriteBinString(pDatei, text);
    return bGut;
}

void Melde(UINT nText, UINT nTitel)
{
    MessageBox(nullptr, LoadLanguageString(nText), LoadLanguageString(nTitel), MB_OK | MB_ICONWARNING);
}
} // namespace

CQvStammdaten::CQvStammdaten()
{
    // Also makes the pair "-" with "-", which is valid through its quality class. Rows and presets
    // that are reset to "-" thus have a valid pair to fall back on.
    AddSchnittKlasse(kKeineKlasse);
}

bool CQvStammdaten::AddQualitaetsKlasse(const CString& strText)
{
    return AddText(m_QualitaetsKlassen, strText);
}

bool CQvStammdaten::AddSchnittKlasse(const CString& strText)
{
    if (!AddText(m_SchnittKlassen, strText))
        return false;
    // Gives each new cutting class its pair with "-", valid at once, so a piece can have the class
    // without a quality.
    Kombination(strText, kKeineKlasse);
    return true;
}

// The reference leads into m_Kombinationen and may not survive the next pair added, so use it at
// once. A pair made here starts invalid unless its quality class is "-", and it adds nothing to
// the class lists.
CSkGkInfo& CQvStammdaten::Kombination(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse)
{
    for (CSkGkInfo& info : m_Kombinationen)
        if (info.GetSchnittKlasse() == strSchnittKlasse && info.GetQualitaetsKlasse() == strQualitaetsKlasse)
            return info;
    return m_Kombinationen.emplace_back(strSchnittKlasse, strQualitaetsKlasse, false);
}

bool CQvStammdaten::IsKombinationGueltig(const CString* pSchnittKlasse,
                                         const CString* pQualitaetsKlasse) const
{
    // A null pointer stands for any class: "S" with null asks whether S has some valid pair. Two
    // nulls ask nothing and give false.
    if (!pSchnittKlasse && !pQualitaetsKlasse)
        return false;
    return std::any_of(m_Kombinationen.begin(), m_Kombinationen.end(),
                       [&](const CSkGkInfo& info)
                       {
                           return info.IsGueltig() &&
                                  (!pSchnittKlasse || info.GetSchnittKlasse() == *pSchnittKlasse) &&
                                  (!pQualitaetsKlasse || info.GetQualitaetsKlasse() == *pQualitaetsKlasse);
                       });
}

std::vector<CString> CQvStammdaten::GetGKlassen(const CString& strSchnittKlasse) const
{
    std::vector<CString> klassen;
    for (auto info = m_Kombinationen.rbegin(); info != m_Kombinationen.rend(); ++info)
        if (info->IsGueltig() && info->GetSchnittKlasse() == strSchnittKlasse)
            klassen.push_back(info->GetQualitaetsKlasse());
    return klassen;
}

bool CQvStammdaten::SplitKombination(const CString& strText, CString& strSchnittKlasse,
                                     CString& strQualitaetsKlasse) const
{
    strSchnittKlasse.Empty();
    strQualitaetsKlasse.Empty();
    // Expects one character on each side of the slash, as in "S / I": p is 2, Left(1) gives "S"
    // and Right(5 - 2 - 2) gives "I". A missing or leading slash is refused, and so is "S /",
    // where the length left would be -1. The first slash divides, so a cutting class cannot
    // contain one.
    const int p = strText.Find('/');
    if (p <= 0 || strText.GetLength() - p - 2 < 0)
        return false;
    const CString strSk = strText.Left(p - 1);
    const CString strGk = strText.Right(strText.GetLength() - p - 2);
    // Only a valid pair is handed out; otherwise both results stay empty, which is what the return
    // value tests.
    if (IsKombinationGueltig(&strSk, &strGk))
    {
        strSchnittKlasse = strSk;
        strQualitaetsKlasse = strGk;
    }
    return !strSchnittKlasse.IsEmpty() && !strQualitaetsKlasse.IsEmpty();
}

bool CQvStammdaten::GetSwListeName(const CRowHolz& holz, CString& strName) const
{
    // The first list holding the pair wins. Without one the name becomes "-", so strName is set in
    // either case.
    for (const CSwListe& liste : m_SwListen)
        if (liste.HasKombination(holz.m_strSchnittKlasse, holz.m_strQualitaetsKlasse))
        {
            strName = liste.m_strName;
            return true;
        }
    strName = kKeineKlasse;
    return false;
}

// Refuses an unknown class, "-", an empty new text and a text another class has, all before
// anything is changed. strAlt is still compared after the class entry was overwritten, so it must
// be a text of its own and not a reference into the master data.
bool CQvStammdaten::RenameSKlasse(const CString& strAlt, const CString& strNeu, CQvDoc* pListe)
{
    const auto klasse = std::find(m_SchnittKlassen.begin(), m_SchnittKlassen.end(), strAlt);
    if (klasse == m_SchnittKlassen.end() || strAlt == kKeineKlasse || strNeu.IsEmpty() ||
        IstAndereKlasse(m_SchnittKlassen, strAlt, strNeu))
        return false;
    *klasse = strNeu;
    // Only the text of the pair changes, so its validity, prices and weight carry over to the new
    // name.
    for (CSkGkInfo& info : m_Kombinationen)
        if (info.GetSchnittKlasse() == strAlt)
            info.SetSchnittKlasse(strNeu);
    // Rows count from 1, and GetHolz is tested because a row need not yield timber.
    if (pListe)
        for (int i = pListe->GetRowCount(); i >= 1; --i)
            if (CRowHolz* pHolz = pListe->GetHolz(i); pHolz && pHolz->m_strSchnittKlasse == strAlt)
                pHolz->SetCutClass(strNeu, nullptr);
    if (m_Vorgaben.m_strSchnittKlasse == strAlt)
        m_Vorgaben.m_strSchnittKlasse = strNeu;
    // The saw-mill lists keep the class texts in their own pairs and would no longer match the
    // renamed rows without this.
    for (auto liste = m_SwListen.rbegin(); liste != m_SwListen.rend(); ++liste)
        for (auto paar = liste->m_Kombinationen.rbegin(); paar != liste->m_Kombinationen.rend(); ++paar)
            if (paar->m_strSchnittKlasse == strAlt)
                paar->m_strSchnittKlasse = strNeu;
    return true;
}

// Follows the steps of RenameSKlasse for the other half of the pair, with the same condition on
// strAlt. Refusing "-" matters here, because CSkGkInfo keeps pairs with that quality class valid.
bool CQvStammdaten::RenameGKlasse(const CString& strAlt, const CString& strNeu, CQvDoc* pListe)
{
    const auto klasse = std::find(m_QualitaetsKlassen.begin(), m_QualitaetsKlassen.end(), strAlt);
    if (klasse == m_QualitaetsKlassen.end() || strAlt == kKeineKlasse || strNeu.IsEmpty() ||
        IstAndereKlasse(m_QualitaetsKlassen, strAlt, strNeu))
        return false;
    *klasse = strNeu;
    for (CSkGkInfo& info : m_Kombinationen)
        if (info.GetQualitaetsKlasse() == strAlt)
            info.SetQualitaetsKlasse(strNeu);
    if (pListe)
        for (int i = pListe->GetRowCount(); i >= 1; --i)
            if (CRowHolz* pHolz = pListe->GetHolz(i); pHolz && pHolz->m_strQualitaetsKlasse == strAlt)
                pHolz->SetQualityClass(strNeu, nullptr);
    if (m_Vorgaben.m_strQualitaetsKlasse == strAlt)
        m_Vorgaben.m_strQualitaetsKlasse = strNeu;
    for (auto liste = m_SwListen.rbegin(); liste != m_SwListen.rend(); ++liste)
        for (auto paar = liste->m_Kombinationen.rbegin(); paar != liste->m_Kombinationen.rend(); ++paar)
            if (paar->m_strQualitaetsKlasse == strAlt)
                paar->m_strQualitaetsKlasse = strNeu;
    return true;
}

// Pairs, items and saw-mill list entries with the class are removed, while rows and presets fall
// back to "-". strText is compared after the class was erased, so it must not refer into the
// master data.
void CQvStammdaten::DeleteSKlasse(const CString& strText, CQvDoc* pListe)
{
    std::erase(m_SchnittKlassen, strText);
    std::erase_if(m_Kombinationen, [&](const CSkGkInfo& info) { return info.GetSchnittKlasse() == strText; });
    std::erase_if(m_Artikel, [&](const CArtikel& artikel) { return artikel.m_strSchnittKlasse == strText; });
    if (pListe)
        for (int i = 1; i <= pListe->GetRowCount(); ++i)
            if (CRowHolz* pHolz = pListe->GetHolz(i); pHolz && pHolz->m_strSchnittKlasse == strText)
                pHolz->SetCutClass(kKeineKlasse, nullptr);
    if (m_Vorgaben.m_strSchnittKlasse == strText)
        m_Vorgaben.m_strSchnittKlasse = m_Vorgaben.m_strQualitaetsKlasse = kKeineKlasse;
    for (CSwListe& liste : m_SwListen)
        std::erase_if(liste.m_Kombinationen,
                      [&](const CSkGkKombination& paar) { return paar.m_strSchnittKlasse == strText; });
}

void CQvStammdaten::DeleteGKlasse(const CString& strText, CQvDoc* pListe)
{
    std::erase(m_QualitaetsKlassen, strText);
    std::erase_if(m_Kombinationen,
                  [&](const CSkGkInfo& info) { return info.GetQualitaetsKlasse() == strText; });
    std::erase_if(m_Artikel,
                  [&](const CArtikel& artikel) { return artikel.m_strQualitaetsKlasse == strText; });
    if (pListe)
        for (int i = 1; i <= pListe->GetRowCount(); ++i)
            if (CRowHolz* pHolz = pListe->GetHolz(i); pHolz && pHolz->m_strQualitaetsKlasse == strText)
                pHolz->SetQualityClass(kKeineKlasse, nullptr);
    if (m_Vorgaben.m_strQualitaetsKlasse == strText)
        m_Vorgaben.m_strQualitaetsKlasse = kKeineKlasse;
    for (CSwListe& liste : m_SwListen)
        std::erase_if(liste.m_Kombinationen,
                      [&](const CSkGkKombination& paar) { return paar.m_strQualitaetsKlasse == strText; });
}

// Brings the rows, items and presets back in line after pairs have lost their validity. Rows and
// presets are reset to "-", items are removed.
void CQvStammdaten::PruefeKombinationen(CQvDoc* pListe)
{
    const auto gueltig = [this](const CString& strSk, const CString& strGk)
    { return IsKombinationGueltig(&strSk, &strGk); };
    if (pListe)
        for (int i = pListe->GetRowCount(); i >= 1; --i)
            if (CRowHolz* pHolz = pListe->GetHolz(i);
                pHolz && !gueltig(pHolz->m_strSchnittKlasse, pHolz->m_strQualitaetsKlasse))
            {
                // The members are written directly, so the list is marked as modified here, and
                // only if a row really changed.
                pHolz->m_strSchnittKlasse = pHolz->m_strQualitaetsKlasse = kKeineKlasse;
                SetListModified(true);
            }
    std::erase_if(m_Artikel, [&](const CArtikel& artikel)
                  { return !gueltig(artikel.m_strSchnittKlasse, artikel.m_strQualitaetsKlasse); });
    if (!gueltig(m_Vorgaben.m_strSchnittKlasse, m_Vorgaben.m_strQualitaetsKlasse))
        m_Vorgaben.m_strSchnittKlasse = m_Vorgaben.m_strQualitaetsKlasse = kKeineKlasse;
}

void CQvStammdaten::AddKombination(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse)
{
    // A class that is already known just returns false, which needs no handling. Adding both
    // classes first ensures that the pair made below refers to classes of the lists.
    AddSchnittKlasse(strSchnittKlasse);
    AddQualitaetsKlasse(strQualitaetsKlasse);
    Kombination(strSchnittKlasse, strQualitaetsKlasse).SetGueltig(true);
}

void CQvStammdaten::AbgleichKlassen(CQvDoc& liste)
{
    for (int i = 1; i <= liste.GetRowCount(); ++i)
        if (CRowHolz* pHolz = liste.GetHolz(i))
        {
            // A row with neither class takes the presets and adds nothing. Any other row brings
            // its classes into the master data; a pair whose quality class is not "-" keeps the
            // validity it had.
            if (pHolz->m_strQualitaetsKlasse == kKeineKlasse && pHolz->m_strSchnittKlasse == kKeineKlasse)
            {
                pHolz->SetCutClass(m_Vorgaben.m_strSchnittKlasse, nullptr);
                pHolz->SetQualityClass(m_Vorgaben.m_strQualitaetsKlasse, nullptr);
                continue;
            }
            AddSchnittKlasse(pHolz->m_strSchnittKlasse);
            AddQualitaetsKlasse(pHolz->m_strQualitaetsKlasse);
        }
    liste.UpdateAllViews(nullptr, 1000);
}

void CQvStammdaten::LadeKlassen(const CString& strPfad, bool bQualitaet)
{
    const CBinaerDatei datei(strPfad, "rb");
    // Only a file that cannot be opened leads to the defaults. One that opens but does not read
    // properly counts as damaged and throws, so defaults never stand in for its content.
    if (!datei.m_pDatei)
    {
        for (const char* pszKlasse :
             bQualitaet
                 ? std::vector<const char*>(std::begin(kStandardQualitaeten), std::end(kStandardQualitaeten))
                 : std::vector<const char*>(std::begin(kStandardSchnitte), std::end(kStandardSchnitte)))
            bQualitaet ? AddQualitaetsKlasse(pszKlasse) : AddSchnittKlasse(pszKlasse);
        return;
    }
    std::int32_t nAnzahl = 0;
    Pruefe(ReadBinCount(datei.m_pDatei, kTextBytes, nAnzahl));
    for (std::int32_t i = 0; i < nAnzahl; ++i)
    {
        CString strText;
        Pruefe(ReadBinString(datei.m_pDatei, strText));
        // Goes through the Add methods, so a text occurring twice is kept once and each cutting
        // class gets its pair with "-".
        bQualitaet ? AddQualitaetsKlasse(strText) : AddSchnittKlasse(strText);
    }
}

void CQvStammdaten::SetzeStandardKombinationen()
{
    for (const char* pszKlasse : kStandardSchnitte)
        AddSchnittKlasse(pszKlasse);
    for (const char* pszKlasse : kStandardQualitaeten)
        AddQualitaetsKlasse(pszKlasse);
    // The pairs with "-" already exist from AddSchnittKlasse and are found again here. A
    // combination missing from the table, such as BSH with S10, is not made and so is not valid.
    for (const auto& paare : kStandardPaare)
        for (const char* pszQualitaet : paare.qualitaeten)
            Kombination(paare.pszSchnitt, pszQualitaet).SetGueltig(true);
}

void CQvStammdaten::LadeKombinationen(const CString& strPfad)
{
    const CBinaerDatei datei(strPfad, "rb");
    if (!datei.m_pDatei)
    {
        SetzeStandardKombinationen();
        return;
    }
    std::int32_t nAnzahl = 0;
    Pruefe(ReadBinCount(datei.m_pDatei, kPaarBytes, nAnzahl));
    for (std::int32_t i = 0; i < nAnzahl; ++i)
    {
        // The file holds the quality class before the cutting class, the reverse of the parameters
        // of Kombination.
        CString strQualitaet, strSchnitt;
        std::int32_t nGueltig = 0, nLaenge = 0, nBreite = 0;
        double dLaenge = 0, dFlaeche = 0, dPreis = 0, dLaengenPreis = 0, dBreitenPreis = 0, dGewicht = 0;
        std::FILE* f = datei.m_pDatei;
        // The && fixes the order of the reads from left to right, so this chain is the record
        // layout and must match the writing in SpeichereStammdaten.
        Pruefe(ReadBinString(f, strQualitaet) && ReadBinString(f, strSchnitt) && ReadBinInt(f, nGueltig) &&
               ReadBinInt(f, nLaenge) && ReadBinDouble(f, dLaenge) && ReadBinInt(f, nBreite) &&
               ReadBinDouble(f, dFlaeche) && ReadBinDouble(f, dPreis) && ReadBinDouble(f, dLaengenPreis) &&
               ReadBinDouble(f, dBreitenPreis) && ReadBinDouble(f, dGewicht));
        // Often finds a pair that loading the classes has made and fills it in. If the file names
        // a pair twice, the later record wins.
        CSkGkInfo& info = Kombination(strSchnitt, strQualitaet);
        // A stored 0 still leaves a pair with quality class "-" valid, as SetGueltig forces it.
        info.SetGueltig(nGueltig != 0);
        info.SetUeberlaenge(nLaenge != 0, dLaenge);
        info.SetUeberbreite(nBreite != 0, dFlaeche);
        info.SetPreise(dPreis, dLaengenPreis, dBreitenPreis);
        info.SetGewicht(dGewicht);
    }
}

void CQvStammdaten::LadeSwListen(const CString& strPfad)
{
    CTransferFile datei(strPfad, false);
    // A missing file means no lists; unlike classes and pairs they have no defaults.
    if (!datei.IsOpen())
        return;
    const int nAnzahl = datei.ReadInt();
    for (int i = 0; i < nAnzahl; ++i)
    {
        CSwListe liste;
        liste.Read(datei);
        // The program ends every line: a list whose last line has no end was cut.
        if (datei.IsAtEnd())
            throw SBeschaedigt();
        m_SwListen.push_back(liste);
    }
}

bool CQvStammdaten::LadeStammdaten(const CString& strOrdner)
{
    try
    {
        // The classes come before the pairs, so the class lists keep the order of their files.
        // File names are joined to strOrdner without adding a separator. On damage, what was read
        // up to then stays in the members and false tells the caller.
        LadeKlassen(strOrdner + LoadLanguageString(IDS_QV_FILE_QUALITY_CLASSES), true);
        LadeKlassen(strOrdner + LoadLanguageString(IDS_QV_FILE_CUT_CLASSES), false);
        LadeKombinationen(strOrdner + LoadLanguageString(IDS_QV_FILE_COMBINATIONS));
        LadeSwListen(strOrdner + LoadLanguageString(IDS_QV_FILE_SAW_MILL_LISTS));
    }
    catch (const SBeschaedigt&)
    {
        Melde(IDS_QV_ERROR_LOADING, IDS_PATH_NOT_FOUND_TITLE);
        return false;
    }
    catch (const CTransferFileError&)
    {
        Melde(IDS_QV_ERROR_LOADING, IDS_PATH_NOT_FOUND_TITLE);
        return false;
    }
    // The presets may name classes the files lack. With fresh presets this is also what puts "-"
    // among the quality classes.
    AddQualitaetsKlasse(m_Vorgaben.m_strQualitaetsKlasse);
    AddSchnittKlasse(m_Vorgaben.m_strSchnittKlasse);
    return true;
}

bool CQvStammdaten::LadeArtikel(const CString& strOrdner)
{
    const CBinaerDatei datei(strOrdner + LoadLanguageString(IDS_QV_FILE_ITEMS), "rb");
    // No item file is a normal start with no items, so it counts as success.
    if (!datei.m_pDatei)
        return true;
    std::FILE* f = datei.m_pDatei;
    std::int32_t nAnzahl = 0;
    bool bGelesen = ReadBinCount(f, kArtikelBytes, nAnzahl);
    for (std::int32_t i = 0; bGelesen && i < nAnzahl; ++i)
    {
        CArtikel artikel;
        std::int32_t nHobelSeiten = 0;
        // Quality class before cutting class again, in the order SpeichereArtikel writes them. An
        // item is added only after all four fields were read; those before a failing one stay.
        bGelesen = ReadBinString(f, artikel.m_strName) && ReadBinString(f, artikel.m_strQualitaetsKlasse) &&
                   ReadBinString(f, artikel.m_strSchnittKlasse) && ReadBinInt(f, nHobelSeiten);
        if (!bGelesen)
            break;
        artikel.m_nHobelSeiten = nHobelSeiten;
        m_Artikel.push_back(artikel);
        AddSchnittKlasse(artikel.m_strSchnittKlasse);
        AddQualitaetsKlasse(artikel.m_strQualitaetsKlasse);
        // An item vouches for its pair, or PruefeKombinationen would remove it. Items are to be
        // loaded after LadeStammdaten, since LadeKombinationen would set the pair back to the
        // validity in its file.
        Kombination(artikel.m_strSchnittKlasse, artikel.m_strQualitaetsKlasse).SetGueltig(true);
    }
    if (!bGelesen)
        Melde(IDS_QV_ITEMS_NOT_LOADED, IDS_QV_ERROR_LOADING);
    return bGelesen;
}

bool CQvStammdaten::SpeichereStammdaten(const CString& strOrdner) const
{
    // The && stops at the first file that fails, and the remaining ones are then not written.
    const bool bGeschrieben =
        SchreibeBinaerDatei(strOrdner + LoadLanguageString(IDS_QV_FILE_QUALITY_CLASSES),
                            [&](std::FILE* f) { return SchreibeTexte(f, m_QualitaetsKlassen); }) &&
        SchreibeBinaerDatei(strOrdner + LoadLanguageString(IDS_QV_FILE_CUT_CLASSES),
                            [&](std::FILE* f) { return SchreibeTexte(f, m_SchnittKlassen); }) &&
        SchreibeBinaerDatei(
            strOrdner + LoadLanguageString(IDS_QV_FILE_COMBINATIONS),
            [&](std::FILE* f)
            {
                bool bGut = WriteBinInt(f, static_cast<std::int32_t>(m_Kombinationen.size()));
                for (const CSkGkInfo& info : m_Kombinationen)
                {
                    double dPreis = 0, dLaengenPreis = 0, dBreitenPreis = 0;
                    info.GetPreise(dPreis, dLaengenPreis, dBreitenPreis);
                    // The field order is the one LadeKombinationen reads: both texts, validity,
                    // each switch with its threshold, three prices and the weight. Change the two
                    // together, along with kPaarBytes.
                    bGut = bGut && WriteBinString(f, info.GetQualitaetsKlasse()) &&
                           WriteBinString(f, info.GetSchnittKlasse()) && WriteBinInt(f, info.IsGueltig()) &&
                           WriteBinInt(f, info.IsUeberlaenge()) && WriteBinDouble(f, info.GetUeberlaenge()) &&
                           WriteBinInt(f, info.IsUeberbreite()) && WriteBinDouble(f, info.GetUeberbreite()) &&
                           WriteBinDouble(f, dPreis) && WriteBinDouble(f, dLaengenPreis) &&
                           WriteBinDouble(f, dBreitenPreis) && WriteBinDouble(f, info.GetGewicht());
                }
                return bGut;
            });
    bool bListen = bGeschrieben;
    // The saw-mill lists are written only after the three binary files succeeded. Their errors
    // arrive as exceptions and are turned into the same result, so one message covers all four
    // files.
    if (bListen)
        try
        {
            bListen = WriteReplacing(strOrdner + LoadLanguageString(IDS_QV_FILE_SAW_MILL_LISTS),
                                     [&](const CString& strNeu)
                                     {
                                         CTransferFile datei(strNeu, CTransferSchreiber::kHolzliste, true);
                                         datei.WriteInt(static_cast<int>(m_SwListen.size()));
                                         for (const CSwListe& liste : m_SwListen)
                                             liste.Write(datei);
                                         // Closed inside the callback, so WriteReplacing goes on
                                         // with a finished file.
                                         datei.Close();
                                     });
        }
        catch (const CTransferFileError&)
        {
            bListen = false;
        }
    if (!bListen)
        Melde(IDS_QV_ERROR_SAVING, IDS_PATH_NOT_FOUND_TITLE);
    return bListen;
}

bool CQvStammdaten::SpeichereArtikel(const CString& strOrdner) const
{
    const bool bGeschrieben =
        SchreibeBinaerDatei(strOrdner + LoadLanguageString(IDS_QV_FILE_ITEMS),
                            [&](std::FILE* f)
                            {
                                // Count and fields in the order LadeArtikel expects. A failed
                                // write makes the result false, which leads to the message below.
                                bool bGut = WriteBinInt(f, static_cast<std::int32_t>(m_Artikel.size()));
                                for (const CArtikel& artikel : m_Artikel)
                                    bGut = bGut && WriteBinString(f, artikel.m_strName) &&
                                           WriteBinString(f, artikel.m_strQualitaetsKlasse) &&
                                           WriteBinString(f, artikel.m_strSchnittKlasse) &&
                                           WriteBinInt(f, artikel.m_nHobelSeiten);
                                return bGut;
                            });
    if (!bGeschrieben)
        Melde(IDS_QV_ITEMS_NOT_SAVED, IDS_QV_ERROR_SAVING);
    return bGeschrieben;
}
