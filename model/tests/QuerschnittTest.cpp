// The cross-section record: width and thickness objects, the orientation, copies, the section made
// from a record of the material database and the stored forms.
#include "model/crosssections/Querschnitt.h"
#include "model/crosssections/QuerschnittFormen.h"

#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/Throws.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <climits>

namespace querschnitt_test
{
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;
using archiv_test::Bytes;

// A section turned by the pattern and the edge-turning machining, mirrored, from a record.
CRefPointer<Dimension> Beispiel(Dimension* pQuerschnitt)
{
    // The parameter is a raw pointer and callers pass a fresh object, so it is held here before
    // anything else is done with it; the caller gets shared ownership through the returned
    // pointer.
    CRefPointer<Dimension> d(pQuerschnitt);
    d->Breite.SetBreite(1, 0.12, 0.5);
    d->Staerke.SetStaerke(0, 0.24, 0.25);
    d->LageMuster = Int(1);
    d->LageKanten = Int(2);
    d->Gespiegelt = Int(1);
    d->Querschnitt->m_BEZ = "KVH 12/24";
    d->Querschnitt->m_iFormtyp = Int(5);
    d->Querschnitt->m_Breite = Double(0.12);
    d->Querschnitt->m_Staerke = Double(0.24);
    d->Querschnitt->m_Stegbreite = Double(0.02);
    d->Querschnitt->m_Flanschdicke = Double(0.03);
    // The sizes above were written straight into the two members, so the turned copies have to be
    // brought into step before the section is used: BreiteGedreht then holds the thickness 0.24
    // and StaerkeGedreht the width 0.12.
    d->AktualisiereGedreht();
    return d;
}

void ErwarteBeispiel(const Dimension& d)
{
    EXPECT_EQ(d.Breite.m_Bezug, 1);
    EXPECT_DOUBLE_EQ(d.Breite.GetWert(), 0.12);
    EXPECT_DOUBLE_EQ(d.Breite.m_Zusatz, 0.5);
    EXPECT_EQ(d.Staerke.m_Bezug, 0);
    EXPECT_DOUBLE_EQ(d.Staerke.GetWert(), 0.24);
    EXPECT_DOUBLE_EQ(d.Staerke.m_Zusatz, 0.25);
    EXPECT_DOUBLE_EQ(d.BreiteGedreht.GetWert(), 0.24);
    EXPECT_DOUBLE_EQ(d.StaerkeGedreht.GetWert(), 0.12);
    EXPECT_EQ(d.LageMuster.m_Value, 1);
    EXPECT_EQ(d.LageKanten.m_Value, 2);
    EXPECT_EQ(d.Gespiegelt.m_Value, 1);
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the lines
    // below from going through a null record.
    ASSERT_NE(static_cast<const Datensatz_Querschnitt*>(d.Querschnitt), nullptr);
    EXPECT_EQ(d.Querschnitt->m_BEZ.m_Text, CString("KVH 12/24"));
    EXPECT_EQ(d.Querschnitt->m_BEZ.m_Status, CBasisWert::kSet) << "a stored designation counts as set";
    EXPECT_EQ(d.Querschnitt->m_iFormtyp.m_Value, 5);
    EXPECT_DOUBLE_EQ(d.Querschnitt->m_Stegbreite, 0.02);
    EXPECT_DOUBLE_EQ(d.Querschnitt->m_Flanschdicke, 0.03);
}

// The stored forms are read as a project of the current version writes them.
class QuerschnittArchiv : public ::testing::Test
{
    // The framework builds a new fixture for each test, so this object exists before the test body
    // starts and lasts until after its end, around both writing and reading.
    CAktuelleProjektVersion m_Version;
};

TEST_F(QuerschnittArchiv, Version5IsTheGoldenRecordAndEveryTruncationIsRefused)
{
    // The body has no truncation loop of its own: comparing with the stored bytes and cutting them
    // short are left to WieGolden, which hands back the section it read for the check of the
    // fields.
    const CRefPointer<Dimension> d = Beispiel(new Dimension);
    const CRefPointer<Dimension> gelesen = golden_satz::WieGolden(*d, "Dimension-v5.hex");
    ASSERT_NE(static_cast<Dimension*>(gelesen), nullptr);
    ErwarteBeispiel(*gelesen);
}

TEST_F(QuerschnittArchiv, AShapeKeepsItsClassAndItsOwnVersionWord)
{
    // Beispiel takes a pointer to the base and sets only what all sections share, so it serves a
    // derived shape as well.
    CRefPointer<Dimension> d = Beispiel(new Dimension_Trapez(0.12, 0.24, 0.18));
    // Written after Beispiel has run, so the value compared below does not depend on what
    // SetStaerke leaves of the constructor's 0.18.
    d->Staerke.m_Staerke2 = Double(0.18);
    const CRefPointer<Dimension> gelesen = golden_satz::WieGolden(*d, "Dimension_Trapez-v1.hex");
    ASSERT_NE(static_cast<Dimension*>(gelesen), nullptr);
    // The pointer is declared for the base class, so the shape can only be known from what was
    // read back.
    EXPECT_TRUE(gelesen->IsKindOf(RUNTIME_CLASS(Dimension_Trapez)));
    EXPECT_DOUBLE_EQ(gelesen->Staerke.m_Staerke2, 0.18);
    ErwarteBeispiel(*gelesen);
}

TEST_F(QuerschnittArchiv, OlderVersionsFillTheDefaultRecordAndLeaveOrientationAndMirrorAtZero)
{
    // Builds the bytes of a section of version 1 or 2, which hold the record's values singly
    // instead of a record object. The lambda must write the fields in exactly the order the reader
    // takes them, as nothing in the stream names them.
    const auto alt = [](WORD wVersion)
    {
        return AlteFassung<Dimension, CRefObject>(wVersion,
                                                  [wVersion](CArchive& ar)
                                                  {
                                                      // The shape code is the only difference between the
                                                      // two versions and stands before the sizes. Version
                                                      // 1 has none, so the code is expected to stay at 0
                                                      // there and to be 3 in version 2.
                                                      if (wVersion == 2)
                                                          ar << Int(3);
                                                      // The thickness comes before the width. The sizes
                                                      // 0.2 and 0.1 differ so that a reader taking them in
                                                      // the wrong order is noticed.
                                                      CStaerke(0, 0.2, 0.0).Serialize(ar);
                                                      CBreite(2, 0.1, 0.0).Serialize(ar);
                                                      // Web, flange and designation end the old form; they
                                                      // are expected in the section's record, not in the
                                                      // section itself.
                                                      ar << Double(0.01) << Double(0.02) << String("T 10/20");
                                                  });
    };
    for (const WORD wVersion : {WORD(1), WORD(2)})
    {
        const CRefPointer<Dimension> d = archiv_test::Load<Dimension>(alt(wVersion));
        ASSERT_NE(static_cast<Dimension*>(d), nullptr) << wVersion;
        EXPECT_DOUBLE_EQ(d->Breite.GetWert(), 0.1);
        EXPECT_DOUBLE_EQ(d->Staerke.GetWert(), 0.2);
        EXPECT_EQ(d->Querschnitt->m_iFormtyp.m_Value, wVersion == 2 ? 3 : 0);
        EXPECT_DOUBLE_EQ(d->Querschnitt->m_Stegbreite, 0.01);
        EXPECT_DOUBLE_EQ(d->Querschnitt->m_Flanschdicke, 0.02);
        EXPECT_EQ(d->Querschnitt->m_BEZ.m_Text, CString("T 10/20"));
        // Neither old version stores an orientation or a mirror flag, so both must come from the
        // defaults.
        EXPECT_EQ(d->GetLage(), 0);
        EXPECT_EQ(d->Gespiegelt.m_Value, 0);
    }
}

TEST_F(QuerschnittArchiv, UnknownVersionsForeignRecordsAndSidesOutOfRangeAreRefused)
{
    struct Fall
    {
        const char* pszName;
        Bytes bytes;
    };
    // Each entry spoils one thing. The callbacks may stop writing early, because the reader is
    // expected to give up at the spoiled place and not to ask for the rest.
    const Fall faelle[] = {
        {"version 6", AlteFassung<Dimension, CRefObject>(6, [](CArchive&) {})},
        {"version 0", AlteFassung<Dimension, CRefObject>(0, [](CArchive&) {})},
        {"a width as the record", AlteFassung<Dimension, CRefObject>(3,
                                                                     [](CArchive& ar)
                                                                     {
                                                                         // A width is a properly stored object, but not of
                                                                         // the record's class; the reader must check the
                                                                         // class before it uses the object as a record.
                                                                         const CRefPointer<CBreite> b(
                                                                             new CBreite(2));
                                                                         ar.WriteObject(b);
                                                                     })},
        {"no record", AlteFassung<Dimension, CRefObject>(3, [](CArchive& ar) { ar.WriteObject(nullptr); })},
        {"a width measured from side 3",
         AlteFassung<Dimension, CRefObject>(1, [](CArchive& ar) { CStaerke(3, 0.2, 0.0).Serialize(ar); })},
        {"a width of version 3", AlteFassung<Dimension, CRefObject>(1,
                                                                    [](CArchive& ar)
                                                                    {
                                                                        // A valid thickness comes first, so the reader gets
                                                                        // past it and the refusal is due to the width that
                                                                        // follows.
                                                                        CStaerke(0, 0.2, 0.0).Serialize(ar);
                                                                        CBreite b(2);
                                                                        // The width is written by hand, base part and then
                                                                        // version word, because its own Serialize would
                                                                        // write a version that can be read.
                                                                        b.CDialogTarget::Serialize(ar);
                                                                        ar << WORD(3);
                                                                    })},
    };
    // The cases fail for different reasons, so any cause other than none is accepted and the name
    // tells which case was read without an error.
    for (const Fall& fall : faelle)
        EXPECT_NE(Ursache<Dimension>(fall.bytes), CArchiveException::none) << fall.pszName;
    // A shape has its own version word on top of the part of Dimension; here that word is the
    // wrong one, and the cause is fixed as a bad schema.
    EXPECT_EQ(Ursache<Dimension_L>(AlteFassung<Dimension_L, Dimension>(3, [](CArchive&) {})),
              CArchiveException::badSchema);
}

TEST(Querschnitt, TheOrientationComesBackIntoRangeAndFourQuarterTurnsRestoreIt)
{
    // The orientation is the sum of both parts brought into 0 to 3, and GetLage puts the
    // correction into LageKanten. For 3 and 2 the sum is 5, the orientation 1, so LageKanten
    // becomes -2, as 3 - 2 = 1. For -1 and 0 it becomes 4, as -1 + 4 = 3.
    struct Fall
    {
        int nMuster;
        int nKanten;
        int nKantenDanach;
        int nLage;
    };
    for (const Fall& fall : {Fall{3, 2, -2, 1}, Fall{-1, 0, 4, 3}, Fall{0, 1, 1, 1}, Fall{2, 2, -2, 0}})
    {
        Dimension d(0.1, 0.2);
        d.LageMuster = Int(fall.nMuster);
        d.LageKanten = Int(fall.nKanten);
        // This call has to come before the next check, since it is GetLage that rewrites
        // LageKanten.
        EXPECT_EQ(d.GetLage(), fall.nLage) << fall.nMuster << "/" << fall.nKanten;
        EXPECT_EQ(d.LageKanten.m_Value, fall.nKantenDanach);
        // Odd orientations answer the swapped copies.
        EXPECT_DOUBLE_EQ(d.GetBreite().GetWert(), fall.nLage % 2 ? 0.2 : 0.1);
        EXPECT_DOUBLE_EQ(d.GetStaerke().GetWert(), fall.nLage % 2 ? 0.1 : 0.2);
    }
    Dimension d(0.1, 0.2);
    d.LageKanten = Int(2);
    // Four quarter turns make a full one. Starting at 2 the value has to wrap round the end of the
    // range once, so a turn that only counted on would not end at 2 again.
    for (int n = 0; n < 4; ++n)
        d.DreheViertel();
    EXPECT_EQ(d.LageKanten.m_Value, 2);
    // Whatever numbers a damaged file holds, the orientation is one of the four.
    for (const int nWert : {INT_MAX, INT_MIN})
    {
        // Both parts are at the same limit, so their plain sum does not fit an int; the range has
        // to be reached without relying on that sum.
        Dimension kaputt(0.1, 0.2);
        kaputt.LageMuster = Int(nWert);
        kaputt.LageKanten = Int(nWert);
        const int nLage = kaputt.GetLage();
        EXPECT_TRUE(nLage >= 0 && nLage <= 3) << nWert;
        // There is no expectation on the result; the call only has to come back from these values.
        kaputt.DreheViertel();
    }
}

TEST(Querschnitt, ACopyTakesTheClassOfItsRecordCodeAndTheTrapezoidAndPlankKeepTheirs)
{
    // The trapezoid and the plank are made without a record code: a copy by the code would lose
    // their shape. Every other section is copied in the class its record's code names.
    const struct Fall
    {
        // The array owns the sources: each new object goes straight into a counted pointer and is
        // released when the test ends.
        CRefPointer<Dimension> quelle;
        // Put into the source's record before the copy is made, because the copy's class depends
        // on it. Dimension_TT with code 0 becomes a plain Dimension, and with code 8 a
        // Dimension_Z.
        int nCode;
        const CRuntimeClass* pKlasse;
    } faelle[] = {
        {new Dimension_Trapez(0.1, 0.2, 0.15), 0, RUNTIME_CLASS(Dimension_Trapez)},
        {new Dimension_10702(0.1, 0.2), 0, RUNTIME_CLASS(Dimension_10702)},
        {new Dimension(0.1, 0.2), 0, RUNTIME_CLASS(Dimension)},
        {new Dimension_TT, 0, RUNTIME_CLASS(Dimension)},
        {new Dimension(0.1, 0.2), 27, RUNTIME_CLASS(Dimension)},
        {new Dimension(0.1, 0.2), 2, RUNTIME_CLASS(Dimension_TT)},
        {new Dimension(0.1, 0.2), 3, RUNTIME_CLASS(Dimension_T)},
        {new Dimension(0.1, 0.2), 5, RUNTIME_CLASS(Dimension_L)},
        {new Dimension(0.1, 0.2), 6, RUNTIME_CLASS(Dimension_U)},
        {new Dimension_TT, 8, RUNTIME_CLASS(Dimension_Z)},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<Dimension>& quelle = fall.quelle;
        quelle->Querschnitt->m_iFormtyp = Int(fall.nCode);
        // A mark that has to reach the copy; the round sections further down lose it.
        quelle->LageMuster = Int(1);
        const CRefPointer<Dimension> kopie = Dimension::New(quelle);
        ASSERT_NE(static_cast<Dimension*>(kopie), nullptr) << fall.nCode;
        // The exact class is compared. IsKindOf would also accept a derived shape where a plain
        // Dimension is expected.
        EXPECT_EQ(kopie->GetRuntimeClass(), fall.pKlasse) << quelle->GetRuntimeClass()->m_lpszClassName;
        EXPECT_DOUBLE_EQ(kopie->Staerke.m_Staerke2, quelle->Staerke.m_Staerke2);
        EXPECT_EQ(kopie->LageMuster.m_Value, 1);
        EXPECT_NE(static_cast<Datensatz_Querschnitt*>(kopie->Querschnitt),
                  static_cast<Datensatz_Querschnitt*>(quelle->Querschnitt))
            << "the record is copied, not shared";
    }
    // A null source gives a null copy instead of an exception.
    EXPECT_EQ(static_cast<Dimension*>(Dimension::New(nullptr)), nullptr);
    // No class belongs to these codes, so the copy is null although the source is a usable
    // section; callers of New have to reckon with that.
    for (const int nCode : {7, 9, 29})
    {
        CRefPointer<Dimension> quelle(new Dimension(0.1, 0.2));
        quelle->Querschnitt->m_iFormtyp = Int(nCode);
        EXPECT_EQ(static_cast<Dimension*>(Dimension::New(quelle)), nullptr) << nCode;
    }
    // Codes 4 and 28 give a round section of the source's sizes with a fresh record, whatever the
    // source's class.
    for (const int nCode : {4, 28})
    {
        CRefPointer<Dimension> rund(new Dimension(0.2, 0.2));
        rund->Querschnitt->m_iFormtyp = Int(nCode);
        // Set to 1 so that the 0 expected in the copy shows that the orientation was not taken
        // over.
        rund->LageMuster = Int(1);
        const CRefPointer<Dimension> kopie = Dimension::New(rund);
        // The pointer is tested first, so IsO is not called on a null copy.
        ASSERT_TRUE(kopie && kopie->IsO()) << nCode;
        EXPECT_DOUBLE_EQ(kopie->Breite.GetWert(), 0.2);
        EXPECT_EQ(kopie->Querschnitt->m_iFormtyp.m_Value, 0) << "a fresh record";
        EXPECT_EQ(kopie->LageMuster.m_Value, 0);
    }
}

TEST(Querschnitt, ASectionFromARecordKeepsTheOldSidesAndSizesTheRecordLacks)
{
    // Side, size and extra all differ from the defaults and from the record below, so each checked
    // value can be traced to the old section or to the record.
    const Dimension alt(CBreite(1, 0.08, 0.5), CStaerke(0, 0.16, 0.25));
    struct Fall
    {
        int nCode;
        double dSteg;
        double dFlansch;
        const CRuntimeClass* pKlasse;
    };
    // A null class means that no section can be made. Codes 2, 6 and 8 fail here for lack of a web
    // or a flange, code 5 gets by with a web alone, code 28 needs neither, and code 7 fails even
    // with both.
    const Fall faelle[] = {
        {0, 0.0, 0.0, RUNTIME_CLASS(Dimension)},      {12, 0.0, 0.0, RUNTIME_CLASS(Dimension)},
        {2, 0.01, 0.02, RUNTIME_CLASS(Dimension_TT)}, {2, 0.01, 0.0, nullptr},
        {3, 0.01, 0.02, RUNTIME_CLASS(Dimension_T)},  {8, 0.0, 0.02, nullptr},
        {5, 0.01, 0.0, RUNTIME_CLASS(Dimension_L)},   {6, 0.0, 0.02, nullptr},
        {28, 0.0, 0.0, RUNTIME_CLASS(Dimension_O)},   {7, 0.01, 0.02, nullptr},
    };
    for (const Fall& fall : faelle)
    {
        // Width 0 and thickness 0.2: the new section must take its width 0.08 from the old one,
        // but the thickness from the record, not the old 0.16.
        CRefPointer<Datensatz_Querschnitt> record(new Datensatz_Querschnitt("R", 0.0, 0.2));
        record->m_iFormtyp = Int(fall.nCode);
        record->m_Stegbreite = Double(fall.dSteg);
        record->m_Flanschdicke = Double(fall.dFlansch);
        const CRefPointer<Dimension> neu = Dimension::NeuAusQuerschnitt(record, &alt);
        if (!fall.pKlasse)
        {
            EXPECT_EQ(static_cast<Dimension*>(neu), nullptr) << fall.nCode;
            // There is no section to look at, and the checks below would go through a null
            // pointer.
            continue;
        }
        ASSERT_NE(static_cast<Dimension*>(neu), nullptr) << fall.nCode;
        EXPECT_EQ(neu->GetRuntimeClass(), fall.pKlasse) << fall.nCode;
        // The new section refers to the very record it was given, unlike a copy made by New, which
        // gets a record of its own.
        EXPECT_EQ(static_cast<Datensatz_Querschnitt*>(neu->Querschnitt),
                  static_cast<Datensatz_Querschnitt*>(record));
        EXPECT_DOUBLE_EQ(neu->Breite.GetWert(), 0.08) << "the record's width 0 keeps the old one";
        EXPECT_DOUBLE_EQ(neu->Staerke.GetWert(), 0.2);
        // Side and extra come from the old section even where the size is the record's, as with
        // the thickness.
        EXPECT_EQ(neu->Breite.m_Bezug, 1);
        EXPECT_DOUBLE_EQ(neu->Breite.m_Zusatz, 0.5);
        EXPECT_EQ(neu->Staerke.m_Bezug, 0);
        EXPECT_DOUBLE_EQ(neu->Staerke.m_Zusatz, 0.25);
    }
    CRefPointer<Datensatz_Querschnitt> record(new Datensatz_Querschnitt("R", 0.1, 0.2));
    // The record has both sizes here, so nothing would have to be filled in; the old section is
    // required all the same.
    EXPECT_TRUE(Throws<CNullPointerException>([&] { Dimension::NeuAusQuerschnitt(record, nullptr); }));
}

TEST(Querschnitt, TheValidityTestsWhatEachShapeNeeds)
{
    CRefPointer<Dimension> tt(new Dimension_TT);
    // The sizes alone are in order, so the refusal that follows is due to the missing web and
    // flange.
    tt->Breite.SetBreite(2, 0.2, 0.0);
    tt->Staerke.SetStaerke(2, 0.3, 0.0);
    EXPECT_FALSE(tt->IsGueltig()) << "no web or flange yet";
    tt->Querschnitt->m_Stegbreite = Double(0.01);
    tt->Querschnitt->m_Flanschdicke = Double(0.02);
    EXPECT_TRUE(tt->IsGueltig());
    EXPECT_TRUE(Dimension(0.1, 0.2).IsGueltig());
    EXPECT_FALSE(Dimension(0.0, 0.2).IsGueltig());
    // The plank's ridges and chamfers need room: thinner or narrower ones would cross themselves.
    EXPECT_TRUE(Dimension_10702(0.1, 0.2).IsGueltig());
    // Both limits at once: a width of 0.025 and a thickness of 0.046 just pass. The two lines
    // below go under one limit each and leave the other size ample.
    EXPECT_TRUE(Dimension_10702(0.025, 0.046).IsGueltig());
    EXPECT_FALSE(Dimension_10702(0.1, 0.045).IsGueltig());
    EXPECT_FALSE(Dimension_10702(0.024, 0.2).IsGueltig());
}

TEST(Querschnitt, WidthAndThicknessSettersFollowTheirRules)
{
    CBreite b(2);
    b.SetBreite(1, 1e-7, 0.5);
    EXPECT_TRUE(b.m_Wert.IsUnset()) << "a width zero within the tolerance is unset";
    b.SetBreite(1, 0.1, 0.5);
    EXPECT_EQ(b.m_Wert.m_Status, CBasisWert::kEntered);
    // A width of 0 counts as not defined: the 0.1 stays, while side and extra are replaced by 0
    // and 0.75.
    b.SetBreiteWennDefiniert(0, 0.0, 0.75);
    EXPECT_DOUBLE_EQ(b.GetWert(), 0.1);
    EXPECT_EQ(b.m_Bezug, 0);
    EXPECT_DOUBLE_EQ(b.m_Zusatz, 0.75);
    CStaerke s(2, 0.3, 0.25);
    // Differs from the first thickness 0.3, so the width taken over below shows which of the two
    // was used.
    s.m_Staerke2 = Double(0.2);
    b.SetVonStaerke(s);
    EXPECT_DOUBLE_EQ(b.GetWert(), 0.3);
    EXPECT_EQ(b.m_Bezug, 2);
    // Written directly into the field, so an unknown side gets as far as SetVonStaerke.
    s.m_Bezug = 5;
    b.SetVonStaerke(s);
    EXPECT_EQ(b.m_Bezug, 2) << "an unknown side leaves the width";
    const CStaerke kopie(s);
    EXPECT_TRUE(kopie.m_Staerke2.IsUnset()) << "the copy constructor leaves the second thickness";
    CStaerke zugewiesen;
    // Assignment carries the second thickness over, unlike the copy constructor above; a thickness
    // passed by value therefore loses it.
    zugewiesen = s;
    EXPECT_DOUBLE_EQ(zugewiesen.m_Staerke2, 0.2);
}

TEST(Querschnitt, AnOutlineCannotBeProjectedAlongADirectionInThePlane)
{
    CRefObjectArray<CObjPunkt> quelle;
    quelle.Add(new CObjPunkt(CPunkt(1, 2, 3)));
    CRefObjectArray<CObjPunkt> ziel;
    // The plane through (5, 0, 0) with the normal along x. The point (1, 2, 3) moves by 4 along x
    // and lands on (5, 2, 3).
    const CEbene x5(CPunkt(5, 0, 0), CPunkt(1, 0, 0));
    Dimension::ProjiziereKontur(x5, CPunkt(1, 0, 0), quelle, ziel);
    ASSERT_EQ(ziel.GetSize(), 1);
    // The array counts from 1, so this is its only element.
    EXPECT_EQ(CPunkt(*ziel.GetAt(1)), CPunkt(5, 2, 3));
    // The direction (0, 1, 0) is perpendicular to the normal: a line along it never meets the
    // plane, or lies in it, so there is no single point to project to.
    EXPECT_TRUE(Throws<CConstructionException>(
        [&] { Dimension::ProjiziereKontur(x5, CPunkt(0, 1, 0), quelle, ziel); }));
}
} // namespace querschnitt_test
