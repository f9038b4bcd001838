// The repair after loading: zero-length house sides go one per scan, dormers whose pitch was never
// set are deleted in passes that end, and kind-6 dormers and those with a pitch stay.
#include "model/computation/object/GesamtBerechnung.h"

#include "geometry/NumberFunctions.h"
#include "model/openings/Gaupe.h"
#include "model/removal/LoeschNachbarn.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/GrundrissTestHilfen.h"

#include <gtest/gtest.h>

namespace nach_laden_test
{
namespace
{
constexpr double kRecht = kPi / 2;

// Takes a deleted dormer off its roof plane, unless told to fail as a broken cascade would.
class FNachbarn : public CLoeschNachbarn
{
public:
    // Counts the attempt before it may give up, so that failed attempts show in m_nVersuche too.
    // The dormers that stay are gathered first, then the plane is cleared and refilled, which
    // keeps their order. Dormer numbers start at 1, the array's indices at m_nBase.
    void GaupeVomDach(CGaupe& gaupe) override
    {
        ++m_nVersuche;
        if (m_bScheitern || !m_pEbene)
            return;
        CRefObjectArray<CGaupe> bleiben;
        for (int d = 1; d <= m_pEbene->GetGaupenAnzahl(); ++d)
            if (m_pEbene->GetGaupe(d) != &gaupe)
                bleiben.Add(m_pEbene->GetGaupe(d));
        m_pEbene->LoescheGaupen();
        for (int i = bleiben.m_nBase; i <= bleiben.GetUpperBound(); ++i)
            m_pEbene->AddGaupe(bleiben.GetAt(i));
    }
    // Set by the fixture, which holds the plane. While it is null a call is counted and changes
    // nothing.
    CKonstruktionsDachflaechenDialogTyp* m_pEbene = nullptr;
    bool m_bScheitern = false;
    int m_nVersuche = 0;
};

// One storey under the roof-ground name with a single roof plane 2.0 long as its side, and the
// fake removal service installed for the life of the test. The tests add dormers to that plane.
class NachLaden : public ::testing::Test
{
protected:
    NachLaden()
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        m_pEbene = new CKonstruktionsDachflaechenDialogTyp;
        m_pEbene->SetLaenge(2.0);
        m_pEbene->SetWinkel(kRecht);
        pHausGrund->AnhaengenHausseite(m_pEbene, FALSE);
        m_pGeschoss->AddHausGrund(pHausGrund);
        m_nachbarn.m_pEbene = m_pEbene;
    }
    // The returned pointer is not counted; the plane keeps the dormer alive. A test in which the
    // dormer may be deleted must hold it in a CRefPointer of its own. The status alone tells
    // whether a pitch was set, the pitch value is left untouched.
    CGaupe* Gaupe(int nArt, LONG nNeigungsStatus)
    {
        CRefPointer<CGaupe> pGaupe(new CGaupe);
        pGaupe->m_Art = Int(nArt);
        pGaupe->m_Neigung.m_Status = nNeigungsStatus;
        m_pEbene->AddGaupe(pGaupe);
        return pGaupe;
    }

    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4)};
    CRefPointer<CKonstruktionsDachflaechenDialogTyp> m_pEbene;
    FNachbarn m_nachbarn;
    // Declared after m_nachbarn and so destroyed before it: the service is uninstalled while the
    // object still exists.
    CScopedInstall<CLoeschNachbarn> m_installiert{&m_nachbarn};
};

TEST_F(NachLaden, JedeLeereHausseiteGehtEineProDurchlauf)
{
    CRefPointer<CGeschoss> pEG(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    // Two of these four sides and one of the next three have length 0, so 3 go and two sides
    // remain in each ground.
    CHausGrund* pErster =
        NeuerHausGrund(*pEG, {{2.0, kRecht}, {0.0, kRecht}, {2.0, kRecht}, {0.0, kRecht}}, 0.0);
    CHausGrund* pZweiter = NeuerHausGrund(*pEG, {{1.0, kRecht}, {1.0, kRecht}, {0.0, kRecht}}, 0.0);
    CRefObjectArray<CGeschoss> geschosse;
    geschosse.Add(pEG);
    geschosse.Add(m_pGeschoss);

    EXPECT_EQ(CGesamtBerechnung::EntferneLeereHausseiten(geschosse), 3);
    EXPECT_EQ(pErster->GetAnzahlHausseiten(), 2);
    EXPECT_EQ(pZweiter->GetAnzahlHausseiten(), 2);
    for (int n = 1; n <= pEG->GetAnzahlHausseiten(); ++n)
        EXPECT_GT(pEG->GetHausseite(n)->GetLaenge(), 0.0) << n;
    EXPECT_EQ(m_pGeschoss->GetAnzahlHausseiten(), 1) << "the roof ground keeps its side";
    // A second call finds nothing left to remove, so the repair may be repeated.
    EXPECT_EQ(CGesamtBerechnung::EntferneLeereHausseiten(geschosse), 0);
}

TEST_F(NachLaden, GaupenOhneNeigungGehen)
{
    CRefPointer<CGaupe> pOhne(Gaupe(CGaupe::kSchlepp, CBasisWert::kUnset));
    // Stays although its pitch is unset, because of its kind. The entered and the computed pitch
    // further down both count as set.
    CRefPointer<CGaupe> pRund(Gaupe(CGaupe::kRund, CBasisWert::kUnset));
    CRefPointer<CGaupe> pEingegeben(Gaupe(CGaupe::kGiebel, CBasisWert::kEntered));
    CRefPointer<CGaupe> pBerechnet(Gaupe(CGaupe::kTrapez, CBasisWert::kSet));
    CRefPointer<CGaupe> pAuchOhne(Gaupe(CGaupe::kOchsenauge, CBasisWert::kUnset));

    EXPECT_EQ(CGesamtBerechnung::LoescheGaupenOhneNeigung(*m_pGeschoss), 2);
    // The deleted ones were the first and the last, and the three between them keep their order.
    ASSERT_EQ(m_pEbene->GetGaupenAnzahl(), 3);
    EXPECT_EQ(m_pEbene->GetGaupe(1), pRund);
    EXPECT_EQ(m_pEbene->GetGaupe(2), pEingegeben);
    EXPECT_EQ(m_pEbene->GetGaupe(3), pBerechnet);
    // A project whose dormers all have a pitch keeps them.
    EXPECT_EQ(CGesamtBerechnung::LoescheGaupenOhneNeigung(*m_pGeschoss), 0);
    EXPECT_EQ(m_pEbene->GetGaupenAnzahl(), 3);
}

TEST_F(NachLaden, EineGaupeDieNichtGehtWirdNurEinmalVersucht)
{
    m_nachbarn.m_bScheitern = true;
    Gaupe(CGaupe::kSchlepp, CBasisWert::kUnset);
    Gaupe(CGaupe::kWalm, CBasisWert::kUnset);
    EXPECT_EQ(CGesamtBerechnung::LoescheGaupenOhneNeigung(*m_pGeschoss), 0);
    // Two dormers and two attempts: each is tried once and then passed over. Starting again with a
    // dormer that stays on the plane would never end.
    EXPECT_EQ(m_nachbarn.m_nVersuche, 2);
    EXPECT_EQ(m_pEbene->GetGaupenAnzahl(), 2);
}
} // namespace
} // namespace nach_laden_test
