// Dimension chains: inserting points, the stored form against a golden record and older versions,
// finding generated chains again when a drawing is rebuilt, and what a paint shows and collects.
#include "model/annotations/GOMass.h"
#include "model/drawings/BereichsID.h"
#include "model/services/BereichsAnsicht.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/ScopedInstall.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "geometry/Kante2D.h"
#include "graphics/objects/GOText.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "graphics/tests/TestSchriften.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

// A top view whose objects belong to it by their area id.
class CMassBereich : public CTestArbeitsBereich, public CBereichsAnsicht
{
public:
    BOOL IstFuer(const CGraphObj& objekt) const override
    {
        // An object may carry no area id at all; it then belongs to no view.
        const CBereichsID* pID = objekt.GetBereichsID();
        return pID && pID->PasstZuBereich(m_ID, *this);
    }
    int GetProjektionsArt() const override { return 0; }
    // Returns 0 and leaves all three pointers unwritten.
    int GetAchsen(CPunkt*, CPunkt*, CPunkt*) const override { return 0; }

    // The fixture builds its chains with this same id, which is why IstFuer accepts them.
    CBereichsID m_ID{1, 0.0, 0.0, 0.0, nullptr};
};

// Lengths with three decimals, so that the tests do not depend on the input format.
class CMassTestDienste : public CMassDienste
{
public:
    CString FormatLaenge(double dMeter) const override
    {
        // Rounding to three decimals also decides which points look alike: 1.0 and 1.0002 both
        // print as 1.000.
        char feld[32];
        std::snprintf(feld, sizeof feld, "%.3f", dMeter);
        return CString(feld);
    }
};

class GOMassTest : public ProjektSpeicherTest
{
protected:
    // A chain along x from the origin, generated or not, with points at the distances compared.
    CRefPointer<CGOMass> Kette(std::initializer_list<double> abstaende, int nGeneriert = 1, WORD wLayer = 5)
    {
        CRefPointer<CGOMass> pKette(new CGOMass(m_Bereich.m_ID, 0, 2, wLayer, CPunkt(0, 0, 0),
                                                CPunkt(4, 0, 0), 0.0, 1.0, CGOMass::kAbstaende, 0, 0,
                                                nGeneriert));
        // The distances may come in any order, since the chain sorts them. The arguments after the
        // distance are the layer, whether the point counts when chains are compared, whether it
        // becomes the reference, the pen, two anchors, and whether a duplicate is overwritten.
        for (double d : abstaende)
            pKette->AddMassItem(d, 1, TRUE, FALSE, 3, nullptr, nullptr, FALSE);
        return pKette;
    }
    static std::vector<double> Abstaende(const CGOMass& kette)
    {
        // GetAnzahl(FALSE) counts hidden points too, so this list shows what the chain holds and
        // not what it draws.
        std::vector<double> abstaende;
        for (int i = 0; i < kette.GetAnzahl(FALSE); ++i)
            abstaende.push_back(kette.GetMassItem(i).m_dAbstand);
        return abstaende;
    }
    static std::vector<CGOMass*> Gespeichert()
    {
        // The pointers are not owned and hold while the store or a test keeps the chains. The
        // set's order is not defined, so the tests compare this list when one chain is expected.
        std::vector<CGOMass*> ketten;
        CHashSetIter iter(GetDataBase());
        while (CRefObject* pObjekt = iter.GetNext())
            if (auto* pKette = dynamic_cast<CGOMass*>(pObjekt))
                ketten.push_back(pKette);
        return ketten;
    }

    CMassBereich m_Bereich;
    CMassTestDienste m_Dienste;
    // Declared after the services it installs, so it is built after them and destroyed before
    // them.
    CScopedInstall<const CMassDienste> m_DiensteInstall{&m_Dienste};
    CTestSchriften m_Schriften;
    CQuadratSchrift m_Quadrat;
};
} // namespace

TEST_F(GOMassTest, PointsAreSortedAndDuplicatesShownAgain)
{
    CRefPointer<CGOMass> pKette = Kette({2.0, 0.0, 1.0});
    EXPECT_EQ(Abstaende(*pKette), (std::vector<double>{0.0, 1.0, 2.0}));
    pKette->GetMassItem(1).m_nSichtbar = 0;
    // It lies 5e-8 from the point at 1.0, which is less than 1e-7, so no point is added.
    pKette->AddMassItem(1.00000005, 1, TRUE, FALSE, 3, nullptr, nullptr, FALSE);
    EXPECT_EQ(Abstaende(*pKette), (std::vector<double>{0.0, 1.0, 2.0})) << "a duplicate within 1e-7";
    EXPECT_EQ(pKette->GetMassItem(1).m_nSichtbar, 1) << "the duplicate's point shows again";
    // Within the tolerance of the search but not a duplicate: it goes before the point it stopped at.
    pKette->AddMassItem(1.000005, 1, TRUE, FALSE, 3, nullptr, nullptr, FALSE);
    // The new point is 5e-6 away, too far for a duplicate, yet it stands before 1.0. The distances
    // therefore ascend only up to the tolerance of the search.
    EXPECT_EQ(Abstaende(*pKette), (std::vector<double>{0.0, 1.000005, 1.0, 2.0}));

    // The reference stays on its point when one is added before it; a new reference takes the index.
    CRefPointer<CGOMass> pReferenz = Kette({});
    pReferenz->AddMassItem(3.0, 1, TRUE, TRUE, 3, nullptr, nullptr, FALSE);
    EXPECT_EQ(pReferenz->GetReferenz(), 0);
    const CGOMass anker;
    // Goes in before 3.0, so the reference has to move from index 0 to 1 to stay on the same
    // point.
    pReferenz->AddMassItem(1.0, 1, FALSE, FALSE, 3, &anker, nullptr, FALSE);
    EXPECT_EQ(pReferenz->GetReferenz(), 1);
    // The third argument was FALSE, so the kind is the anchor's bit alone, without bit 0.
    EXPECT_EQ(pReferenz->GetMassItem(0).m_dwArt, CMassItem::kAnker1);
    pReferenz->AddMassItem(2.0, 1, TRUE, TRUE, 3, nullptr, nullptr, FALSE);
    // The chain is now 1.0, 2.0, 3.0. The old reference on 3.0 would have index 2, so 1 proves
    // that the new point took over.
    EXPECT_EQ(pReferenz->GetReferenz(), 1);
    // The overwrite flag gives a duplicate the new pen and layer.
    pReferenz->AddMassItem(2.0, 7, TRUE, FALSE, 9, nullptr, nullptr, TRUE);
    // Index 1 is the point at 2.0, which was added with layer 1 and pen 3.
    EXPECT_EQ(pReferenz->GetMassItem(1).m_wLayer, 7);
    EXPECT_EQ(pReferenz->GetMassItem(1).m_wStift, 9);
}

TEST_F(GOMassTest, StoredFormIsTheGoldenRecord)
{
    CRefPointer<CGOMass> pKette = Kette({0.0, 1.25});
    pKette->GetMassItem(1).m_nSichtbar = 0;
    pKette->SetReferenz(1);
    // Besides comparing the bytes, this gives back the chain read again. Point 1 is hidden and
    // also the reference, so the two settings have to survive side by side.
    CRefPointer<CGOMass> pGelesen = WieGolden(*pKette, "GOMass-v3.hex");
    ASSERT_TRUE(pGelesen);
    EXPECT_EQ(Abstaende(*pGelesen), Abstaende(*pKette));
    EXPECT_EQ(pGelesen->GetMassItem(1).m_nSichtbar, 0);
    EXPECT_EQ(pGelesen->GetReferenz(), 1);
    EXPECT_EQ(pGelesen->IstGeneriert(), 1);
    // The chain was given (4, 0, 0), and its direction has the length 1.
    EXPECT_DOUBLE_EQ(pGelesen->GetRichtung().x, 1.0);
}

TEST_F(GOMassTest, OlderPointsExchangeLayersZeroAndOne)
{
    const struct
    {
        // Up to version 2 a stored 0 reads as 1 and a stored 1 as 0, while other layers such as 5
        // stay. From version 3 on, layers are read as they stand.
        WORD wVersion, wGespeichert, wGelesen;
    } faelle[] = {{2, 0, 1}, {2, 1, 0}, {2, 5, 5}, {1, 0, 1}, {3, 0, 0}, {3, 1, 1}};
    for (const auto& fall : faelle)
    {
        const Bytes satz = StoreWith(
            [&](CArchive& ar)
            {
                ar << fall.wVersion;
                // Version 1 has no visibility word, and its points read as visible. A 0 is written
                // for the later versions, so that the value read cannot be confused with that
                // default of 1.
                if (fall.wVersion >= 2)
                    ar << static_cast<DWORD>(0);
                ar << 1.5 << static_cast<DWORD>(1) << static_cast<WORD>(4) << fall.wGespeichert;
            });
        CMassItem punkt;
        ASSERT_EQ(LoadWith(satz, [&](CArchive& ar) { punkt.Serialize(ar); }), CArchiveException::none);
        EXPECT_EQ(punkt.m_wLayer, fall.wGelesen) << fall.wVersion << " " << fall.wGespeichert;
        EXPECT_EQ(punkt.m_nSichtbar, fall.wVersion >= 2 ? 0 : 1);
    }
    const Bytes v4 = AlteFassung<CGOMass, CDataBaseObject>(4, [](CArchive&) {});
    EXPECT_EQ(Ursache<CGOMass>(v4), CArchiveException::badSchema);
    // Nothing follows the version number. A reader that went on past it would meet the end of the
    // data instead of refusing the version.
    const Bytes punktV4 = StoreWith([](CArchive& ar) { ar << static_cast<WORD>(4); });
    CMassItem punkt;
    EXPECT_EQ(LoadWith(punktV4, [&](CArchive& ar) { punkt.Serialize(ar); }), CArchiveException::badSchema);
}

TEST_F(GOMassTest, RebuildingKeepsTheStoredChainsAndDropsStaleOnes)
{
    CRefPointer<CGOMass> pErste = Kette({0.0, 1.0, 2.0});
    CGraphObjArray neue;
    neue.Add(pErste);
    // The store is still empty, so the chain matches nothing and enters it as new.
    EXPECT_EQ(CGOMass::ReplaceInDataBase(&m_Bereich, neue), 0);
    ASSERT_EQ(Gespeichert(), std::vector<CGOMass*>{pErste});
    // The user hides a point of the generated chain.
    pErste->SetGewaehlt(1);
    // Acts on the chosen point. Chains are found again by comparing their points, so a point taken
    // out of a generated chain would make it differ from the rebuilt one, and the chain would be
    // dropped as stale.
    pErste->LoescheMass();
    EXPECT_EQ(pErste->GetAnzahl(FALSE), 3) << "a generated chain's point is only hidden";

    // The same drawing built again: the stored chain stays, with its hidden point.
    for (int nLauf = 0; nLauf < 2; ++nLauf)
    {
        CGraphObjArray wieder;
        wieder.Add(Kette({0.0, 1.0, 2.0}));
        CGOMass::ReplaceInDataBase(&m_Bereich, wieder);
        // A rebuilt chain that has a stored match is taken out of the array; the stored one stands
        // for it, with the user's changes.
        EXPECT_EQ(wieder.GetSize(), 0);
        ASSERT_EQ(Gespeichert(), std::vector<CGOMass*>{pErste});
        EXPECT_EQ(pErste->GetMassItem(1).m_nSichtbar, 0);
    }

    // Another drawing: the stale chain leaves the store, the new ones are numbered 1, 2, 3.
    CRefPointer<CGOMass> pUserKette = Kette({0.0, 7.0}, 0);
    // Generated is 0 for this chain, which is what keeps it from being cleared away with the stale
    // ones.
    pUserKette->AddToDataBase(FALSE);
    CGraphObjArray andere;
    for (double d : {3.0, 4.0, 5.0})
        andere.Add(Kette({0.0, d}));
    CGOMass::ReplaceInDataBase(&m_Bereich, andere);
    // The pointer held here keeps the chain alive after it left the store, so it can still be
    // asked.
    EXPECT_FALSE(pErste->IsInDataBase());
    EXPECT_TRUE(pUserKette->IsInDataBase()) << "a chain the user made is never stale";
    // Chains without a match stay in the array, unlike the matched ones above, and enter the store
    // as well.
    ASSERT_EQ(andere.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
    {
        // The number is the position in the array plus one.
        EXPECT_EQ(andere.GetAt(i)->GetGraphObjDaten()->m_Tag, i + 1);
        EXPECT_TRUE(static_cast<CGOMass*>(andere.GetAt(i))->IsInDataBase());
    }
}

TEST_F(GOMassTest, FindingMatchesOnlyTheSameChain)
{
    CRefPointer<CGOMass> pGespeichert = Kette({0.0, 1.0});
    // FALSE leaves bit 0 unset, so this point is passed over when the chain is compared.
    pGespeichert->AddMassItem(0.5, 1, FALSE, FALSE, 3, nullptr, nullptr, FALSE);
    pGespeichert->AddToDataBase(FALSE);
    // The points are given in the other order, which makes no difference because adding sorts
    // them.
    EXPECT_EQ(Kette({1.0, 0.0})->FindInDataBase(&m_Bereich), pGespeichert)
        << "points without bit 0 do not count";
    EXPECT_EQ(Kette({0.0, 1.5})->FindInDataBase(&m_Bereich), nullptr);
    EXPECT_EQ(Kette({0.0, 1.0}, 1, 6)->FindInDataBase(&m_Bereich), nullptr) << "another layer";
    CRefPointer<CGOMass> pVerknuepft = Kette({0.0, 1.0});
    pVerknuepft->AddVerknuepfung(pGespeichert);
    EXPECT_EQ(pVerknuepft->FindInDataBase(&m_Bereich), nullptr) << "other linked objects";
    // The switch is global to the process, so it has to be put back below or later tests would
    // find no chain.
    MassOhneWiedererkennung::Setze(true);
    EXPECT_EQ(Kette({0.0, 1.0})->FindInDataBase(&m_Bereich), nullptr) << "/NORID";
    MassOhneWiedererkennung::Setze(false);
}

TEST_F(GOMassTest, PaintShowsDistinctValuesAndStacksCrowdedTexts)
{
    // Two points whose values print alike show once, so the chain has one shown point: nothing.
    CRefPointer<CGOMass> pEinzeln = Kette({1.0, 1.0000002});
    // The two points are 2e-7 apart, more than the 1e-7 of a duplicate, so both are in the chain,
    // and it is the equal text that hides one.
    EXPECT_FALSE(pEinzeln->Paint(&m_Bereich, nullptr, FALSE));
    EXPECT_TRUE(m_Bereich.m_Linien.empty());
    EXPECT_EQ(pEinzeln->GetAnzahl(TRUE), 1);

    CRefPointer<CGOMass> pGleich = Kette({0.0, 1.0, 1.0002, 2.0});
    CGraphObjArray texte;
    // Of the four points 1.0002 prints like 1.0 and drops out, which leaves three shown points and
    // two distances between them.
    EXPECT_EQ(pGleich->SammleTexte(&m_Bereich, &texte), 2);
    EXPECT_EQ(pGleich->GetAnzahl(TRUE), 3);

    // Three short distances whose texts overlap climb one text height each.
    CRefPointer<CGOMass> pEng = Kette({0.0, 0.1, 0.2, 0.3});
    CGraphObjArray eng;
    ASSERT_EQ(pEng->SammleTexte(&m_Bereich, &eng), 3);
    // The text is 2.5 mm high on paper; times the scale this is its height in the drawing's own
    // measure.
    const double h = 0.0025 * CTestArbeitsBereich::kMassstab;
    for (int i = 0; i < 3; ++i)
    {
        const auto* pText = dynamic_cast<const CGOText*>(eng.GetAt(i));
        ASSERT_TRUE(pText);
        EXPECT_STREQ(static_cast<const char*>(pText->GetText()), "0.100");
        // Each text is centred on its distance, at 0.05, 0.15 and 0.25.
        EXPECT_NEAR(pText->GetPosition().x, 0.05 + 0.1 * i, 1e-9);
        // The first text's centre is half a height above the line, and each further one a whole
        // height more: h/2, 3h/2, 5h/2.
        EXPECT_NEAR(pText->GetPosition().y, h / 2 + i * h, 1e-9) << i;
    }

    // Drawn: the line and a bar at each shown point.
    m_Bereich.m_Linien.clear();
    EXPECT_TRUE(pEng->Paint(&m_Bereich, nullptr, FALSE));
    // One dimension line and four bars, one for each point.
    EXPECT_EQ(m_Bereich.m_Linien.size(), 5u);
    CGraphObjArray kanten;
    EXPECT_EQ(pEng->SammleKanten(&m_Bereich, &kanten), 5);

    // A hidden chain draws nothing on screen unless grayed measures are shown.
    pEng->SetStatusBit(CGraphObjDaten::GO_GESPERRT);
    m_Bereich.m_Linien.clear();
    // Paint still returns TRUE although nothing is drawn, so its result does not tell whether
    // lines appeared.
    EXPECT_TRUE(pEng->Paint(&m_Bereich, nullptr, FALSE));
    EXPECT_TRUE(m_Bereich.m_Linien.empty());
}

TEST_F(GOMassTest, PickAndChoiceFollowTheDimensionLine)
{
    CTestZeichenBlatt blatt;
    m_Bereich.m_pBlatt = &blatt;
    CRefPointer<CGOMass> pKette = Kette({0.0, 1.0, 2.0});
    double dAbstand = 0;
    // Picking works in sheet coordinates, so the point, 0.01 beside the line, is converted first.
    const CPunkt2D nahe = m_Bereich.WeltZuBlatt(CPunkt2D(1.5, 0.01));
    EXPECT_FALSE(pKette->GetAbstand(&m_Bereich, &nahe, &dAbstand)) << "nothing shown before a paint";
    // Painting works out which points are shown, and picking depends on that, so it has to come
    // first.
    ASSERT_TRUE(pKette->Paint(&m_Bereich, nullptr, FALSE));
    EXPECT_TRUE(pKette->GetAbstand(&m_Bereich, &nahe, &dAbstand));
    const CPunkt2D fern = m_Bereich.WeltZuBlatt(CPunkt2D(1.5, 0.5));
    EXPECT_FALSE(pKette->GetAbstand(&m_Bereich, &fern, &dAbstand));
    const CPunkt2D daneben = m_Bereich.WeltZuBlatt(CPunkt2D(2.5, 0.0));
    EXPECT_FALSE(pKette->GetAbstand(&m_Bereich, &daneben, &dAbstand)) << "beyond the last point";
    EXPECT_DOUBLE_EQ(pKette->GetPickFaktor(), 0.98);

    CPunkt2D punkt;
    ASSERT_TRUE(pKette->GetLetzterPunkt(&m_Bereich, punkt, TRUE, TRUE));
    EXPECT_DOUBLE_EQ(punkt.x, 2.0);
    // The three points have the indices 0 to 2, so 3 is refused.
    EXPECT_FALSE(pKette->GetMassPunkt(&m_Bereich, 3, TRUE, punkt));

    // A pick line across the dimension line near 1.2 picks the point at 1; then it becomes the
    // reference point.
    const CKante2D pickLinie(CPunkt2D(1.2, -1.0), CPunkt2D(1.2, 1.0));
    // The line crosses at 1.2, which is 0.2 from the point at 1 and 0.8 from the one at 2, so the
    // nearer is chosen.
    pKette->WaehleMass(&m_Bereich, &pickLinie, FALSE);
    EXPECT_EQ(pKette->GetGewaehlt(), 1);
    // Without a pick line, TRUE turns the chosen point into the reference and clears the choice.
    pKette->WaehleMass(&m_Bereich, nullptr, TRUE);
    EXPECT_EQ(pKette->GetReferenz(), 1);
    EXPECT_EQ(pKette->GetGewaehlt(), -1);
    // At x = 3.0 the line passes beyond the last point at 2.0, so nothing is chosen.
    const CKante2D vorbei(CPunkt2D(3.0, -1.0), CPunkt2D(3.0, 1.0));
    pKette->WaehleMass(&m_Bereich, &vorbei, FALSE);
    EXPECT_EQ(pKette->GetGewaehlt(), -1);
}

TEST_F(GOMassTest, PositionsCountFromTheReferencePoint)
{
    CRefPointer<CGOMass> pKette = Kette({0.5, 1.0, 2.0});
    pKette->SetMassArt(CGOMass::kPositionen);
    const auto texte = [&]
    {
        // A new array for each call; the texts come back as plain strings in the order of the
        // points.
        CGraphObjArray gesammelt;
        pKette->SammleTexte(&m_Bereich, &gesammelt);
        std::vector<std::string> ergebnis;
        for (int i = 0; i < static_cast<int>(gesammelt.GetSize()); ++i)
            ergebnis.emplace_back(
                static_cast<const char*>(static_cast<CGOText*>(gesammelt.GetAt(i))->GetText()));
        return ergebnis;
    };
    // No reference has been set yet, so the values are the distances themselves.
    EXPECT_EQ(texte(), (std::vector<std::string>{"0.500", "1.000", "2.000"})) << "from the base point";
    pKette->SetReferenz(1);
    // The reference is the point at 1.0: 0.5 - 1.0, 1.0 - 1.0 and 2.0 - 1.0.
    EXPECT_EQ(texte(), (std::vector<std::string>{"-0.500", "0.000", "1.000"}));
    pKette->SetReferenz(7);
    // The first point shows the asterisks and the others already count from it: 1.0 - 0.5 and 2.0
    // - 0.5.
    EXPECT_EQ(texte(), (std::vector<std::string>{"**.****", "0.500", "1.500"}))
        << "an invalid reference shows once and is reset to the first point";
    // Collecting the texts wrote the reference back, so SammleTexte can change the chain it reads.
    EXPECT_EQ(pKette->GetReferenz(), 0);
}
