// A member of the machining tests whose recomputation gives it its box again and applies its
// machinings in order, as the member update does; told to, it fails as a member cut does and is
// left without a body.
#pragma once

#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/tests/HolzTestHilfen.h"

// The box from a to b, kinded along the world axes, which are the member's frame.
class CRechnendesHolz : public CHolz
{
public:
    CRechnendesHolz(const CPunkt& a, const CPunkt& b) : CHolz(0), m_a(a), m_b(b)
    {
        SetRichtungen(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        NeuerKoerper();
    }
    BOOL IstInWand() const override { return m_bInWand; }
    BOOL Aktualisieren(int nBearbeiten) override
    {
        if (m_bScheitert)
        {
            SetKoerper(nullptr);
            return FALSE;
        }
        NeuerKoerper();
        if (nBearbeiten)
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : GetBearbeitungen().GetFolge())
                pBearbeitung->ModifyKoerper(this);
        return TRUE;
    }
    void NeuerKoerper()
    {
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{m_a, m_b}});
        BestimmeArten(*pKoerper, CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1));
        SetKoerper(pKoerper);
    }

    bool m_bInWand = false;
    bool m_bScheitert = false;

private:
    CPunkt m_a;
    CPunkt m_b;
};
