#include "cnc/writers/MaschinenEinstellung.h"

#include "cnc/transfer/UebergabeUmgebung.h"
#include "platform/base/Profile.h"

#include <cstdlib>

CMaschinenEinstellung::CMaschinenEinstellung(LPCTSTR lpszAbschnitt)
    : m_strAbschnitt(lpszAbschnitt), m_strDatei(CUebergabeUmgebung::Get().GetMaschIni())
{
}

CString CMaschinenEinstellung::GetText(LPCTSTR lpszSchluessel) const
{
    char szWert[512] = {};
    GetPrivateProfileString(m_strAbschnitt, lpszSchluessel, "", szWert, sizeof szWert, m_strDatei);
    return CString(szWert);
}

int CMaschinenEinstellung::GetInt(LPCTSTR lpszSchluessel) const
{
    return static_cast<int>(GetPrivateProfileInt(m_strAbschnitt, lpszSchluessel, 0, m_strDatei));
}

double CMaschinenEinstellung::GetDouble(LPCTSTR lpszSchluessel, double dVorgabe) const
{
    CString text = GetText(lpszSchluessel);
    text.Replace(',', '.');
    text.Trim();
    if (text.IsEmpty())
        return dVorgabe;
    char* pEnde = nullptr;
    const double d = std::strtod(text, &pEnde);
    return pEnde && *pEnde == '\0' ? d : dVorgabe;
}

int CMaschinenEinstellung::GetHobelSchalter() const
{
    int nBits = 0;
    for (const auto& [lpszSchluessel, nBit] : {std::pair{"Oben Hobeln", kObenHobeln},
                                               {"Unten Hobeln", kUntenHobeln},
                                               {"Rechts Hobeln", kRechtsHobeln},
                                               {"Links Hobeln", kLinksHobeln}})
        if (GetInt(lpszSchluessel))
            nBits |= nBit;
    return nBits;
}

int P10Einstellung::GetFlags() const
{
    int nFlags = 0;
    for (const auto& [lpszSchluessel, nBit] : {std::pair{"P8-Maschine", kP8Maschine},
                                               {"Pfettenanfang beschriften", kPfettenanfangBeschriften},
                                               {"Markierung mit Text", kMarkierungMitText},
                                               {"Inkjet", kInkjet}})
        if (GetInt(lpszSchluessel))
            nFlags |= nBit;
    return nFlags;
}
