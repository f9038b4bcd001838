// Openings for tests: the obstruction of an opening given in world coordinates.
#pragma once

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/openings/Auswechslung.h"

// The opening's hole is the rectangle from the world point p, w along the world's x axis and h
// across it (along the slope with height mode 0, in plan otherwise), in the opening's plane.
inline void SetzeLoch(CAuswechslung& oeffnung, const CPunkt& p, double w, double h, int nHoehenModus = 1)
{
    CTraegerFlaeche* pFlaeche = oeffnung.GetTraegerFlaeche();
    CPunkt lokal = p;
    TransformiereZwischenObjektenBezug(lokal, nullptr, pFlaeche);
    CStoerung& stoerung = *oeffnung.GetStoerung();
    stoerung.SetMasse(lokal, w, h, nHoehenModus, pFlaeche);
    stoerung.m_Winkel.SetRadians(pFlaeche ? -pFlaeche->GetBezugsRichtung() : 0.0);
}
