/*
 * Checks how the buffer inside CGesamtBerechnung selects marked objects of a kind, groups their
 * carrier planes into sets and hands the work to divisions and positions. Most tests put planes
 * and recording doubles into the store, mark some by hand, call a selection or a computation and
 * read back what was picked, counted or worked on. The identity filed on a plane is the common
 * thread: it decides which planes share a set and how far a mark reaches. Three seeded tests
 * change store, planes and identities at random and compare the quick lookups with a plain walk
 * after the changes.
 */
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/driver/Abarbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/computation/sets/PositionenNachKennung.h"
#include "model/tests/TraegerKoerperTest.h"

#include "core/FeldPtr.h"
#include "core/iter/SimpleIter.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenPosition.h"
#include "model/walls/FachwerkLage.h"
#include "model/walls/Gefach.h"
#include "model/walls/WandPlatten.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace
{
// A division of a kind on its plane that records the work done on it.
class FArtTeilung : public FTeilung
{
public:
    // The plane is assigned in the body because m_pFlaeche belongs to a base class and cannot
    // stand in this initializer list.
    FArtTeilung(UINT nNameID, CTraegerFlaeche* pFlaeche) : m_nNameID(nNameID) { m_pFlaeche = pFlaeche; }
    UINT GetNameID() const override { return m_nNameID; }
    int VorbereitenVerteilung() override
    {
        m_Arbeit.push_back("vorbereiten");
        return 0;
    }
    BOOL Verteilen(CGesbeFla& set) override { return Mit("verteilen", set); }
    BOOL UebernimmAenderungen(CGesbeFla& set) override { return Mit("uebernehmen", set); }
    void BearbeiteWandOeffnungen() override { m_Arbeit.push_back("oeffnungen"); }
    // Keeps the content of the set as it is at this moment, so a test can tell whether an opening
    // had been cut out before the computation.
    void Berechnen(CGesbeFla& set) override
    {
        Mit("berechnen", set);
        m_dInhalt = set.GetInhalt();
    }
    // Shared by the steps that get a set. It also checks that the division was given a set it
    // belongs to: its plane is either in the set or is the set's reference plane. The TRUE it
    // returns is what Verteilen and UebernimmAenderungen pass on.
    BOOL Mit(const char* pszArbeit, CGesbeFla& set)
    {
        EXPECT_TRUE(set.Enthaelt(m_pFlaeche) || set.GetBezugsFlaeche() == m_pFlaeche) << pszArbeit;
        m_Arbeit.push_back(pszArbeit);
        return TRUE;
    }

    UINT m_nNameID;
    std::vector<std::string> m_Arbeit;
    double m_dInhalt = 0.0;
};

// A position of a kind that counts the sets it computed its members on; computed, it clears its
// mark as a position with a frame does.
template <class Base> class FRechnendePosition : public FPosition<Base>
{
public:
    using FPosition<Base>::FPosition;
    void BerechneHoelzer(CGesbeFla& set) override
    {
        m_Sets.push_back(&set);
        // With the mark gone, a later selection from the store passes this position by. The
        // "this->" is needed because the member comes from a base that depends on the template
        // parameter.
        this->m_nMarkiert = 0;
    }
    // Addresses kept for counting and comparing; the tests do not follow them.
    std::vector<const CGesbeFla*> m_Sets;
};

// A timber-frame layer of a kind on its plane.
struct FLage : CFachwerkLage
{
    FLage(UINT nNameID, CTraegerFlaeche* pFlaeche) : m_nNameID(nNameID), m_pFlaeche(pFlaeche) {}
    UINT GetNameID() const override { return m_nNameID; }
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pFlaeche; }
    UINT m_nNameID;
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// An opening on its plane whose outline there is [1, 2] × [0, 1].
struct FOeffnung : FAuswechslung
{
    using FAuswechslung::FAuswechslung;
    // Sets only the outline; the two points stay as the caller passed them.
    void BerechneSchnittbereich(CRefPointer<CTraegerFlaeche>& umriss, CPunkt&, CPunkt&, CTeilung&,
                                const CTraegerArray&) override
    {
        umriss = TraegerRechteck(1, 2);
    }
};

// The machinings asked for.
struct FPhasen : CBerechnungsPhasen
{
    void AutomatischeBearbeitungen() override { ++m_nBearbeitungen; }
    int m_nBearbeitungen = 0;
};

// The progress calls of the status bar.
struct FFortschritt : CFortschrittsAnzeige
{
    FFortschritt() : m_installiert(this) {}
    void StartProgress(double dVon, double dBis) override
    {
        m_Aufrufe.push_back("Start " + Zahl(dVon) + " " + Zahl(dBis));
    }
    void SetProgress(double dWert) override { m_Aufrufe.push_back("Wert " + Zahl(dWert)); }
    void EndProgress() override { m_Aufrufe.push_back("Ende"); }
    void SetText(const CString& strText) override { m_Texte.push_back(strText.GetString()); }
    static std::string Zahl(double d) { return std::to_string(static_cast<int>(d)); }
    std::vector<std::string> m_Aufrufe;
    std::vector<std::string> m_Texte;
    // Declared last, so it is destroyed first: the object is no longer installed when its lists
    // go. Merely creating an FFortschritt makes it the status bar for the rest of its scope.
    CScopedInstall<CFortschrittsAnzeige> m_installiert;
};

// Every layer plane is one of a roof layer.
struct FSchichtenDach : CGesbeFlaSchichten
{
    FSchichtenDach() : m_installiert(this) {}
    // Goes by the plane alone, so a plane that is no layer plane still answers kKeineSchicht.
    SchichtArt GetSchichtArt(const CTraegerFlaeche& flaeche) const override
    {
        return flaeche.IsSchichtflaeche() ? kDachSchicht : kKeineSchicht;
    }
    CScopedInstall<CGesbeFlaSchichten> m_installiert;
};

// The calls from the section of that range on.
std::vector<std::string> Ab(const std::vector<std::string>& aufrufe, const std::string& strStart)
{
    // If the range never occurs, the result is empty and the comparison fails visibly. Calls
    // before it, such as those made while sets are built, are left out of the comparison.
    const auto it = std::find(aufrufe.begin(), aufrufe.end(), strStart);
    return std::vector<std::string>(it, aufrufe.end());
}

struct GesbeBufferTest : TraegerKoerperTest
{
    CGesamtBerechnung m_Berechnung;
    // A reference into m_Berechnung, which therefore has to be declared before it. Calls on the
    // computation and on the buffer work on the same selection and counts.
    CGesbeBuffer& m_Buffer = m_Berechnung.GetBuffer();
    FPhasen m_Phasen;
    CScopedInstall<CBerechnungsPhasen> m_PhasenInstall{&m_Phasen};
};

// Six roof planes side by side, filed in turn under three identities, and the seeded throws of a
// test that changes them step by step.
struct GesbeBufferSchritte : GesbeBufferTest
{
    GesbeBufferSchritte()
    {
        // Plane i covers 4i to 4i + 4 and gets identity i % 3, so planes 0 and 3 share one, as do
        // 1 and 4, and 2 and 5.
        for (int i = 0; i < 6; ++i)
            m_Flaechen.push_back(
                Ablegen(m_Kennungen[i % 3], CTraegerFlaeche::kArtDach, i * 4.0, i * 4.0 + 4.0));
    }
    // Answers 0 to nVon - 1. nVon must not be 0, as the remainder would be undefined, so callers
    // make sure that the list they draw from has an entry.
    int Wurf(std::size_t nVon) { return static_cast<int>(m_Zufall() % nVon); }

    // Held here by reference pointers, so an identity stays alive even when no plane is filed
    // under it at the moment.
    const CRefPointer<CKennungsObject> m_Kennungen[3] = {new CKennungsObject, new CKennungsObject,
                                                         new CKennungsObject};
    std::vector<CTraegerFlaeche*> m_Flaechen;
    // The fixed seed gives the same sequence on each run, so a step number in a failure message
    // can be reached again.
    std::mt19937 m_Zufall{20261231};
};

template <class T> void Fuelle(Feld_Ptr<T>& liste, std::initializer_list<T*> objekte)
{
    // Null entries are added like the others; some tests pass one on purpose to see it skipped.
    for (T* p : objekte)
        liste.Add(p);
}
} // namespace

TEST_F(GesbeBufferTest, SelectionsTakeMarkedObjectsOfTheStoreOrAnyCandidateOfTheKind)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // A plane without an identity. Positions lying on it have to be left out although their kind
    // and mark fit.
    FTraegerFlaeche ohneKennung(CTraegerFlaeche::kArtWand);
    auto* pMarkiert = Speichern(new FPosition<CFlaechenPosition>(1202, pWand));
    auto* pUnmarkiert = Speichern(new FPosition<CFlaechenPosition>(1202, pWand));
    auto* pAndereArt = Speichern(new FPosition<CFlaechenPosition>(1199, pWand));
    auto* pOhneKennung = Speichern(new FPosition<CFlaechenPosition>(1202, &ohneKennung));
    auto* pKante = Speichern(new FPosition<CKantenPosition>(1202));
    for (CDialogTarget* p : {static_cast<CDialogTarget*>(pMarkiert), static_cast<CDialogTarget*>(pAndereArt),
                             static_cast<CDialogTarget*>(pOhneKennung), static_cast<CDialogTarget*>(pKante)})
        p->m_nMarkiert = 1;

    // The reference is to the buffer's own selection, so it shows the result of the later calls as
    // well without being assigned again.
    Feld_Ptr<CBasePosition>& auswahl = m_Buffer.WaehleFlaechenPositionen(nullptr, 1202, TRUE);
    ASSERT_EQ(auswahl.GetSize(), 1);
    EXPECT_EQ(auswahl.GetAt(0), pMarkiert);

    Feld_Ptr<CBasePosition> kandidaten;
    // Of the five, the null entry, the other kind and the position on the plane without identity
    // drop out; the two left keep the order of the candidates.
    Fuelle<CBasePosition>(kandidaten, {pUnmarkiert, nullptr, pAndereArt, pOhneKennung, pMarkiert});
    m_Buffer.WaehleFlaechenPositionen(&kandidaten, 1202, TRUE);
    ASSERT_EQ(auswahl.GetSize(), 2);
    EXPECT_EQ(auswahl.GetAt(0), pUnmarkiert) << "a candidate need not be marked";
    EXPECT_EQ(auswahl.GetAt(1), pMarkiert);

    // Edge positions need no carrier plane; without the clear switch the selection grows.
    m_Buffer.WaehleKantenPositionen(nullptr, 1202, FALSE);
    ASSERT_EQ(auswahl.GetSize(), 3);
    EXPECT_EQ(auswahl.GetAt(2), pKante);
    // Nothing of this class is in the store, and the TRUE has cleared what the earlier calls had
    // gathered.
    EXPECT_EQ(m_Buffer.WaehleTeilungsPositionen(nullptr, 1202, TRUE).GetSize(), 0);
}

TEST_F(GesbeBufferTest, InfillPositionsAndFrameLayersAreSelectedAndGetSetsOfTheirOwn)
{
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    CTraegerFlaeche* pDecke = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage);
    FTraegerFlaeche ohneKennung(CTraegerFlaeche::kArtWand);
    auto* pRiegel = Speichern(new FPosition<CGefachPosition>(1170, pWand));
    auto* pRiegelUnmarkiert = Speichern(new FPosition<CGefachPosition>(1170, pWand));
    auto* pRiegelOhneKennung = Speichern(new FPosition<CGefachPosition>(1170, &ohneKennung));
    auto* pFlaeche = Speichern(new FPosition<CFlaechenPosition>(1170, pWand));
    auto* pLage = Speichern(new FLage(1181, pDecke));
    auto* pLageUnmarkiert = Speichern(new FLage(1181, pDecke));
    auto* pLageOhneKennung = Speichern(new FLage(1181, &ohneKennung));
    for (CDialogTarget* p : {static_cast<CDialogTarget*>(pRiegel), static_cast<CDialogTarget*>(pRiegelOhneKennung),
                             static_cast<CDialogTarget*>(pFlaeche), static_cast<CDialogTarget*>(pLage),
                             static_cast<CDialogTarget*>(pLageOhneKennung)})
        p->m_nMarkiert = 1;

    // Of the three marked positions of kind 1170 one lies on a plane without identity and one is a
    // plane position, which leaves a single infill position.
    const Feld_Ptr<CBasePosition>& positionen = m_Buffer.WaehleGefachPositionen(nullptr, 1170, TRUE);
    ASSERT_EQ(positionen.GetSize(), 1);
    EXPECT_EQ(positionen.GetAt(0), pRiegel);
    Feld_Ptr<CBasePosition> kandidaten;
    Fuelle<CBasePosition>(kandidaten, {pRiegelUnmarkiert, nullptr, pRiegelOhneKennung});
    // FALSE keeps the first result, so the unmarked candidate comes second.
    m_Buffer.WaehleGefachPositionen(&kandidaten, 1170, FALSE);
    ASSERT_EQ(positionen.GetSize(), 2);
    EXPECT_EQ(positionen.GetAt(1), pRiegelUnmarkiert);

    const Feld_Ptr<CFachwerkLage>& lagen = m_Buffer.WaehleFachwerkLagen(nullptr, 1181, TRUE);
    ASSERT_EQ(lagen.GetSize(), 1);
    EXPECT_EQ(lagen.GetAt(0), pLage);
    Feld_Ptr<CFachwerkLage> lagenKandidaten;
    Fuelle<CFachwerkLage>(lagenKandidaten, {pLageUnmarkiert, pLageOhneKennung});
    EXPECT_EQ(m_Buffer.WaehleFachwerkLagen(&lagenKandidaten, 1181, TRUE).GetAt(0), pLageUnmarkiert);

    FFortschritt fortschritt;
    // Positions and layers are both selected at this point. The two positions share the wall
    // plane, and the one layer lies on the floor plane, hence two sets.
    const Feld_Ptr<CGesbeFla>& sets =
        m_Buffer.ErzeugeFlaechenSets(CGesbeFla::kStufeUebernehmen, TRUE, m_Berechnung.GetLuegenBalken());
    ASSERT_EQ(sets.GetSize(), 2);
    EXPECT_EQ(sets.GetAt(0)->GetBezugsFlaeche(), pDecke) << "the layers' planes are walked first";
    EXPECT_EQ(sets.GetAt(1)->GetBezugsFlaeche(), pWand);
    m_Buffer.Reset();
    // The FALSE matters: with TRUE the call would empty the list itself and prove nothing about
    // the reset.
    EXPECT_EQ(m_Buffer.WaehleFachwerkLagen(nullptr, 0, FALSE).GetSize(), 0) << "the reset empties the layers";
}

TEST_F(GesbeBufferTest, InfillPositionsOfAPlanesIdentityAreMarkedChanged)
{
    CTraegerFlaeche* pErste = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 2);
    CTraegerFlaeche* pZweite = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 3, 4);
    auto* pStrebe = Speichern(new FPosition<CGefachPosition>(1205, pZweite));
    auto* pAndereArt = Speichern(new FPosition<CGefachPosition>(1170, pZweite));
    auto* pFlaeche = Speichern(new FPosition<CFlaechenPosition>(1205, pErste));

    // Asked with the first plane, it marks the position on the second, since both are filed under
    // the same identity.
    m_Buffer.MarkiereGefachPositionen(pErste, 1205);
    EXPECT_EQ(m_Buffer.GetGeaendertAnzahl(), 1);
    EXPECT_EQ(pStrebe->m_nMarkiert, 1);
    EXPECT_EQ(pAndereArt->m_nMarkiert, 0);
    EXPECT_EQ(pFlaeche->m_nMarkiert, 0) << "only infill positions";
}

TEST_F(GesbeBufferTest, MarkedPanelsAreCollectedAndFloorPanelsOnlyOnce)
{
    auto* pWandMarkiert = Speichern(new CWandPlatten);
    Speichern(new CWandPlatten);
    auto* pBodenMarkiert = Speichern(new FBodenPlatten);
    Speichern(new FBodenPlatten);
    pWandMarkiert->m_nMarkiert = 1;
    pBodenMarkiert->m_nMarkiert = 1;

    Feld_Ptr<CWandPlatten> wand;
    m_Buffer.SammleWandPlatten(wand);
    m_Buffer.SammleWandPlatten(wand);
    // The second call appended the same wall panel again. A caller that collects wall panels more
    // than once into one list has to expect duplicates, unlike with floor panels.
    ASSERT_EQ(wand.GetSize(), 2);
    EXPECT_EQ(wand.GetAt(wand.m_nBase), pWandMarkiert);

    Feld_Ptr<CBodenPlatten> boden;
    m_Buffer.SammleBodenPlatten(boden);
    m_Buffer.SammleBodenPlatten(boden);
    ASSERT_EQ(boden.GetSize(), 1);
    EXPECT_EQ(boden.GetAt(boden.m_nBase), pBodenMarkiert);
}

TEST_F(GesbeBufferTest, ADivisionWhosePlaneLostItsIdentityIsDeletedWhenScannedAndToldOf)
{
    // Counts the messages given to the user, so that deleting a division can be told from merely
    // passing it over.
    FMeldungen meldungen;
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand);
    // The plane exists but has no identity. That is different from having no plane at all, as with
    // pOhneFlaeche, which stays in the selection.
    FTraegerFlaeche verwaist(CTraegerFlaeche::kArtWand);
    auto* pAufWand = Speichern(new FArtTeilung(1199, pWand));
    auto* pOhneFlaeche = Speichern(new FArtTeilung(1199, nullptr));
    auto* pVerwaist = Speichern(new FArtTeilung(1199, &verwaist));
    // A tie plane has no identity of its own: its division rests on its reference plane's.
    struct FZangenLage : FArtTeilung
    {
        FZangenLage(CTraegerFlaeche* pFlaeche, CTraegerFlaeche* pBezug)
            : FArtTeilung(1199, pFlaeche), m_pBezug(pBezug)
        {
        }
        // The answer to this call decides for a tie plane. pZangen and pZangenVerwaist both lie on
        // planes without identity and differ only in what is returned here.
        CTraegerFlaeche* GetBezugsTraegerFlaeche() const override { return m_pBezug; }
        CTraegerFlaeche* m_pBezug;
    };
    FTraegerFlaeche zangen(CTraegerFlaeche::kArtZangen);
    FTraegerFlaeche zangenOhneBezug(CTraegerFlaeche::kArtZangen);
    auto* pZangen = Speichern(new FZangenLage(&zangen, pWand));
    auto* pZangenVerwaist = Speichern(new FZangenLage(&zangenOhneBezug, &verwaist));
    for (CTeilung* p : {static_cast<CTeilung*>(pAufWand), static_cast<CTeilung*>(pOhneFlaeche),
                        static_cast<CTeilung*>(pVerwaist), static_cast<CTeilung*>(pZangen),
                        static_cast<CTeilung*>(pZangenVerwaist)})
        p->m_nMarkiert = 1;

    // With a list given, the orphaned division is skipped but stays in the store. Deleting is left
    // to the scan of the store further down, which has to come second here.
    Feld_Ptr<CTeilung> kandidaten;
    Fuelle<CTeilung>(kandidaten, {pVerwaist, pAufWand});
    EXPECT_EQ(m_Buffer.WaehleTeilungen(&kandidaten, 1199, TRUE).GetSize(), 1);
    EXPECT_TRUE(pVerwaist->IsInDataBase()) << "a candidate is only left out";
    EXPECT_EQ(meldungen.m_nMeldungen, 0);

    const Feld_Ptr<CTeilung>& auswahl = m_Buffer.WaehleTeilungen(nullptr, 1199, TRUE);
    // Five are marked: one on the wall, one without a plane and one tie division with a sound
    // reference are taken; the other two are removed, each with its own message.
    EXPECT_EQ(auswahl.GetSize(), 3);
    EXPECT_TRUE(auswahl.Contains(pAufWand));
    EXPECT_TRUE(auswahl.Contains(pOhneFlaeche));
    EXPECT_TRUE(auswahl.Contains(pZangen));
    EXPECT_FALSE(pVerwaist->IsInDataBase());
    EXPECT_FALSE(pZangenVerwaist->IsInDataBase()) << "its reference plane lost its identity";
    EXPECT_EQ(meldungen.m_nMeldungen, 2) << "the repair is not silent";
}

TEST_F(GesbeBufferTest, OneSetPerIdentityAndAResetKeepsCountsAndMarks)
{
    FSchichtenDach schichten;
    CTraegerFlaeche* pErste = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 2);
    CTraegerFlaeche* pZweite = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 3, 4);
    // Filed under the same identity as the two wall planes, but of a layer kind. With
    // FSchichtenDach installed it counts as a roof layer and is kept out of the walls' set.
    FTraegerFlaeche schicht(CTraegerFlaeche::kArtSchichtAussen, 0, m_pWand);
    FPosition<CFlaechenPosition> a(1202, pErste), b(1202, pZweite), c(1202, &schicht);
    Feld_Ptr<CBasePosition> kandidaten;
    Fuelle<CBasePosition>(kandidaten, {&a, &b, &c});
    // One mark raises the changed count, the other the layer count, so the reset can be checked
    // against both.
    m_Berechnung.SetGeaendert(&a, 1);
    m_Berechnung.SetSchichtGeaendert(&b);

    FFortschritt fortschritt;
    m_Buffer.WaehleFlaechenPositionen(&kandidaten, 1202, TRUE);
    Feld_Ptr<CGesbeFla>& sets =
        m_Buffer.ErzeugeFlaechenSets(CGesbeFla::kStufeUebernehmen, TRUE, m_Berechnung.GetLuegenBalken());
    // Three positions on three planes of one identity: the two wall planes go together, the layer
    // plane stands alone.
    ASSERT_EQ(sets.GetSize(), 2) << "the layer plane has a set of its own";
    EXPECT_EQ(sets.GetAt(0)->GetSize(), 2) << "the planes are gathered last first and walked back";
    EXPECT_EQ(sets.GetAt(1)->GetSize(), 0);
    EXPECT_NE(std::find(fortschritt.m_Texte.begin(), fortschritt.m_Texte.end(), "Berechnung initialisieren "),
              fortschritt.m_Texte.end());

    // CPtr turns null when its object is deleted, which is how the test sees that the reset
    // destroys the sets and does not just empty the list.
    CPtr<CGesbeFla> pSet(sets.GetAt(0));
    m_Buffer.Reset();
    EXPECT_EQ(pSet, nullptr);
    EXPECT_EQ(sets.GetSize(), 0);
    EXPECT_EQ(m_Buffer.GetPositionen().GetSize(), 0);
    // The reset drops selection and sets but not the pending work: both counts and both marks are
    // still there for the next computation.
    EXPECT_EQ(m_Buffer.GetGeaendertAnzahl(), 1);
    EXPECT_EQ(m_Buffer.GetSchichtAnzahl(), 1);
    EXPECT_EQ(a.m_nMarkiert, 1);
    EXPECT_EQ(b.m_nMarkiert, 1);
}

TEST_F(GesbeBufferTest, MarkingByAPlanesIdentityReachesEveryPlaneOfIt)
{
    CTraegerFlaeche* pErste = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 2);
    CTraegerFlaeche* pZweite = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 3, 4);
    CTraegerFlaeche* pDecke = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage);
    auto* pTeilungA = Speichern(new FArtTeilung(1199, pErste));
    auto* pTeilungB = Speichern(new FArtTeilung(1199, pZweite));
    auto* pAndereArt = Speichern(new FArtTeilung(1172, pErste));
    auto* pFremd = Speichern(new FArtTeilung(1199, pDecke));
    auto* pPosition = Speichern(new FPosition<CKantenPosition>(40006, pZweite));
    auto* pPositionFremd = Speichern(new FPosition<CFlaechenPosition>(40006, pDecke));
    FTraegerFlaeche ohneKennung(CTraegerFlaeche::kArtWand);

    // Neither a plane without identity nor a null plane may mark anything; otherwise divisions on
    // unrelated planes without identity could be reached.
    m_Buffer.MarkiereTeilungen(&ohneKennung, 1199);
    m_Buffer.MarkiereTeilungen(nullptr, 1199);
    EXPECT_TRUE(m_Buffer.IsLeer());
    m_Buffer.MarkiereTeilungen(pErste, 1199);
    m_Buffer.MarkierePositionen(pErste, {40006});
    // Two divisions match in kind and identity. pAndereArt fails on the kind, pFremd on the
    // identity.
    EXPECT_EQ(m_Buffer.GetBerechnenAnzahl(), 2);
    EXPECT_EQ(m_Buffer.GetGeaendertAnzahl(), 1);
    for (const CDialogTarget* p :
         {static_cast<CDialogTarget*>(pTeilungA), static_cast<CDialogTarget*>(pTeilungB),
          static_cast<CDialogTarget*>(pPosition)})
        EXPECT_EQ(p->m_nMarkiert, 1);
    for (const CDialogTarget* p :
         {static_cast<CDialogTarget*>(pAndereArt), static_cast<CDialogTarget*>(pFremd),
          static_cast<CDialogTarget*>(pPositionFremd)})
        EXPECT_EQ(p->m_nMarkiert, 0);

    // Several kinds at once: the positions of each of them, of no other, on any plane of it.
    auto* pGrat = Speichern(new FPosition<CKantenPosition>(IDS_KIND_HIP_RAFTER, pErste));
    auto* pKehle = Speichern(new FPosition<CKantenPosition>(IDS_KIND_EDGE_RAFTER, pZweite));
    auto* pPfette = Speichern(new FPosition<CKantenPosition>(IDS_KIND_PURLIN, pErste));
    auto* pGratFremd = Speichern(new FPosition<CFlaechenPosition>(IDS_KIND_HIP_RAFTER, pDecke));
    // Asked with the second plane, yet the hip rafter on the first is reached too. The count goes
    // from 1 to 3.
    m_Buffer.MarkierePositionen(pZweite, {IDS_KIND_EDGE_RAFTER, IDS_KIND_HIP_RAFTER});
    EXPECT_EQ(m_Buffer.GetGeaendertAnzahl(), 3);
    EXPECT_EQ(pGrat->m_nMarkiert, 1);
    EXPECT_EQ(pKehle->m_nMarkiert, 1);
    EXPECT_EQ(pPfette->m_nMarkiert, 0);
    EXPECT_EQ(pGratFremd->m_nMarkiert, 0);
}

TEST_F(GesbeBufferTest, DivisionsAreWorkedOffOnTheSetsTheirPlanesBelongTo)
{
    FFortschritt fortschritt;
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 4);
    CTraegerFlaeche* pDecke = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage, 0, 4);
    const CRefPointer<CKennungsObject> pFremd(new CKennungsObject);
    // A plane whose identity no other plane here has, and for which no set is made. Its division
    // shows which steps depend on a set.
    FTraegerFlaeche ohneSet(8, 0, pFremd);
    auto* pAufWand = Speichern(new FArtTeilung(1199, pWand));
    auto* pAufDecke = Speichern(new FArtTeilung(1199, pDecke));
    auto* pOhneSet = Speichern(new FArtTeilung(1199, &ohneSet));
    Speichern(new FOeffnung(pWand));
    Feld_Ptr<CTeilung> liste;
    Fuelle<CTeilung>(liste, {pAufWand, pAufDecke, pOhneSet});

    // The four calls follow the order in which a computation needs them: points first, then the
    // changes taken over, then the openings, and the members last. The expected list below is the
    // trace of all four together.
    m_Berechnung.BerechneTeilungspunkte(&liste, 2218, 1199);
    m_Berechnung.UebernimmTeilungen(&liste, 2218, 1199);
    m_Berechnung.BearbeiteWandOeffnungen(&liste, 2218, 1199);
    // Drops the progress of the three calls before, so only the last one is compared.
    fortschritt.m_Aufrufe.clear();
    m_Berechnung.BerechneTeilungen(&liste, 2218, 1199);
    const std::vector<std::string> arbeit{"vorbereiten", "verteilen", "uebernehmen", "oeffnungen",
                                          "berechnen"};
    EXPECT_EQ(pAufWand->m_Arbeit, arbeit);
    EXPECT_EQ(pAufDecke->m_Arbeit, arbeit);
    EXPECT_EQ(pOhneSet->m_Arbeit, std::vector<std::string>{"oeffnungen"}) << "a plane of no set's kind";
    // The wall is 4 by 1 and the opening covers [1, 2] × [0, 1], so 4 - 1 = 3 remains.
    EXPECT_NEAR(pAufWand->m_dInhalt, 3.0, 1e-9) << "the opening was cut out first";
    EXPECT_EQ(Ab(fortschritt.m_Aufrufe, "Start 0 3"),
              (std::vector<std::string>{"Start 0 3", "Wert 1", "Wert 2", "Ende"}));
    EXPECT_EQ(m_Buffer.GetFlaechenSets().GetSize(), 0) << "no set outlives the work-off";
}

// Seeded lists of divisions on the planes of three identities, changed between the questions as a
// pair's work changes them: a division onto another plane, a plane filed under another identity,
// an entry gone from the list, a division added. The oracle: the walk down the whole list.
TEST_F(GesbeBufferSchritte, TheDivisionsOfAnIdentityAreThoseTheWalkDownTheWholeListFinds)
{
    // Each call makes a new division on one of the six planes and puts it into the store, so the
    // list can grow during the test.
    const auto teilung = [&]
    { return Speichern(new CTeilung(new CSparren, m_Flaechen[Wurf(6)], 1.0, 0, FALSE)); };
    Feld_Ptr<CTeilung> liste;
    for (int i = 0; i < 12; ++i)
        liste.Add(teilung());
    // Built once, before the changes, and then asked throughout. It has to notice later changes of
    // the list, of the divisions' planes and of the planes' identities.
    CTeilungenNachKennung nachKennung(liste);
    // The plain answer: the highest index up to nBis whose division lies on a plane of that
    // identity, or one below the base if there is none.
    const auto vorige = [&liste](const CKennungsObject* pKennung, int nBis)
    {
        for (int t = nBis; t >= liste.m_nBase; --t)
            if (const CTeilung* pTeilung = liste.GetAt(t);
                pTeilung && pTeilung->GetEigeneTraegerFlaeche()->GetKennungsObjekt() == pKennung)
                return t;
        return liste.m_nBase - 1;
    };
    for (int nSchritt = 0; nSchritt < 400; ++nSchritt)
    {
        // Four of the eight throws change something and the other four ask, so on average one
        // change falls between two questions, and sometimes several pile up.
        switch (Wurf(8))
        {
        case 0:
            liste.GetAt(liste.m_nBase + Wurf(liste.GetSize()))->SetTraegerFlaeche(m_Flaechen[Wurf(6)]);
            break;
        case 1:
            // One call moves every division on that plane to the other identity without touching
            // the divisions themselves.
            m_Flaechen[Wurf(6)]->SetKennungsObjekt(m_Kennungen[Wurf(3)]);
            break;
        case 2:
            // The last entry is kept, because case 0 draws an index from the size of the list and
            // needs at least one.
            if (liste.GetSize() > 1)
                liste.RemoveAt(liste.m_nBase + Wurf(liste.GetSize()));
            break;
        case 3:
            liste.Add(teilung());
            break;
        default:
        {
            const CKennungsObject* pKennung = m_Kennungen[Wurf(3)];
            // Draws from one below the base up to the last index. With base 0 and 12 entries that
            // is -1 to 11, where -1 asks about an empty stretch and must answer -1.
            const int nBis = liste.m_nBase - 1 + Wurf(liste.GetSize() + 1);
            EXPECT_EQ(nachKennung.Vorige(pKennung, nBis), vorige(pKennung, nBis)) << nSchritt;
        }
        }
    }
}

// The walk down the store's divisions is the oracle of the kept list's answer to FindeTeilung:
// seeded steps of every change of the store's divisions and of their planes' identities, each
// plane asked after each step, for plain divisions and for those of any class.
TEST_F(GesbeBufferSchritte, TheDivisionOnAPlaneIsTheOneTheWalkDownTheStoreFinds)
{
    // Takes the first match in store order. With TRUE the iterator visits plain divisions only,
    // with FALSE those of derived classes too. Two planes match when they have the same identity,
    // even if they are different planes.
    const auto durchlauf = [](const CTraegerFlaeche* pFlaeche, BOOL bNurSparren) -> CTeilung*
    {
        CTypIter<CTeilung> iter(bNurSparren);
        for (CTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
            if (const CTraegerFlaeche* pEigene = pTeilung->GetEigeneTraegerFlaeche();
                pEigene && pEigene->GetKennungsObjekt() == pFlaeche->GetKennungsObjekt())
                return pTeilung;
        return nullptr;
    };
    // Holds the divisions that are out of the store as well, so that they survive until a later
    // step puts them back.
    std::vector<CRefPointer<CTeilung>> teilungen;
    int nGefunden = 0;
    for (int nSchritt = 0; nSchritt < 400; ++nSchritt)
    {
        CTeilung* pEine =
            teilungen.empty() ? nullptr : static_cast<CTeilung*>(teilungen[Wurf(teilungen.size())]);
        switch (Wurf(6))
        {
        case 0:
            teilungen.emplace_back(Speichern(new CTeilung(new CSparren, m_Flaechen[Wurf(6)], 1.0, 0, FALSE)));
            break;
        case 1:
        {
            // Of a derived class, so it may be found when any class is asked for but must not be
            // when plain ones are.
            auto* pAndere = Speichern(new FArtTeilung(IDS_KIND_RAFTER, m_Flaechen[Wurf(6)]));
            teilungen.emplace_back(pAndere);
            break;
        }
        case 2:
            // Turns the membership around: a division in the store is taken out, one outside is
            // put back, which can also change the order the walk meets them in.
            if (pEine && pEine->IsInDataBase())
                pEine->RemoveFromDataBase();
            else if (pEine)
                pEine->AddToDataBase(FALSE);
            break;
        case 3:
            // The stand-in of another class has no pattern to turn, nor has a division taken out
            // of the store once.
            if (pEine && pEine->GetMuster())
                pEine->SetTraegerFlaeche(m_Flaechen[Wurf(6)]);
            break;
        case 4:
            m_Flaechen[Wurf(6)]->SetKennungsObjekt(m_Kennungen[Wurf(3)]);
            break;
        default:
            break;
        }
        // Asks all six planes in both ways after each step, also after a step that changed
        // nothing, so a stale answer shows at the step that caused it.
        for (const CTraegerFlaeche* pFlaeche : m_Flaechen)
            for (const BOOL bNurSparren : {TRUE, FALSE})
            {
                EXPECT_EQ(CTeilung::FindeTeilung(pFlaeche, bNurSparren), durchlauf(pFlaeche, bNurSparren))
                    << "step " << nSchritt << (bNurSparren ? ", plain" : ", any class");
                nGefunden += durchlauf(pFlaeche, bNurSparren) ? 1 : 0;
            }
    }
    // Guards the comparison itself: if both sides answered null nearly always, the test would pass
    // without showing anything. Of 400 × 6 × 2 = 4800 questions more than 1000 must find a
    // division.
    EXPECT_GT(nGefunden, 1000) << "the steps leave planes with divisions";
}

// The walk down every position of the store is the oracle of the index by identity for any
// class: positions on their own plane, on an edge (with a plane of their own or with the edge's),
// and on a division, under seeded steps of every change of the positions, their planes, edges and
// divisions, and of the planes' identities. What the index answers, sifted as a caller sifts it,
// is what the walk finds, in store order; those of one class are what the class's own walk finds.
TEST_F(GesbeBufferSchritte, ThePositionsOnAnIdentityAreThoseTheWalkDownTheStoreFinds)
{
    // A seventh entry for "no plane". Throws over the whole list can draw it, while Wurf(6) stays
    // with the six real planes.
    m_Flaechen.push_back(nullptr);
    // A position can lie on up to three planes: its own and the two it names, for instance through
    // an edge. Asked with a null identity, this matches a plane that has none, but not a missing
    // plane.
    const auto liegtAuf = [](const CBasePosition& position, const CKennungsObject* pKennung)
    {
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        position.GetTraegerFlaechen(pErste, pZweite);
        for (const CTraegerFlaeche* pFlaeche : {position.GetTraegerFlaeche(), pErste, pZweite})
            if (pFlaeche && pFlaeche->GetKennungsObjekt() == pKennung)
                return true;
        return false;
    };
    const auto durchlauf = [&](const CKennungsObject* pKennung)
    {
        std::vector<CBasePosition*> positionen;
        CTypIter<CBasePosition> iter(FALSE);
        for (CBasePosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
            if (liegtAuf(*pPosition, pKennung))
                positionen.push_back(pPosition);
        return positionen;
    };
    // The index may answer with more positions than lie on the identity, so its answer is sifted
    // with the same test as the walk. A position that it lacks would still show, and so would a
    // wrong order.
    const auto index = [&](const CKennungsObject* pKennung)
    {
        std::vector<CBasePosition*> positionen;
        for (const CPtr<CBasePosition>& pPosition : CPositionenNachKennung::Get().Auf(pKennung))
            if (liegtAuf(*pPosition, pKennung))
                positionen.push_back(pPosition);
        return positionen;
    };
    // Works on either source, the index's answer for the class or the full walk over the class,
    // and sifts by the position's own plane alone. Both sides of the comparison go through it.
    const auto flaechenPositionen = [](const CKennungsObject* pKennung, auto&& quelle)
    {
        std::vector<CFlaechenPosition*> positionen;
        for (CFlaechenPosition* pPosition : quelle)
            if (const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
                pFlaeche && pFlaeche->GetKennungsObjekt() == pKennung)
                positionen.push_back(pPosition);
        return positionen;
    };
    const auto klassenDurchlauf = []
    {
        std::vector<CFlaechenPosition*> positionen;
        CTypIter<CFlaechenPosition> iter(TRUE);
        for (CFlaechenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
            positionen.push_back(pPosition);
        return positionen;
    };
    // Draws from the six real planes, since the null entry has no edges to ask for.
    const auto kante = [&]
    {
        const std::vector<CTraegerKante*> kanten = m_Flaechen[Wurf(6)]->GetTraegerKanten();
        return kanten[Wurf(kanten.size())];
    };
    // Made before the loop and not removed in it, so the cases that draw a division always have
    // one.
    std::vector<CRefPointer<CTeilung>> teilungen;
    for (int i = 0; i < 4; ++i)
        teilungen.emplace_back(Speichern(new CTeilung(new CSparren, m_Flaechen[Wurf(6)], 1.0, 0, FALSE)));
    std::vector<CRefPointer<CBasePosition>> positionen;
    std::size_t nGefunden = 0;
    for (int nSchritt = 0; nSchritt < 400; ++nSchritt)
    {
        CBasePosition* pEine =
            positionen.empty() ? nullptr : static_cast<CBasePosition*>(positionen[Wurf(positionen.size())]);
        switch (Wurf(8))
        {
        case 0:
            positionen.emplace_back(
                Speichern(new CFlaechenPosition(nullptr, m_Flaechen[Wurf(m_Flaechen.size())], 0)));
            break;
        case 1:
            // One time in two the position gets a plane of its own; otherwise null is passed and
            // its planes come from the edge.
            positionen.emplace_back(Speichern(
                new CKantenPosition(nullptr, kante(), FALSE, Wurf(2) ? m_Flaechen[Wurf(6)] : nullptr)));
            break;
        case 2:
        {
            auto* pPosition = new CTeilungsPosition(1.0, nullptr, FALSE);
            // The division is set before the position is stored, so it is already in place when
            // the store takes the position in.
            pPosition->SetTeilung(teilungen[Wurf(teilungen.size())]);
            positionen.emplace_back(Speichern(pPosition));
            break;
        }
        case 3:
            if (pEine && pEine->IsInDataBase())
                pEine->RemoveFromDataBase();
            else if (pEine)
                pEine->AddToDataBase(FALSE);
            break;
        case 4:
            // Each class changes its place in its own way. While no position exists yet, pEine is
            // null, all three casts give null and the step does nothing.
            if (auto* pFlaechen = dynamic_cast<CFlaechenPosition*>(pEine))
                pFlaechen->SetTraegerFlaeche(m_Flaechen[Wurf(m_Flaechen.size())]);
            else if (auto* pKanten = dynamic_cast<CKantenPosition*>(pEine))
                Wurf(2) ? pKanten->SetKante(kante())
                        : pKanten->SetTraegerFlaeche(m_Flaechen[Wurf(m_Flaechen.size())]);
            else if (auto* pTeilungsPosition = dynamic_cast<CTeilungsPosition*>(pEine))
                pTeilungsPosition->SetTeilung(teilungen[Wurf(teilungen.size())]);
            break;
        case 5:
            // Moves the positions on this division without any call on them; the index has to
            // follow the change through the division.
            teilungen[Wurf(teilungen.size())]->SetTraegerFlaeche(m_Flaechen[Wurf(6)]);
            break;
        case 6:
            // One time in four the plane loses its identity, which then makes the question about
            // null find its positions.
            m_Flaechen[Wurf(6)]->SetKennungsObjekt(
                Wurf(4) == 0 ? nullptr : static_cast<CKennungsObject*>(m_Kennungen[Wurf(3)]));
            break;
        default:
            break;
        }
        const CKennungsObject* const gefragt[] = {m_Kennungen[0], m_Kennungen[1], m_Kennungen[2], nullptr};
        for (const CKennungsObject* pKennung : gefragt)
        {
            EXPECT_EQ(index(pKennung), durchlauf(pKennung)) << "step " << nSchritt;
            std::vector<CFlaechenPosition*> klasse;
            for (const CPtr<CFlaechenPosition>& pPosition :
                 CPositionenNachKennung::Get().AufKlasse<CFlaechenPosition>(pKennung))
                klasse.push_back(pPosition);
            EXPECT_EQ(flaechenPositionen(pKennung, klasse), flaechenPositionen(pKennung, klassenDurchlauf()))
                << "plane positions, step " << nSchritt;
            nGefunden += durchlauf(pKennung).size();
        }
        // Taken after the answers above, so the index is up to date. Asking all four again without
        // a change in between must not build it anew.
        const int nAufbauten = CPositionenNachKennung::Get().GetAnzahlAufbauten();
        for (const CKennungsObject* pKennung : gefragt)
            index(pKennung);
        EXPECT_EQ(CPositionenNachKennung::Get().GetAnzahlAufbauten(), nAufbauten)
            << "asked again, step " << nSchritt;
    }
    // As in the test before: enough hits are demanded that agreement cannot come from empty
    // answers on both sides.
    EXPECT_GT(nGefunden, 2000u) << "the steps leave positions on the planes";
}

TEST_F(GesbeBufferTest, PositionsAreComputedOnEachSetTheyBelongTo)
{
    FFortschritt fortschritt;
    CTraegerFlaeche* pWand = Ablegen(m_pWand, CTraegerFlaeche::kArtWand, 0, 4);
    CTraegerFlaeche* pDecke = Ablegen(m_pDecke, CTraegerFlaeche::kArtBalkenlage, 0, 4);
    auto* pAufWand = Speichern(new FRechnendePosition<CKantenPosition>(1180, pWand));
    auto* pAufDecke = Speichern(new FRechnendePosition<CKantenPosition>(1180, pDecke));
    auto* pAndereArt = Speichern(new FRechnendePosition<CKantenPosition>(1188, pDecke));
    for (CBasePosition* p : {static_cast<CBasePosition*>(pAufWand), static_cast<CBasePosition*>(pAufDecke),
                             static_cast<CBasePosition*>(pAndereArt)})
        p->m_nMarkiert = 1;

    // Two positions are computed and the answer is 1, so it says that something was computed, not
    // how many.
    EXPECT_EQ(m_Berechnung.BerechneKantenPositionen(2262, 1180, CGesbeFla::kStufeBerechnen, nullptr), 1);
    EXPECT_EQ(pAufWand->m_Sets.size(), 1u);
    EXPECT_EQ(pAufDecke->m_Sets.size(), 1u);
    // The planes have different identities, so each position must have been given a set of its
    // own.
    EXPECT_NE(pAufWand->m_Sets.front(), pAufDecke->m_Sets.front());
    EXPECT_TRUE(pAndereArt->m_Sets.empty());
    EXPECT_EQ(pAufWand->m_nMarkiert, 0);
    // Without a given list no machinings are asked for; the call with a list further down raises
    // the count to 1.
    EXPECT_EQ(m_Phasen.m_nBearbeitungen, 0);
    EXPECT_EQ(Ab(fortschritt.m_Aufrufe, "Start 0 3"),
              (std::vector<std::string>{"Start 0 3", "Wert 1", "Wert 2", "Ende"}))
        << "two positions and one, a step per set";

    // Computing cleared the marks of both positions, and the one still marked is of kind 1188.
    EXPECT_EQ(m_Berechnung.BerechneKantenPositionen(2262, 1180, CGesbeFla::kStufeBerechnen, nullptr), 0)
        << "nothing marked any more";
    // The position is no longer marked, but being on the list is enough for it to be computed a
    // second time.
    Feld_Ptr<CBasePosition> liste;
    Fuelle<CBasePosition>(liste, {pAufWand});
    EXPECT_EQ(m_Berechnung.BerechneKantenPositionen(2262, 1180, CGesbeFla::kStufeBerechnen, &liste), 1);
    EXPECT_EQ(pAufWand->m_Sets.size(), 2u);
    EXPECT_EQ(m_Phasen.m_nBearbeitungen, 1) << "a given list gets its machinings";
    // The positions of this kind are edge positions, so the call for plane positions finds nothing
    // and answers 0.
    EXPECT_EQ(m_Berechnung.BerechneFlaechenPositionen(2262, 1180, CGesbeFla::kStufeBerechnen, nullptr), 0);
}
