// A shed dormer put on a roof plane as its dialog enters it: every value typed in by the user
// (entered), then the dormer built. Heights are those of the dialog's purlin top.
#pragma once

#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <gtest/gtest.h>

#include <utility>

struct SSchleppgaupe
{
    double dAbstand, dVersatz, dBreite, dPfettenOberkante, dNeigung;
};

inline CGaupe* BaueSchleppgaupe(CKonstruktionsDachflaechenDialogTyp& dach, const SSchleppgaupe& masse)
{
    dach.NeueGaupe();
    CGaupe* pGaupe = dach.GetGaupe(dach.GetGaupenAnzahl());
    pGaupe->m_Art = Int(CGaupe::kSchlepp);
    for (auto [pWert, d] : {std::pair{&pGaupe->m_Abstand, masse.dAbstand},
                            {&pGaupe->m_Versatz, masse.dVersatz},
                            {&pGaupe->m_Breite, masse.dBreite},
                            {&pGaupe->m_Hoehenversatz, masse.dPfettenOberkante}})
    {
        pWert->m_Value = d;
        pWert->m_Status = CBasisWert::kEntered;
    }
    pGaupe->m_Neigung = Winkel(masse.dNeigung);
    pGaupe->m_Neigung.m_Status = CBasisWert::kEntered;
    EXPECT_TRUE(pGaupe->Neuaufbau(FALSE));
    return pGaupe;
}
