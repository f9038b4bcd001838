// The member list against the plain list of pointers, whose walks are the oracle: the same nodes in
// the same order and the same answers after every operation, dying members included.
#include "model/members/TypedHolzList.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <new>
#include <random>
#include <vector>

namespace typed_holz_list_test
{
// A member that always lives at one address, so that a member made after another died there is
// the case an allocator may produce at any time.
class FPlatzHolz : public CHolz
{
public:
    // Every instance gets the same static storage, so at most one may live at a time. A second one
    // would be built over the first.
    static void* operator new(std::size_t nGroesse)
    {
        EXPECT_LE(nGroesse, sizeof(s_Platz));
        return s_Platz.data();
    }
    // Nothing to free, as the storage is static. The destructor has already run by then, so the
    // place is ready for the next member.
    static void operator delete(void*) {}

private:
    alignas(std::max_align_t) static inline std::array<unsigned char, 4096> s_Platz{};
};

// The members of both lists from head to tail.
template <class Liste> std::vector<CHolz*> Eintraege(const Liste& liste)
{
    // GetNext returns the current entry and moves the position on, so the loop ends after the
    // tail. Comparing two such vectors checks order, duplicates and length at once.
    std::vector<CHolz*> hoelzer;
    for (POSITION position = liste.GetHeadPosition(); position;)
        hoelzer.push_back(*liste.GetNext(position));
    return hoelzer;
}

// Where the first node naming the member stands, -1 for none.
template <class Liste> int Stelle(const Liste& liste, const CHolz* pHolz)
{
    // Positions of two different lists cannot be compared, so the found node is turned into its
    // index. If nothing was found, gesucht is null, matches no node, and the walk ends at -1.
    const POSITION gesucht = liste.FindeEintrag(pHolz);
    int n = 0;
    for (POSITION position = liste.GetHeadPosition(); position; ++n)
    {
        if (position == gesucht)
            return n;
        liste.GetNext(position);
    }
    return -1;
}

// The node at a place of the list.
template <class Liste> POSITION KnotenAn(const Liste& liste, int nStelle)
{
    // The place must be below the count, because the walk does not check for the end. Place 0
    // gives the head.
    POSITION position = liste.GetHeadPosition();
    while (nStelle-- > 0)
        liste.GetNext(position);
    return position;
}

// The list under test and its oracle. Every operation has to reach both, or they drift apart for
// reasons of the test's own making.
struct Listen
{
    CTypedHolzList liste;
    CList_Ptr<CHolz> orakel;
};

TEST(TypedHolzListTest, EveryOperationKeepsTheNodesAndTheAnswersOfThePlainList)
{
    // Fixed seeds make each run repeat the same operations, so the step and seed in a failure
    // message lead back to it.
    for (const unsigned nSeed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
    {
        std::mt19937 zufall(nSeed);
        std::vector<CRefPointer<CHolz>> hoelzer;
        // A pool this small makes the same member enter the list again and again, which exercises
        // duplicate entries.
        for (int n = 0; n < 6; ++n)
            hoelzer.emplace_back(new CHolz);
        // The last slot is reserved for the member with the fixed address; the refill after each
        // step relies on that.
        hoelzer.emplace_back(new FPlatzHolz);
        const auto irgendeins = [&]() -> CHolz* { return hoelzer[zufall() % hoelzer.size()]; };
        // Needs a list that is not empty, since the remainder by a count of 0 is undefined. The
        // operation using it returns early in that case.
        const auto irgendwo = [&](const Listen& l)
        { return static_cast<int>(zufall() % l.orakel.GetCount()); };

        Listen l;
        const std::vector<std::pair<const char*, std::function<void()>>> operationen = {
            {"add",
             [&]
             {
                 // Drawn once for both lists; a second draw would give them different members.
                 CHolz* pHolz = irgendeins();
                 l.liste.AddTail(pHolz);
                 l.orakel.AddTail(pHolz);
             }},
            {"add twice",
             [&]
             {
                 CHolz* pHolz = irgendeins();
                 for (int n = 0; n < 2; ++n)
                 {
                     l.liste.AddTail(pHolz);
                     l.orakel.AddTail(pHolz);
                 }
             }},
            {"add none", [&] { l.liste.AddTail(nullptr), l.orakel.AddTail(nullptr); }},
            {"remove at a position",
             [&]
             {
                 if (l.orakel.IsEmpty())
                     return;
                 const int nStelle = irgendwo(l);
                 POSITION position = KnotenAn(l.liste, nStelle);
                 l.liste.RemoveAt(position);
                 // RemoveAt takes the position by reference and clears it, so it cannot be used to
                 // walk on.
                 EXPECT_EQ(position, nullptr);
                 position = KnotenAn(l.orakel, nStelle);
                 l.orakel.RemoveAt(position);
             }},
            {"remove head",
             [&]
             {
                 if (l.orakel.IsEmpty())
                     return;
                 POSITION position = l.liste.GetHeadPosition();
                 l.liste.RemoveAt(position);
                 position = l.orakel.GetHeadPosition();
                 l.orakel.RemoveAt(position);
             }},
            {"remove all", [&] { l.liste.RemoveAll(), l.orakel.RemoveAll(); }},
            {"remove every entry of one member",
             [&]
             {
                 const CHolz* pHolz = irgendeins();
                 // Searches afresh after each removal, because the removal clears the position.
                 // The loop ends when no entry of the member is left.
                 for (POSITION position = l.liste.FindeEintrag(pHolz); position;
                      position = l.liste.FindeEintrag(pHolz))
                     l.liste.RemoveAt(position);
                 for (POSITION position = l.orakel.FindeEintrag(pHolz); position;
                      position = l.orakel.FindeEintrag(pHolz))
                     l.orakel.RemoveAt(position);
             }},
            {"a member dies and another takes its place",
             [&] { hoelzer[zufall() % hoelzer.size()] = nullptr, hoelzer.back() = nullptr; }},
            {"remove the dead",
             [&]
             {
                 // The returned position must be the head of what remains after the dead entries
                 // have gone.
                 const POSITION kopf = l.liste.EntferneTote();
                 EXPECT_EQ(kopf, l.liste.GetHeadPosition());
                 l.orakel.EntferneTote();
             }},
        };

        for (int nSchritt = 0; nSchritt < 400; ++nSchritt)
        {
            const auto& [pName, operation] = operationen[zufall() % operationen.size()];
            operation();
            // Refills the emptied slots before anything is compared. The new FPlatzHolz then
            // stands at the dead one's address while nodes of the dead one may still be in the
            // list, and a lookup that trusted the address alone would confuse them.
            for (CRefPointer<CHolz>& pHolz : hoelzer)
                if (!pHolz)
                    pHolz = &pHolz == &hoelzer.back() ? new FPlatzHolz : new CHolz;

            const std::string kontext = std::string(pName) + " at step " + std::to_string(nSchritt) +
                                        ", seed " + std::to_string(nSeed);
            // Stops at the first difference, since every later step would only carry it on.
            ASSERT_EQ(Eintraege(l.liste), Eintraege(l.orakel)) << kontext;
            ASSERT_EQ(l.liste.GetCount(), l.orakel.GetCount()) << kontext;
            std::vector<CHolz*> gefragt(hoelzer.begin(), hoelzer.end());
            // Null is asked for as well, because the operations also add entries without a member.
            gefragt.push_back(nullptr);
            for (const CHolz* pHolz : gefragt)
            {
                EXPECT_EQ(Stelle(l.liste, pHolz), Stelle(l.orakel, pHolz)) << kontext;
                EXPECT_EQ(l.liste.Enthaelt(pHolz), l.orakel.Enthaelt(pHolz)) << kontext;
            }
        }
    }
}
} // namespace typed_holz_list_test
