/*
 * Checks roof side profiles in three respects: how they link into a ring, how each one keeps its
 * stack of planes, and how nodes and profiles are stored and read back. Sides and planes are built
 * from plain angles. A node created with a profile hangs itself on top of that profile's stack and
 * goes with it, which is why the tests create nodes with a bare new and do not keep or delete
 * them. The storage tests build records by hand, compare them with what the classes write, and
 * load them whole and cut short.
 */
#include "model/roof/EbenenProfil.h"
#include "model/tests/ArchivFassungen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;

// A plane rising at the slope away from the side along the direction azimuth, through the
// origin's foot height d; slope pi/2 is the vertical wall plane.
CPunkt Normale(double dRichtung, double dNeigung)
{
    // The roof rises to the left of the side's direction.
    return CPunkt(std::sin(dRichtung) * std::sin(dNeigung), -std::cos(dRichtung) * std::sin(dNeigung),
                  std::cos(dNeigung));
}

// Builds a side without planes or neighbours. The TRUE makes 1.0 and dRichtung a length and an
// azimuth, not x and y.
std::unique_ptr<CEbenenProfil> Profil(double dRichtung, int nArt)
{
    auto pProfil = std::make_unique<CEbenenProfil>();
    pProfil->SetRichtung(CPunkt(1.0, dRichtung, 0.0, TRUE, FALSE));
    pProfil->SetArt(nArt);
    return pProfil;
}

TEST(CEbenenProfilTest, CornerKindFromTheDirections)
{
    const auto ost = Profil(0.0, CEbenenProfil::Traufe);
    // The code follows the turn from the eastward side to the other: 2 for the same direction, 3
    // for the opposite one, 4 for a turn to the left and 5 for one to the right. The oblique
    // angles show that the sign of the turn decides, not a right angle.
    const struct
    {
        double dRichtung;
        int nEckArt;
    } faelle[] = {{0.0, 2}, {kPi, 3}, {kPi / 2, 4}, {-kPi / 2, 5}, {kPi / 4, 4}, {-3 * kPi / 4, 5}};
    for (const auto& fall : faelle)
        EXPECT_EQ(ost->GetEckArt(Profil(fall.dRichtung, CEbenenProfil::Traufe).get(), 0), fall.nEckArt)
            << fall.dRichtung;

    // With switch bit 2 the other's direction comes from its lowest plane's level lines.
    auto nord = Profil(kPi / 2, CEbenenProfil::Traufe);
    // The plane is deliberately at odds with its side: the side points north, but the plane's
    // level lines run east. Without the bit the corner is a left turn, 4; with it the two
    // directions agree, 2.
    new CEbenenKnoten(nord.get(), Normale(0.0, kPi / 4), 0.0, nullptr, kHoeheUnten);
    EXPECT_EQ(ost->GetEckArt(nord.get(), 0), 4);
    EXPECT_EQ(ost->GetEckArt(nord.get(), 2), 2);
}

TEST(CEbenenProfilTest, RingOfFourGablesHeadedByTheFirst)
{
    std::vector<std::unique_ptr<CEbenenProfil>> ring;
    for (int i = 0; i < 4; ++i)
    {
        CMittlungsEbene* pWand = new CMittlungsEbene(Normale(i * kPi / 2, kPi / 2), 0.0, nullptr, 0);
        // The first profile has no ring to join and passes null. Each later one names the first as
        // head and is put in just before it, so the ring keeps the order of creation.
        ring.push_back(
            std::make_unique<CEbenenProfil>(ring.empty() ? nullptr : ring.front().get(), pWand, 0.0));
    }
    for (int i = 0; i < 4; ++i)
    {
        // The remainders close the ring: the profile after 3 is 0, and the one before 0 is (0 + 3)
        // % 4 = 3.
        EXPECT_EQ(ring[i]->GetNaechstes(FALSE), ring[(i + 1) % 4].get()) << i;
        EXPECT_EQ(ring[i]->GetVorheriges(FALSE), ring[(i + 3) % 4].get()) << i;
        EXPECT_EQ(ring[i]->GetArt(), CEbenenProfil::Giebel);
        EXPECT_EQ(ring[i]->GetAeltestes()->GetZustand(), CMittlungsEbene::SenkrechtErste);
        // No direction was set; it comes from the wall's normal. For i = 1 the normal is 1, 0 and
        // the side runs along 0, 1.
        EXPECT_TRUE(
            PunktNahe(ring[i]->GetRichtung(), CPunkt(std::cos(i * kPi / 2), std::sin(i * kPi / 2), 0)));
    }
    // Inserts are passed over on request.
    ring[1]->SetArt(CEbenenProfil::Einsatz);
    ring[2]->SetArt(CEbenenProfil::Einsatz);
    // Profiles 1 and 2 are both inserts now, so the search has to pass over two in a row in either
    // direction.
    EXPECT_EQ(ring[0]->GetNaechstes(TRUE), ring[3].get());
    EXPECT_EQ(ring[3]->GetVorheriges(TRUE), ring[0].get());
    // A profile leaving the ring closes it behind itself.
    ring.erase(ring.begin() + 1);
    // The erase moves the vector up, so ring[1] is now the profile created third. It is still an
    // insert, hence FALSE here.
    EXPECT_EQ(ring[0]->GetNaechstes(FALSE), ring[1].get());
    EXPECT_EQ(ring[1]->GetVorheriges(FALSE), ring[0].get());
}

TEST(CEbenenProfilTest, StackOfPlanesAndTheirStates)
{
    auto profil = Profil(0.0, CEbenenProfil::Traufe);
    // The order of creation is the order in the stack: each new node goes on top, so the wall must
    // come first.
    auto* pWand = new CEbenenKnoten(profil.get(), Normale(0.0, kPi / 2), 0.0, nullptr, kHoeheUnten);
    auto* pDach = new CEbenenKnoten(profil.get(), Normale(0.0, kPi / 4), 0.0, nullptr, 0.0);
    auto* pSteil = new CEbenenKnoten(profil.get(), Normale(0.0, kPi / 3), 0.0, nullptr, 2.0);
    EXPECT_EQ(profil->GetAeltestes(), pWand);
    EXPECT_EQ(profil->GetNeuestes(), pSteil);
    // A plane's upper height is the start height of the plane above it. The topmost has none above
    // and reports kHoeheOben.
    EXPECT_EQ(pWand->GetObereHoehe(), 0.0);
    EXPECT_EQ(pSteil->GetObereHoehe(), kHoeheOben);
    EXPECT_EQ(profil->FindeKnoten(pDach->GetEbene()), pDach);
    EXPECT_EQ(profil->FindeKnoten(nullptr), nullptr);

    // A pending overhang: the vertical first plane takes it, the planes above inherit it.
    profil->SetWartenderVersatz(0.4);
    EXPECT_EQ(profil->ErneuereZustaende(), 1);
    // kHoeheUnten means that no overhang is pending. The value was used up by the call, so a
    // second call below finds nothing to do and returns 0.
    EXPECT_EQ(profil->GetWartenderVersatz(), kHoeheUnten);
    EXPECT_EQ(pWand->GetZustand(), CMittlungsEbene::SenkrechtErste);
    // The state depends on the plane underneath: this one stands on the vertical wall, the next on
    // a sloped plane with the same level lines.
    EXPECT_EQ(pDach->GetZustand(), CMittlungsEbene::UeberSenkrechtGleich);
    EXPECT_EQ(pSteil->GetZustand(), CMittlungsEbene::ParallelStufe);
    EXPECT_DOUBLE_EQ(profil->GetVersatz(), 0.4);
    EXPECT_DOUBLE_EQ(pDach->GetVersatz(), 0.4);
    EXPECT_EQ(profil->ErneuereZustaende(), 0);

    profil->SetzeMarke(TRUE);
    // With the mark set the profile reports no offset, although 0.4 was read from it just before.
    EXPECT_EQ(profil->GetVersatz(), 0.0);

    // Taking the middle plane out joins its neighbours.
    delete pDach;
    // The deleted node has unlinked itself, so no call on the profile is needed.
    EXPECT_EQ(pWand->GetVorheriges(), pSteil);
    EXPECT_EQ(pSteil->GetNaechstes(), pWand);
    // The height now follows the new neighbour: it was 0.0, the start of the plane taken out, and
    // becomes 2.0.
    EXPECT_EQ(pWand->GetObereHoehe(), 2.0);
}

// Each displacement counts from the original place, not from the one before. Moving up by 1
// changes the distance of the 45 degree plane by +0.707, moving sideways by -0.707. If the two
// added up, the second check would find 0.
TEST(CEbenenProfilTest, DisplacementIsUndoneBeforeTheNext)
{
    auto profil = Profil(0.0, CEbenenProfil::Traufe);
    auto* pDach = new CEbenenKnoten(profil.get(), Normale(0.0, kPi / 4), 0.0, nullptr, kHoeheUnten);
    auto* pOben = new CEbenenKnoten(profil.get(), Normale(0.0, kPi / 4), 0.0, nullptr, 3.0);
    ASSERT_EQ(pDach->BestimmeZustaende(0.0), 1);
    const CPunkt hoch(0, 0, 1);
    EXPECT_EQ(profil->Verschiebe(&hoch), 1);
    EXPECT_DOUBLE_EQ(pOben->GetStartHoehe(), 4.0);
    EXPECT_NEAR(pDach->GetEbene()->GetD(), std::sqrt(0.5), 1e-12);
    const CPunkt seitlich(0, 1, 0);
    EXPECT_EQ(profil->Verschiebe(&seitlich), 1);
    // A sideways move leaves the height alone, so 3.0 shows that the earlier lift from 3.0 to 4.0
    // was taken back.
    EXPECT_DOUBLE_EQ(pOben->GetStartHoehe(), 3.0);
    EXPECT_NEAR(pDach->GetEbene()->GetD(), -std::sqrt(0.5), 1e-12);
    // A null displacement only undoes the last one and restores the original planes.
    EXPECT_EQ(profil->Verschiebe(nullptr), 1);
    EXPECT_NEAR(pDach->GetEbene()->GetD(), 0.0, 1e-12);
}

TEST(CEbenenProfilTest, EavesHeightsSnapToTheNeighbourWithinAMillimetre)
{
    // A difference of 0.5 mm is within the limit and the neighbour's height is taken over; at 2 mm
    // the side keeps its own 2.0.
    for (const auto& [dNachbar, dErwartet] :
         {std::pair{2.0005, 2.0005}, std::pair{2.002, 2.0}, std::pair{2.0, 2.0}})
    {
        auto nachbar = Profil(kPi / 2, CEbenenProfil::Traufe);
        new CEbenenKnoten(nachbar.get(), Normale(kPi / 2, kPi / 2), 0.0, nullptr, kHoeheUnten);
        new CEbenenKnoten(nachbar.get(), Normale(kPi / 2, kPi / 4), 0.0, nullptr, dNachbar);
        // The neighbour is linked first and alone, so that the profile below has a ring to join
        // and a height to compare with.
        nachbar->Verlinke(nullptr, 0.0);

        auto profil = Profil(0.0, CEbenenProfil::Traufe);
        auto* pWand = new CEbenenKnoten(profil.get(), Normale(0.0, kPi / 2), 0.0, nullptr, kHoeheUnten);
        auto* pDach = new CEbenenKnoten(profil.get(), Normale(0.0, kPi / 4), 0.0, nullptr, 2.0);
        profil->Verlinke(nachbar.get(), 0.0);
        EXPECT_DOUBLE_EQ(pDach->GetStartHoehe(), dErwartet) << dNachbar;
        // The wall moves out so that the roof plane still starts on it.
        EXPECT_NEAR(pWand->GetEbene()->GetD(), -(dErwartet - 2.0), 1e-12) << dNachbar;
    }
}

TEST(CEbenenProfilTest, NodeStoresVersion3AndReadsOlderVersions)
{
    const CRefPointer<CEbenenKnoten> knoten(
        new CEbenenKnoten(nullptr, new CMittlungsEbene(CPunkt(0, 0, 1), 2.0, nullptr, 0), 1.5));
    const Bytes record = Store(knoten);
    const CRefPointer<CEbenenKnoten> gelesen = Load<CEbenenKnoten>(record);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetStartHoehe(), 1.5);
    ASSERT_TRUE(gelesen->GetEbene());
    EXPECT_TRUE(gelesen->GetEbene()->IsIdentisch(*knoten->GetEbene()));
    JederAbschnittScheitert<CEbenenKnoten>(record);

    const Bytes ebene = Store(knoten->GetEbene());
    // An archive writes a null object reference as the 16-bit tag 0, so this stands for each link
    // the node does not have.
    const Bytes nichts = Le16(0);
    // Versions 1 and 2 carry extra fields before the start height. The 77 and 88 only have to be
    // stepped over; if one were misread, the 1.5 and the plane after it would come out wrong.
    const struct
    {
        WORD wVersion;
        Bytes felder;
    } alte[] = {
        {3, nichts + Le64(1.5) + ebene + nichts + nichts},
        {1, nichts + Le32(77) + Le64(1.5) + ebene + nichts + nichts},
        {2, nichts + Le32(88) + nichts + Le32(77) + Le64(1.5) + ebene + nichts + nichts},
    };
    for (const auto& alt : alte)
    {
        const Bytes fassung = AlteFassung<CEbenenKnoten, CRefObject>(
            alt.wVersion,
            [&](CArchive& ar) { ar.Write(alt.felder.data(), static_cast<UINT>(alt.felder.size())); });
        if (alt.wVersion == 3)
        {
            // The hand-built version 3 must match what the class writes, byte for byte. This
            // confirms the layout on which the older records here are modelled.
            EXPECT_EQ(fassung, record);
        }
        const CRefPointer<CEbenenKnoten> v = Load<CEbenenKnoten>(fassung);
        ASSERT_TRUE(v) << alt.wVersion;
        EXPECT_EQ(v->GetStartHoehe(), 1.5) << alt.wVersion;
        EXPECT_TRUE(v->GetEbene()) << alt.wVersion;
        JederAbschnittScheitert<CEbenenKnoten>(fassung);
    }
    // The two values just outside the readable range of 1 to 3.
    for (WORD wVersion : {0, 4})
        EXPECT_EQ(Ursache<CEbenenKnoten>(AlteFassung<CEbenenKnoten, CRefObject>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}
} // namespace

TEST(CEbenenProfilTest, TheReadStackHoldsEveryNodeWhicheverNodeTheReadBeganWith)
{
    // A roof graph refers to the nodes of a profile, so that a read may begin with any of them and
    // reach the profile from there, before that node has read its links.
    auto profil = Profil(0.0, CEbenenProfil::Traufe);
    std::vector<CEbenenKnoten*> knoten;
    for (double dNeigung : {kPi / 2, kPi / 4, kPi / 3})
        knoten.push_back(new CEbenenKnoten(profil.get(), Normale(0.0, dNeigung), 0.0, nullptr, 0.0));
    for (std::size_t nErster = 0; nErster < knoten.size(); ++nErster)
    {
        SCOPED_TRACE(nErster);
        // What holds the profile in a roof graph, the roof intersection, is not read here.
        CRefPointer<CEbenenKnoten> gelesen;
        CRefPointer<CEbenenProfil> pProfil;
        ASSERT_EQ(LoadWith(Store(knoten[nErster]),
                           [&](CArchive& ar)
                           {
                               // The read accepts an object of any class, so the cast decides
                               // whether it is a node. A null result is caught by the assertion
                               // after the read.
                               gelesen = dynamic_cast<CEbenenKnoten*>(ar.ReadObject(nullptr));
                               if (gelesen)
                                   pProfil = gelesen->GetProfil();
                           }),
                  CArchiveException::none);
        ASSERT_TRUE(gelesen && pProfil);
        std::vector<int> haltende;
        for (CEbenenKnoten* pKnoten = pProfil->GetAeltestes(); pKnoten; pKnoten = pKnoten->GetVorheriges())
            haltende.push_back(pKnoten->m_nRefCount - (pKnoten == gelesen ? 1 : 0));
        EXPECT_EQ(haltende, (std::vector<int>{1, 1, 1})) << "the stack holds each node once";
        // Locals are destroyed in reverse order, so the profile would go before this reference.
        // Letting go here leaves the stack as the node's last holder.
        gelesen = nullptr;
    }
}

TEST(CEbenenProfilTest, AReadStackGoesWholeWithItsProfileWhateverItsRecordNamesTheNewest)
{
    auto profil = Profil(0.0, CEbenenProfil::Traufe);
    std::vector<CEbenenKnoten*> knoten;
    for (double dNeigung : {kPi / 2, kPi / 4, kPi / 3})
        knoten.push_back(new CEbenenKnoten(profil.get(), Normale(0.0, dNeigung), 0.0, nullptr, 0.0));
    // The profile's record with the given node as the newest; a damaged one may name a node that
    // has another above it, which then unlinks itself without moving the profile's end.
    const CRefPointer<CObjPunkt> pRichtung(new CObjPunkt(profil->GetRichtung()));
    // Writes the profile's fields by hand in the order its own storing uses, with the newest node
    // left open. The comparison below checks that order against the real record.
    const auto record = [&](const CEbenenKnoten* pNeuestes)
    {
        return StoreWith(
            [&](CArchive& ar)
            {
                ar.WriteClass(RUNTIME_CLASS(CEbenenProfil));
                // Registers the profile as already written, right after its class. The nodes'
                // links back to it then become references and do not store it a second time.
                ar.MapObject(profil.get());
                const CObject* pNichts = nullptr;
                ar << WORD{1} << LONG{CEbenenProfil::Traufe << 1} << kHoeheUnten << kHoeheUnten << kHoeheUnten
                   << pNichts << pNichts << pRichtung << pNichts << knoten.front() << pNeuestes << pNichts
                   << pNichts;
            });
    };
    ASSERT_EQ(record(knoten.back()), Store(profil.get())) << "the record as the profile writes it";
    // Only knoten[2] is the true top. The other two make the record name a node that still has one
    // or two above it, yet all three must be read and freed.
    for (const CEbenenKnoten* pNeuestes : {knoten[2], knoten[1], knoten[0]})
    {
        const Bytes bytes = record(pNeuestes);
        CRefPointer<CEbenenProfil> pGelesen = Load<CEbenenProfil>(bytes);
        ASSERT_TRUE(pGelesen);
        // CPtr does not keep its node alive and turns null when the node is deleted, which lets
        // the test look at the nodes after their profile is gone.
        std::vector<CPtr<CEbenenKnoten>> gestapelt;
        for (CEbenenKnoten* pKnoten = pGelesen->GetAeltestes(); pKnoten; pKnoten = pKnoten->GetVorheriges())
            gestapelt.emplace_back(pKnoten);
        ASSERT_EQ(gestapelt.size(), knoten.size());
        pGelesen = nullptr;
        for (const CPtr<CEbenenKnoten>& pKnoten : gestapelt)
            EXPECT_FALSE(pKnoten) << "every node goes with its profile, once";
        // A record cut short leaves its profile without a stack to delete.
        JederAbschnittScheitert<CEbenenProfil>(bytes);
    }
}
