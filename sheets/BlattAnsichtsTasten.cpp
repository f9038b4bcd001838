// The view keys: letter keys that jump to standard views of the active area, the arrow keys that turn
// and tilt it by the program's rotation step, and that step's growing and shrinking.
#include "sheets/ArbeitsBlatt.h"

#include "platform/ui/Messages.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/WZStarter.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kPiBogen = std::numbers::pi;
constexpr double kHalbPi = kPiBogen / 2.0;

double s_dDrehSchritt = kPiBogen / 12.0;
double s_dBenutzerWinkel1 = 0.0;
double s_dBenutzerWinkel3 = 0.0;

double ZuGrad(double dRad)
{
    return dRad / kPiBogen * 180.0;
}

double ZuRad(double dGrad)
{
    return kPiBogen * dGrad / 180.0;
}

// The step in degrees rounded to hundredths.
double GerundeteGrad(double dSchritt)
{
    return std::trunc(ZuGrad(dSchritt) * 100.0 + 0.5) * 0.01;
}

bool StrgGedrueckt()
{
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

} // namespace

void CArbeitsBlatt::ZeigeWinkel(const CArbeitsBereich* pBereich)
{
    if (!pBereich || !IsSichtbar(*pBereich) || !pBereich->IsZeichnung3D())
        return;
    CBlattUmgebung::Get().ZeigeAnsichtsWinkel(ZuGrad(pBereich->GetAnsichtWinkel(1)),
                                              90.0 - ZuGrad(pBereich->GetAnsichtWinkel(3)),
                                              ZuGrad(GetDrehSchritt()));
}

double CArbeitsBlatt::GetDrehSchritt()
{
    return s_dDrehSchritt;
}

void CArbeitsBlatt::SetDrehSchritt(double dSchritt)
{
    s_dDrehSchritt = dSchritt;
}

void CArbeitsBlatt::GetBenutzerAnsicht(double& d1, double& d3)
{
    d1 = s_dBenutzerWinkel1;
    d3 = s_dBenutzerWinkel3;
}

double CArbeitsBlatt::VergroessereSchritt(double dSchritt)
{
    const double b = GerundeteGrad(dSchritt);
    if (b < 0.1)
        return ZuRad(b + 0.01);
    if (b < 1.0)
        return ZuRad(b + 0.1);
    if (b < 5.0)
        return ZuRad(b + 1.0);
    return b + 5.0 < 90.0 ? ZuRad(b + 5.0) : kHalbPi;
}

double CArbeitsBlatt::VerkleinereSchritt(double dSchritt)
{
    const double b = GerundeteGrad(dSchritt);
    if (b >= 10.0)
        return ZuRad(b - 5.0);
    if (b >= 2.0)
        return ZuRad(b - 1.0);
    if (b > 0.1)
        return ZuRad(b - 0.1);
    return b - 0.01 > 0.01 ? ZuRad(b - 0.01) : ZuRad(0.01);
}

void CArbeitsBlatt::DreheAnsicht(CArbeitsBereich* pBereich, double& d1, double& d3)
{
    d1 = std::fmod(pBereich->GetAnsichtWinkel(1) + d1, 2.0 * kPiBogen);
    if (d1 < 0.0)
        d1 += 2.0 * kPiBogen;
    d3 = pBereich->GetAnsichtWinkel(3) + d3;
    if (d3 <= 0.0)
        d3 = 0.0;
    else if (d3 >= kHalbPi)
        d3 = kHalbPi;
}

void CArbeitsBlatt::PfeilTaste(double d1, double d3)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return;
    DreheAnsicht(pAktiv, d1, d3);
    const BOOL bGeaendert = pAktiv->SetAnsichtWinkel(d1, pAktiv->GetAnsichtWinkel(2), d3, FALSE);
    ZeigeWinkel(pAktiv);
    if (bGeaendert)
        OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CArbeitsBlatt::SchrittTaste(bool bGroesser)
{
    s_dDrehSchritt = bGroesser ? VergroessereSchritt(s_dDrehSchritt) : VerkleinereSchritt(s_dDrehSchritt);
    ZeigeWinkel(GetAktiverBereich());
}

int CArbeitsBlatt::AnsichtsTaste(UINT nKey, UINT)
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return 0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    const bool bStrg = StrgGedrueckt();
    switch (nKey)
    {
    case 'D':
        a1 = pAktiv->GetAnsichtWinkel(1);
        break;
    case 'G':
        break;
    case 'Z':
        CWZStarter::Get().StarteWerkzeug(*this, pAktiv, CWZStarter::ID_ANSICHT_HOLZLAENGS);
        break;
    case 'X':
    case 'Y':
        CWZStarter::Get().StarteWerkzeug(*this, pAktiv,
                                         nKey == 'X' ? CWZStarter::ID_ANSICHT_FLAECHENNORMALE
                                                     : CWZStarter::ID_ANSICHT_KANTE);
        return 0;
    case 'R':
    {
        // Half a turn about the view's depth axis.
        CAffineAbbildung drehung(pAktiv->GetAnsichtWinkel(1), pAktiv->GetAnsichtWinkel(2),
                                 pAktiv->GetAnsichtWinkel(3), nullptr, FALSE);
        CPunkt x;
        CPunkt y;
        CPunkt z;
        pAktiv->GetAchsen(&x, &y, &z);
        drehung.Drehe(CPunkt(0.0, 0.0, 0.0), z, kPiBogen);
        drehung.GetDrehwinkel(a1, a2, a3, FALSE);
        break;
    }
    case 'S':
        a1 = kHalbPi;
        a3 = kHalbPi;
        break;
    case 'V':
        a3 = kHalbPi;
        break;
    case 'B':
    case 'U':
    case 'H':
        if (nKey == 'H' && bStrg)
            CBlattUmgebung::Get().HilfeMapErneuern();
        if (nKey == 'U' || bStrg)
        {
            // Stores the user view; nothing is drawn again.
            s_dBenutzerWinkel1 = pAktiv->GetAnsichtWinkel(1);
            s_dBenutzerWinkel3 = pAktiv->GetAnsichtWinkel(3);
            return 0;
        }
        a1 = s_dBenutzerWinkel1;
        a3 = s_dBenutzerWinkel3;
        break;
    default:
        return 0;
    }
    const double vorher[3] = {pAktiv->GetAnsichtWinkel(1), pAktiv->GetAnsichtWinkel(2),
                              pAktiv->GetAnsichtWinkel(3)};
    const auto zeige = [&](double w1, double w2, double w3)
    {
        pAktiv->SetAnsichtWinkel(w1, w2, w3, FALSE);
        ZeigeWinkel(pAktiv);
        OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
    };
    try
    {
        zeige(a1, a2, a3);
        return 1;
    }
    catch (...)
    {
        // The key ends here: the user reads why, and the area shows its former view again.
        MeldeBefehlsFehler();
    }
    zeige(vorher[0], vorher[1], vorher[2]);
    return 0;
}
