// Ground plans of constructed roof planes for the tests of roof-plane definitions.
#pragma once

#include "geometry/NumberFunctions.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <cstddef>
#include <map>
#include <vector>

// A square ground plan of four 5 m sides without thickness, from the origin along +x, in a storey:
// an ordinary ground plan, or the one given (a dormer).
struct Quadrat
{
    using Seite = CKonstruktionsDachflaechenDialogTyp;

    CRefPointer<CGeschoss> pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CHausGrund> pHausGrund;
    std::vector<CRefPointer<Seite>> seiten;

    explicit Quadrat(CHausGrund* pGrund = nullptr)
        : pHausGrund(pGrund ? pGrund : new CHausGrund(pGeschoss))
    {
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
    // Lets everything go while the project store still stands.
    void Leeren()
    {
        seiten.clear();
        pHausGrund = nullptr;
        pGeschoss = nullptr;
    }
};

// The first side of a square ground plan in the project store: a 30° side with eaves height 2.5
// and overhang 0.5 over the 5 m side along +x, its points laid out.
class DachflaechenSeiteTest : public ProjektSpeicherTest
{
protected:
    Quadrat quadrat;
    Quadrat::Seite& seite = quadrat[1];

    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        seite.m_Neigung = Winkel(kPi / 6);
        seite.m_Traufhoehe = Double(2.5);
        seite.m_Ueberstand = Double(0.5);
        seite.AktualisiereKette();
    }
    void TearDown() override
    {
        quadrat.Leeren();
        ProjektSpeicherTest::TearDown();
    }
};

// A 10 m x 8 m rectangle of constructed sides at 45 degrees in the storey, which holds it; sides
// linked as given (side number: the storey's side it links to).
inline CHausGrund* DachRechteck(CGeschoss& geschoss, const std::map<int, int>& verbunde = {})
{
    using Seite = CKonstruktionsDachflaechenDialogTyp;
    CRefPointer<CHausGrund> pHausGrund(new CHausGrund(&geschoss));
    for (int n = 1; n <= 4; ++n)
    {
        CRefPointer<Seite> pSeite(new Seite);
        pSeite->SetLaenge(n % 2 ? 10.0 : 8.0);
        pSeite->SetWinkel(kPi / 2);
        pSeite->m_Neigung = Winkel(kPi / 4);
        if (const auto it = verbunde.find(n); it != verbunde.end())
            pSeite->m_VMT = Int(it->second);
        pHausGrund->AnhaengenHausseite(pSeite, FALSE);
    }
    geschoss.AddHausGrund(pHausGrund);
    return pHausGrund;
}
