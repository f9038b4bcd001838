/*
 * Holds one word of switches per layer, the plain switches in the low bits and their fixing bits
 * 16 places higher. The constructor sets the defaults, and Test answers for a layer and a mask of
 * switches. The table is stored in two forms, as comma-separated text in the profile (Speichere,
 * Lade) and as binary words in an archive (Serialize). Both put the count before the words, while
 * their older forms have no count and mean 50 words. Words beyond the stored count keep the value
 * they had before reading.
 */
#include "graphics/layers/Layer.h"

#include "core/VersionWord.h"
#include "platform/base/AppProfile.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <cstdlib>

IMPLEMENT_SERIAL(CLayer, CDataBaseObject, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kLayerVersion = 2;
constexpr int kAlteAnzahl = 50;
constexpr DWORD kAlleSchalter = CLayer::ZEICHNEN | CLayer::BEMASSEN | CLayer::BESCHRIFTEN;
constexpr DWORD kFest = CLayer::ZEICHNEN_FEST | CLayer::BEMASSEN_FEST | CLayer::BESCHRIFTEN_FEST;
constexpr DWORD kPruefbar = kAlleSchalter | kFest;
constexpr int kLayerImmer = 1;
constexpr int kLayerRaster = 23;
constexpr int kLayerAus = 22;
constexpr int kAusAbStandard[] = {0, 2, 3, 14, 15, 16, 17, 22, 23, 35, 36, 37, 65, 66};
constexpr LPCTSTR kAbschnitt = "Flaggen";

// The name text of every layer number, 0 to 72.
constexpr UINT kNamensTexte[CLayer::kAnzahl] = {
    // 0-9
    IDS_LAYER_INVISIBLE, IDS_LAYER_ALWAYS_VISIBLE, IDS_LAYER_DRAWING_HEAD, IDS_LAYER_LEGEND, IDS_LAYER_TEXT,
    IDS_LAYER_RAFTERS, IDS_LAYER_PURLINS, IDS_LAYER_DOUBLE_TIES, IDS_LAYER_HIP_RAFTERS, IDS_LAYER_GROUND,
    // 10-19
    IDS_LAYER_ROOF_PLANES, IDS_LAYER_NO_NAME, IDS_LAYER_SKYLIGHT, IDS_LAYER_CHIMNEYS,
    IDS_LAYER_FIXED_RAFTER_MARKS, IDS_LAYER_NO_NAME, IDS_LAYER_NO_NAME, IDS_LAYER_GROUND_HATCHING,
    IDS_LAYER_EDGE_RAFTERS, IDS_LAYER_USER_TIMBER,
    // 20-29
    IDS_LAYER_STUDS, IDS_LAYER_DXF, IDS_LAYER_NO_NAME, IDS_LAYER_GRID, IDS_LAYER_PLATES, IDS_LAYER_BRACE,
    IDS_LAYER_NOGS, IDS_LAYER_BRACES_AT_STUD, IDS_LAYER_JOISTS, IDS_LAYER_TAIL_BEAMS,
    // 30-39
    IDS_LAYER_EDGE_JOISTS, IDS_LAYER_CLEATS, IDS_LAYER_CORNER_STUD, IDS_KONSTRUKTIONSSCHICHT,
    IDS_LAYER_CEILING, IDS_LAYER_NO_NAME, IDS_LAYER_LATH, IDS_LAYER_COUNTER_BATTEN, IDS_LAYER_WINDOW,
    IDS_LAYER_DOORS,
    // 40-49
    IDS_LAYER_WALL, IDS_LAYER_WALL_LAYERS, IDS_LAYER_WALL_PLATES, IDS_LAYER_AUX_OBJECTS, IDS_LAYER_METAL,
    IDS_LAYER_BEARER, IDS_LAYER_RIDGE_CLEATS, IDS_LAYER_FLOOR_PLATES, IDS_LAYER_FLOOR_LAYERS, IDS_LAYER_PLOT,
    // 50-59
    IDS_LAYER_SYMBOLS, IDS_LAYER_BASE_PLANE, IDS_LAYER_LIVING_AREA, IDS_LAYER_WIND_PRESSURE,
    IDS_LAYER_WIND_SUCTION, IDS_LAYER_TRAFFIC_LOAD, IDS_LAYER_ADDITIONAL_LOAD, IDS_LAYER_FACADE,
    IDS_LAYER_FACADE_LATHING, IDS_LAYER_INSTALLATION_PLANE,
    // 60-69
    IDS_LAYER_INSULATION, IDS_LAYER_MASSIVE, IDS_LAYER_STILLAGE_BOARDS, IDS_LAYER_LOGO, IDS_LAYER_STAIRS_3D,
    IDS_LAYER_ROOF_LAYERS, IDS_KIND_LAP_JOINTED_PURLIN, IDS_LAYER_LEVELLING_PLATE, IDS_LAYER_LOGS,
    IDS_LAYER_PLANE_AREAS,
    // 70-72
    IDS_LAYER_DOUBLE_TIE_PLANES, IDS_LAYER_REFERENCE_POINT, IDS_LAYER_COORDINATE_SYSTEM};

CString Schluessel(LPCTSTR lpszVorsilbe, UINT nArt)
{
    CString schluessel;
    schluessel.Format("%s%u", lpszVorsilbe, nArt);
    return schluessel;
}

// The text after the first comma, or the whole text when it holds none.
CString NachDemKomma(const CString& wert)
{
    const int nKomma = wert.Find(',');
    return nKomma < 0 ? wert : wert.Mid(nKomma + 1);
}

// The conversion stops at the first character that is no digit, so "73,7,7" gives 73; text without
// a leading number gives 0.
DWORD ZahlAmAnfang(const CString& wert)
{
    return static_cast<DWORD>(std::strtoul(wert, nullptr, 10));
}
} // namespace

CLayer::CLayer()
{
    m_Worte.fill(kAlleSchalter);
    // The word becomes 0x70007: all three switches set and all three fixed.
    m_Worte[kLayerImmer] = kAlleSchalter | kFest;
    for (int nLayer : kAusAbStandard)
        m_Worte[static_cast<std::size_t>(nLayer)] = 0;
    // This has to follow the loop, which also clears layer 23. The grid starts undrawn with its
    // drawing switch fixed.
    m_Worte[kLayerRaster] = ZEICHNEN_FEST;
}

BOOL CLayer::Test(WORD wLayer, DWORD dwMaske) const
{
    if (wLayer == kLayerImmer)
        return TRUE;
    // Layers come from project files as any 16-bit number: an unknown one is never drawn.
    if (wLayer == 0 || wLayer >= kAnzahl)
        return FALSE;
    // Bits outside the six known ones are ignored. A word of 0x1 fails the mask 0x3, because both
    // switches are asked for; a mask without any known bit passes for layers 2 to 72.
    const DWORD dwGeprueft = dwMaske & kPruefbar;
    return (m_Worte[wLayer] & dwGeprueft) == dwGeprueft;
}

// The words of layers 0 and 1 are overwritten as well, without effect on Test, which decides those
// two by their number.
void CLayer::SetzeAlle(DWORD dwWert)
{
    m_Worte.fill(dwWert);
}

void CLayer::OderAlle(DWORD dwBits)
{
    for (DWORD& dwWort : m_Worte)
        dwWort |= dwBits;
}

void CLayer::LoescheAlle(DWORD dwBits)
{
    for (DWORD& dwWort : m_Worte)
        dwWort &= ~dwBits;
}

// A table with the default values starts "73,0,458759,0,0,7": the count, then layers 0 to 4, where
// 458759 is 0x70007. Fixing bits are written too, although Lade clears them.
void CLayer::Speichere(UINT nArt, CAppProfile& profil) const
{
    CString wert;
    wert.Format("%lu", static_cast<unsigned long>(kAnzahl));
    for (DWORD dwWort : m_Worte)
    {
        CString teil;
        teil.Format(",%lu", static_cast<unsigned long>(dwWort));
        wert += teil;
    }
    profil.WriteProfileString(kAbschnitt, Schluessel("LDN", nArt), wert);
}

void CLayer::Lade(UINT nArt, const CAppProfile& profil)
{
    // The count of 50 stays in force for the old key, whose value begins directly with the first
    // word. The default "_" tells a missing entry from a stored one.
    int nAnzahl = kAlteAnzahl;
    CString wert = profil.GetProfileString(kAbschnitt, Schluessel("LDN", nArt), "_");
    if (wert != "_")
    {
        nAnzahl = static_cast<int>(ZahlAmAnfang(wert));
        wert = NachDemKomma(wert);
    }
    else
        wert = profil.GetProfileString(kAbschnitt, Schluessel("LD", nArt), "_");
    if (wert == "_")
        return;
    // The text "3,7,5" has the count 3 and gives layers 0, 1 and 2 the words 7, 5 and 5, since the
    // last number is not used up. The second bound keeps a larger count inside the array.
    for (int i = 0; i < nAnzahl && i < kAnzahl; ++i)
    {
        m_Worte[static_cast<std::size_t>(i)] = ZahlAmAnfang(wert);
        wert = NachDemKomma(wert);
    }
    // Both steps come after the loop because the stored words may carry these bits.
    m_Worte[kLayerAus] = 0;
    LoescheAlle(kFest);
}

void CLayer::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kLayerVersion, 1);
    if (ar.IsStoring())
    {
        ar << static_cast<DWORD>(kAnzahl);
        for (DWORD dwWort : m_Worte)
            ar << dwWort;
        return;
    }
    DWORD dwAnzahl = kAlteAnzahl;
    if (wVersion >= 2)
        ar >> dwAnzahl;
    // Surplus words are still read from the archive, so that it stands behind the table for
    // whatever is read next.
    for (DWORD i = 0; i < dwAnzahl; ++i)
    {
        DWORD dwWort = 0;
        ar >> dwWort;
        // A longer stored table keeps its first 73 words.
        if (i < static_cast<DWORD>(kAnzahl))
            m_Worte[i] = dwWort;
    }
}

CString CLayer::GetLayerName(WORD wLayer)
{
    // Numbers come unchecked from the caller, so those above 72 get the text for unnamed layers
    // instead of an index past the list.
    return LoadLanguageString(wLayer < kAnzahl ? kNamensTexte[wLayer] : IDS_LAYER_NO_NAME);
}
