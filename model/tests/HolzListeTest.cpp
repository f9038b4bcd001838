// The member's list records: one transfer record per part with the name cut to 8 characters and the
// part number, the planing of its machinings before the evaluator's, the kind texts.
#include "model/lists/TransferHolz.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/members/TypedBearbeitungsList.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

namespace holz_liste_test
{
class CFesterHobel : public CHobeln
{
public:
    double GetHobelWert(const CHolz& /*holz*/, const CHolzMultiPlane& /*teil*/) const override
    {
        return 0.005;
    }
};

// A member of two boxes of 1 and 2.5 metres along x, without position.
CRefPointer<CHolz> ZweiTeile()
{
    const CRefPointer<CHolz> holz(new CHolz);
    holz->SetKoerper(HolzKisten({{{0, 0, 0}, {1, 0.1, 0.2}}, {{3, 0, 0}, {5.5, 0.1, 0.2}}}));
    holz->SetBezeichnung("ABCDEFGHI");
    holz->SetPositionsNummer(11, 2);
    return holz;
}

TEST(HolzListe, EachPartIsARecordNamedWithItsNumber)
{
    const auto holz = ZweiTeile();
    const CFesterHobel hobel;
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, &hobel);
    ASSERT_EQ(saetze.size(), 2u);
    const struct
    {
        const char* pszName;
        double dLaenge;
        int nNummer;
    } faelle[] = {{"ABCDEFGH/1", 1.0, 0}, {"ABCDEFGH/2", 2.5, 11}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        const CTransferHolz& satz = *saetze[i];
        EXPECT_EQ(satz.m_strName, CString(faelle[i].pszName));
        EXPECT_EQ(satz.m_nAnzahl, 1);
        EXPECT_EQ(satz.m_nPositionsNummer, faelle[i].nNummer);
        EXPECT_NEAR(satz.m_dLaenge, faelle[i].dLaenge, 1e-12);
        EXPECT_NEAR(satz.m_dBreite, 0.1, 1e-12);
        EXPECT_NEAR(satz.m_dHoehe, 0.2, 1e-12);
        // Without position: no group, no storey or plane, no material.
        EXPECT_EQ(satz.m_nGruppe, 0);
        EXPECT_EQ(satz.m_strGeschoss, CString("    "));
        EXPECT_EQ(satz.m_strFlaeche, CString("  "));
        EXPECT_EQ(satz.m_strMaterial1, CString("-"));
        EXPECT_EQ(satz.m_strMaterial2, CString("-"));
        EXPECT_DOUBLE_EQ(satz.m_dHobel, 0.005);
    }
}

TEST(HolzListe, APlaningMachiningGivesThePlaningWhateverTheEvaluator)
{
    const auto holz = ZweiTeile();
    const CRefPointer<CBaseBearbeitung> hobeln(new CHobel_Bearbeitung(0.002));
    holz->GetBearbeitungen().AddBearbeitung(hobeln);
    const CFesterHobel hobel;
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, &hobel);
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_DOUBLE_EQ(saetze[0]->m_dHobel, 0.002);
    EXPECT_DOUBLE_EQ(saetze[1]->m_dHobel, 0.002);
}

TEST(HolzListe, OnePartKeepsTheCutNameAndAHiddenMemberGivesNone)
{
    const CRefPointer<CHolz> holz(new CHolz);
    holz->SetKoerper(Balken(4.0));
    holz->SetBezeichnung("ABCDEFGHI");
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, nullptr);
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0]->m_strName, CString("ABCDEFGH"));
    holz->SetStatusBit(CHolz::kVerborgen);
    holz->ErzeugeTransferHoelzer(saetze, nullptr);
    EXPECT_EQ(saetze.size(), 1u);
}

TEST(HolzListe, TheUserKindTextIsTheListKindText)
{
    const auto holz = HolzMit(HolzPosition(1203, new CSparren), Balken(4.0));
    holz->SetBenutzerArtText("Kehlbalken");
    EXPECT_EQ(holz->GetListenBezeichnung(), CString("Kehlbalken"));
    std::vector<std::unique_ptr<CTransferHolz>> saetze;
    holz->ErzeugeTransferHoelzer(saetze, nullptr);
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0]->m_strListenArt, CString("Kehlbalken"));
    EXPECT_EQ(saetze[0]->m_strMaterial1, CString());
}
} // namespace holz_liste_test
