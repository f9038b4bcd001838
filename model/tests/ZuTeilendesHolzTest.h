// The fixture of the splitting machinings' tests: a member 3 long, 0.1 wide and 0.2 high along x
// from the origin, of a position that makes its pieces, with English texts.
#pragma once

#include "model/members/Holz.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

class ZuTeilendesHolzTest : public ProjektSpeicherTest
{
protected:
    CRefPointer<CHolz> Sparren()
    {
        const CRefPointer<CHolz> pHolz(new CHolz(m_position, TRUE));
        m_position->AddHolz(pHolz);
        NeuerKoerper(*pHolz);
        return pHolz;
    }
    // The body the member's recomputation gives it before its machinings.
    static void NeuerKoerper(CHolz& holz)
    {
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{CPunkt(0, 0, 0), CPunkt(3, 0.1, 0.2)}});
        BestimmeArten(*pKoerper, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        holz.SetKoerper(pKoerper);
    }

    const CRefPointer<FPosition<CBasePosition>> m_position = HolzPosition(1203);
    const ScopedLanguageLibrary m_englisch{"SpracheE.DLL"};
};
