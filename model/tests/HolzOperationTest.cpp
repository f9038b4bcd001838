// One body operation over a set of members: each result goes back to its own member with the kinds
// of the member faces it came from, and a failure gives every member its body back.
#include "model/members/HolzOperation.h"
#include "geometry/tests/BodyBooleanTestHilfen.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/members/Holz.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace holzoperation_test
{
// A member whose body is the box, its faces kinded along the world axes.
CRefPointer<CHolz> Holz(const Box& b)
{
    CRefPointer<CHolz> pHolz(new CHolz(0));
    pHolz->SetKoerper(HolzKisten({{CPunkt(b.x0, b.y0, b.z0), CPunkt(b.x1, b.y1, b.z1)}}));
    return pHolz;
}

// A tool slot across both members from above, 0.2 wide and 0.1 deep.
const Box kSchlitz = {0.4, -1, 0.1, 0.6, 2, 1};
const Box kErstes = {0, 0, 0, 1, 0.1, 0.2};
const Box kZweites = {0, 0.5, 0, 1, 0.6, 0.2};

class WerfendeOperation : public CHolzOperation
{
protected:
    void UebertrageFlaechenArten(CHolzMultiPlane&, const dictFlaechenZuordnung&, CHolz&) override
    {
        throw std::runtime_error("kinds");
    }
};
} // namespace holzoperation_test

using namespace holzoperation_test;

TEST(HolzOperation, EachMemberTakesItsOwnCutBodyWithItsFaceKinds)
{
    const CRefPointer<CHolz> erstes = Holz(kErstes), zweites = Holz(kZweites);
    const CRefPointer<CHolz> ohneKoerper(new CHolz(0));
    CHolzOperation operation;
    operation.AddHolz(ohneKoerper);
    operation.AddHolz(erstes);
    operation.AddHolz(zweites);
    CKoerperArray werkzeuge(1);
    werkzeuge.Add(Quader(kSchlitz));
    operation.AddWerkzeugkoerper(werkzeuge);
    operation.Ausfuehren();

    EXPECT_EQ(ohneKoerper->GetKoerper(), nullptr) << "a member without a body receives nothing";
    for (const auto& [pHolz, box] : {std::pair{erstes, kErstes}, std::pair{zweites, kZweites}})
    {
        const CHolzMultiPlane* pKoerper = pHolz->GetKoerper();
        ASSERT_NE(pKoerper, nullptr);
        EXPECT_NEAR(Volumen(*pKoerper), box.Volumen() - 0.2 * 0.1 * 0.1, 1e-9);
        CPunkt minimum, maximum;
        pHolz->HuellKoerper(minimum, maximum);
        EXPECT_NEAR(minimum.y, box.y0, 1e-9) << "the body is the member's own";
        EXPECT_NEAR(maximum.y, box.y1, 1e-9);
        // The long sides and heads keep their kinds; the slot's faces come from the tool and keep
        // the operation's kind.
        EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kAnfangsKopf), 1);
        EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kEndKopf), 1);
        EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kUnten), 1);
        EXPECT_GE(FlaechenDerArt(*pKoerper, CHolzFlaeche::kOben), 2);
        EXPECT_GE(FlaechenDerArt(*pKoerper, CHolzFlaeche::kUnbestimmt), 3);
    }
}

TEST(HolzOperation, MembersApartFromTheToolsOrWithoutToolsKeepTheirBodies)
{
    const CRefPointer<CHolz> abseits = Holz({5, 0, 0, 6, 0.1, 0.2});
    CHolzMultiPlane* pKoerper = abseits->GetKoerper();
    {
        CHolzOperation ohneWerkzeug;
        ohneWerkzeug.AddHolz(abseits);
        ohneWerkzeug.Ausfuehren();
        EXPECT_EQ(abseits->GetKoerper(), pKoerper);
    }
    CHolzOperation operation;
    operation.AddHolz(abseits);
    CKoerperArray werkzeuge(1);
    werkzeuge.Add(Quader(kSchlitz));
    operation.AddWerkzeugkoerper(werkzeuge);
    operation.Ausfuehren();
    EXPECT_EQ(abseits->GetKoerper(), pKoerper);
    EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kOben), 1);
}

TEST(HolzOperation, AMemberWhoseBodyVanishesKeepsNone)
{
    const CRefPointer<CHolz> holz = Holz(kErstes);
    CHolzOperation operation;
    operation.AddHolz(holz);
    CKoerperArray werkzeuge(1);
    werkzeuge.Add(Quader({-1, -1, -1, 2, 2, 2}));
    operation.AddWerkzeugkoerper(werkzeuge);
    operation.Ausfuehren();
    EXPECT_EQ(holz->GetKoerper(), nullptr);
}

TEST(HolzOperation, AFailureGivesEveryMemberItsBodyBack)
{
    const CRefPointer<CHolz> erstes = Holz(kErstes), zweites = Holz(kZweites);
    CHolzMultiPlane* pErster = erstes->GetKoerper();
    CHolzMultiPlane* pZweiter = zweites->GetKoerper();
    WerfendeOperation operation;
    operation.AddHolz(erstes);
    operation.AddHolz(zweites);
    CKoerperArray werkzeuge(1);
    werkzeuge.Add(Quader(kSchlitz));
    operation.AddWerkzeugkoerper(werkzeuge);
    EXPECT_THROW(operation.Ausfuehren(), std::runtime_error);
    EXPECT_EQ(erstes->GetKoerper(), pErster);
    EXPECT_EQ(zweites->GetKoerper(), pZweiter);
}
