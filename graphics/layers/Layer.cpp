#include "graphics/layers/Layer.h"

#include "core/VersionWord.h"
#include "platform/base/AppProfile.h"
#include "sprache/common/ids/GraphicsIds.h"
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
    13186, 13185, 13043, 13044, 13045, 13053, 13054, 13055, 13056, 13046, // 0-9
    13057, 13042, 13058, 13059, 13048, 13042, 13042, 13047, 13060, 13062, // 10-19
    13064, 13051, 13042, 13049, 13065, 13066, 13067, 13068, 13069, 13070, // 20-29
    13071, 13061, 13100, 13101, 13102, 13042, 13125, 13131, 13140, 13141, // 30-39
    13143, 13144, 13145, 13147, 13148, 13150, 13151, 13160, 13161, 13165, // 40-49
    13166, 13167, 13168, 13169, 13170, 13171, 13172, 13173, 13174, 13175, // 50-59
    13176, 13177, 13203, 13210, 13228, 13233, 2601,  7133,  7135,  7136,  // 60-69
    7139,  13265, 13266};                                                 // 70-72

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

DWORD ZahlAmAnfang(const CString& wert)
{
    return static_cast<DWORD>(std::strtoul(wert, nullptr, 10));
}
} // namespace

CLayer::CLayer()
{
    m_Worte.fill(kAlleSchalter);
    m_Worte[kLayerImmer] = kAlleSchalter | kFest;
    for (int nLayer : kAusAbStandard)
        m_Worte[static_cast<std::size_t>(nLayer)] = 0;
    m_Worte[kLayerRaster] = ZEICHNEN_FEST;
}

BOOL CLayer::Test(WORD wLayer, DWORD dwMaske) const
{
    if (wLayer == kLayerImmer)
        return TRUE;
    // Layers come from project files as any 16-bit number: an unknown one is never drawn.
    if (wLayer == 0 || wLayer >= kAnzahl)
        return FALSE;
    const DWORD dwGeprueft = dwMaske & kPruefbar;
    return (m_Worte[wLayer] & dwGeprueft) == dwGeprueft;
}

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
    for (int i = 0; i < nAnzahl && i < kAnzahl; ++i)
    {
        m_Worte[static_cast<std::size_t>(i)] = ZahlAmAnfang(wert);
        wert = NachDemKomma(wert);
    }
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
    return LoadLanguageString(wLayer < kAnzahl ? kNamensTexte[wLayer] : IDS_LAYER_NO_NAME);
}
