// A square ground plan of four 5 m sides without thickness, from the origin along +x, turning left,
// in a storey: the house sides that roof-plane tests stand their planes on.
#pragma once

#include "geometry/NumberFunctions.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cstddef>
#include <vector>

struct SeitenQuadrat
{
    using Seite = CKonstruktionsDachflaechenDialogTyp;

    CRefPointer<CGeschoss> pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    std::vector<CRefPointer<Seite>> seiten;

    SeitenQuadrat()
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
        for (int i = 0; i < 4; ++i)
        {
            seiten.emplace_back(new Seite);
            seiten.back()->m_Laenge = Double(5.0);
            seiten.back()->m_Winkel = Winkel(kPi / 2);
            pHausGrund->AnhaengenHausseite(seiten.back(), FALSE);
        }
        pGeschoss->AddHausGrund(pHausGrund);
    }
    Seite& operator[](int n) { return *seiten[static_cast<std::size_t>(n - 1)]; }
};
