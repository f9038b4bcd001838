/*
 * Checks the bytes in which a drawing stores its subject lists, and what it makes of versions 1 to
 * 5 and of damaged data. The expected records are put together by hand from Le16, Le32 and Subjekt
 * and compared with what Gespeichert returns. In the other direction, Lies feeds bytes to a fresh
 * drawing and hands back the archive's cause together with the contents of the lists. The subjects
 * are test classes that store one number, which keeps the records short and identifies each object
 * after a read.
 */
#include "drawings/drawing/ArbeitsZeichnung.h"

#include "geometry/ObjPunkt.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

using namespace archiv_test;

namespace
{
// A subject of a drawing that stores only a mark, so that a read tells the objects apart.
template <class Basis> class TMarkiert : public Basis
{
public:
    // Calls CRefObject directly and passes over the Serialize of Basis, so none of the subject's
    // real fields reach the archive. Subjekt expects the mark right after the class tag, so a
    // further field here would break the byte comparisons.
    void Serialize(CArchive& ar) override
    {
        CRefObject::Serialize(ar);
        if (ar.IsStoring())
            ar << m_nMarke;
        else
            ar >> m_nMarke;
    }
    LONG m_nMarke = 0;
};
} // namespace

// The serial macros paste the class name into other identifiers, which a template instance such as
// TMarkiert<CHolz> does not allow. Each subject therefore gets a plainly named class, and that
// name is what appears in the stored class tag.
class THolz : public TMarkiert<CHolz>
{
    DECLARE_SERIAL(THolz)
};
class TGaupe : public TMarkiert<CGaupe>
{
    DECLARE_SERIAL(TGaupe)
};
class TStrebenBock : public TMarkiert<CStrebenBock>
{
    DECLARE_SERIAL(TStrebenBock)
};
class TTraegerFlaeche : public TMarkiert<CTraegerFlaeche>
{
    DECLARE_SERIAL(TTraegerFlaeche)
};
class TGeschoss : public TMarkiert<CGeschoss>
{
    DECLARE_SERIAL(TGeschoss)
};
// The base named here is the real subject class, since TMarkiert has no runtime class of its own.
// Through it the archive accepts a THolz where a CHolz is asked for. The schema number 1 is the
// one that Subjekt puts into its tag.
IMPLEMENT_SERIAL(THolz, CHolz, 1)
IMPLEMENT_SERIAL(TGaupe, CGaupe, 1)
IMPLEMENT_SERIAL(TStrebenBock, CStrebenBock, 1)
IMPLEMENT_SERIAL(TTraegerFlaeche, CTraegerFlaeche, 1)
IMPLEMENT_SERIAL(TGeschoss, CGeschoss, 1)

namespace
{
// A ground-plan drawing that dimensions one storey.
class CGrundrissZeichnung : public CArbeitsZeichnung
{
public:
    // The drawing base asks for this storey while it stores and adds it to the storey list if it
    // is not there yet.
    CGeschoss* GetMassGeschoss() const override { return m_pMassGeschoss; }
    CPtr<CGeschoss> m_pMassGeschoss;
};

// T has to be one of the classes built on TMarkiert, since the mark is declared there.
template <class T> CRefPointer<T> Markiert(LONG nMarke)
{
    CRefPointer<T> p(new T);
    p->m_nMarke = nMarke;
    return p;
}

// The marks of a subject list, an empty entry as -1.
template <class T> std::vector<LONG> Marken(const Feld_Ptr<T>& liste)
{
    std::vector<LONG> marken;
    for (int i = 0; i < liste.GetSize(); ++i)
    {
        // The list is typed by the plain subject class, so the mark needs a downcast. An object
        // that is not a marked one fails the cast and also counts as -1.
        const auto* p = dynamic_cast<const TMarkiert<T>*>(liste.GetAt(i));
        marken.push_back(p ? p->m_nMarke : -1);
    }
    return marken;
}

// Serialize is called directly and not through the object writer, so the bytes start with the
// drawing's own data and hold no class tag for it. The parameter is not const because storing can
// add the dimension storey to the drawing's list.
Bytes Gespeichert(CArbeitsZeichnung& zeichnung)
{
    return StoreWith([&](CArchive& ar) { zeichnung.Serialize(ar); });
}

// An empty list is only its count, four zero bytes.
Bytes Leer()
{
    return Le32(0);
}

// A stored subject: the new-class tag the first time a class is written, its mark.
Bytes Subjekt(const char* pszKlasse, LONG nMarke)
{
    // A second object of the same class would get a short reference in place of this tag, so the
    // records built by hand hold at most one object of each class.
    return NewClass(pszKlasse, 1) + Le32(static_cast<std::uint32_t>(nMarke));
}

// What the drawing reads from the bytes, with the cause of the read; the subject lists are
// taken while the read still holds the objects.
struct Gelesen
{
    int nUrsache = CArchiveException::none;
    std::vector<LONG> hoelzer, gaupen, boecke, flaechen, geschosse;
    int nEbenen = 0;
    // Starts as true and is only ever cleared, so a drawing without planes leaves it true.
    bool bEbenenDa = true;
    int nObjekte = 0;
};

// Reads the bytes into a new Z by its Serialize. If that throws, the lines after it in the
// callback are skipped: the subject lists stay empty and nUrsache tells why.
template <class Z = CArbeitsZeichnung> Gelesen Lies(const Bytes& bytes)
{
    Gelesen g;
    CRefPointer<Z> pZeichnung(new Z);
    g.nUrsache = LoadWith(bytes,
                          [&](CArchive& ar)
                          {
                              pZeichnung->Serialize(ar);
                              g.hoelzer = Marken(pZeichnung->GetBezuege().m_Hoelzer);
                              g.gaupen = Marken(pZeichnung->GetBezuege().m_Gaupen);
                              g.boecke = Marken(pZeichnung->GetBezuege().m_StrebenBoecke);
                              g.flaechen = Marken(pZeichnung->GetBezuege().m_TraegerFlaechen);
                              g.geschosse = Marken(pZeichnung->GetBezuege().m_Geschosse);
                          });
    // The planes are looked at after the read has ended, unlike the subjects above. Entries that
    // still point to a plane here show that the drawing itself keeps its planes alive.
    g.nEbenen = static_cast<int>(pZeichnung->GetBezuege().m_Ebenen.GetSize());
    for (int i = 0; i < g.nEbenen; ++i)
        g.bEbenenDa = g.bEbenenDa && pZeichnung->GetBezuege().m_Ebenen.GetAt(i);
    g.nObjekte = pZeichnung->GetGOListe().GetSize() + pZeichnung->GetAnzeigeListe().GetSize() +
                 pZeichnung->GetMassListe().GetSize() + pZeichnung->GetVerdecktListe().GetSize();
    return g;
}

struct ZeichnungArchiv : ::testing::Test
{
    // The marks 1 to 7 are unique across the subjects, and these references keep the objects alive
    // for the whole test.
    CRefPointer<THolz> sparren = Markiert<THolz>(1), pfette = Markiert<THolz>(2);
    CRefPointer<TGaupe> gaupe = Markiert<TGaupe>(3);
    CRefPointer<TStrebenBock> bock = Markiert<TStrebenBock>(4);
    CRefPointer<TTraegerFlaeche> flaeche = Markiert<TTraegerFlaeche>(5);
    CRefPointer<TGeschoss> erdgeschoss = Markiert<TGeschoss>(6), dachgeschoss = Markiert<TGeschoss>(7);
    CRefPointer<CObjEbene> ebene{new CObjEbene(CEbene(CPunkt(0, 0, 1), CPunkt(0, 0, 1)))};

    // A drawing with an entry in every subject list, the members in the order pfette, sparren.
    CRefPointer<CArbeitsZeichnung> Voll()
    {
        // Members and storeys are entered with the higher mark first. Reading back {2, 1} and {7,
        // 6} therefore shows that the order of entry is kept and that nothing sorts the lists.
        CRefPointer<CArbeitsZeichnung> p(new CArbeitsZeichnung);
        p->MerkeHolz(pfette);
        p->MerkeHolz(sparren);
        p->MerkeGaupe(gaupe);
        p->MerkeStrebenBock(bock);
        p->MerkeTraegerFlaeche(flaeche);
        p->MerkeGeschoss(dachgeschoss);
        p->MerkeGeschoss(erdgeschoss);
        p->MerkeEbene(ebene);
        return p;
    }
};
} // namespace

TEST_F(ZeichnungArchiv, StoredFormOfVersion5)
{
    CRefPointer<CArbeitsZeichnung> leer(new CArbeitsZeichnung);
    // The keep bit, the version, the plane, storey, member, dormer, trestle and carrier-plane lists.
    EXPECT_EQ(Gespeichert(*leer), Le16(0) + Le16(5) + Leer() + Leer() + Leer() + Leer() + Leer() + Leer());

    // One subject in each list but the planes, each of a class of its own.
    CRefPointer<CArbeitsZeichnung> einzeln(new CArbeitsZeichnung);
    einzeln->MerkeGeschoss(erdgeschoss);
    einzeln->MerkeHolz(sparren);
    einzeln->MerkeGaupe(gaupe);
    einzeln->MerkeStrebenBock(bock);
    einzeln->MerkeTraegerFlaeche(flaeche);
    // The stored order is fixed by the lists, with the planes in front. Each filled list is its
    // count, 1, followed by its subject.
    EXPECT_EQ(Gespeichert(*einzeln), Le16(0) + Le16(5) + Leer() + Le32(1) + Subjekt("TGeschoss", 6) +
                                         Le32(1) + Subjekt("THolz", 1) + Le32(1) + Subjekt("TGaupe", 3) +
                                         Le32(1) + Subjekt("TStrebenBock", 4) + Le32(1) +
                                         Subjekt("TTraegerFlaeche", 5));

    const CRefPointer<CArbeitsZeichnung> voll = Voll();
    voll->GetGOListe().Add(new CGraphObj);
    const Bytes gespeichert = Gespeichert(*voll);
    // The lists come back in order; the graphic objects are not stored.
    const Gelesen g = Lies(gespeichert);
    ASSERT_EQ(g.nUrsache, CArchiveException::none);
    EXPECT_EQ(g.hoelzer, (std::vector<LONG>{2, 1}));
    EXPECT_EQ(g.gaupen, std::vector<LONG>{3});
    EXPECT_EQ(g.boecke, std::vector<LONG>{4});
    EXPECT_EQ(g.flaechen, std::vector<LONG>{5});
    EXPECT_EQ(g.geschosse, (std::vector<LONG>{7, 6}));
    EXPECT_EQ(g.nEbenen, 1);
    EXPECT_EQ(g.nObjekte, 0);
}

TEST_F(ZeichnungArchiv, OlderVersionsReadWhatTheyHold)
{
    // The member, dormer, trestle and carrier-plane lists in stored order, the trestles empty.
    // Versions 2 to 5 share this block; version 3 puts the storeys in front of it and version 4
    // the planes in front of those.
    const Bytes subjekte = Le32(1) + Subjekt("THolz", 1) + Le32(1) + Subjekt("TGaupe", 3) + Leer() + Le32(1) +
                           Subjekt("TTraegerFlaeche", 5);
    const Bytes geschosse = Le32(1) + Subjekt("TGeschoss", 6);
    // Version 4 held the planes themselves.
    const Bytes ebenen = StoreWith(
        [](CArchive& ar)
        {
            // The count is written by hand because these planes are plain values: each follows
            // with its own data and no class tag.
            ar << DWORD(3);
            for (double d : {1.0, 2.0, 3.0})
                CEbene(CPunkt(0, 0, d), CPunkt(0, 0, 1)).Serialize(ar);
        });
    const CRefPointer<CObjPunkt> punkt(new CObjPunkt(CPunkt(1, 2, 3)));
    const Bytes punkte = StoreWith(
        [&](CArchive& ar)
        {
            Feld_Ptr<CObjPunkt> liste;
            liste.Add(punkt);
            liste.Serialize(ar);
        });
    struct Fall
    {
        const char* name;
        Bytes nachVersion;
        int nEbenen;
        bool bGeschosse;
        bool bSubjekte;
    };
    const Fall faelle[] = {
        {"version 1", Bytes(), 0, false, false},
        // A point list follows, read and dropped.
        {"version 2", subjekte + punkte, 0, false, true},
        {"version 3", geschosse + subjekte, 0, true, true},
        {"version 4", ebenen + geschosse + subjekte, 3, true, true},
        {"version 5", Leer() + geschosse + subjekte, 0, true, true},
    };
    // The version is not part of a case but is counted up in the loop, so the table has to list
    // versions 1 to 5 in order and without a gap.
    WORD wVersion = 0;
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const Gelesen g = Lies(Le16(0) + Le16(++wVersion) + fall.nachVersion);
        ASSERT_EQ(g.nUrsache, CArchiveException::none);
        EXPECT_EQ(g.nEbenen, fall.nEbenen);
        EXPECT_TRUE(g.bEbenenDa) << "the planes made from the old form stay alive";
        EXPECT_EQ(g.geschosse, fall.bGeschosse ? std::vector<LONG>{6} : std::vector<LONG>{});
        EXPECT_EQ(g.hoelzer, fall.bSubjekte ? std::vector<LONG>{1} : std::vector<LONG>{});
        EXPECT_EQ(g.flaechen, fall.bSubjekte ? std::vector<LONG>{5} : std::vector<LONG>{});
        EXPECT_TRUE(g.boecke.empty());
    }
}

TEST_F(ZeichnungArchiv, DamagedFormsAreRefused)
{
    EXPECT_EQ(CArchiveException::badSchema, 7);
    // 0 and 6 lie just outside the valid range 1 to 5, and 0xFFFF is the largest word. The 64
    // bytes behind the version make sure that the refusal comes from the version and not from the
    // end of the data.
    for (const WORD wVersion : {WORD(0), WORD(6), WORD(0xFFFF)})
        EXPECT_EQ(Lies(Le16(0) + Le16(wVersion) + Bytes(64, '\0')).nUrsache, CArchiveException::badSchema)
            << wVersion;
    // A member list that holds a storey.
    EXPECT_EQ(Lies(Le16(0) + Le16(5) + Leer() + Leer() + Le32(1) + Subjekt("TGeschoss", 1)).nUrsache,
              CArchiveException::badClass);

    const Bytes gespeichert = Gespeichert(*Voll());
    // Each proper prefix has to fail, from no bytes at all to all but the last one. The full
    // length is left out because it reads without error.
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
        EXPECT_NE(Lies(gespeichert.substr(0, n)).nUrsache, CArchiveException::none) << n << " bytes";
}

TEST_F(ZeichnungArchiv, TheVersionWordOfTheSerializingDrawing)
{
    CRefPointer<CArbeitsZeichnung_mit_Serialize> p(new CArbeitsZeichnung_mit_Serialize);
    const Bytes gespeichert = Gespeichert(*p);
    // The 24 zero bytes are the counts of the six empty lists, 6 * 4. The serializing drawing adds
    // one version word of its own behind this base part.
    const Bytes zeichnung = Le16(0) + Le16(5) + Bytes(24, '\0');
    EXPECT_EQ(gespeichert, zeichnung + Le16(1));
    EXPECT_EQ(Lies<CArbeitsZeichnung_mit_Serialize>(gespeichert).nUrsache, CArchiveException::none);
    for (const WORD wVersion : {WORD(0), WORD(2)})
        EXPECT_EQ(Lies<CArbeitsZeichnung_mit_Serialize>(zeichnung + Le16(wVersion)).nUrsache,
                  CArchiveException::badSchema)
            << wVersion;
    // The record is 2 + 2 + 24 + 2 = 30 bytes long. The prefix of 28 bytes is a complete base
    // part, yet it is refused too, because the version word behind it is missing.
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
        EXPECT_NE(Lies<CArbeitsZeichnung_mit_Serialize>(gespeichert.substr(0, n)).nUrsache,
                  CArchiveException::none)
            << n << " bytes";
}

TEST_F(ZeichnungArchiv, AGroundPlanDrawingStoresItsDimensionStoreyOnce)
{
    CRefPointer<CGrundrissZeichnung> p(new CGrundrissZeichnung);
    p->m_pMassGeschoss = erdgeschoss;
    // The bytes are not needed here; the call is made for its effect on the storey list.
    Gespeichert(*p);
    EXPECT_EQ(Marken(p->GetBezuege().m_Geschosse), std::vector<LONG>{6});
    // Saving again adds no second entry.
    const Bytes gespeichert = Gespeichert(*p);
    EXPECT_EQ(Marken(p->GetBezuege().m_Geschosse), std::vector<LONG>{6});
    // A plain drawing can read the record, because the dimension storey is stored as an ordinary
    // entry of the storey list.
    EXPECT_EQ(Lies(gespeichert).geschosse, std::vector<LONG>{6});

    // A storey list that holds other storeys gets the dimension storey behind them.
    p->ResetGO();
    // The reset above has emptied the storey list but kept the dimension storey. Without it the
    // list would still begin with 6.
    p->MerkeGeschoss(dachgeschoss);
    Gespeichert(*p);
    EXPECT_EQ(Marken(p->GetBezuege().m_Geschosse), (std::vector<LONG>{7, 6}));
}

TEST_F(ZeichnungArchiv, TakingOverTheSubjectsOfAnotherDrawing)
{
    CRefPointer<CArbeitsZeichnung> p(new CArbeitsZeichnung);
    p->MerkeHolz(sparren);
    // The lists are replaced, not extended: the member 1 entered before is not kept in front of 2
    // and 1. The source drawing is a temporary that ends with this statement, while its subjects
    // live on in the fixture.
    p->UebernimmBezuege(*Voll());
    EXPECT_EQ(Marken(p->GetBezuege().m_Hoelzer), (std::vector<LONG>{2, 1}));
    EXPECT_EQ(Marken(p->GetBezuege().m_Geschosse), (std::vector<LONG>{7, 6}));
    EXPECT_EQ(p->GetBezuege().m_Ebenen.GetSize(), 1);

    CRefPointer<CArbeitsZeichnung> leer(new CArbeitsZeichnung);
    // Taking over from an empty drawing clears the lists, all six of them, and does not leave the
    // old entries in place.
    p->UebernimmBezuege(*leer);
    for (const INT_PTR n :
         {p->GetBezuege().m_Hoelzer.GetSize(), p->GetBezuege().m_Gaupen.GetSize(),
          p->GetBezuege().m_StrebenBoecke.GetSize(), p->GetBezuege().m_TraegerFlaechen.GetSize(),
          p->GetBezuege().m_Ebenen.GetSize(), p->GetBezuege().m_Geschosse.GetSize()})
        EXPECT_EQ(n, 0);
}
