// The objects a wall owns store the wall as their owner; they read it back only when the stored
// owner is a wall.
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/ProjektVersion.h"
#include "model/timberframe/WandEnde.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <functional>

namespace besitzerwand_test
{
using archiv_test::Bytes;

// A record of the owned object with pBesitzer stored in the owner's place, and its owner as read.
struct CBesitzerFall
{
    const char* pszArt;
    std::function<Bytes(const CKennungsObject* pBesitzer)> schreibe;
    std::function<const CObject*(CObject& gelesen)> besitzer;
};

Bytes SchichtenMit(const CKennungsObject* pBesitzer)
{
    return archiv_fassung::AlteFassung<CSchichten, CObject>(6,
                                                            [pBesitzer](CArchive& ar)
                                                            {
                                                                CRefObjectArray<CSchicht>().Serialize(ar);
                                                                ar.WriteObject(pBesitzer);
                                                                ar << LONG(0) << String() << LONG(0);
                                                            });
}

Bytes WandEndeMit(const CKennungsObject* pBesitzer)
{
    return archiv_fassung::AlteFassung<CWandEnde, CKennungsObject>(3,
                                                                   [pBesitzer](CArchive& ar)
                                                                   {
                                                                       ar << Winkel() << Double() << Double();
                                                                       ar.WriteObject(pBesitzer);
                                                                       ar << Int(1) << Double(0.1);
                                                                   });
}

// The archive's error reading the record, and whether the owner read is a wall; the owner is
// asked while the read holds it, as nothing else does.
int Lies(const CBesitzerFall& fall, const Bytes& bytes, bool& bWand)
{
    bWand = false;
    return archiv_test::LoadWith(bytes,
                                 [&](CArchive& ar)
                                 {
                                     const CRefPointer<CObject> pGelesen(ar.ReadObject(nullptr));
                                     bWand = pGelesen && dynamic_cast<const CWand*>(fall.besitzer(*pGelesen));
                                 });
}

TEST(BesitzerWand, TheLayersAndTheWallEndsReadTheirWallBackAndRefuseAnyOtherOwner)
{
    const CAktuelleProjektVersion version;
    const CBesitzerFall faelle[] = {
        {"layer set", SchichtenMit,
         [](CObject& gelesen)
         { return static_cast<const CObject*>(dynamic_cast<CSchichten&>(gelesen).GetWand()); }},
        {"wall end", WandEndeMit,
         [](CObject& gelesen) { return dynamic_cast<CWandEnde&>(gelesen).m_pWand.GetObject(); }},
    };
    const CRefPointer<CWand> pWand(new CWand);
    const CRefPointer<CWandEnde> pKeineWand(new CWandEnde);
    for (const CBesitzerFall& fall : faelle)
    {
        bool bWand = false;
        EXPECT_EQ(Lies(fall, fall.schreibe(pWand), bWand), CArchiveException::none) << fall.pszArt;
        EXPECT_TRUE(bWand) << fall.pszArt;
        EXPECT_EQ(Lies(fall, fall.schreibe(pKeineWand), bWand), CArchiveException::badClass)
            << fall.pszArt << ": an identity that is no wall";
    }
}
} // namespace besitzerwand_test
