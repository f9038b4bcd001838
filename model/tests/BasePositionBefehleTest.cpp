// How a member position's dialog ends: OK of the roof-timber sheet's ascending-purlin dialogs goes to
// the sheet, any other OK is the dialog target's, and a cancel hands the command back to the sheet.
// Its button chooses the pattern's cross-section from the material database, and changes nothing
// while there is none or when the choice fails; an opening's button gives its lower trimmer and its
// left filler a cross-section each from one record.
#include "model/crosssections/QuerschnittsAuswahl.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzBlattBearbeitung.h"
#include "model/positions/Pfette.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace base_position_befehle_test
{
namespace
{
// The sheet, which notes what it was handed and refuses the entries with its answer.
class FBlatt : public CHolzBlattBearbeitung
{
public:
    // Notes position and command before answering, so a test can check both what reached the sheet
    // and that its answer comes back through EndData unchanged.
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
    // 3 differs from the 0 that EndData gives for 34014 and the 1 that SteigendePfettenBefehl
    // gives for 34010, so the tests can tell the sheet's answer from the other two.
    int m_nAntwort = 3;
};

struct BasePositionBefehle : testing::Test
{
    // Declared before m_Installiert, which takes its address. Members are destroyed in reverse
    // order, so the installation ends while the sheet still exists.
    FBlatt m_Blatt;
    CScopedInstall<CHolzBlattBearbeitung> m_Installiert{&m_Blatt};
    CRefPointer<CBasePosition> m_pPosition{new CBasePosition(new CPfette, FALSE)};
};

TEST_F(BasePositionBefehle, OkOfTheAscendingPurlinDialogsIsTheSheetsAndAnyOtherTheTargets)
{
    // The loop uses the named commands while the check after it uses plain numbers, so changing a
    // constant's value fails the test as surely as changing the routing.
    for (const UINT nBefehl :
         {CHolzBlattBearbeitung::kSteigendePfetteNeu, CHolzBlattBearbeitung::kSteigendePfetteAendern,
          CHolzBlattBearbeitung::kSteigendePfetteEbene})
        EXPECT_EQ(m_pPosition->EndData(nBefehl, nullptr), 3) << nBefehl;
    EXPECT_EQ(m_Blatt.m_befehle, (std::vector<UINT>{34011, 34012, 34013}));
    EXPECT_EQ(m_Blatt.m_pPosition, m_pPosition.operator CBasePosition*());

    // 34014 and 34010 lie directly above and below the sheet's three commands 34011 to 34013.
    // Neither may reach the sheet, so its list still holds three entries afterwards.
    EXPECT_EQ(m_pPosition->EndData(34014, nullptr), 0);
    EXPECT_EQ(m_pPosition->SteigendePfettenBefehl(34010), 1);
    EXPECT_EQ(m_Blatt.m_befehle.size(), 3u) << "another command is not the sheet's";
}

TEST_F(BasePositionBefehle, ACancelHandsTheCommandsLowWordBackToTheSheet)
{
    // The high word carries a 5 that must be dropped: 0x00050000 | 33458 has to arrive as 33458.
    // That number is also above 32767, so passing it through a signed 16-bit value would turn it
    // into -32078 and fail the comparison.
    EXPECT_TRUE(m_pPosition->DOnRollBack(0x00050000u | 33458u, nullptr));
    EXPECT_EQ(m_Blatt.m_abgebrochen, (std::vector<UINT>{33458}));
}

// The material database, which hands out the record it holds.
class FDatenbank : public CQuerschnittsAuswahl
{
public:
    BOOL IstVorhanden() const override { return TRUE; }
    // Hands out the held record itself and not a copy, so a test can check by address that the
    // pattern took this very record.
    CRefPointer<Datensatz_Querschnitt> Waehle(const CString& strVorgabe) const override
    {
        m_strVorgabe = strVorgabe;
        return m_pDatensatz;
    }
    CRefPointer<Datensatz_Querschnitt> m_pDatensatz;
    // Mutable because Waehle is const in the interface but has to note the preselection.
    mutable CString m_strVorgabe;
};

// A pattern whose dialog reaction fails when told to.
class FMuster : public CHolzMuster
{
public:
    // The id is noted before the failure, so m_gehoert also lists a call that ends in an
    // exception.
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

// One object stands in for both services and keeps their texts apart: m_gemeldet holds what the
// user is told, m_vermerkt what is only noted. A missing database shows up in the first, a failed
// choice in the second.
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

    // The pattern gets its record and measures first, and only then is its Dimension taken as
    // m_pAlt. The map entries are addresses inside that Dimension and its record, so a pattern
    // that changes to another Dimension needs its entries moved as well. The database gets a
    // record here but is not installed; a test that wants one installs it itself.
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
    // Returns the address the dialog would write to, not a copy of the value. The tests compare
    // addresses, because equal numbers would not show whether an entry still points into the old
    // cross-section.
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
    // This reference keeps the old Dimension alive after the pattern has let go of it. Its address
    // therefore cannot be reused for the new one, and comparing old and new by address stays
    // meaningful.
    CRefPointer<Dimension> m_pAlt;
};

TEST_F(BasePositionQuerschnitt, WithoutAMaterialDatabaseTheButtonSaysSoAndChangesNothing)
{
    // The answer 1 means the button was dealt with, even though nothing was chosen; the next id
    // below gets 0. The pattern is not even asked, as the empty m_gehoert shows.
    EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
    EXPECT_EQ(m_Meldungen.m_gemeldet,
              (std::vector<CString>{LoadLanguageString(IDS_KEINE_MATERIALDATENBANK)}));
    EXPECT_EQ(m_pMuster->GetDimension(), m_pAlt.operator Dimension*());
    EXPECT_TRUE(m_pMuster->m_gehoert.empty());
    EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN + 1), 0) << "another button is the dialog's";
}

TEST_F(BasePositionQuerschnitt, TheChosenRecordBecomesThePatternsCrossSectionAndTheDialogEditsIt)
{
    // Installed for this test's scope only. The fixture leaves it out so that the test without a
    // database can share the same set-up.
    const CScopedInstall<CQuerschnittsAuswahl> installiert(&m_Datenbank);
    EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
    EXPECT_EQ(m_Datenbank.m_strVorgabe, CString("KVH 6/12")) << "the current record preselected";
    Dimension* pNeu = m_pMuster->GetDimension();
    // Stops the test here if the pattern kept its Dimension, since the address checks below would
    // then not tell new entries from old ones.
    ASSERT_NE(pNeu, m_pAlt.operator Dimension*());
    EXPECT_EQ(pNeu->Querschnitt.operator Datensatz_Querschnitt*(),
              m_Datenbank.m_pDatensatz.operator Datensatz_Querschnitt*());
    EXPECT_DOUBLE_EQ(m_pMuster->GetBreiteMass(), 0.08);
    EXPECT_DOUBLE_EQ(m_pMuster->GetStaerkeMass(), 0.16);
    EXPECT_EQ(Eintrag(kBreite), &pNeu->Breite.m_Wert);
    EXPECT_EQ(Eintrag(kStaerke), &pNeu->Staerke.m_Wert);
    EXPECT_EQ(Eintrag(IDS_QUERSCHNITT_DATENSATZ), &pNeu->Querschnitt->m_BEZ)
        << "no entry left on the old record";
    // The pattern is told exactly once, with the record's id and not with those of width and
    // thickness, although all three entries changed.
    EXPECT_EQ(m_pMuster->m_gehoert, (std::vector<UINT>{IDS_QUERSCHNITT_DATENSATZ}));
    EXPECT_TRUE(m_Meldungen.m_gemeldet.empty());
    EXPECT_TRUE(m_Meldungen.m_vermerkt.empty());
}

// The choice can fail at two points: the pattern's reaction throws, or the record itself has no
// shape. In both cases the old Dimension object must return, not a new one with the old numbers,
// so the checks compare addresses as well as the width.
TEST_F(BasePositionQuerschnitt, AFailedChoicePutsTheOldCrossSectionBackAndIsNoted)
{
    const CScopedInstall<CQuerschnittsAuswahl> installiert(&m_Datenbank);
    CRefPointer<Datensatz_Querschnitt> pOhneForm(new Datensatz_Querschnitt("ohne Form", 0.1, 0.2));
    pOhneForm->m_iFormtyp.m_Value = Datensatz_Querschnitt::kKeiner;
    struct Fall
    {
        const char* name;
        // Holds a reference of its own, because the loop overwrites m_Datenbank.m_pDatensatz,
        // which was the source of the first case's record.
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
        // Set anew for each case: in the second the pattern would cooperate, so that failure comes
        // from the record alone.
        m_pMuster->m_bScheitern = fall.bMusterScheitert;
        m_Meldungen.m_vermerkt.clear();
        // Still 1: the exception does not leave OnDialogButton, and the button counts as dealt
        // with.
        EXPECT_EQ(m_pPosition->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
        EXPECT_EQ(m_pMuster->GetDimension(), m_pAlt.operator Dimension*());
        EXPECT_DOUBLE_EQ(m_pMuster->GetBreiteMass(), 0.06);
        EXPECT_EQ(Eintrag(kBreite), &m_pAlt->Breite.m_Wert);
        EXPECT_EQ(Eintrag(kStaerke), &m_pAlt->Staerke.m_Wert);
        EXPECT_EQ(Eintrag(IDS_QUERSCHNITT_DATENSATZ), &m_pAlt->Querschnitt->m_BEZ);
        EXPECT_EQ(m_Meldungen.m_vermerkt, (std::vector<CString>{"WaehleMusterQuerschnitt"}));
    }
}

// An opening whose dialog edits the designation, width and thickness of its lower trimmer and the
// width and thickness of its left filler, each pattern holding a record of its own.
struct AuswechslungsQuerschnitt : testing::Test
{
    // Trimmer and filler start with different measures, 0.06 by 0.12 and 0.04 by 0.10, so a mix-up
    // of the two shows. Only the trimmer's designation is entered in the map; the filler has just
    // its width and thickness there.
    AuswechslungsQuerschnitt()
    {
        const auto mitDatensatz = [](CHolzMuster& muster, const char* pszName, double b, double h)
        {
            muster.GetQuerschnitt().Querschnitt = new Datensatz_Querschnitt(pszName, b, h);
            muster.SetQuerschnitt(b, h);
        };
        mitDatensatz(Wechsel(), "KVH 6/12", 0.06, 0.12);
        mitDatensatz(Fuellholz(), "KVH 4/10", 0.04, 0.10);
        m_pWechselAlt = Wechsel().GetDimension();
        m_pFuellholzAlt = Fuellholz().GetDimension();
        m_pOeffnung->CreateValueMap();
        m_pOeffnung->AddWert(IDS_QUERSCHNITT_DATENSATZ, &m_pWechselAlt->Querschnitt->m_BEZ);
        for (const auto& [nBreite, nStaerke, pDimension] :
             {std::tuple{IDV_WECHSEL_BREITE, IDV_WECHSEL_STAERKE, m_pWechselAlt.operator Dimension*()},
              std::tuple{IDV_FUELLHOLZ_BREITE, IDV_FUELLHOLZ_STAERKE, m_pFuellholzAlt.operator Dimension*()}})
        {
            m_pOeffnung->AddWert(nBreite, &pDimension->Breite.m_Wert);
            m_pOeffnung->AddWert(nStaerke, &pDimension->Staerke.m_Wert);
        }
        m_Datenbank.m_pDatensatz = new Datensatz_Querschnitt("KVH 8/16", 0.08, 0.16);
    }
    // Asks the opening on each call, so after a button press the test sees the pattern's present
    // state.
    CHolzMuster& Wechsel() const { return *m_pOeffnung->GetWechselUnten(); }
    CHolzMuster& Fuellholz() const { return *m_pOeffnung->GetFuellholzLinks(); }
    // What the dialog edits: the lower trimmer's designation, width and thickness, then the left
    // filler's width and thickness.
    std::vector<const CBasisWert*> Eintraege() const
    {
        // The ids run in the same order as the addresses in Werte, since the two lists are
        // compared element by element. A new entry has to be added at the same place in both.
        const CValueMap& werte = *m_pOeffnung->GetValueMap();
        std::vector<const CBasisWert*> eintraege;
        for (const UINT nId : {IDS_QUERSCHNITT_DATENSATZ, IDV_WECHSEL_BREITE, IDV_WECHSEL_STAERKE,
                               IDV_FUELLHOLZ_BREITE, IDV_FUELLHOLZ_STAERKE})
            eintraege.push_back(werte.GetValue(werte.FindId(static_cast<int>(nId))));
        return eintraege;
    }
    // Builds the expected addresses from any pair of cross-sections: the new pair after a
    // successful choice, the old pair after a failed one.
    static std::vector<const CBasisWert*> Werte(const Dimension& wechsel, const Dimension& fuellholz)
    {
        return {&wechsel.Querschnitt->m_BEZ, &wechsel.Breite.m_Wert, &wechsel.Staerke.m_Wert,
                &fuellholz.Breite.m_Wert, &fuellholz.Staerke.m_Wert};
    }

    FMeldungen m_Meldungen;
    CScopedInstall<CDialogUmgebung> m_UmgebungInstalliert{&m_Meldungen};
    CScopedInstall<CGesamtBerechnungsDienste> m_BerechnungInstalliert{&m_Meldungen};
    FDatenbank m_Datenbank;
    // Unlike in BasePositionQuerschnitt, the database is installed for every test of this fixture.
    CScopedInstall<CQuerschnittsAuswahl> m_DatenbankInstalliert{&m_Datenbank};
    CRefPointer<CAuswechslung> m_pOeffnung{new CAuswechslung(nullptr, FALSE)};
    CRefPointer<Dimension> m_pWechselAlt;
    CRefPointer<Dimension> m_pFuellholzAlt;
};

TEST_F(AuswechslungsQuerschnitt, TheLowerTrimmerAndTheLeftFillerEachTakeACrossSectionOfTheChosenRecord)
{
    // Pressed before the real button, so the checks that follow see only what
    // ID_QUERSCHNITT_WAEHLEN did.
    EXPECT_EQ(m_pOeffnung->OnDialogButton(ID_QUERSCHNITT_WAEHLEN + 1), 0) << "another button is the dialog's";
    EXPECT_EQ(m_pOeffnung->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
    EXPECT_EQ(m_Datenbank.m_strVorgabe, CString("KVH 6/12")) << "the lower trimmer's record preselected";
    const Dimension* pWechsel = Wechsel().GetDimension();
    const Dimension* pFuellholz = Fuellholz().GetDimension();
    ASSERT_NE(pWechsel, m_pWechselAlt.operator Dimension*());
    ASSERT_NE(pFuellholz, m_pFuellholzAlt.operator Dimension*());
    // Both measures come from one record, yet each pattern needs its own Dimension: with a shared
    // one, editing the filler's width in the dialog would change the trimmer's too.
    EXPECT_NE(pWechsel, pFuellholz) << "a cross-section of its own";
    for (CHolzMuster* pMuster : {&Wechsel(), &Fuellholz()})
    {
        EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.08);
        EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), 0.16);
        EXPECT_EQ(pMuster->GetQuerschnittsBezeichnung().m_Text, CString("KVH 8/16"));
    }
    // The dialog edits the new values at once, none of the old ones.
    EXPECT_EQ(Eintraege(), Werte(*pWechsel, *pFuellholz));
    // The fixture gives the right filler no measures, so 0.0 shows that the choice did not reach
    // it; otherwise it would be 0.08 here.
    EXPECT_DOUBLE_EQ(m_pOeffnung->GetFuellholzRechts()->GetBreiteMass(), 0.0)
        << "the right filler keeps its own";
    EXPECT_TRUE(m_Meldungen.m_vermerkt.empty());
}

TEST_F(AuswechslungsQuerschnitt, ARecordOfNoShapeLeavesBothAsTheyWere)
{
    // The fixture's record is altered in place, and the database hands out that same object.
    m_Datenbank.m_pDatensatz->m_iFormtyp.m_Value = Datensatz_Querschnitt::kKeiner;
    EXPECT_EQ(m_pOeffnung->OnDialogButton(ID_QUERSCHNITT_WAEHLEN), 1);
    EXPECT_EQ(Wechsel().GetDimension(), m_pWechselAlt.operator Dimension*());
    EXPECT_EQ(Fuellholz().GetDimension(), m_pFuellholzAlt.operator Dimension*());
    EXPECT_EQ(Eintraege(), Werte(*m_pWechselAlt, *m_pFuellholzAlt));
    // One note for the whole choice, although two patterns are concerned.
    EXPECT_EQ(m_Meldungen.m_vermerkt, (std::vector<CString>{"WaehleMusterQuerschnitt"}));
}
} // namespace
} // namespace base_position_befehle_test
