/*
 * Builds the pens from built-in definitions and language names, then lays the values of the pen
 * file over them. LoadStifte drives this: defaults first, then ReadStifteIni, which creates a
 * missing file through WritePens, and last the sheet colour from the profile. SaveStifte uses the
 * same writer but leaves out the fixed colour pens. Pens are found by their position in the
 * definition table, which links the in-memory records, the file sections and the pen numbers of
 * callers. Get serves the installed table or a built-in one that touches no files.
 */
#include "graphics/pens/PenTable.h"

#include "platform/base/IniDocument.h"
#include "platform/base/Path.h"
#include "platform/base/Profile.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/Int.h"
#include "values/Zahl.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/ProfileFormat.h"
#include "values/text/LanguageStrings.h"
#include "values/text/TextUtils.h"

#include <filesystem>
#include <utility>

namespace
{
// The built-in description of one pen, used for every value that no file supplies.
struct SPenDefinition
{
    // The section in the pen file and also the key in the old profile section, so a changed
    // spelling cuts the pen off from its stored values.
    const char* m_pszSection;
    UINT m_nNameId;
    // Style, screen width, red, green, blue, printer width, texture, transparency, factor.
    const char* m_pszDefault;
};

// The position is the pen number: an entry put in the middle shifts all later numbers and the
// range of the fixed pens. Entwässerung, "0?3?0?0?0?6?Holz.bmp?100?1", reads as style 0, screen
// width 3, black, printer width 6, texture Holz.bmp, transparency 100 and factor 1.
constexpr SPenDefinition kPens[CStiftTabelle::kCount] = {
    {"StiftNormal", IDS_STIFT_NORMAL, "0?1?0?0?0?1?Holz.bmp?100?1"},
    {"StiftRaster", IDS_STIFT_RASTER, "2?1?255?128?255?1?Holz.bmp?100?1"},
    {"StiftPfette", IDS_STIFT_PFETTE, "0?1?0?0?255?1?Holz002.bmp?100?1"},
    {"StiftSparren", IDS_STIFT_SPARREN, "0?1?0?128?64?1?Holz.bmp?100?1"},
    {"StiftFachwerk", IDS_STIFT_FACHWERK, "0?1?128?0?128?1?Holz.bmp?100?1"},
    {"StiftDachfläche", IDS_STIFT_DACHFLAECHE, "0?1?0?0?0?1?dach.bmp?40?1"},
    {"StiftGrund", IDS_STIFT_GRUND, "0?1?0?0?0?1?Holz.bmp?100?1"},
    {"StiftGratsparren", IDS_STIFT_GRATSPARREN, "0?1?128?0?0?1?Holz005.bmp?100?1"},
    {"StiftZange", IDS_STIFT_ZANGE, "0?1?128?0?255?1?Holz.bmp?100?1"},
    {"StiftFlugsparren", IDS_STIFT_FLUGSPARREN, "0?1?255?128?0?1?Holz.bmp?100?1"},
    {"StiftFreiesHolz", IDS_STIFT_FREIES_HOLZ, "0?1?128?128?0?1?Holz.bmp?100?1"},
    {"StiftFreierWechsel", IDS_STIFT_FREIER_WECHSEL, "0?1?0?128?64?1?Holz.bmp?100?1"},
    {"StiftSchwelle/Rähm", IDS_STIFT_SCHWELLE_RAEHM, "0?1?128?0?0?1?Holz.bmp?100?1"},
    {"StiftWand", IDS_STIFT_WAND, "0?1?0?0?0?1?wand.bmp?100?.5"},
    {"StiftKamin", IDS_STIFT_KAMIN, "0?1?0?255?255?1?wand.bmp?40?1"},
    {"StiftFenster", IDS_STIFT_FENSTER, "0?1?0?128?128?1?Holz.bmp?100?1"},
    {"StiftBohrung", IDS_STIFT_BOHRUNG, "0?1?0?128?64?1?Holz.bmp?100?1"},
    {"StiftSchwarz", IDS_STIFT_SCHWARZ, "0?1?0?0?0?0?Holz.bmp?100?1"},
    {"StiftWeiss", IDS_STIFT_WEISS, "0?1?255?255?255?0?Holz.bmp?100?1"},
    {"StiftRot", IDS_STIFT_ROT, "0?1?255?0?0?0?Holz.bmp?100?1"},
    {"StiftGrün", IDS_STIFT_GRUEN, "0?1?0?128?0?0?Holz.bmp?100?1"},
    {"StiftBlau", IDS_STIFT_BLAU, "0?1?0?0?255?0?Holz.bmp?100?1"},
    {"StiftMagenta", IDS_STIFT_MAGENTA, "0?1?255?0?255?0?Holz.bmp?100?1"},
    {"StiftCyan", IDS_STIFT_CYAN, "0?1?0?255?255?0?Holz.bmp?100?1"},
    {"StiftGelb", IDS_STIFT_GELB, "0?1?255?255?0?0?Holz.bmp?100?1"},
    {"StiftNormalDash", IDS_STIFT_NORMAL_DASH, "1?1?0?0?0?0?Holz.bmp?100?1"},
    {"StiftSchwarzDash", IDS_STIFT_SCHWARZ_DASH, "1?1?0?0?0?0?Holz.bmp?100?1"},
    {"StiftWeissDash", IDS_STIFT_WEISS_DASH, "1?1?255?255?255?0?Holz.bmp?100?1"},
    {"StiftRotDash", IDS_STIFT_ROT_DASH, "1?1?255?0?0?0?Holz.bmp?100?1"},
    {"StiftGrünDash", IDS_STIFT_GRUEN_DASH, "1?1?0?128?0?0?Holz.bmp?100?1"},
    {"StiftBlauDash", IDS_STIFT_BLAU_DASH, "1?1?0?0?255?0?Holz.bmp?100?1"},
    {"StiftMagentaDash", IDS_STIFT_MAGENTA_DASH, "1?1?255?0?255?0?Holz.bmp?100?1"},
    {"StiftCyanDash", IDS_STIFT_CYAN_DASH, "1?1?0?255?255?0?Holz.bmp?100?1"},
    {"StiftGelbDash", IDS_STIFT_GELB_DASH, "1?1?255?255?0?0?Holz.bmp?100?1"},
    {"StiftBalken", IDS_STIFT_BALKEN, "0?1?0?0?255?1?Holz.bmp?100?1"},
    {"StiftRandbalken", IDS_STIFT_RANDBALKEN, "0?1?0?0?255?1?Holz.bmp?100?1"},
    {"StiftStiche", IDS_STIFT_STICHE, "0?1?128?64?0?1?Holz.bmp?100?1"},
    {"StiftPfosten", IDS_STIFT_PFOSTEN, "0?1?0?128?64?1?Holz002.bmp?100?1"},
    {"StiftEckpfosten", IDS_STIFT_ECKPFOSTEN, "0?1?0?128?64?1?Holz005.bmp?100?1"},
    {"StiftStreben", IDS_STIFT_STREBEN, "0?1?128?0?255?1?Holz.bmp?100?1"},
    {"StiftBänder", IDS_STIFT_BAENDER, "0?1?0?0?0?1?Holz.bmp?100?1"},
    {"StiftRiegel", IDS_STIFT_RIEGEL, "0?1?255?128?0?1?Holz.bmp?100?1"},
    {"StiftKnagge", IDS_STIFT_KNAGGE, "0?1?255?128?0?1?Holz.bmp?100?1"},
    {"StiftDecke", IDS_STIFT_DECKE, "0?1?0?0?255?1?Holz.bmp?100?1"},
    {"StiftDachschicht", IDS_STIFT_DACHSCHICHT, "0?1?255?0?0?1?Holz.bmp?100?1"},
    {"StiftLatte", IDS_STIFT_LATTE, "0?1?128?128?0?1?Holz.bmp?100?1"},
    {"StiftPfanne", IDS_STIFT_PFANNE, "0?1?0?0?255?1?Holz.bmp?100?1"},
    {"StiftLagenfläche", IDS_STIFT_LAGENFLAECHE, "1?1?255?0?0?1?Holz.bmp?100?1"},
    {"StiftGrenzlatte", IDS_STIFT_GRENZLATTE, "0?1?128?64?0?1?Holz.bmp?100?1"},
    {"StiftRandpfanne", IDS_STIFT_RANDPFANNE, "0?1?0?255?255?1?Holz.bmp?100?1"},
    {"StiftPlatten", IDS_STIFT_PLATTEN, "0?1?0?255?255?1?Holz.bmp?100?1"},
    {"StiftHilfsobjekte", IDS_STIFT_HILFSOBJEKTE, "2?1?0?0?128?1?Holz.bmp?100?1"},
    {"StiftMetall", IDS_STIFT_METALL, "0?1?0?0?0?1?Metall.bmp?100?1"},
    {"StiftUnterzug", IDS_STIFT_UNTERZUG, "0?1?0?0?0?1?Holz.bmp?100?1"},
    {"StiftPlattenDecke", IDS_STIFT_PLATTEN_DECKE, "0?1?0?255?255?1?Holz.bmp?100?1"},
    {"Gelände", IDS_STIFT_GELAENDE, "0?1?0?0?0?1?Holz.bmp?100?1"},
    {"Entwässerung", IDS_STIFT_ENTWAESSERUNG, "0?3?0?0?0?6?Holz.bmp?100?1"},
    {"Symbole", IDS_STIFT_SYMBOLE, "0?1?0?0?0?1?Holz.bmp?100?1"},
    {"Vorauswahl", IDS_STIFT_VORAUSWAHL, "0?1?0?255?0?0?Holz.bmp?100?1"},
    {"Auswahl", IDS_STIFT_AUSWAHL, "0?1?255?0?0?0?Holz.bmp?100?1"},
    {"Vor_Auswahl", IDS_STIFT_VOR_AUSWAHL, "0?1?255?255?0?0?Holz.bmp?100?1"},
    {"Sperrfarbe", IDS_STIFT_SPERRFARBE, "0?1?255?0?255?0?Holz.bmp?100?1"},
    {"Nivellierschwelle", IDS_STIFT_NIVELLIERSCHWELLE, "0?1?128?0?0?1?Holz.bmp?100?1"},
    {"Blockbohle", IDS_STIFT_BLOCKBOHLE, "0?1?128?0?0?1?Holz002.bmp?100?1"},
    {"Hobelflaechen", IDS_STIFT_HOBELFLAECHEN, "0?1?255?192?0?1?Holz.bmp?100?1"},
    {"StiftKoppelpfetten", IDS_STIFT_KOPPELPFETTEN, "0?1?0?0?0?1?Holz002.bmp?100?1"},
    {"StiftInnenwände", IDS_STIFT_INNENWAENDE, "0?1?0?0?0?1?Tapete_weiss.bmp?100?1"},
};

// The fixed colour pens, written only when the pen file is created.
constexpr int kFirstFixedPen = 17;
// Positions 17 to 33 run from StiftSchwarz to StiftGelbDash, both included; the range has to move
// with the table.
constexpr int kLastFixedPen = 33;

const char* const kSettings = "Settings";
const char* const kBlattFarbe = "BlattFarbe";

// Fields count from 1 and are parted by question marks: in "2?1?255?128?255?1?Holz.bmp?100?1"
// field 1 is 2 and field 3 is 255.
int FieldInt(const CString& text, int nField)
{
    CString field = GetField(text, nField, '?');
    return TextToInt(field);
}

// Digits are removed: language libraries may hold names such as "0 1 0 0 0 1 Standard".
CString CleanName(CString name)
{
    // "0 1 0 0 0 1 Standard" keeps its blanks after this loop, and the trim then leaves
    // "Standard".
    for (char digit = '0'; digit <= '9'; ++digit)
        RemoveChar(name, digit);
    Trim(name);
    return name;
}

CString IntText(int nValue)
{
    CString text;
    Int(nValue).GetIniText(text);
    return text;
}

CString FactorText(double dFactor)
{
    CString text;
    Zahl(dFactor).GetIniText(text);
    return text;
}

// A value as the pen file's reader sees it: "default" stands for a missing key.
const CString* FindPenValue(const CIniDocument& file, const char* pszSection, const char* pszKey)
{
    const CString* pValue = file.FindValue(pszSection, pszKey);
    // A null result covers both cases, so callers need a single test for "use the fallback".
    return (pValue && pValue->Compare("default") != 0) ? pValue : nullptr;
}

// A missing key yields the value of a fresh Int, not the default already in the pen, so a section
// that has a name replaces all its whole-number values.
int ReadPenInt(const CIniDocument& file, const char* pszSection, const char* pszKey)
{
    const CString* pValue = FindPenValue(file, pszSection, pszKey);
    Int value;
    if (pValue)
        value.SetFromIniText(CIniDocument::Unquote(*pValue));
    return value.m_Value;
}
} // namespace

double PrinterLineWidthMm(int nDruckstiftbreite)
{
    static constexpr double kWidths[] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0};
    // The width is an index here: 0 gives 0.13, 1 gives 0.18 and 6 gives 1.0, while -1 or 7 gives
    // 0.0.
    if (nDruckstiftbreite < 0 || nDruckstiftbreite >= static_cast<int>(std::size(kWidths)))
        return 0.0;
    return kWidths[nDruckstiftbreite];
}

// An empty source falls back to the language library, so m_LoadString can be called without a
// test.
CStiftTabelle::CStiftTabelle(StringSource loadString)
    : m_LoadString(loadString ? std::move(loadString) : StringSource(LoadLanguageString))
{
}

namespace
{
CStiftTabelle* s_pInstallierteStifte = nullptr;
} // namespace

// The pointer is kept without taking ownership: the table must outlive its installation, and the
// returned predecessor lets the caller put it back.
CStiftTabelle* CStiftTabelle::Install(CStiftTabelle* pTabelle)
{
    return std::exchange(s_pInstallierteStifte, pTabelle);
}

// The installed table is looked up on each call, so a later Install takes effect at once for new
// calls, while references handed out earlier still point to the former table.
CStiftTabelle& CStiftTabelle::Get()
{
    if (s_pInstallierteStifte)
        return *s_pInstallierteStifte;
    // Built once, on the first call without an installed table. The reference is not const, so
    // changes made through it last for the rest of the program.
    static CStiftTabelle eingebaut = []
    {
        CStiftTabelle tabelle;
        // With false, neither the pen file nor the profile supplies or receives values; the empty
        // places also leave the texture names without a folder.
        tabelle.LoadStifte(false, {});
        return tabelle;
    }();
    return eingebaut;
}

// The index is used unchecked and must lie between 0 and kCount - 1, unlike the pen numbers that
// GetStiftDaten accepts.
const char* CStiftTabelle::SectionName(int nPen)
{
    return kPens[nPen].m_pszSection;
}

StiftDaten& CStiftTabelle::GetStiftDaten(int nPen)
{
    // Only the low 16 bits name the pen: 0x10005 gives pen 5, and -1 becomes 65535, which falls
    // back to pen 0.
    const int nIndex = nPen & 0xFFFF;
    return (nPen == kStandardPen || nIndex >= kCount) ? m_Pens[0] : m_Pens[static_cast<std::size_t>(nIndex)];
}

const StiftDaten& CStiftTabelle::GetStiftDaten(int nPen) const
{
    // Shares the lookup of the other overload, which changes nothing itself; the result becomes
    // const again on return.
    return const_cast<CStiftTabelle*>(this)->GetStiftDaten(nPen);
}

DWORD CStiftTabelle::GetPenColor(int nPen) const
{
    // The same low-word rule as in GetStiftDaten, with pen 0 for an index past the table.
    const int nIndex = nPen & 0xFFFF;
    return m_Pens[static_cast<std::size_t>(nIndex < kCount ? nIndex : 0)].Farbe;
}

// Fills every pen from its definition before any file is read, because ReadStifteIni skips pens
// without a stored name and these must already hold valid values.
void CStiftTabelle::LoadStifte(bool fromFiles, const SStiftOrte& orte)
{
    const CString oldSection = m_LoadString(IDS_PEN_OLD_SECTION);
    std::error_code ignored;
    // Asked before ReadStifteIni, which creates the file and would hide that this is a first
    // start. An error during the test also counts as missing.
    const bool bPenFileMissing = !std::filesystem::exists(AfxResolvePath(orte.m_PenFile).str(), ignored);
    for (int i = 0; i < kCount; ++i)
    {
        const SPenDefinition& def = kPens[i];
        StiftDaten& pen = m_Pens[static_cast<std::size_t>(i)];
        CString name = m_LoadString(def.m_nNameId);
        // On a first start a name from the old profile section wins over the language name, which
        // serves as the default of the query.
        if (bPenFileMissing && fromFiles)
        {
            char buffer[1000];
            GetPrivateProfileString(oldSection, def.m_pszSection, name, buffer, sizeof buffer,
                                    orte.m_Profile);
            name = buffer;
        }
        pen.Bezeichnung = CleanName(name);
        pen.Style = FieldInt(def.m_pszDefault, 1);
        pen.Stiftbreite = FieldInt(def.m_pszDefault, 2);
        pen.Farbe = MakeRgb(FieldInt(def.m_pszDefault, 3), FieldInt(def.m_pszDefault, 4),
                            FieldInt(def.m_pszDefault, 5));
        pen.Druckstiftbreite = FieldInt(def.m_pszDefault, 6);
        // The folder is put directly before the bitmap name, so it has to end with its own
        // separator.
        pen.Texturpfad = orte.m_TextureFolder + GetField(def.m_pszDefault, 7, '?');
        pen.Transparenz = FieldInt(def.m_pszDefault, 8);
        // The factor may be a fraction, as the ".5" of StiftWand, so it does not go through
        // FieldInt.
        CString factor = GetField(def.m_pszDefault, 9, '?');
        pen.Faktor = TextToZahl(factor);
    }

    CString sheetColour = m_LoadString(IDS_PEN_SHEET_COLOUR);
    if (fromFiles)
    {
        // A first start drops the old section's pen keys: each deletion reads the profile afresh, so
        // none is tried where the section has no key, as on most first starts.
        char oldKeys[16];
        // ReadStifteIni stands first because it must run on every start with files; its FALSE
        // answer, a missing pen file, alone leads to the query. A null key asks for the list of
        // key names, and since only "more than none" matters, a list cut to 16 bytes is enough.
        if (!ReadStifteIni(orte) &&
            GetPrivateProfileString(oldSection, nullptr, "", oldKeys, sizeof oldKeys, orte.m_Profile) > 0)
        {
            // A null value deletes the key. The names were taken over in the loop above, before
            // this point, so they are not lost with it.
            for (int i = 0; i < kCount; ++i)
                WritePrivateProfileString(oldSection, kPens[i].m_pszSection, nullptr, orte.m_Profile);
        }
        char buffer[256];
        // The language string is the default here, so it stays in force when the profile has no
        // sheet colour.
        GetPrivateProfileString(kSettings, kBlattFarbe, sheetColour, buffer, sizeof buffer, orte.m_Profile);
        sheetColour = buffer;
    }
    const std::vector<SProfileNumber> rgb = ScanProfileValues(sheetColour, "%hu %hu %hu");
    // A component that was not read counts as 0: two values, 255 and 128, give red 255, green 128
    // and blue 0.
    auto component = [&](std::size_t i)
    { return i < rgb.size() ? static_cast<unsigned>(rgb[i].AsInteger()) : 0u; };
    m_BlattFarbe = MakeRgb(component(0), component(1), component(2));
}

// Lays the stored values over the defaults. The answer tells whether the file was there, not
// whether it could be read: only a missing file gives false.
bool CStiftTabelle::ReadStifteIni(const SStiftOrte& orte)
{
    CIniDocument file;
    const CIniDocument::LoadResult result = file.Load(orte.m_PenFile);
    if (result == CIniDocument::LoadResult::missing)
    {
        // The new file receives all pens, the fixed colours included, with the values LoadStifte
        // has just set.
        WritePens(orte, true);
        return false;
    }
    // A file that exists but cannot be read leaves the defaults in place, and the true answer
    // keeps LoadStifte from deleting the old keys.
    if (result != CIniDocument::LoadResult::read)
        return true;
    for (int i = 0; i < kCount; ++i)
    {
        const char* pszSection = kPens[i].m_pszSection;
        const CString* pName = FindPenValue(file, pszSection, "Bezeichnung");
        // The name decides for the whole section: without one, none of its other values is read
        // and the pen keeps its defaults.
        if (!pName || pName->IsEmpty())
            continue;
        StiftDaten& pen = m_Pens[static_cast<std::size_t>(i)];
        pen.Bezeichnung = CIniDocument::Unquote(*pName);
        pen.Style = ReadPenInt(file, pszSection, "Style");
        pen.Stiftbreite = ReadPenInt(file, pszSection, "Stiftbreite");
        pen.Druckstiftbreite = ReadPenInt(file, pszSection, "Druckstiftbreite");
        pen.Farbe = MakeRgb(ReadPenInt(file, pszSection, "Farbe R"), ReadPenInt(file, pszSection, "Farbe G"),
                            ReadPenInt(file, pszSection, "Farbe B"));
        const CString* pTexture = FindPenValue(file, pszSection, "Texturpfad");
        // The stored path is taken whole, with no folder added, since WritePens writes it with the
        // folder in it. A missing key clears the default texture.
        pen.Texturpfad = pTexture ? CIniDocument::Unquote(*pTexture) : CString();
        pen.Transparenz = ReadPenInt(file, pszSection, "Transparenz");
        // Unlike the whole numbers, a missing or unreadable factor keeps the one from the
        // definition.
        if (const CString* pFactor = FindPenValue(file, pszSection, "Faktor"))
        {
            Zahl factor;
            if (factor.SetFromIniText(CIniDocument::Unquote(*pFactor)))
                pen.Faktor = factor.m_Value;
        }
    }
    return true;
}

void CStiftTabelle::SaveStifte(const SStiftOrte& orte) const
{
    WritePens(orte, false);
    WritePrivateProfileString(kSettings, kBlattFarbe, "255 255 255", orte.m_Profile);
}

// Writes under the same section and key names that ReadStifteIni looks up; a key renamed on one
// side alone would no longer be found. With bAll false the fixed colour pens are left as the file
// has them.
void CStiftTabelle::WritePens(const SStiftOrte& orte, bool bAll) const
{
    // One read and one write of the whole file: the other sections and lines stay as they were.
    CIniDocument file;
    // Saving after a failed read would replace the existing file with the pens alone, so nothing
    // is written. A missing file passes this test and is created by Save.
    if (file.Load(orte.m_PenFile) == CIniDocument::LoadResult::unreadable)
        return;
    for (int i = 0; i < kCount; ++i)
    {
        if (!bAll && i >= kFirstFixedPen && i <= kLastFixedPen)
            continue;
        const StiftDaten& pen = m_Pens[static_cast<std::size_t>(i)];
        const char* pszSection = kPens[i].m_pszSection;
        // An empty name is not written, so a name already in the file stays and the section
        // remains readable for ReadStifteIni.
        if (!pen.Bezeichnung.IsEmpty())
            file.SetValue(pszSection, "Bezeichnung", pen.Bezeichnung);
        file.SetValue(pszSection, "Style", IntText(pen.Style));
        file.SetValue(pszSection, "Stiftbreite", IntText(pen.Stiftbreite));
        file.SetValue(pszSection, "Druckstiftbreite", IntText(pen.Druckstiftbreite));
        file.SetValue(pszSection, "Farbe R", IntText(static_cast<int>(RgbRed(pen.Farbe))));
        file.SetValue(pszSection, "Farbe G", IntText(static_cast<int>(RgbGreen(pen.Farbe))));
        file.SetValue(pszSection, "Farbe B", IntText(static_cast<int>(RgbBlue(pen.Farbe))));
        // An empty path likewise leaves the stored one untouched instead of clearing it.
        if (!pen.Texturpfad.IsEmpty())
            file.SetValue(pszSection, "Texturpfad", pen.Texturpfad);
        file.SetValue(pszSection, "Transparenz", IntText(pen.Transparenz));
        file.SetValue(pszSection, "Faktor", FactorText(pen.Faktor));
    }
    // Until this call the changes exist only in the document in memory.
    file.Save(orte.m_PenFile);
}
