/*
 * Puts a table of drawing kinds through the same archive checks: the exact stored bytes, the way
 * back through the object writer, truncated data, an unknown version and a copy. A record is the
 * common part from Basis followed by the bytes of the kind, so a table entry states only the
 * latter and the place of its version word. Further tests build older records by hand for the
 * member view and the ground plan, whose version 1 is still read, and store a ground plan twice to
 * compare the results.
 */
#include "drawings/kinds/Zeichnung3D.h"
#include "drawings/kinds/Zeichnung3DDach.h"
#include "drawings/kinds/Zeichnung3DDrauf.h"
#include "drawings/kinds/Zeichnung3DDraufIcon.h"
#include "drawings/kinds/ZeichnungArchAnsicht.h"
#include "drawings/kinds/ZeichnungArchitekturGrundriss.h"
#include "drawings/kinds/ZeichnungArchitekturSchnitt.h"
#include "drawings/kinds/ZeichnungKoppelpfette.h"
#include "drawings/kinds/ZeichnungMathDebug.h"
#include "drawings/members/Bauteilzeichnungen.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <functional>

// A storey that stores only its name.
class TNamensGeschoss : public CGeschoss
{
    DECLARE_SERIAL(TNamensGeschoss)
public:
    // The archive creates the object without arguments before it reads the name, so the serial
    // macros need this constructor.
    TNamensGeschoss() = default;
    explicit TNamensGeschoss(const char* pszName) : m_Name(pszName) {}
    void Serialize(CArchive& ar) override
    {
        // Leaves out the fields of CGeschoss on purpose: the name alone is enough to tell the
        // storeys apart after a read.
        CRefObject::Serialize(ar);
        if (ar.IsStoring())
            ar << m_Name;
        else
            ar >> m_Name;
    }
    CString m_Name;
};
IMPLEMENT_SERIAL(TNamensGeschoss, CGeschoss, 1)

namespace zeichnungsarten_archiv_test
{
using namespace archiv_test;

// The stored drawing base and the version word of the serializing drawing, with empty lists.
Bytes Basis()
{
    // The first word, the version 5, six empty list counts of four bytes each and the version word
    // 1 of the serializing drawing: 2 + 2 + 24 + 2 = 30 bytes.
    return Le16(0) + Le16(5) + Bytes(24, '\0') + Le16(1);
}

struct Fall
{
    const char* name;
    // Returns a new drawing with no owner yet; the tests put it into a CRefPointer at once.
    std::function<CArbeitsZeichnung*()> neu;
    // The bytes that the kind adds behind Basis, beginning with the version words of any bases it
    // has in between.
    Bytes eigene;
    // Where the kind's own version word lies in its part.
    std::size_t nVersion = 0;
};

// Returns the common base type, so an instance fits Fall::neu directly. It needs a default
// constructor; a kind that takes an argument or has values to set uses a lambda in the table.
template <class T> CArbeitsZeichnung* Neu()
{
    return new T;
}
// Two and three version words.
const Bytes kZwei = Le16(1) + Le16(1);
// These constants are built in the order of their definition, so kZwei has to stand above this
// line and both above the table that copies them.
const Bytes kDrei = kZwei + Le16(1);

// The offset counts bytes from the end of Basis. With one version word it is 0, with two the
// kind's own word starts at 2, with three at 4. An entry with a wrong offset would make the
// version test change a word of a base instead.
const Fall kFaelle[] = {
    {"CZeichnung3D", [] { return new CZeichnung3D; }, Le16(1)},
    {"CZeichnung3DDach", [] { return new CZeichnung3DDach; }, Le16(1) + Le16(1), 2},
    {"CZeichnung3DDachNummern", [] { return new CZeichnung3DDachNummern; }, Le16(1) + Le16(1), 2},
    {"CZeichnung3DHolzEdit", [] { return new CZeichnung3DHolzEdit; }, Le16(1) + Le16(1), 2},
    {"CZeichnungMathDebug", [] { return new CZeichnungMathDebug; }, Le16(1) + Le16(1), 2},
    {"CZeichnungKoppelpfette", Neu<CZeichnungKoppelpfette>, kZwei, 2},
    {"CZeichnung3DHolz", [] { return new CZeichnung3DHolz; }, Le16(2)},
    {"CZeichnung3DDrauf", [] { return new CZeichnung3DDrauf; }, Le16(1) + Le16(1), 2},
    {"CZeichnung3DDraufIcon", [] { return new CZeichnung3DDraufIcon; }, Le16(1) + Le16(1), 2},
    {"CZeichnungArchAnsicht",
     []
     {
         auto* p = new CZeichnungArchAnsicht;
         p->SetArt(CZeichnungArchAnsicht::kHintenLinks);
         // Only 1.5 and 0.25 of these arguments show up in the expected record; the 0.0 and the
         // TRUE do not. The record is 2 + 4 + 8 + 8 = 22 bytes long.
         p->SetAnsicht(1.5, 0.0, 0.25, TRUE);
         return p;
     },
     Le16(2) + Le32(6) + Le64(1.5) + Le64(0.25)},
    {"CZeichnungArchitekturSchnitt", [] { return new CZeichnungArchitekturSchnitt; }, Le16(1)},
    {"CZeichnungArchitekturGrundriss",
     []
     {
         auto* p = new CZeichnungArchitekturGrundriss;
         p->SetBemassung(1);
         return p;
     },
     Le16(2) + Le16(0) + Le32(1)},
    // The drawings of single parts: their base's word, the single-member and dormer bases' words,
    // then their own.
    {"CZeichnungBauteil", Neu<CZeichnungBauteil>, Le16(1)},
    {"CZeichnungEinzelstab", Neu<CZeichnungEinzelstab>, kZwei, 2},
    {"CZeichnungGaupe", Neu<CZeichnungGaupe>, kZwei, 2},
    {"CZeichnungE2D_Kopfplatte", [] { return new CZeichnungE2D_Kopfplatte(6); }, kZwei, 2},
    {"CZeichnungBockP", Neu<CZeichnungBockP>, kZwei, 2},
    {"CZeichnungSchwellenplan", Neu<CZeichnungSchwellenplan>, kZwei, 2},
    {"CZeichnungStrebenbockLegende", Neu<CZeichnungStrebenbockLegende>, Le16(1)},
    {"CZeichnungBockIcon", Neu<CZeichnungBockIcon>, kDrei, 4},
    {"CZeichnung3DProfil", Neu<CZeichnung3DProfil>, kZwei, 2},
    {"CZeichnungDoppelProfil", Neu<CZeichnungDoppelProfil>, kZwei, 2},
    {"CZeichnung3DProfilKerve", Neu<CZeichnung3DProfilKerve>, kZwei, 2},
    {"CZeichnungDFProfil", Neu<CZeichnungDFProfil>, kZwei, 2},
    {"CZeichnungGratSeite", Neu<CZeichnungGratSeite>, kZwei, 2},
    {"CZeichnungGratDrauf", Neu<CZeichnungGratDrauf>, kZwei, 2},
    {"CZeichnungGratQuerschnitt", Neu<CZeichnungGratQuerschnitt>, kZwei, 2},
    {"CZeichnungKehlbohleDrauf", Neu<CZeichnungKehlbohleDrauf>, kZwei, 2},
    {"CZeichnungKehlbohleQuerschnitt", Neu<CZeichnungKehlbohleQuerschnitt>, kZwei, 2},
    {"CZeichnungKehlbohleKopfLinks", Neu<CZeichnungKehlbohleKopfLinks>, kZwei, 2},
    {"CZeichnungKehlbohleKopfRechts", Neu<CZeichnungKehlbohleKopfRechts>, kZwei, 2},
    {"CZeichnungGaupeFirst", Neu<CZeichnungGaupeFirst>, kDrei, 4},
    {"CZeichnungGaupeSchlepp", Neu<CZeichnungGaupeSchlepp>, kDrei, 4},
    {"CZeichnungE2D_Vorderansicht", Neu<CZeichnungE2D_Vorderansicht>, kDrei, 4},
    {"CZeichnungE2D_Draufsicht", Neu<CZeichnungE2D_Draufsicht>, kDrei, 4},
    {"CZeichnungE2D_Querschnitt", Neu<CZeichnungE2D_Querschnitt>, kDrei, 4},
    {"CZeichnungE2D_Hinteransicht", Neu<CZeichnungE2D_Hinteransicht>, kDrei, 4},
    {"CZeichnungE2D_Druntersicht", Neu<CZeichnungE2D_Druntersicht>, kDrei, 4},
    {"CZeichnungE3D_Vorderansicht", Neu<CZeichnungE3D_Vorderansicht>, kDrei, 4},
    {"CZeichnungE3D_Draufsicht", Neu<CZeichnungE3D_Draufsicht>, kDrei, 4},
    {"CZeichnungE3D_Querschnitt", Neu<CZeichnungE3D_Querschnitt>, kDrei, 4},
    {"CZeichnungPfettenplan", Neu<CZeichnungPfettenplan>, kZwei, 2},
    {"CZeichnungKaempfer", Neu<CZeichnungKaempfer>, kZwei, 2},
    {"CZeichnungRundBohleDrauf", Neu<CZeichnungRundBohleDrauf>, kZwei, 2},
    {"CZeichnungRundBohleQuer", Neu<CZeichnungRundBohleQuer>, kZwei, 2},
    {"CZeichnungRundSparrenDrauf", Neu<CZeichnungRundSparrenDrauf>, kZwei, 2},
    {"CZeichnungRundSparrenQuer", Neu<CZeichnungRundSparrenQuer>, kZwei, 2},
};

TEST(ZeichnungsArtenArchiv, EachKindHasItsGoldenRecordAndComesBackAsItself)
{
    for (const Fall& fall : kFaelle)
    {
        SCOPED_TRACE(fall.name);
        CRefPointer<CArbeitsZeichnung> p(fall.neu());
        // A kind without a serial declaration of its own would answer with the class name of its
        // base, and the archive would then bring it back as that base.
        EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, fall.name);
        // The body alone, without the class tag that Store writes in front of it below.
        const Bytes koerper = StoreWith([&](CArchive& ar) { p->Serialize(ar); });
        EXPECT_EQ(koerper, Basis() + fall.eigene);

        // Written through the archive's object writer, read back as the same kind.
        const Bytes gespeichert = Store(p);
        // Starts with a value other than none, so a cause that is never set cannot pass for
        // success.
        int nUrsache = -1;
        CRefPointer<CArbeitsZeichnung> gelesen = Load<CArbeitsZeichnung>(gespeichert, &nUrsache);
        ASSERT_EQ(nUrsache, CArchiveException::none);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetRuntimeClass(), p->GetRuntimeClass());
        // Storing the drawing again and comparing the bytes covers every stored field, including
        // those without an access method.
        EXPECT_EQ(StoreWith([&](CArchive& ar) { gelesen->Serialize(ar); }), koerper);

        // Every truncation is refused.
        for (std::size_t n = 0; n < gespeichert.size(); ++n)
        {
            // The prefixes also cut through the class tag in front of the body, so a failure to
            // create the object is covered as well. Only the cause matters; the result is dropped.
            Load<CArbeitsZeichnung>(gespeichert.substr(0, n), &nUrsache);
            EXPECT_NE(nUrsache, CArchiveException::none) << n << " bytes";
        }
    }
}

TEST(ZeichnungsArtenArchiv, UnknownVersionsAreBadSchemas)
{
    for (const Fall& fall : kFaelle)
    {
        SCOPED_TRACE(fall.name);
        CRefPointer<CArbeitsZeichnung> p(fall.neu());
        Bytes falsch = Basis() + fall.eigene;
        // The low byte comes first, so this changes the kind's own version to 9. For two version
        // words the bytes 1 0 1 0 become 1 0 9 0. The words of the bases stay valid, which means
        // that the refusal has to come from the kind itself.
        falsch[Basis().size() + fall.nVersion] = 9;
        const int nUrsache = LoadWith(falsch, [&](CArchive& ar) { p->Serialize(ar); });
        EXPECT_EQ(nUrsache, CArchiveException::badSchema);
    }
}

TEST(ZeichnungsArtenArchiv, TheMemberViewReadsTheOldMemberList)
{
    // Version 1 kept the members itself, as a counted object list.
    CRefPointer<CHolz> holz(new CHolz(7));
    // The member view now writes version 2, so this record has to be put together by hand.
    const Bytes alt = Basis() + Le16(1) +
                      StoreWith(
                          [&](CArchive& ar)
                          {
                              ar.WriteCount(1);
                              ar.WriteObject(holz);
                          });
    CRefPointer<CZeichnung3DHolz> p(new CZeichnung3DHolz);
    int nAnzahl = 0;
    EXPECT_EQ(LoadWith(alt,
                       [&](CArchive& ar)
                       {
                           p->Serialize(ar);
                           // Counted inside the callback, while the read still holds the member it
                           // has created.
                           nAnzahl = static_cast<int>(p->GetBezuege().m_Hoelzer.GetSize());
                       }),
              CArchiveException::none);
    EXPECT_EQ(nAnzahl, 1);
}

TEST(ZeichnungsArtenArchiv, ACopyKeepsItsKindAndSubjects)
{
    CRefPointer<CHolz> holz(new CHolz(3));
    for (const Fall& fall : kFaelle)
    {
        SCOPED_TRACE(fall.name);
        CRefPointer<CArbeitsZeichnung> p(fall.neu());
        p->MerkeHolz(holz);
        CRefPointer<CArbeitsZeichnung> kopie(p->Clone());
        ASSERT_TRUE(kopie);
        EXPECT_EQ(kopie->GetRuntimeClass(), p->GetRuntimeClass());
        ASSERT_EQ(kopie->GetBezuege().m_Hoelzer.GetSize(), 1);
        // The copy refers to the same member object and does not duplicate it.
        EXPECT_EQ(kopie->GetBezuege().m_Hoelzer.GetAt(0), holz.operator->());
    }
}

TEST(ZeichnungsArtenArchiv, TheGroundPlanOfVersion1TakesItsDimensionStoreyFromTheStoreyList)
{
    CRefPointer<TNamensGeschoss> eg(new TNamensGeschoss("EG")), og(new TNamensGeschoss("OG"));
    CRefPointer<CZeichnungArchitekturGrundriss> alt(new CZeichnungArchitekturGrundriss);
    // The order of entry decides the result: version 1 has no dimension storey of its own, and the
    // last storey in the list is taken for it.
    alt->MerkeGeschoss(eg);
    alt->MerkeGeschoss(og);
    // The base part with its storey list, then version 1 of the serializing drawing and the plan.
    Bytes bytes = StoreWith([&](CArchive& ar)
                            { static_cast<CArbeitsZeichnung&>(*alt).CArbeitsZeichnung::Serialize(ar); });
    // The qualified call above stores only the base part, because the full Serialize would write
    // the current version 2 of the plan. The two older version words are therefore appended by
    // hand.
    bytes += Le16(1) + Le16(1);
    CRefPointer<CZeichnungArchitekturGrundriss> p(new CZeichnungArchitekturGrundriss);
    int nGeschosse = -1;
    CString massGeschoss;
    EXPECT_EQ(LoadWith(bytes,
                       [&](CArchive& ar)
                       {
                           p->Serialize(ar);
                           nGeschosse = static_cast<int>(p->GetBezuege().m_Geschosse.GetSize());
                           // If no storey was chosen or it has another class, the name stays empty
                           // and the comparison below fails.
                           if (auto* pMass = dynamic_cast<TNamensGeschoss*>(p->GetMassGeschoss()))
                               massGeschoss = pMass->m_Name;
                       }),
              CArchiveException::none);
    // The chosen storey leaves the list: of EG and OG only EG remains, and OG becomes the
    // dimension storey.
    EXPECT_EQ(nGeschosse, 1);
    EXPECT_EQ(massGeschoss, CString("OG"));
    // The old record ends with the version word and holds no value for this, so the 1 comes from
    // the drawing and not from the data.
    EXPECT_EQ(p->GetBemassung(), 1);
}

TEST(ZeichnungsArtenArchiv, SavingTheGroundPlanAgainAddsNoStorey)
{
    CRefPointer<CGeschoss> eg(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    CRefPointer<CZeichnungArchitekturGrundriss> p(new CZeichnungArchitekturGrundriss);
    p->SetMassGeschoss(eg);
    const Bytes erstes = StoreWith([&](CArchive& ar) { p->Serialize(ar); });
    const Bytes zweites = StoreWith([&](CArchive& ar) { p->Serialize(ar); });
    EXPECT_EQ(p->GetBezuege().m_Geschosse.GetSize(), 1);
    // Storing may enter the dimension storey into the list. If the second run entered it again,
    // the second record would be longer than the first.
    EXPECT_EQ(erstes.size(), zweites.size());
}
} // namespace zeichnungsarten_archiv_test
