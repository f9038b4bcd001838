#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "model/roof/3DProfil.h"
#include "model/roof/ProfilDaten.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CKonstruktionsDachflaechenDialogTyp, CDachflaechenDialogTyp)

CKonstruktionsDachflaechenDialogTyp::CKonstruktionsDachflaechenDialogTyp(
    const CKonstruktionsDachflaechenDialogTyp& quelle, CHausGrund* pHausGrund)
    : CDachflaechenDialogTyp(quelle, pHausGrund), m_Verbund(quelle.m_Verbund), m_Art(quelle.m_Art),
      m_Traufhoehe(quelle.m_Traufhoehe), m_Ueberstand(quelle.m_Ueberstand), m_Neigung(quelle.m_Neigung),
      m_Bezugshoehe(quelle.m_Bezugshoehe), m_Bezugslage(quelle.m_Bezugslage), m_Tiefe(quelle.m_Tiefe),
      m_Dicke(quelle.m_Dicke), m_nBezugsModus(quelle.m_nBezugsModus)
{
}

int CKonstruktionsDachflaechenDialogTyp::IsDefiniert() const
{
    return m_Neigung.m_Value != 0.0 || m_Verbund.m_Value != 0;
}

void CKonstruktionsDachflaechenDialogTyp::PasseHUEAn()
{
    if (m_Traufhoehe.m_Status == CBasisWert::kEntered || m_Bezugshoehe.IsUnset())
        return;
    CProfilDaten daten;
    daten.SetzeAlle(m_Neigung.m_Value, m_Ueberstand.m_Value, m_Traufhoehe.m_Value, m_Tiefe.m_Value,
                    m_Bezugslage.m_Value, 0.0, m_Dicke.m_Value);
    daten.m_H = m_Bezugshoehe;
    if (daten.BerechneTraufhoehe())
        m_Traufhoehe.m_Value = daten.m_E.m_Value;
}

CPunkt CKonstruktionsDachflaechenDialogTyp::GetTraufpunkt()
{
    const double dAzimut = GetAbsolutenWinkel();
    CPunkt punkt = GetC();
    punkt.x += m_Ueberstand.m_Value * std::sin(dAzimut);
    punkt.y -= m_Ueberstand.m_Value * std::cos(dAzimut);
    punkt.z = m_Traufhoehe.m_Value;
    return punkt;
}

void CKonstruktionsDachflaechenDialogTyp::Get3DProfil(C3DProfil& profil)
{
    const double dAzimut = GetAbsolutenWinkel();
    const CPunkt basis = GetTraufpunkt();
    const CPunkt richtung(std::cos(dAzimut), std::sin(dAzimut), 0.0);
    profil.SetLage(&basis, &richtung);
    profil.GetKurve()->Leeren(this);
    profil.GetKurve()->AddPunkt(1.0, std::tan(m_Neigung.m_Value), this);
}
