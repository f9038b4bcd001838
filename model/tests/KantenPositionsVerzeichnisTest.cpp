// The edge positions a pass collects: what it answers while open is what the store held when it
// opened, and a position that came or went between two passes is answered by the next one as the
// store walk without a pass answers it.
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/tests/TraegerKoerperTest.h"

#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kanten_positions_verzeichnis_test
{
namespace
{
class FFlugSparren : public CFlugSparren
{
public:
    explicit FFlugSparren(double dAbstand) { m_Abstand = Double(dAbstand); }
};

// An edge rafter on the edge of the plane with its pattern.
class FRandSparren : public FPosition<CKantenPosition>
{
public:
    FRandSparren(CTraegerKante* pKante, CTraegerFlaeche* pFlaeche, CHolzMuster* pMuster)
        : FPosition<CKantenPosition>(IDS_KIND_EDGE_RAFTER, pFlaeche)
    {
        SetKante(pKante);
        SetTraegerFlaeche(pFlaeche);
        m_pMuster = pMuster;
    }
};

using Positionen = std::vector<CKantenPosition*>;

struct KantenPositionsVerzeichnis : TraegerKoerperTest
{
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pFlaeche = Ablegen(m_pWand, 1);
        const std::vector<CTraegerKante*> kanten = m_pFlaeche->GetTraegerKanten();
        ASSERT_GE(kanten.size(), 2u);
        m_pKante = kanten[0];
        m_pAndere = kanten[1];
    }
    CKantenPosition* RandSparren(CTraegerKante* pKante, CHolzMuster* pMuster)
    {
        return Speichern<CKantenPosition>(new FRandSparren(pKante, m_pFlaeche, pMuster));
    }
    // What the store walk answers, which an open pass must answer alike.
    struct SAntworten
    {
        Positionen aufKante, aufAndererKante, flugSparren;
        bool operator==(const SAntworten&) const = default;
    };
    SAntworten Antworten() const
    {
        return {CKantenPositionsVerzeichnis::AufKante(*m_pKante),
                CKantenPositionsVerzeichnis::AufKante(*m_pAndere),
                CKantenPositionsVerzeichnis::MitFlugSparren()};
    }
    static bool Enthaelt(const Positionen& positionen, const CKantenPosition* pPosition)
    {
        return std::find(positionen.begin(), positionen.end(), pPosition) != positionen.end();
    }

    CTraegerFlaeche* m_pFlaeche = nullptr;
    CTraegerKante* m_pKante = nullptr;
    CTraegerKante* m_pAndere = nullptr;
};
} // namespace

TEST_F(KantenPositionsVerzeichnis, EachPassAnswersAsTheStoreStoodWhenItOpened)
{
    CKantenPosition* pWeit = RandSparren(m_pKante, new FFlugSparren(0.2));
    CKantenPosition* pSchlicht = RandSparren(m_pAndere, new CHolzMuster);
    CKantenPosition* pAndere = RandSparren(m_pAndere, new FFlugSparren(0.0));
    const SAntworten ohnePass = Antworten();
    EXPECT_EQ(ohnePass.aufKante, Positionen{pWeit});
    EXPECT_EQ(ohnePass.aufAndererKante.size(), 2u);
    EXPECT_TRUE(Enthaelt(ohnePass.aufAndererKante, pSchlicht) && Enthaelt(ohnePass.aufAndererKante, pAndere));
    EXPECT_EQ(ohnePass.flugSparren.size(), 2u) << "the plain pattern is no verge rafter";
    {
        const CKantenPositionsVerzeichnis::CDurchgang pass;
        EXPECT_EQ(Antworten(), ohnePass) << "the same positions in the same order";
        EXPECT_TRUE(pWeit->IstErstePosition());
    }

    // A nearer verge rafter comes between two passes: the next pass knows it as the first.
    CKantenPosition* pNah = RandSparren(m_pKante, new FFlugSparren(0.1));
    const SAntworten mitNahem = Antworten();
    EXPECT_EQ(mitNahem.aufKante.size(), 2u);
    {
        const CKantenPositionsVerzeichnis::CDurchgang pass;
        EXPECT_EQ(Antworten(), mitNahem);
        EXPECT_TRUE(pNah->IstErstePosition());
        EXPECT_FALSE(pWeit->IstErstePosition());
    }

    // It goes again between two passes, another goes while a pass is open: neither is answered
    // after it went.
    pNah->RemoveFromDataBase();
    {
        const CKantenPositionsVerzeichnis::CDurchgang pass;
        EXPECT_EQ(Antworten(), ohnePass) << "as before it came";
        EXPECT_TRUE(pWeit->IstErstePosition());
        pAndere->RemoveFromDataBase();
        EXPECT_EQ(CKantenPositionsVerzeichnis::AufKante(*m_pAndere), Positionen{pSchlicht});
        EXPECT_EQ(CKantenPositionsVerzeichnis::MitFlugSparren(), Positionen{pWeit});
    }
    EXPECT_EQ(CKantenPositionsVerzeichnis::MitFlugSparren(), Positionen{pWeit});
}

TEST_F(KantenPositionsVerzeichnis, AnInnerPassGivesTheOuterOneBack)
{
    CKantenPosition* pErste = RandSparren(m_pKante, new FFlugSparren(0.0));
    const CKantenPositionsVerzeichnis::CDurchgang aeusserer;
    CKantenPosition* pZweite = nullptr;
    {
        const CKantenPositionsVerzeichnis::CDurchgang innerer;
        EXPECT_EQ(CKantenPositionsVerzeichnis::MitFlugSparren(), Positionen{pErste});
        pZweite = RandSparren(m_pKante, new FFlugSparren(0.1));
        EXPECT_EQ(CKantenPositionsVerzeichnis::MitFlugSparren(), Positionen{pErste})
            << "collected as it opened";
    }
    EXPECT_EQ(CKantenPositionsVerzeichnis::MitFlugSparren(), Positionen{pErste}) << "the outer pass's again";
    EXPECT_FALSE(Enthaelt(CKantenPositionsVerzeichnis::AufKante(*m_pKante), pZweite));
}
} // namespace kanten_positions_verzeichnis_test
