// The information lines of a house side for the ground-plan list: the common lines of every side
// and the eaves values of its roof type.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <initializer_list>

namespace
{
constexpr UINT IDS_GRAD = 40002;
constexpr UINT IDS_ZEIGER = 1015;
constexpr UINT kGrundwinkel = 40047;
constexpr UINT kVerbund = 40048;

// One line: the input id of its value, its label and short code texts.
struct SZeile
{
    UINT nWert;
    UINT nLabel;
    UINT nKurz;
};

// The lines of roof types 0 to 4: the title, the common lines, then those of the type; a linked
// side keeps the first nVerbunden of them.
struct SDachart
{
    UINT nTitel;
    std::initializer_list<SZeile> zeilen;
    int nVerbunden;
};

constexpr SZeile kUeberstand{40006, 1054, 1055};
constexpr SZeile kPfettenAbstand{40031, 1013, 1014};
constexpr SZeile kObholz{40035, 1038, 1039};
constexpr SZeile kPfettenHoehe{40032, 1009, 1010};
constexpr SZeile kTraufhoehe{40004, 1052, 1053};
constexpr SZeile kSchwelleOben{40039, 4062, 1010};
constexpr SZeile kSchwelleAussen{40064, 1107, 1108};
constexpr SZeile kMassSchwelle{40041, 4063, 1014};
constexpr SZeile kNeigung{40030, 1017, 1018};
constexpr SZeile kPfettenbreite{40033, 1034, 1035};
constexpr SZeile kPfettenstaerke{40034, 1036, 1037};

const SDachart kDacharten[] = {
    {1099,
     {kUeberstand,
      kPfettenAbstand,
      kObholz,
      kPfettenHoehe,
      kTraufhoehe,
      {40063, 1105, 1106},
      kNeigung,
      kPfettenbreite,
      kPfettenstaerke},
     1},
    {1100, {kPfettenAbstand, kPfettenHoehe, kObholz, kNeigung, kPfettenbreite, kPfettenstaerke}, 0},
    {1101,
     {kUeberstand, kTraufhoehe, kSchwelleOben, kSchwelleAussen, kMassSchwelle, kObholz, kNeigung,
      kPfettenbreite, kPfettenstaerke},
     1},
    {1102, {kSchwelleOben, kSchwelleAussen, kMassSchwelle, kNeigung, kPfettenbreite, kPfettenstaerke}, 0},
    {1103, {kUeberstand}, 1},
};
constexpr SZeile kGemeinsam[] = {
    {40046, 1060, 1061}, {kGrundwinkel, 1062, 1063}, {kVerbund, 1005, 1006}, {40010, 1019, 1020}};
} // namespace

std::vector<CString> CKonstruktionsDachflaechenDialogTyp::GetInfoZeilen()
{
    LiesPfettenwerte();
    // An open dialog's map stays as it is.
    if (!GetValueMap())
        CreateValueMap();
    const CValueMap& werte = *GetValueMap();
    const BOOL bErsteSeite = GetSeitenIndex() == 1;
    const auto zeile = [&](const SZeile& z)
    {
        CString text, einheit;
        const int nIndex = werte.FindId(static_cast<int>(z.nWert));
        const CBasisWert* pWert = nIndex >= 0 ? werte.GetValue(nIndex) : nullptr;
        if (z.nWert == kVerbund)
        {
            text = DoubleToText(m_VMT.m_Value, 0);
            einheit = LoadLanguageString(IDS_ZEIGER);
        }
        else if (pWert && pWert->IsWinkel())
        {
            // Side 1 has no ground angle.
            if (z.nWert != kGrundwinkel || !bErsteSeite)
                text = DoubleToText(static_cast<const Winkel*>(pWert)->m_Value * 180.0 / kPi,
                                    GetWinkelNachkomma());
            einheit = LoadLanguageString(IDS_GRAD);
        }
        else if (pWert)
        {
            DoubleWertToDisplayText(text, *pWert, kFormatCurrent);
            einheit = GetEingabeEinheitText();
        }
        return LoadLanguageString(z.nLabel) + "\t" + LoadLanguageString(z.nKurz) + "\t" + text + "\t" +
               einheit;
    };

    const int nDachart = m_Dachart.m_Value;
    const SDachart* pArt = nDachart >= 0 && nDachart <= kGiebel ? &kDacharten[nDachart] : nullptr;
    std::vector<CString> zeilen{pArt ? LoadLanguageString(pArt->nTitel) : CString()};
    for (const SZeile& z : kGemeinsam)
        zeilen.push_back(zeile(z));
    if (!pArt)
        return zeilen;
    int nZeilen = m_VMT.m_Value > 0 ? pArt->nVerbunden : static_cast<int>(pArt->zeilen.size());
    for (const SZeile& z : pArt->zeilen)
        if (nZeilen-- > 0)
            zeilen.push_back(zeile(z));
    return zeilen;
}
