/*
 * Moves a dormer on its roof and creates another one with the same values on the same roof. Moving
 * writes the new position and shifts the dormer's set heights by the change in roof height, so
 * they keep their relation to the roof. Copying lets the roof create the new dormer, then
 * overwrites its members one by one and flags it for recalculation.
 */
#include "geometry/Parameter.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cmath>

// A null pointer leaves that quantity as it is. A given roof height replaces the one computed at
// the new profile position.
void CGaupe::Verschieben(const double* pLaengsposition, const double* pProfilposition, const double* pDachhoehe,
                         const double* pBreite)
{
    Double& profil = GetProfilpositionWert();
    const double q = profil.m_Value;
    const double qNeu = pProfilposition ? *pProfilposition : q;
    const double h0 = GetDachHoeheAn(q);
    const double h1 = pDachhoehe ? *pDachhoehe : GetDachHoeheAn(qNeu);
    // If the roof height goes from 5 to 6, each set height grows by 1. Unset ones are left alone,
    // so they stay unset.
    for (Double* pHoehe : GetHoehenListe())
        if (!pHoehe->IsUnset())
            pHoehe->m_Value += h1 - h0;
    if (pLaengsposition)
        m_Abstand.m_Value = *pLaengsposition;
    if (pProfilposition)
    {
        if (!m_FirstAbstand.IsUnset())
            m_FirstAbstand.m_Value += qNeu - q;
        profil.m_Value = qNeu;
    }
    if (!pBreite)
        return;
    // Equal widths stay equal; a second width of its own stays as it is.
    const int nArt = m_Art.m_Value;
    // The widths must be compared before m_Breite is overwritten, or their equality could no
    // longer be seen.
    if ((nArt == kSchlepp || nArt == kTrapez) && std::fabs(m_Breite2.m_Value - m_Breite.m_Value) < GeoEps())
        m_Breite2.m_Value = *pBreite;
    m_Breite.m_Value = *pBreite;
}

CGaupe* CGaupe::Duplizieren() const
{
    // Null is returned when the dormer has no roof definition of this type.
    auto* pDach = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(GetDachflaechenPtr());
    if (!pDach)
        return nullptr;
    pDach->NeueGaupe();
    // The new dormer is expected at the last index; getting this dormer back means none was added.
    CGaupe* pNeu = pDach->GetGaupe(pDach->GetGaupenAnzahl());
    if (!pNeu || pNeu == this)
        return nullptr;
    CGaupe& neu = *pNeu;
    neu.m_bNeuBerechnen = TRUE;
    neu.m_Art = m_Art;
    const auto kopiere = [](auto& ziel, const auto& quelle, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            ziel[i] = quelle[i];
    };
    kopiere(neu.m_SeitenMass, m_SeitenMass, 3);
    kopiere(neu.m_EbenenMass, m_EbenenMass, 2);
    kopiere(neu.m_FluegelMass, m_FluegelMass, 2);
    kopiere(neu.m_FluegelGruppe, m_FluegelGruppe, 5);
    kopiere(neu.m_Holzwerte, m_Holzwerte, kAnzahlHolzwerte);
    kopiere(neu.m_Aufbau, m_Aufbau, 3);
    for (Double CGaupe::*pWert :
         {&CGaupe::m_Breite, &CGaupe::m_Breite2, &CGaupe::m_Dachstaerke, &CGaupe::m_TrapezLaenge, &CGaupe::m_Stich,
          &CGaupe::m_WalmLaenge, &CGaupe::m_SeitenAbstand, &CGaupe::m_Abstand, &CGaupe::m_DreieckAbstand,
          &CGaupe::m_Versatz, &CGaupe::m_WalmFussHoehe, &CGaupe::m_Hoehenversatz, &CGaupe::m_Hoehe,
          &CGaupe::m_FrontHoehe, &CGaupe::m_FirstHoehe, &CGaupe::m_FirstAbstand, &CGaupe::m_WandAbstandVorne,
          &CGaupe::m_WandAbstandLinks, &CGaupe::m_WandAbstandRechts, &CGaupe::m_DreieckVersatz,
          &CGaupe::m_FirstVersatz, &CGaupe::m_FrontVersatz})
        neu.*pWert = this->*pWert;
    for (Winkel CGaupe::*pWinkel :
         {&CGaupe::m_Trapezwinkel, &CGaupe::m_Seitenwinkel, &CGaupe::m_Walmwinkel, &CGaupe::m_Neigung})
    {
        neu.*pWinkel = this->*pWinkel;
        (neu.*pWinkel).SetRadians((this->*pWinkel).m_Value);
    }
    for (Int CGaupe::*pSchalter : {&CGaupe::m_Holzrahmen, &CGaupe::m_WandVorne, &CGaupe::m_WandLinks,
                                   &CGaupe::m_WandRechts, &CGaupe::m_WandBacke, &CGaupe::m_WandFenster,
                                   &CGaupe::m_FluegelSchalter, &CGaupe::m_Flankenhoelzer})
        neu.*pSchalter = this->*pSchalter;
    // Of these two arrays just one element each is taken over; the others stay as NeueGaupe left
    // them.
    neu.m_FestSparren[0] = m_FestSparren[0];
    neu.m_HolzSchalter[4] = m_HolzSchalter[4];
    return pNeu;
}
