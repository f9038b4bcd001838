/*
 * Checks how a graphic object resolves pen, layer and status through its chain of owners, how it
 * answers painting and picking through the parts it builds, and how it is stored. The small
 * classes at the top override one virtual answer each or a pair of them, so that a result can be
 * traced to its source. The stream tests share one table of hand-built records: each is read into
 * a fresh object, the last is compared with what the program writes, and each is cut at every
 * length to see the read refused. The last test compares the paint's walk over an array with a
 * plain index loop while the array changes under it.
 */
#include "core/GraphObjArray.h"
#include "core/store/DataBaseObject.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// A class default of its own, to tell it from the owner's pen.
class CMitStandardStift : public CGraphObj
{
public:
    // 7 and 40 differ from the pens and layers the tests set, so either number in a result shows
    // that the lookup ended at a class default.
    WORD GetDefaultStift() const override { return 7; }
    WORD GetDefaultLayer() const override { return 40; }
};

// A composite of two parts, as drawings build them.
class CZweiTeile : public CGraphObj
{
public:
    // The array receives the two parts themselves, not copies, and TRUE reports that there are
    // parts to work through.
    BOOL BuildGOArray(const CZeichenBereich*, CGraphObjArray* pArray) const override
    {
        pArray->Add(m_pErstes);
        pArray->Add(m_pZweites);
        return TRUE;
    }
    // The composite holds its parts by counted references, so they outlive each array they are put
    // into.
    CRefPointer<CGraphObj> m_pErstes = new CGraphObj;
    CRefPointer<CGraphObj> m_pZweites = new CGraphObj;
};

// Answers a distance of its own for picking.
class CAbstandsTeil : public CGraphObj
{
public:
    explicit CAbstandsTeil(double dAbstand) : m_dAbstand(dAbstand) {}
    // The distance is written even when the answer is FALSE, so a caller that ignores the result
    // would take -1 for a very near hit.
    BOOL GetAbstand(const CZeichenBereich*, const CPunkt2D*, double* pAbstand) override
    {
        *pAbstand = m_dAbstand;
        return m_dAbstand >= 0.0;
    }
    double m_dAbstand;
};
} // namespace

TEST(GraphObjTest, ANewObjectAnswersItsClassDefaultsAndIsVisible)
{
    CRefPointer<CMitStandardStift> pObjekt = new CMitStandardStift;
    EXPECT_EQ(pObjekt->GetStift(), 7);
    EXPECT_EQ(pObjekt->GetLayer(), 40);
    EXPECT_TRUE(pObjekt->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR));
    EXPECT_EQ(pObjekt->GetStatus(), 0x80u) << "asking made the display data with its first status";
    EXPECT_EQ(pObjekt->GetOwner(), nullptr);
}

TEST(GraphObjTest, PenAndLayerComeUpTheOwnerChain)
{
    // The object under test is a plain child under an owner that has class defaults; both pens are
    // set, then the child is asked.
    struct Case
    {
        const char* what;
        WORD wOwnerStift, wKindStift;
        WORD wErwartet;
    };
    // 9999 hands the question on to the owner, and at the root to the class default: owner 9999
    // and child 9999 give 7. A pen outside the table becomes 0 wherever in the chain it was found,
    // as 80 at the owner and 67 at the child show, while 9998 comes back unchanged.
    const Case cases[] = {
        {"the owner's pen", 12, 9999, 12},
        {"an owner's pen outside the table gives pen 0", 80, 9999, 0},
        {"the own colour stays", 12, 9998, 9998},
        {"an own pen beats the owner's", 12, 3, 3},
        {"the root's class default", 9999, 9999, 7},
        {"an own pen outside the table", 12, 67, 0},
    };
    for (const Case& c : cases)
    {
        CRefPointer<CMitStandardStift> pOwner = new CMitStandardStift;
        CRefPointer<CGraphObj> pKind = new CGraphObj;
        pKind->SetOwner(pOwner);
        pOwner->SetStift(c.wOwnerStift);
        pKind->SetStift(c.wKindStift);
        EXPECT_EQ(pKind->GetStift(), c.wErwartet) << c.what;
    }

    // Three levels, root, middle and leaf. The leaf has no layer of its own, so its answer moves
    // from the root's 40 to 500 as soon as the middle one gets a layer.
    CRefPointer<CMitStandardStift> pWurzel = new CMitStandardStift;
    CRefPointer<CGraphObj> pMitte = new CGraphObj(pWurzel, 0x80, 0);
    CRefPointer<CGraphObj> pBlatt = new CGraphObj(pMitte, 0x80, 0);
    EXPECT_EQ(pBlatt->GetLayer(), 40) << "the root's class default";
    pMitte->SetLayer(500);
    EXPECT_EQ(pBlatt->GetLayer(), 500) << "no bound on layers";
    EXPECT_EQ(pBlatt->GetRootObjekt(), pWurzel);
    // The child's link to its owner is not a counted one: letting go of this pointer ends the root
    // although pMitte still names it as owner, and the link then reads as null.
    pWurzel = nullptr;
    EXPECT_EQ(pMitte->GetOwner(), nullptr) << "an owner that dies leaves its parts";
    pBlatt->SetOwner(nullptr);
    EXPECT_EQ(pBlatt->GetOwner(), nullptr) << "taking no owner lets the one it had go";
}

TEST(GraphObjTest, VisibilityIsAndedAlongTheChainAndTheOtherBitsOred)
{
    CRefPointer<CGraphObj> pOwner = new CGraphObj;
    CRefPointer<CGraphObj> pKind = new CGraphObj(pOwner, 0x80, 0);
    // The child keeps its own visible bit 0x80 throughout; hiding the owner alone is enough to
    // make the combined answer false.
    pOwner->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
    EXPECT_FALSE(pKind->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR));
    pOwner->SetStatusBit(CGraphObjDaten::GO_SICHTBAR);
    EXPECT_TRUE(pKind->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR));

    EXPECT_FALSE(pKind->GetGesamtStatus(CGraphObjDaten::GO_AUSGEWAEHLT));
    pOwner->SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
    EXPECT_TRUE(pKind->GetGesamtStatus(CGraphObjDaten::GO_AUSGEWAEHLT)) << "selected through its owner";
    // GetStatus gives the object's own word, so a selection inherited from the owner does not show
    // in it.
    EXPECT_FALSE(pKind->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT);

    pOwner->SetStatusBit(CGraphObjDaten::GO_ABWAHL);
    EXPECT_TRUE(pKind->IstAbwahl());
    pKind->ToggleStatusBit(CGraphObjDaten::GO_WEISS);
    EXPECT_TRUE(pKind->IstWeiss());
    pOwner->ToggleStatusBit(CGraphObjDaten::GO_ABWAHL);
    EXPECT_TRUE(pKind->IstAbwahl()) << "the deselection mark has no toggle";
    // SetStatus returns the word it replaces. The child began with 0x80 and the toggle above added
    // 0x10, which makes 0x90; the owner's marks are not part of it.
    EXPECT_EQ(pKind->SetStatus(0x1), 0x90u);
    EXPECT_EQ(pKind->GetStatus(), 0x1u);
}

TEST(GraphObjTest, TheLinkChainJoinsObjectsPickedTogetherAndNeverCloses)
{
    CRefPointer<CGraphObj> a = new CGraphObj, b = new CGraphObj, c = new CGraphObj;
    // Two links make one chain a, b, c, and the first member, the last member and the count can be
    // asked from whichever member is at hand.
    a->Verknuepfe(b);
    b->Verknuepfe(c);
    EXPECT_EQ(c->GetErstesGlied(), a);
    EXPECT_EQ(a->GetLetztesGlied(), c);
    EXPECT_EQ(b->GetGliederAnzahl(), 3);
    EXPECT_TRUE(c->IstVerknuepftMit(a));
    c->Verknuepfe(a);
    EXPECT_EQ(a->GetGliederAnzahl(), 3) << "linking a member again would make a ring";

    // The array holds a alone, so b and c can lose their marks through the chain only. Each goes
    // from 0x85 to 0x80: 0x4 and 0x1 are cleared, visibility stays.
    CGraphObjArray auswahl;
    auswahl.Add(a);
    for (CGraphObj* p : {a, b, c})
        p->SetStatus(0x80 | 0x4 | 0x1);
    auswahl.Abwaehlen();
    for (CGraphObj* p : {a, b, c})
        EXPECT_EQ(p->GetStatus(), 0x80u) << "the whole chain is deselected";

    // Unlinking clears b's own side. Seen from b the chain is b alone, 1 member; seen from a it
    // still runs to b and ends there, 2 members.
    b->Entknuepfe();
    EXPECT_EQ(b->GetGliederAnzahl(), 1);
    EXPECT_EQ(a->GetGliederAnzahl(), 2) << "the neighbours keep their links to it";
    // This was the counted reference that kept b alive. With b gone, a counts itself alone and no
    // longer reaches c.
    b = nullptr;
    EXPECT_EQ(a->GetGliederAnzahl(), 1) << "a link to a dead object empties itself";
}

TEST(GraphObjTest, ACompositeAnswersThroughItsParts)
{
    CRefPointer<CZweiTeile> pGanzes = new CZweiTeile;
    CGraphObjArray alle;
    alle.Add(pGanzes);
    // Find looks at the elements of the array itself: the composite is at index 0, its parts are
    // not searched and give -1.
    EXPECT_EQ(alle.m_nBase, 0);
    EXPECT_EQ(alle.Find(pGanzes), 0);
    EXPECT_EQ(alle.Find(pGanzes->m_pErstes), -1);
    EXPECT_EQ(pGanzes->Paint(nullptr, nullptr, FALSE), 1);

    CRefPointer<CGraphObj> pEinfach = new CGraphObj;
    EXPECT_EQ(pEinfach->Paint(nullptr, nullptr, TRUE), 0) << "no parts, nothing painted";
    double dAbstand = 0.0;
    // An object without parts has no distance to offer and says so by its result.
    EXPECT_FALSE(pEinfach->GetAbstand(nullptr, nullptr, &dAbstand));
}

TEST(GraphObjTest, ThePickDistanceIsTheNearestPartThatAnswers)
{
    // The parts are made anew on each call and nobody but the array is given them, so the array
    // has to keep them alive while they are asked.
    class CDreiTeile : public CGraphObj
    {
    public:
        BOOL BuildGOArray(const CZeichenBereich*, CGraphObjArray* pArray) const override
        {
            // The part with -1 answers FALSE and has to be left out, though it writes its number.
            // Of 5 and 2 the smaller wins, and it comes last, so stopping at the first answer
            // would give 5.
            for (double d : {5.0, -1.0, 2.0})
                pArray->Add(new CAbstandsTeil(d));
            return TRUE;
        }
    };
    CRefPointer<CDreiTeile> pObjekt = new CDreiTeile;
    double dAbstand = 0.0;
    EXPECT_TRUE(pObjekt->GetAbstand(nullptr, nullptr, &dAbstand));
    EXPECT_EQ(dAbstand, 2.0);
}

TEST(GraphObjTest, ArraysKeepTheirOwnClassNameAndFilterByRelation)
{
    EXPECT_STREQ(CRefObjectArray<CGraphObj>::GetThisClass()->m_lpszClassName, "CRefObjectArray_CGraphObj");

    class CPasstNie : public CGraphObj
    {
    public:
        // Refusing every relation leaves the layer as the one thing that can save an object from
        // the filter.
        BOOL PasstZu(const CGraphObj*) const override { return FALSE; }
    };
    CRefPointer<CPasstNie> pDxf = new CPasstNie, pAnderes = new CPasstNie;
    pDxf->SetLayer(21);
    CGraphObjArray array;
    array.Add(pDxf);
    array.Add(pAnderes);
    // An empty list of relations means no filter at all, not a filter that nothing passes.
    array.BehalteZugehoerige(CRefObjectArray<CGraphObj>());
    EXPECT_EQ(array.GetSize(), 2) << "no relations, nothing removed";
    CRefObjectArray<CGraphObj> beziehungen;
    // One relation is enough to switch the filter on. Neither object fits it; the one on layer 21
    // stays and the other, whose layer was not set, goes.
    beziehungen.Add(new CGraphObj);
    array.BehalteZugehoerige(beziehungen);
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array.GetAt(0), pDxf) << "DXF objects always stay";
}

namespace
{
// One display record as read back from a stream.
struct SGelesen
{
    // The order of these fields matters: the records below and the return in Lies fill them by
    // position.
    WORD wStift, wLayer;
    int nArt, nTag, nBezuege;
    DWORD dwStatus;
    COLORREF farbe;
};

// A read object's references point at objects that a project's store owns; without a store the
// test frees them.
void GibBezuegeFrei(CGraphObj& objekt)
{
    // The array takes a counted reference to each object and drops it at the end of the function,
    // which frees those that nobody else holds. Empty entries are skipped. The entries of objekt
    // must not be followed afterwards.
    CRefObjectArray<CDataBaseObject> halter;
    const Feld_Ptr<CDataBaseObject>& bezuege = objekt.GetBezugsObjekte();
    for (int i = bezuege.m_nBase; i <= bezuege.GetUpperBound(); ++i)
        if (CDataBaseObject* pBezug = bezuege.GetAt(i))
            halter.Add(pBezug);
}

SGelesen Lies(const std::string& bytes)
{
    // Each call reads into a new object, so a field that an old version lacks shows its preset and
    // not a value left from an earlier record.
    CRefPointer<CGraphObj> pObjekt = new CGraphObj;
    LoadBytes(bytes, [&](CArchive& ar) { pObjekt->Serialize(ar); });
    const CGraphObjDaten* pDaten = pObjekt->GetGraphObjDaten();
    // Counted before the referenced objects are freed.
    const int nBezuege = static_cast<int>(pObjekt->GetBezugsObjekte().GetSize());
    GibBezuegeFrei(*pObjekt);
    return {pDaten->m_Stift,
            pDaten->m_Layer,
            pDaten->m_KoordinatenArt,
            pDaten->m_Tag,
            nBezuege,
            pDaten->m_Status,
            pDaten->m_Farbe};
}

// Has to stand above kRecords: both are built at program start in the order they are defined, and
// the records copy this text.
const std::string kBezug = NewClassHex("CDataBaseObject") + " 0000";

// The stream of every version, built by hand from the field table of the graphic object's
// stream: each version holds the fields since it or earlier, newest first. Version 10 is the one
// the program writes (checked against it below).
struct SGoldenRecord
{
    // Used in failure messages only; the version that the read obeys is the first two bytes of
    // hex.
    int nVersion;
    std::string hex;
    SGelesen erwartet;
};
// Numbers are stored low byte first: 0A00 is version 10, 56341200 is colour 0x123456, F9FFFFFF is
// -7. Fields a version lacks are expected at their presets, such as pen 9999 before version 6 and
// colour 0 before version 10. Status 0x4080 is the visible bit 0x80 plus the mark 0x4000. The
// version 10 record must stay at index 9, where the write test picks it up.
const SGoldenRecord kRecords[] = {
    // version, area flag, tag 7: no layer stored, the preset 1 is exchanged for 0
    {1, "0100 0000 07000000", {9999, 0, 0, 7, 0, 0x80, 0}},
    // + layer 3
    {2, "0200 0300 0000 07000000", {9999, 3, 0, 7, 0, 0x80, 0}},
    // + old flag word 1 (marks the object), layer 0 becomes 1
    {3, "0300 01000000 0000 0000 07000000", {9999, 1, 0, 7, 0, 0x4080, 0}},
    // + coordinate kind 2, layer 1 becomes 0
    {4, "0400 02000000 00000000 0100 0000 07000000", {9999, 0, 2, 7, 0, 0x80, 0}},
    // + references in the old array form (count 1, one object): no pen yet
    {5, "0500 0100 " + kBezug + " 03000000 00000000 0000 0000 07000000", {9999, 1, 3, 7, 1, 0x80, 0}},
    // + pen 12, an empty old array, old flags 5
    {6, "0600 0C00 0000 01000000 05000000 0500 0000 07000000", {12, 5, 1, 7, 0, 0x4080, 0}},
    // references as a pointer field (count 0); layer 0 still becomes 1
    {7, "0700 0C00 00000000 01000000 00000000 0000 0000 07000000", {12, 1, 1, 7, 0, 0x80, 0}},
    // layers keep their numbers from here on; old flags still mark
    {8, "0800 0C00 00000000 01000000 02000000 0000 0000 07000000", {12, 0, 1, 7, 0, 0x4080, 0}},
    // old flags no longer mark
    {9, "0900 0C00 00000000 01000000 02000000 0200 0000 07000000", {12, 2, 1, 7, 0, 0x80, 0}},
    // + colour 0x123456: pen 12, one reference, kind 2, old flags 0, layer 5, no area id, tag -7
    {10, "0A00 56341200 0C00 01000000 " + kBezug + " 02000000 00000000 0500 0000 F9FFFFFF",
     {12, 5, 2, -7, 1, 0x80, 0x123456}},
};
} // namespace

TEST(GraphObjTest, EveryStreamVersionReadsItsFields)
{
    for (const SGoldenRecord& record : kRecords)
    {
        const SGelesen gelesen = Lies(Bytes(record.hex));
        const SGelesen& e = record.erwartet;
        EXPECT_EQ(gelesen.wStift, e.wStift) << "version " << record.nVersion;
        EXPECT_EQ(gelesen.wLayer, e.wLayer) << "version " << record.nVersion;
        EXPECT_EQ(gelesen.nArt, e.nArt) << "version " << record.nVersion;
        EXPECT_EQ(gelesen.nTag, e.nTag) << "version " << record.nVersion;
        EXPECT_EQ(gelesen.nBezuege, e.nBezuege) << "version " << record.nVersion;
        EXPECT_EQ(gelesen.dwStatus, e.dwStatus) << "version " << record.nVersion;
        EXPECT_EQ(gelesen.farbe, e.farbe) << "version " << record.nVersion;
    }
}

TEST(GraphObjTest, TheProgramWritesVersionTenByteForByteAndReadsItBack)
{
    // Held here for the whole test, since the object's list of references does not own what it
    // points at.
    CRefPointer<CDataBaseObject> pBezug = new CDataBaseObject;
    CRefPointer<CGraphObj> pObjekt = new CGraphObj;
    CGraphObjDaten* pDaten = pObjekt->GetGraphObjDaten();
    pDaten->m_Farbe = 0x123456;
    pDaten->m_Tag = -7;
    pDaten->m_KoordinatenArt = 2;
    pObjekt->SetStift(12);
    pObjekt->SetLayer(5);
    pObjekt->GetBezugsObjekte().Add(pBezug);
    // Differs from the fresh status 0x80 by one bit, so a status that slipped into the stream
    // would change the bytes or come back as 0x81.
    pObjekt->SetStatus(0x81);
    const std::string bytes = StoredBytes([&](CArchive& ar) { pObjekt->Serialize(ar); });
    EXPECT_EQ(Hex(bytes), Hex(Bytes(kRecords[9].hex)));
    EXPECT_EQ(Lies(bytes).dwStatus, 0x80u) << "the status is never stored";
}

TEST(GraphObjTest, UnknownVersionsAndEveryTruncationAreRefused)
{
    CRefPointer<CGraphObj> pObjekt = new CGraphObj;
    const auto lies = [&](CArchive& ar) { pObjekt->Serialize(ar); };
    // One below the oldest version and one above the newest, 0 and 11, are both refused by the
    // version alone.
    EXPECT_EQ(LoadCause(Bytes("0000 0000 07000000"), lies), CArchiveException::badSchema);
    EXPECT_EQ(LoadCause(Bytes("0B00 0000 07000000"), lies), CArchiveException::badSchema);
    // An area id needs the drawing framework, which the object model alone does not have.
    EXPECT_EQ(LoadCause(Bytes("0100 0100 07000000"), lies), CArchiveException::badClass);

    for (const SGoldenRecord& record : kRecords)
    {
        const std::string bytes = Bytes(record.hex);
        // Runs over every proper beginning of the record, from no bytes at all to one short of the
        // whole; the full length is left out because it reads well.
        for (std::size_t nLaenge = 0; nLaenge < bytes.size(); ++nLaenge)
        {
            // A new object for each cut keeps references read before one failure out of the next
            // attempt.
            CRefPointer<CGraphObj> pFrisch = new CGraphObj;
            const int nCause = LoadCause(bytes.substr(0, nLaenge), [&](CArchive& ar) { pFrisch->Serialize(ar); });
            // A read that fails late may already have created its referenced object, so this is
            // needed after failures too.
            GibBezuegeFrei(*pFrisch);
            EXPECT_TRUE(nCause == CArchiveException::endOfFile || nCause == CArchiveException::badClass)
                << "version " << record.nVersion << ", " << nLaenge << " bytes: cause " << nCause;
        }
    }
}

namespace graph_obj_test
{
// The elements a walk over an array visits, by the order they were added in (the one added during
// the walk last), where the paint of the visit numbered nAendern removes the first element or adds one.
template <class Walk> std::vector<int> Besuche(int nElemente, int nAendern, bool bEntfernen, Walk walk)
{
    // Holds every element for the whole walk, so that one removed from the array stays alive and
    // can still be found by its address.
    std::vector<CRefPointer<CGraphObj>> objekte;
    CGraphObjArray array;
    for (int i = 0; i < nElemente; ++i)
        array.Add(objekte.emplace_back(new CGraphObj));
    // Kept out of the array at first; its place in objekte is nElemente, the number a visit to it
    // is recorded under.
    CRefPointer<CGraphObj> pNeu = objekte.emplace_back(new CGraphObj);
    std::vector<int> besucht;
    walk(array,
         [&](const CGraphObj* pObjekt)
         {
             const auto pos = std::find_if(objekte.begin(), objekte.end(),
                                           [&](const CRefPointer<CGraphObj>& p)
                                           { return static_cast<const CGraphObj*>(p) == pObjekt; });
             besucht.push_back(static_cast<int>(pos - objekte.begin()));
             // The visit just recorded has the number size - 1, counted from 0. With nAendern -1
             // this never matches and the array stays as it is.
             if (static_cast<int>(besucht.size()) - 1 != nAendern)
                 return;
             // Removing the first element moves the others down by one. When visit 40 does it,
             // index 41 holds element 42, so element 41 is passed over, and both walks have to
             // show that same gap.
             if (bEntfernen)
                 array.RemoveAt(0);
             else
                 array.Add(pNeu);
         });
    return besucht;
}
} // namespace graph_obj_test

// A paint's walk over the list visits what an index loop from 0 visits, also where the paint adds
// to the list or takes from it, and lists far longer than the distance it loads ahead.
TEST(GraphObjTest, ThePaintWalkVisitsTheElementsAsAnIndexLoop)
{
    // The empty list and the unchanged ones come first, then a change in the middle. In the last
    // case the element is added during the final visit, number 29, so a walk that fixed its end
    // beforehand would miss the 31st.
    const struct
    {
        int nElemente;
        int nAendern;
        bool bEntfernen;
    } faelle[] = {{0, -1, false},  {3, -1, false},   {100, -1, false},
                  {100, 40, true}, {100, 40, false}, {30, 29, false}};
    for (const auto& fall : faelle)
    {
        const auto indexSchleife = [](const CGraphObjArray& array, const auto& paint)
        {
            // The size is asked again on each round, which is what makes this loop follow
            // additions and removals.
            for (int i = 0; i < array.GetSize(); ++i)
                paint(array.GetAt(i));
        };
        const auto zeichenWeg = [](const CGraphObjArray& array, const auto& paint)
        { array.FuerJedesZumZeichnen(paint); };
        EXPECT_EQ(graph_obj_test::Besuche(fall.nElemente, fall.nAendern, fall.bEntfernen, zeichenWeg),
                  graph_obj_test::Besuche(fall.nElemente, fall.nAendern, fall.bEntfernen, indexSchleife))
            << fall.nElemente << " elements, changed at " << fall.nAendern;
    }
}
