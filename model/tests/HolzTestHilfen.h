// Members of the member tests: a position with a frame, a kind and a pattern, and member bodies
// whose heads may be cut askew.
#pragma once

#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/tests/ModellAttrappen.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// The positions made by HolzPosition, held until the test ends. A member only refers to its
// position, which in the program the store, a division or an owner keeps; a test that hands a new
// position straight to a member has this keep it.
class CTestPositionen : public ::testing::EmptyTestEventListener
{
public:
    template <class T> static T* Halte(T* pPosition)
    {
        Gehaltene().emplace_back(pPosition);
        return pPosition;
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        (void)test;
        Gehaltene().clear();
    }

private:
    static std::vector<CRefPointer<CBasePosition>>& Gehaltene()
    {
        static std::vector<CRefPointer<CBasePosition>> gehaltene;
        return gehaltene;
    }
};
inline const bool g_bTestPositionenAngemeldet =
    (::testing::UnitTest::GetInstance()->listeners().Append(new CTestPositionen), true);

// A position along the world axes (or the given frame) of the kind, making its members of the
// pattern; held until the test ends.
inline CRefPointer<FPosition<CBasePosition>> HolzPosition(UINT nArt, CHolzMuster* pMuster = nullptr,
                                                          CTraegerFlaeche* pTraeger = nullptr)
{
    CRefPointer<FPosition<CBasePosition>> pPosition(
        CTestPositionen::Halte(new FPosition<CBasePosition>(nArt, pTraeger)));
    pPosition->m_pMuster = pMuster;
    pPosition->SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    return pPosition;
}

// A member body from x = 0 to the length, width 0.1 and height 0.2, kinded along the world axes;
// its start face lies in x = a.y·y + a.z·z, its end face in x = length + e.y·y + e.z·z.
inline CRefPointer<CHolzMultiPlane> Balken(double dLaenge, CPunkt a = CPunkt(), CPunkt e = CPunkt())
{
    const double b = 0.1;
    const double h = 0.2;
    const auto p = [&](int nEnde, double y, double z)
    {
        const CPunkt& schraeg = nEnde ? e : a;
        return CPunkt((nEnde ? dLaenge : 0.0) + schraeg.y * y + schraeg.z * z, y, z);
    };
    const std::vector<Ecken> flaechen = {
        {p(0, 0, 0), p(0, b, 0), p(1, b, 0), p(1, 0, 0)}, {p(0, 0, h), p(1, 0, h), p(1, b, h), p(0, b, h)},
        {p(0, 0, 0), p(1, 0, 0), p(1, 0, h), p(0, 0, h)}, {p(0, b, 0), p(0, b, h), p(1, b, h), p(1, b, 0)},
        {p(0, 0, 0), p(0, 0, h), p(0, b, h), p(0, b, 0)}, {p(1, 0, 0), p(1, b, 0), p(1, b, h), p(1, 0, h)},
    };
    CRefPointer<CHolzMultiPlane> koerper(new CHolzMultiPlane);
    for (const Ecken& ecken : flaechen)
        Flaeche(*koerper, ecken);
    BestimmeArten(*koerper);
    return koerper;
}

// A member of the position in the project store whose body is the box from a to b, kinded along the
// world axes.
inline CRefPointer<CHolz> GespeichertesHolz(CBasePosition* pPosition, const CPunkt& a, const CPunkt& b)
{
    CRefPointer<CHolz> pHolz(new CHolz(pPosition, TRUE));
    pHolz->SetKoerper(HolzKisten({{a, b}}));
    return pHolz;
}

// A member without a position whose body is the box from a to b, its length along x: its frame x,
// z × x, z up, and its faces kinded in that frame.
inline CRefPointer<CHolz> HolzEntlang(const CPunkt& a, const CPunkt& b, const CPunkt& x)
{
    const CRefPointer<CHolz> pHolz(new CHolz(0));
    const CPunkt z(0, 0, 1);
    pHolz->SetRichtungen(x, z.Kreuzprodukt(x), z);
    const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{a, b}});
    BestimmeArten(*pKoerper, x, z.Kreuzprodukt(x), z);
    pHolz->SetKoerper(pKoerper);
    return pHolz;
}

// A member of the position with the body.
inline CRefPointer<CHolz> HolzMit(CBasePosition* pPosition, CHolzMultiPlane* pKoerper)
{
    CRefPointer<CHolz> pHolz(new CHolz(pPosition, FALSE));
    pHolz->SetKoerper(pKoerper);
    return pHolz;
}

// The building computation switched on while the guard lives, as in the running program: machinings
// are deleted only then.
class CBerechnungEingeschaltet
{
public:
    CBerechnungEingeschaltet() { GetGesamtBerechnung()->Einschalten(); }
    ~CBerechnungEingeschaltet() { GetGesamtBerechnung()->Ausschalten(); }
    CBerechnungEingeschaltet(const CBerechnungEingeschaltet&) = delete;
    CBerechnungEingeschaltet& operator=(const CBerechnungEingeschaltet&) = delete;
};
