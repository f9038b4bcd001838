// The optimisation sheet's memory of its steps: the first step is undone only by "Reset all", Undo
// goes back to the state after the first step, leaving with No restores every definition, a step
// that leaves no roof is taken back; the reference is set only when it differs.
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/roof/OptUndoBuffer.h"

#include <gtest/gtest.h>

#include <utility>

namespace opt_undo_buffer_test
{
namespace
{
// A definition whose data are its eaves height; a step sets it to the target's height.
class CDefinition : public IOptDefinition
{
public:
    explicit CDefinition(double dTraufhoehe) { m_Daten.m_E = Double(dTraufhoehe); }
    CProfilDaten GetProfilDaten() const override { return m_Daten; }
    void SetProfilDaten(const CProfilDaten& daten) override { m_Daten = daten; }
    bool BerechneProfilDaten(const CPunkt& ziel, int, CProfilDaten& neu) const override
    {
        if (ziel.z < 0.0)
            return false;
        neu = m_Daten;
        neu.m_E = Double(ziel.z);
        return true;
    }
    double E() const { return m_Daten.m_E.m_Value; }

private:
    CProfilDaten m_Daten;
};

class CUmgebung : public IOptUmgebung
{
public:
    EErgebnis Neuberechnen() override
    {
        ++m_nBerechnungen;
        return m_Ergebnis;
    }
    void WarnungNichtMoeglich() override { ++m_nWarnungen; }
    bool FrageUebernehmen() override
    {
        ++m_nFragen;
        return m_bJa;
    }
    EErgebnis m_Ergebnis = EErgebnis::kItems;
    bool m_bJa = true;
    int m_nBerechnungen = 0;
    int m_nWarnungen = 0;
    int m_nFragen = 0;
};

class OptSitzung : public ::testing::Test
{
protected:
    // One step: the definitions moved to the height, then the step's end.
    void Schritt(std::initializer_list<CDefinition*> definitionen, double dHoehe)
    {
        for (CDefinition* pDefinition : definitionen)
            m_Sitzung.AenderungMelden(pDefinition, CPunkt(0, 0, dHoehe), 2);
        m_Sitzung.AenderungMelden(nullptr, CPunkt(), 0);
    }

    CUmgebung m_Umgebung;
    COptSitzung m_Sitzung{m_Umgebung};
    CDefinition m_A{2.0};
    CDefinition m_B{3.0};
};

TEST_F(OptSitzung, UndoGoesBackToTheStateAfterTheFirstStep)
{
    Schritt({&m_A}, 2.5);
    EXPECT_DOUBLE_EQ(m_A.E(), 2.5);
    EXPECT_FALSE(m_Sitzung.IsRueckgaengigMoeglich()) << "the first step is undone only by Reset all";
    EXPECT_TRUE(m_Sitzung.IsZuruecksetzenMoeglich());

    Schritt({&m_A, &m_B}, 2.8);
    EXPECT_DOUBLE_EQ(m_A.E(), 2.8);
    EXPECT_DOUBLE_EQ(m_B.E(), 2.8);
    EXPECT_TRUE(m_Sitzung.IsRueckgaengigMoeglich());
    EXPECT_EQ(m_Sitzung.Rueckgaengig(), 1);
    EXPECT_DOUBLE_EQ(m_A.E(), 2.5);
    EXPECT_DOUBLE_EQ(m_B.E(), 3.0);
    EXPECT_FALSE(m_Sitzung.IsRueckgaengigMoeglich());

    Schritt({&m_B}, 1.0);
    EXPECT_EQ(m_Sitzung.AllesZuruecksetzen(), 1);
    EXPECT_DOUBLE_EQ(m_A.E(), 2.0) << "the state at opening";
    EXPECT_DOUBLE_EQ(m_B.E(), 3.0);
    EXPECT_FALSE(m_Sitzung.IsZuruecksetzenMoeglich());
    EXPECT_FALSE(m_Sitzung.IsRueckgaengigMoeglich());
}

TEST_F(OptSitzung, LeavingWithNoRestoresEveryDefinition)
{
    Schritt({&m_A}, 2.5);
    Schritt({&m_B}, 4.0);
    m_Umgebung.m_bJa = false;
    const int nVorher = m_Umgebung.m_nBerechnungen;
    m_Sitzung.Verlassen();
    EXPECT_EQ(m_Umgebung.m_nFragen, 1);
    EXPECT_DOUBLE_EQ(m_A.E(), 2.0);
    EXPECT_DOUBLE_EQ(m_B.E(), 3.0);
    EXPECT_EQ(m_Umgebung.m_nBerechnungen, nVorher + 1);

    // Yes keeps the data; without changes nothing is asked.
    COptSitzung behalten(m_Umgebung);
    behalten.AenderungMelden(&m_A, CPunkt(0, 0, 2.2), 2);
    m_Umgebung.m_bJa = true;
    behalten.Verlassen();
    EXPECT_DOUBLE_EQ(m_A.E(), 2.2);
    COptSitzung ohne(m_Umgebung);
    ohne.Verlassen();
    EXPECT_EQ(m_Umgebung.m_nFragen, 2);
}

// A step that leaves no roof items is taken back with the warning; one whose roof failed is taken
// back without it: the failure was told.
TEST(OptSitzungSchritt, AStepThatLeavesNoRoofIsTakenBack)
{
    using EErgebnis = IOptUmgebung::EErgebnis;
    for (const auto& [ergebnis, nWarnungen] :
         {std::pair{EErgebnis::kKeineItems, 1}, {EErgebnis::kDachGescheitert, 0}})
    {
        SCOPED_TRACE(static_cast<int>(ergebnis));
        CUmgebung umgebung;
        COptSitzung sitzung(umgebung);
        CDefinition a{2.0};
        CDefinition b{3.0};
        sitzung.AenderungMelden(&a, CPunkt(0, 0, 2.5), 2);
        sitzung.AenderungMelden(nullptr, CPunkt(), 0);
        umgebung.m_Ergebnis = ergebnis;
        sitzung.AenderungMelden(&b, CPunkt(0, 0, 9.0), 2);
        const int nVorher = umgebung.m_nBerechnungen;
        EXPECT_EQ(sitzung.AenderungMelden(nullptr, CPunkt(), 0), 0);
        EXPECT_EQ(umgebung.m_nWarnungen, nWarnungen);
        EXPECT_EQ(umgebung.m_nBerechnungen, nVorher + 2) << "computed again with the data taken back";
        EXPECT_DOUBLE_EQ(b.E(), 3.0);
        EXPECT_DOUBLE_EQ(a.E(), 2.5) << "the earlier step stays";

        // A definition that finds no data is not recorded.
        umgebung.m_Ergebnis = EErgebnis::kItems;
        EXPECT_EQ(sitzung.AenderungMelden(&b, CPunkt(0, 0, -1.0), 2), 0);
        EXPECT_FALSE(sitzung.IsRueckgaengigMoeglich());
    }
}

TEST(OptBezug, TheSameReferenceTwiceChangesNothing)
{
    COptBezug bezug;
    EXPECT_EQ(bezug.Setzen(nullptr, 0.0), 0) << "none, as before";
    const CPunkt ursprung(2, 1, 0);
    EXPECT_EQ(bezug.Setzen(&ursprung, kPi / 2), 1);
    EXPECT_EQ(bezug.Setzen(&ursprung, kPi / 2), 0);
    EXPECT_NEAR(bezug.GetWinkel(), kPi / 2, 1e-12);
    // A point one along the turned axis from the reference point.
    EXPECT_TRUE(PunktNahe(bezug.InBezug(CPunkt(2, 2, 0.5)), CPunkt(1, 0, 0.5)));
    EXPECT_TRUE(PunktNahe(bezug.AusBezug(CPunkt(1, 0, 0.5)), CPunkt(2, 2, 0.5)));
    EXPECT_EQ(bezug.Setzen(nullptr, kZweiPi), 1) << "a full turn is none";
    EXPECT_FALSE(bezug.IsGesetzt());
    EXPECT_EQ(bezug.GetWinkel(), 0.0);
    EXPECT_TRUE(PunktNahe(bezug.InBezug(CPunkt(2, 2, 0.5)), CPunkt(2, 2, 0.5)));
}
} // namespace
} // namespace opt_undo_buffer_test
