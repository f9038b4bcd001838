// Dormers on a bench house's roof planes as the dormer dialog leaves them: each one's kind, its
// place along the eaves and its pitch entered, 1.2 m wide, 1 m up the roof, its purlin top 0.6 m
// above the main roof there, no side measures.
#pragma once

#include "geometry/NumberFunctions.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

namespace bench_gaupen
{
inline constexpr double kGrad = kPi / 180.0;

struct SGaupe
{
    int nSeite; // the house side whose roof plane carries it
    int nArt;
    double L;        // its place along the eaves
    double dNeigung; // in degrees
};

// A value as the user enters it.
template <class Wert> void Eingeben(Wert& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
    wert.m_Changed = true;
}

// A new dormer on its side's roof plane with the values above; a hipped dormer also gets its hip
// pitch and foot height. Its roof is not built yet.
inline CGaupe& NeueGaupe(CHausGrund& haus, const SGaupe& g)
{
    CKonstruktionsDachflaechenDialogTyp& dach = *haus.GetDachflaechenTyp(g.nSeite);
    dach.NeueGaupe();
    CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
    gaupe.m_Art = Int(g.nArt);
    Eingeben(gaupe.m_Abstand, g.L);
    Eingeben(gaupe.m_Versatz, 1.0);
    Eingeben(gaupe.m_Breite, 1.2);
    Eingeben(gaupe.m_Hoehenversatz, 4.6);
    Eingeben(gaupe.m_Neigung, g.dNeigung * kGrad);
    for (Double& u : gaupe.m_SeitenMass)
        Eingeben(u, 0.0);
    if (g.nArt == CGaupe::kWalm)
    {
        Eingeben(gaupe.m_Walmwinkel, 55 * kGrad);
        Eingeben(gaupe.m_WalmFussHoehe, 4.6);
    }
    return gaupe;
}
} // namespace bench_gaupen
