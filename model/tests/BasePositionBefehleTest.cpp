// How a member position's dialog ends: OK of the roof-timber sheet's ascending-purlin dialogs goes to
// the sheet, any other OK is the dialog target's, and a cancel hands the command back to the sheet.
// Its button chooses the pattern's cross-section from the material database, and changes nothing
// while there is none or when the choice fails.
#include "model/crosssections/QuerschnittsAuswahl.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzBlattBearbeitung.h"
#include "model/positions/Pfette.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <vector>

namespace base_position_befehle_test
{
namespace
{
// The sheet, which notes what it was handed and refuses the entries with its answer.
class FBlatt : public CHolzBlattBearbeitung
{
public:
    int SteigendePfetten(CBasePosition& position, UINT nBefehl) override
    {
        m_pPosition = &position;
        m_befehle.push_back(nBefehl);
        return m_nAntwort;
    }
    void Abgebrochen(UINT nBefehl) override { m_abgebrochen.push_back(nBefehl); }

    CBasePosition* m_pPosition = nullptr;
    std::vector<UINT> m_befehle;
    std::vector<UINT> m_abgebrochen;
    int m_nAntwort = 3;
};

struct BasePositionBefehle : testing::Test
{
    FBlatt m_Blatt;
    CScopedInstall<CHolzBlattBearbeitung> m_Installiert{&m_Blatt};
    CRefPointer<CBasePosition> m_pPosition{new CBasePosition(new CPfette, FALSE)};
};

TEST_F(BasePositionBefehle, OkOfTheAscendingPurlinDialogsIsTheSheetsAndAnyOtherTheTargets)
{
    for (const UINT nBefehl :
         {CHolzBlattBearbeitung::kSteigendePfetteNeu, CHolzBlattBearbeitung::kSteigendePfetteAendern})
        EXPECT_EQ(m_pPosition->EndData(nBefehl, nullptr), 3) << nBefehl;
    EXPECT_EQ(m_Blatt.m_befehle, (std::vector<UINT>{34011, 34012}));
    EXPECT_EQ(m_Blatt.m_pPosition, m_pPosition.operator CBasePosition*());

    EXPECT_EQ(m_pPosition->EndData(34013, nullptr), 0);
    EXPECT_EQ(m_Blatt.m_befehle.size(), 2u) << "another command is not the sheet's";
}

TEST_F(BasePositionBefehle, ACancelHandsTheCommandsLowWordBackToTheSheet)
{
    EXPECT_TRUE(m_pPosition->DOnRollBack(0x00050000u | 33458u, nullptr));
    EXPECT_EQ(m_Blatt.m_abgebrochen, (std::vector<UINT>{33458}));
}

// The material database, which hands out the record it holds.
class FDatenbank : public CQuerschnittsAuswahl
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    CRefPointer<Datensatz_Querschnitt> Waehle(const CString& strVorgabe) const override
    {
        m_strVorgabe = strVorgabe;
        return m_pDatensatz;
    }
    CRefPointer<Datensatz_Querschnitt> m_pDatensatz;
    mutable CString m_strVorgabe;
};

// A pattern whose dialog reaction fails when told to.
class FMuster : public CHolzMuster
{
public:
    bool OnUpdateDataItemEx(UINT nValueId, int, int, int&) override
    {
        m_gehoert.push_back(nValueId);
        if (m_bScheitern)
            ThrowLanguageText(IDS_KEINE_MATERIALDATENBANK);
        return true;
    }
    bool m_bScheitern = false;
    std::vector<UINT> m_gehoert;
};

class FMeldungen : public CDialogUmgebung, public CGesamtBerechnungsDienste
{
public:
    void ReportFault(LPCTSTR lpszText) override { m_gemeldet.emplace_back(lpszText); }
    void VermerkeFehler(LPCTSTR pszWas) const override { m_vermerkt.emplace_back(pszWas); }
    std::vector<CString> m_gemeldet;
    mutable std::vector<CString> m_vermerkt;
};

// A position whose value map lets the dialog edit its pattern's record, width and thickness.
struct BasePositionQuerschnitt : testing::Test
{
    static constexpr UINT kBreite = 40386;
    static constexpr UINT kStaerke = 40387;

    BasePositionQuerschnitt()
    {
        m_pMuster->GetQuerschnitt().Querschnitt = new Datensatz_Querschnitt("KVH 6/12", 0.06, 0.12);
        m_pMuster->SetQuerschnitt(0.06, 0.12);
        m_pAlt = m_pMuster->GetDimension();
        m_pPosition->CreateValueMap();
        m_pPosition->AddWert(IDS_QUERSCHNITT_DATENSATZ, &m_pAlt->Querschnitt->m_BEZ);
        m_pPosition->AddWert(kBreite, &m_pAlt->Breite.m_Wert);
        m_pPosition->AddWert(kStaerke, &m_pAlt->Staerke.m_Wert);
        m_Datenbank.m_pDatensatz = new Datensatz_Querschnitt("KVH 8/16", 0.08, 0.16);
    }
    const CBasisWert* Eintrag(UINT nId) const
    {
        const CValueMap& werte = *m_pPosition->GetValueMap();
        return werte.GetValue(werte.FindId(static_cast<int>(nId)));
    }

    FMeldungen m_Meldungen;
    CScopedInstall<CDialogUmgebung> m_UmgebungInstalliert{&m_Meldungen};
    CScopedInstall<CGesamtBerechnungsDienste> m_BerechnungInstalliert{&m_Meldungen};
    FDatenbank m_Datenbank;
    CRefPointer<FMuster> m_pMuster{new FMuster};
    CRefPointer<CBasePosition> m_pPosition{new CBasePosition(m_pMuster, FALSE)};
    CRefPointer<Dimension> m_pAlt;
};

TEST_F(BasePositionQuerschnitt, WithoutAMaterialDatabaseTheButtonSaysSoAndChangesNothing)
{
    EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
    EXPECT_EQ(m_Meldungen.m_gemeldet,
              (std::vector<CString>{LoadLanguageString(IDS_KEINE_MATERIALDATENBANK)}));
    EXPECT_EQ(m_pMuster->GetDimension(), m_pAlt.operator Dimension*());
    EXPECT_TRUE(m_pMuster->m_gehoert.empty());
    EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN + 1), 0) << "another button is the dialog's";
}

TEST_F(BasePositionQuerschnitt, TheChosenRecordBecomesThePatternsCrossSectionAndTheDialogEditsIt)
{
    const CScopedInstall<CQuerschnittsAuswahl> installiert(&m_Datenbank);
    EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
    EXPECT_EQ(m_Datenbank.m_strVorgabe, CString("KVH 6/12")) << "the current record preselected";
    Dimension* pNeu = m_pMuster->GetDimension();
    ASSERT_NE(pNeu, m_pAlt.operator Dimension*());
    EXPECT_EQ(pNeu->Querschnitt.operator Datensatz_Querschnitt*(),
              m_Datenbank.m_pDatensatz.operator Datensatz_Querschnitt*());
    EXPECT_DOUBLE_EQ(m_pMuster->GetBreiteMass(), 0.08);
    EXPECT_DOUBLE_EQ(m_pMuster->GetStaerkeMass(), 0.16);
    EXPECT_EQ(Eintrag(kBreite), &pNeu->Breite.m_Wert);
    EXPECT_EQ(Eintrag(kStaerke), &pNeu->Staerke.m_Wert);
    EXPECT_EQ(Eintrag(IDS_QUERSCHNITT_DATENSATZ), &pNeu->Querschnitt->m_BEZ)
        << "no entry left on the old record";
    EXPECT_EQ(m_pMuster->m_gehoert, (std::vector<UINT>{IDS_QUERSCHNITT_DATENSATZ}));
    EXPECT_TRUE(m_Meldungen.m_gemeldet.empty());
    EXPECT_TRUE(m_Meldungen.m_vermerkt.empty());
}

TEST_F(BasePositionQuerschnitt, AFailedChoicePutsTheOldCrossSectionBackAndIsNoted)
{
    const CScopedInstall<CQuerschnittsAuswahl> installiert(&m_Datenbank);
    CRefPointer<Datensatz_Querschnitt> pOhneForm(new Datensatz_Querschnitt("ohne Form", 0.1, 0.2));
    pOhneForm->m_iFormtyp.m_Value = Datensatz_Querschnitt::kKeiner;
    struct Fall
    {
        const char* name;
        CRefPointer<Datensatz_Querschnitt> pDatensatz;
        bool bMusterScheitert;
    };
    const Fall faelle[] = {
        {"the pattern's reaction fails", m_Datenbank.m_pDatensatz, true},
        {"a record of no shape", pOhneForm, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        m_Datenbank.m_pDatensatz = fall.pDatensatz;
        m_pMuster->m_bScheitern = fall.bMusterScheitert;
        m_Meldungen.m_vermerkt.clear();
        EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
        EXPECT_EQ(m_pMuster->GetDimension(), m_pAlt.operator Dimension*());
        EXPECT_DOUBLE_EQ(m_pMuster->GetBreiteMass(), 0.06);
        EXPECT_EQ(Eintrag(kBreite), &m_pAlt->Breite.m_Wert);
        EXPECT_EQ(Eintrag(kStaerke), &m_pAlt->Staerke.m_Wert);
        EXPECT_EQ(Eintrag(IDS_QUERSCHNITT_DATENSATZ), &m_pAlt->Querschnitt->m_BEZ);
        EXPECT_EQ(m_Meldungen.m_vermerkt, (std::vector<CString>{"WaehleMusterQuerschnitt"}));
    }
}
} // namespace
} // namespace base_position_befehle_test
