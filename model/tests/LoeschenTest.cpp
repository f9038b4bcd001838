// The cascade removal: what goes with a division, a position and a machining, what is unhooked,
// and that a failing step is reported without stopping the others.
#include "model/removal/Loeschen.h"
#include "model/removal/LoeschNachbarn.h"
#include "model/tests/DachflaechenTestHilfen.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ModellAttrappen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/positions/KantenPosition.h"
#include "model/services/LoeschDienste.h"
#include "model/walls/Gefach.h"

#include <gtest/gtest.h>

namespace loeschen_test
{
namespace
{
// The neighbours a deletion reaches, as far as the tests watch them.
struct FNachbarn : CLoeschNachbarn
{
    void EntferneAusTeilung(CTeilung& teilung, CTeilungsPosition&) override
    {
        // As a division recomputes its rafter pattern when it loses a position.
        if (auto* pSparren = dynamic_cast<CSparren*>(teilung.GetMuster()))
            pSparren->m_Traufschalung.m_Laenge = Double(9.9);
        if (m_bWerfenTeilung)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
    void VergissInEcken(CBasePosition& position) override { m_eckPositionen.push_back(&position); }
    void EntferneAusFachwerkLage(CBasePosition&) override
    {
        if (m_bWerfen)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
    std::vector<CBasePosition*> m_eckPositionen;
    BOOL m_bWerfen = FALSE;
    BOOL m_bWerfenTeilung = FALSE;
    CScopedInstall<CLoeschNachbarn> m_installiert{this};
};

class FPosition1297 : public FTeilungsPosition
{
public:
    using FTeilungsPosition::FTeilungsPosition;
    UINT GetNameID() const override { return 1297; }
};

class Loeschen : public ProjektSpeicherTest
{
protected:
    // A division of a rafter pattern with an eaves value, in the store.
    CTeilung* Teilung()
    {
        auto* pSparren = new CSparren;
        pSparren->m_Traufschalung.m_Laenge = Double(0.4);
        auto* pTeilung = new CTeilung(pSparren, nullptr, 0.8, 0, TRUE);
        return pTeilung;
    }
    // A position of the division in the store, with members in the store.
    template <class P = FTeilungsPosition> P* PositionMitHoelzern(CTeilung& teilung, int nHoelzer)
    {
        auto* pPosition = new P(&teilung, 1.0);
        pPosition->AddToDataBase(FALSE);
        teilung.HaengePositionAn(pPosition);
        for (int i = 0; i < nHoelzer; ++i)
            pPosition->AddHolz(new CHolz(pPosition, TRUE));
        return pPosition;
    }
    static int AnzahlImSpeicher(const CRuntimeClass* pKlasse)
    {
        int n = 0;
        CSimpleIter iter(pKlasse, FALSE, CQueryExpressionPTR());
        while (iter.GetNext())
            ++n;
        return n;
    }

    FNachbarn m_Nachbarn;
};
} // namespace

TEST_F(Loeschen, DivisionTakesItsPositionsAndTheirMembersAlong)
{
    CTeilung* pTeilung = Teilung();
    PositionMitHoelzern(*pTeilung, 2);
    PositionMitHoelzern(*pTeilung, 1);
    ASSERT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 3);

    LoescheTeilung(pTeilung);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 0);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilungsPosition)), 0);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilung)), 0);
}

TEST_F(Loeschen, DivisionPositionIsUnhookedAndKeepsTheEavesValue)
{
    CTeilung* pTeilung = Teilung();
    auto* pPosition = PositionMitHoelzern<FPosition1297>(*pTeilung, 1);
    CRefPointer<CTeilungsPunkt> pPunkt = new CTeilungsPunkt(pPosition);
    auto* pBleibende = PositionMitHoelzern(*pTeilung, 0);
    pBleibende->SetBezugsPosition(pPosition);
    CRefPointer<CTeilungsPosition> pGeloeschte = pPosition; // to look at it afterwards
    LoeschePosition(pPosition);
    EXPECT_EQ(m_Nachbarn.m_eckPositionen.size(), 1u) << "the wall corners forget a corner-stud position";
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilungsPosition)), 1);
    EXPECT_EQ(pTeilung->GetPositionen().FindeKnoten(pGeloeschte), nullptr) << "the division lets it go";
    EXPECT_EQ(pPunkt->GetPosition(), nullptr) << "its point forgets it";
    EXPECT_EQ(pGeloeschte->GetTeilungsPunkt(), nullptr);
    EXPECT_EQ(pBleibende->GetBezugsPosition(), nullptr) << "a position referring to it forgets it";
    EXPECT_DOUBLE_EQ(static_cast<CSparren*>(pTeilung->GetMuster())->m_Traufschalung.m_Laenge, 0.4);
}

TEST_F(Loeschen, FailingStepIsReportedAndTheRestStillRuns)
{
    struct Fall
    {
        const char* pszName;
        BOOL FNachbarn::*pWerfen;
    } const faelle[] = {{"unhooking a position from its division", &FNachbarn::m_bWerfenTeilung},
                        {"unhooking a position from its frame layer", &FNachbarn::m_bWerfen}};
    for (const Fall& fall : faelle)
    {
        FMeldungen meldungen;
        CTeilung* pTeilung = Teilung();
        PositionMitHoelzern(*pTeilung, 1);
        m_Nachbarn.*fall.pWerfen = TRUE;
        LoescheTeilung(pTeilung);
        m_Nachbarn.*fall.pWerfen = FALSE;
        EXPECT_GE(meldungen.m_nMeldungen, 1) << fall.pszName << ": a half-done deletion is told";
        EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilung)), 0)
            << fall.pszName << ": the division still goes";
        // What a failed deletion left behind does not count against the next case.
        LoescheAlles();
    }
}

// A bay takes its positions with their members along, and a member takes the positions that refer
// to it (a brace beside a stud), in another bay too; the whole project's deletion finds the same.
TEST_F(Loeschen, BayTakesItsPositionsAndThoseReferringToTheirMembersAlong)
{
    struct Fall
    {
        const char* pszName;
        bool bAlles;
        int nPositionen;
    } const faelle[] = {{"the bay", false, 1}, {"the whole project", true, 0}};
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        const CRefPointer<CGefach> pGefach(new CGefach);
        const CRefPointer<CGefach> pNachbar(new CGefach);
        const auto position = [](CGefach* pIn)
        {
            auto* pPosition = new CGefachPosition;
            pPosition->AddToDataBase(FALSE);
            pPosition->SetGefach(pIn);
            pPosition->AddHolz(new CHolz(pPosition, TRUE));
            return pPosition;
        };
        CGefachPosition* pRiegel = position(pGefach);
        position(pNachbar)->SetHolz(pRiegel->GetHolzNr(1));
        position(pNachbar);
        ASSERT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 3);

        fall.bAlles ? LoescheAlles() : LoescheGefach(pGefach);
        EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CGefachPosition)), fall.nPositionen);
        EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), fall.nPositionen);
        LoescheAlles();
    }
}

TEST_F(Loeschen, MachiningsStayWhileTheComputationIsOffUnlessAllGoes)
{
    LoescheAlles();
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CDataBaseObject)), 0) << "an empty project stays empty";

    auto* pBearbeitung = new CBaseBearbeitung;
    pBearbeitung->AddToDataBase(FALSE);
    LoescheBearbeitung(pBearbeitung);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CBaseBearbeitung)), 1);
    LoescheAlles();
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CBaseBearbeitung)), 0);
}

// The members, machinings, positions and the computation reach the removal through its service,
// which is in force without any set-up of its own.
TEST_F(Loeschen, TheServiceOfTheFoldersBelowIsTheCascadeRemoval)
{
    CLoeschDienste& dienste = CLoeschDienste::Get();
    CTeilung* pTeilung = Teilung();
    CBasePosition* pPosition = PositionMitHoelzern(*pTeilung, 2);
    PositionMitHoelzern(*pTeilung, 1);
    ASSERT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 3);
    dienste.LoeschePosition(pPosition);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 1);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilungsPosition)), 1);

    auto* pBearbeitung = new CBaseBearbeitung;
    pBearbeitung->AddToDataBase(FALSE);
    dienste.LoescheBearbeitung(pBearbeitung);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CBaseBearbeitung)), 1) << "the computation is off";
    dienste.LoescheBearbeitung(pBearbeitung, TRUE);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CBaseBearbeitung)), 0);

    // The computation gives a division up through it: the positions and members go with it.
    dienste.LoescheTeilung(pTeilung);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilung)), 0);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilungsPosition)), 0);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 0);
}

TEST_F(Loeschen, RoofDefinitionLetsGoOfItsDeletedRafterDivision)
{
    CAufzeichnendeUmgebung umgebung;
    const CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    umgebung.m_pProjekt = pProjekt;
    CHausGrund* pHausGrund = DachRechteck(*pProjekt->NeuesGeschoss("EG", 0.0, 0.2, 2.5, 2.5));
    auto* pSeite = dynamic_cast<CDachflaechenDialogTyp*>(pHausGrund->GetHausseite(2));
    ASSERT_NE(pSeite, nullptr);
    pSeite->m_Traufhoehe = Double(2.5);
    pSeite->AktualisiereKette();
    pSeite->ErzeugeSparrenUndPfette();
    CTeilung* pTeilung = pSeite->GetSparrenTeilung();
    ASSERT_NE(pTeilung, nullptr);
    PositionMitHoelzern(*pTeilung, 2);

    LoescheTeilung(pTeilung);
    EXPECT_EQ(pSeite->GetSparrenTeilung(), nullptr);
    EXPECT_EQ(pSeite->GetSparren(), nullptr);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 0);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilung)), 0);
}

// A division in the store without its keep bit, as a damaged file leaves one, lives only while
// something holds it: the deletion of each position holds it for a while and lets it go.
TEST_F(Loeschen, ADivisionThatEmptiesItsListOutlivesTheListsLastPosition)
{
    CTeilung* pTeilung = Teilung();
    pTeilung->AddToDataBase(TRUE);
    PositionMitHoelzern(*pTeilung, 1);
    PositionMitHoelzern(*pTeilung, 2);
    const CPtr<CTeilung> pBeobachtet(pTeilung);

    pTeilung->GetPositionen().LoescheAlle();
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilungsPosition)), 0);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 0);
    EXPECT_FALSE(pBeobachtet) << "unkept, it goes once its list is empty";
}

TEST_F(Loeschen, DivisionTakesItsSavedPositionsAlong)
{
    CTeilung* pTeilung = Teilung();
    PositionMitHoelzern(*pTeilung, 1);
    auto* pGesichert = new FTeilungsPosition(pTeilung, 2.0);
    pGesichert->AddToDataBase(FALSE);
    pGesichert->AddHolz(new CHolz(pGesichert, TRUE));
    pTeilung->SichernPosition(pGesichert);

    LoescheTeilung(pTeilung);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilungsPosition)), 0);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 0);
}

TEST_F(Loeschen, CleatAndTieBeamDivisionsGoWithTheIdentityOfTheirReferencePlane)
{
    // The rafter plane, filed under its identity in a carrier body.
    const CRefPointer<CKennungsObject> pKennung(new CKennungsObject);
    const CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    ASSERT_TRUE(pKoerper->ZuordnenFlaeche(pKennung, *TraegerRechteck(0, 4, 0, 2), FALSE));
    const CTraegerPtrArray* pListe = pKoerper->FindKennungsListe(pKennung);
    CTraegerFlaeche* pSparrenFlaeche = pListe->GetAt(pListe->m_nBase);
    const CRefPointer<CTraegerFlaeche> pAndere = TraegerRechteck(0, 4, 3, 5);

    const CRefPointer<CKnaggenTeilung> pKnaggen(new CKnaggenTeilung);
    pKnaggen->SetBezugsTraegerFlaeche(pSparrenFlaeche);
    const CRefPointer<FZangenTeilung> pZangen(new FZangenTeilung);
    pZangen->m_pBezug = pSparrenFlaeche;
    const CRefPointer<CKnaggenTeilung> pFremde(new CKnaggenTeilung);
    pFremde->SetBezugsTraegerFlaeche(pAndere);
    for (CTeilung* pTeilung : std::initializer_list<CTeilung*>{pKnaggen, pZangen, pFremde})
    {
        pTeilung->AddToDataBase(FALSE);
        PositionMitHoelzern(*pTeilung, 1);
    }

    // The ridge purlin the tie beams hang on, on the other plane.
    const CRefPointer<CKantenPosition> pFirst(
        new CKantenPosition(nullptr, pAndere->GetTraegerKanten().front(), TRUE, pAndere));
    pFirst->AddZangenTeilung(pZangen);

    LoescheAbhaengige(pKennung, FALSE);
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CTeilung)), 3) << "divisions go only when asked for";
    LoescheAbhaengige(pKennung, TRUE);
    EXPECT_FALSE(pKnaggen->IsInDataBase()) << "a cleat division on the rafter plane";
    EXPECT_FALSE(pZangen->IsInDataBase()) << "a tie-beam division";
    EXPECT_TRUE(pFremde->IsInDataBase()) << "a division on another plane";
    EXPECT_TRUE(pFirst->IsInDataBase());
    EXPECT_EQ(pFirst->GetZangenTeilungen().GetSize(), 0) << "the ridge purlin lets its tie beams go";
    EXPECT_EQ(AnzahlImSpeicher(RUNTIME_CLASS(CHolz)), 1);
}
} // namespace loeschen_test
