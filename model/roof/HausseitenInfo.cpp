// The information lines of a house side for the ground-plan list: the common lines of every side
// and the eaves values of its roof type.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr UINT IDS_GRAD = 40002;
constexpr UINT IDS_ZEIGER = 1015;
// The titles of roof types 0 to 4.
constexpr UINT kTitel[] = {1099, 1100, 1101, 1102, 1103};

// One line by its label and short code texts.
CString Zeile(UINT nLabel, UINT nKurz, const CString& wert, const CString& einheit)
{
    return LoadLanguageString(nLabel) + "\t" + LoadLanguageString(nKurz) + "\t" + wert + "\t" + einheit;
}
} // namespace

std::vector<CString> CKonstruktionsDachflaechenDialogTyp::GetInfoZeilen()
{
    LiesPfettenwerte();
    const auto laenge = [](UINT nLabel, UINT nKurz, const CBasisWert& wert)
    {
        CString text;
        DoubleWertToDisplayText(text, wert, kFormatCurrent);
        return Zeile(nLabel, nKurz, text, GetEingabeEinheitText());
    };
    const auto winkel = [](UINT nLabel, UINT nKurz, const Winkel& wert)
    {
        return Zeile(nLabel, nKurz, DoubleToText(wert.m_Value * 180.0 / kPi, GetWinkelNachkomma()),
                     LoadLanguageString(IDS_GRAD));
    };

    const int nDachart = m_Dachart.m_Value;
    std::vector<CString> zeilen;
    zeilen.push_back(nDachart >= 0 && nDachart <= 4 ? LoadLanguageString(kTitel[nDachart]) : CString());
    zeilen.push_back(laenge(1060, 1061, m_Laenge));
    zeilen.push_back(GetSeitenIndex() == 1 ? Zeile(1062, 1063, "", LoadLanguageString(IDS_GRAD))
                                           : winkel(1062, 1063, m_Winkel));
    zeilen.push_back(Zeile(1005, 1006, DoubleToText(m_VMT.m_Value, 0), LoadLanguageString(IDS_ZEIGER)));
    zeilen.push_back(laenge(1019, 1020, m_Wandstaerke));
    const BOOL bVerbund = m_VMT.m_Value > 0;
    const auto ueberstand = [&] { zeilen.push_back(laenge(1054, 1055, m_Ueberstand)); };
    const auto pfette = [&]
    {
        zeilen.push_back(winkel(1017, 1018, m_Neigung));
        zeilen.push_back(laenge(1034, 1035, m_Pfettenbreite));
        zeilen.push_back(laenge(1036, 1037, m_Pfettenstaerke));
    };
    switch (nDachart)
    {
    case kPfettenDachMitUeberstand:
        ueberstand();
        if (bVerbund)
            break;
        zeilen.push_back(laenge(1013, 1014, m_PfetteAbstand));
        zeilen.push_back(laenge(1038, 1039, m_Obholz));
        zeilen.push_back(laenge(1009, 1010, m_PfetteHoehe));
        zeilen.push_back(laenge(1052, 1053, m_Traufhoehe));
        zeilen.push_back(laenge(1105, 1106, m_MauerhoeheSparren));
        pfette();
        break;
    case kPfettenDachTraufeNull:
        if (bVerbund)
            break;
        zeilen.push_back(laenge(1013, 1014, m_PfetteAbstand));
        zeilen.push_back(laenge(1009, 1010, m_PfetteHoehe));
        zeilen.push_back(laenge(1038, 1039, m_Obholz));
        pfette();
        break;
    case kSparrenDachMitUeberstand:
        ueberstand();
        if (bVerbund)
            break;
        zeilen.push_back(laenge(1052, 1053, m_Traufhoehe));
        zeilen.push_back(laenge(4062, 1010, m_SchwelleOben));
        zeilen.push_back(laenge(1107, 1108, m_SchwelleAussen));
        zeilen.push_back(laenge(4063, 1014, m_MassSchwelle));
        zeilen.push_back(laenge(1038, 1039, m_Obholz));
        pfette();
        break;
    case kSparrenDachOhneUeberstand:
        if (bVerbund)
            break;
        zeilen.push_back(laenge(4062, 1010, m_SchwelleOben));
        zeilen.push_back(laenge(1107, 1108, m_SchwelleAussen));
        zeilen.push_back(laenge(4063, 1014, m_MassSchwelle));
        pfette();
        break;
    case kGiebel:
        ueberstand();
        break;
    default:
        break;
    }
    return zeilen;
}
