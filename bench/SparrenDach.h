// Rafters on a roof plane pitched 45° with their carrier planes, as the member cut builds them: each
// 6 m long, 0.08 wide and 0.2 high, 0.8 apart, with square heads or with a bird's mouth at the eaves.
#pragma once

#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace sparren_dach
{
constexpr double dLaenge = 6.0;
constexpr double dBreite = 0.08;
constexpr double dStaerke = 0.2;
constexpr double dAbstand = 0.8;
// The rafters' frame: up the slope, across, square to the plane.
inline const double a = std::sqrt(0.5);
inline const CPunkt X(0, a, a);
inline const CPunkt Y(-1, 0, 0);
inline const CPunkt Z(0, -a, a);

struct SDach
{
    CRefPointer<CSparren> muster{new CSparren};
    CRefPointer<CBasePosition> position{new CBasePosition};
    std::vector<CRefPointer<CHolz>> sparren;
    std::vector<CRefObjectArray<CTraegerFlaeche>> traeger;

    SDach(int nSparren, bool bKlaue)
    {
        muster->SetDimension(new Dimension(dBreite, dStaerke));
        position->SetMuster(muster);
        position->SetRahmen({X, Y, Z, CPunkt(0, 0, 0)});
        for (int i = 0; i < nSparren; ++i)
        {
            const CPunkt o(i * dAbstand, 0, 0);
            CRefObjectArray<CObjPunkt> ecken;
            for (const auto& [u, v] :
                 {std::pair{0.0, 0.0}, {dLaenge, 0.0}, {dLaenge, dBreite}, {0.0, dBreite}})
                ecken.Add(new CObjPunkt(o + u * X + v * Y));
            CRefPointer<CTraegerFlaeche> flaeche(new CTraegerFlaeche);
            flaeche->SetPunkteBereinigt(ecken, TRUE);
            if (bKlaue)
                for (CTraegerKante* pKante : flaeche->GetTraegerKanten())
                    if (std::fabs(X.Skalarprodukt(*pKante->GetAnfangsPunkt() - o)) < 1e-9 &&
                        std::fabs(X.Skalarprodukt(*pKante->GetEndPunkt() - o)) < 1e-9)
                    {
                        // A birdsmouth: plumb, level, then square to the rafter.
                        const CRefPointer<CKopfMuster> pKlaue(
                            new CKopfMuster(CAbschnittMuster::kLotrecht, 0.05));
                        pKlaue->AddAbschnitt(CAbschnittMuster::kWaagerecht, 0.1);
                        pKlaue->AddAbschnitt(CAbschnittMuster::kRechtwinklig, 0.0);
                        pKante->SetKopfMuster(pKlaue);
                    }
            CRefObjectArray<CTraegerFlaeche> liste;
            liste.Add(flaeche);
            traeger.push_back(liste);
            sparren.emplace_back(new CHolz(position, 0));
        }
    }
};
} // namespace sparren_dach
