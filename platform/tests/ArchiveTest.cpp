/*
 * Holds the archive to exact stored bytes, written out as hex, and checks that loading them
 * restores the same objects, that damaged input raises the right cause, and that listeners, known
 * objects and read-ahead files work with it. Three small serialisable classes supply the objects:
 * a point, a node that refers to points and to a node, and a versioned one. Storing tests compare
 * hex text, loading tests run a lambda over the bytes. Classes and objects share one numbering
 * that starts at 1 in each archive, 0 being the null pointer, and the hex cases depend on it.
 */
#include "platform/base/FileReadAhead.h"
#include "platform/tests/ArchiveBytes.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
// Keeps the number an archive gives it, as shared objects do; a node leaves it to the archive.
class CArcPoint : public CObject
{
    DECLARE_SERIAL(CArcPoint)
public:
    CArcPoint() = default;
    explicit CArcPoint(int x) : m_x(x) {}
    // Const although the archive may change the number: const objects are stored too, so the
    // member behind it is mutable.
    CArchiveNumber* GetArchiveNumber() const override { return &m_number; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_x;
        else
            ar >> m_x;
    }
    int m_x = 0;

private:
    mutable CArchiveNumber m_number;
};

// Owns its points (shared ones once); m_pNext is not owned, so it may point back at the node itself.
class CArcNode : public CObject
{
    DECLARE_SERIAL(CArcNode)
public:
    ~CArcNode() override
    {
        // The set drops repeated pointers, so a point held in two members is deleted once; a null
        // among them is harmless to delete.
        for (CArcPoint* p : std::set<CArcPoint*>{m_pFirst, m_pSecond, m_pThird, m_pNone})
            delete p;
    }
    void Serialize(CArchive& ar) override
    {
        // Loading must take the members in the order they were stored, since the bytes carry no
        // names. An object behind a pointer is stored in full at its first mention, inside this
        // node's own bytes.
        if (ar.IsStoring())
            ar << m_name << m_pFirst << m_pSecond << m_pThird << m_pNext << m_pNone;
        else
            ar >> m_name >> m_pFirst >> m_pSecond >> m_pThird >> m_pNext >> m_pNone;
    }
    CString m_name;
    CArcPoint* m_pFirst = nullptr;
    CArcPoint* m_pSecond = nullptr;
    CArcPoint* m_pThird = nullptr;
    CArcNode* m_pNext = nullptr;
    CArcPoint* m_pNone = nullptr;
};

// Version 3 added the width; older versions are read too.
class CArcVersioned : public CObject
{
    DECLARE_SERIAL(CArcVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        // The schema is fetched once and kept for the tests to look at. Below 3 no width follows
        // in the bytes, so none is read and the member stays 0.
        if (ar.IsStoring())
            ar << m_nWidth;
        else if ((m_nLoadedSchema = ar.GetObjectSchema()) >= 3)
            ar >> m_nWidth;
    }
    int m_nWidth = 0;
    UINT m_nLoadedSchema = 0;
};

// The last argument is the schema written with the class. Without VERSIONABLE_SCHEMA a stored
// schema that differs is refused; with it an older one reaches Serialize, which has to deal with
// it.
IMPLEMENT_SERIAL(CArcPoint, CObject, 1)
IMPLEMENT_SERIAL(CArcNode, CObject, 1)
IMPLEMENT_SERIAL(CArcVersioned, CObject, VERSIONABLE_SCHEMA | 3)

template <class Result> Result Load(const std::string& bytes, const std::function<Result(CArchive&)>& read)
{
    // The callback of LoadBytes returns nothing, so the value leaves through this variable, which
    // needs a default constructor. A raw pointer read this way belongs to the caller.
    Result result{};
    LoadBytes(bytes, [&](CArchive& ar) { result = read(ar); });
    return result;
}

// Words are stored low byte first: FFFF announces a new class, 0100 is schema 1 and 0800 a name of
// 8 characters, which follow as their codes.
constexpr std::string_view kNodeClass = "FFFF 0100 0800 434172634E6F6465";    // "CArcNode", schema 1
constexpr std::string_view kPointClass = "FFFF 0100 0900 43417263506F696E74"; // "CArcPoint", schema 1

// A node named "N" (class 1, object 2) holding point 7 (class 3, object 4) twice, point 8 (object 5,
// through a class reference), itself, and a null pointer.
const std::string kGraph =
    std::string(kNodeClass) + "014E" + std::string(kPointClass) + "07000000 0400 0380 08000000 0200 0000";

// Makes the node the graph's: named "N", holding the point twice, a new point 8 and itself.
void MakeGraphNode(CArcNode& node, CArcPoint* pPoint)
{
    node.m_name = "N";
    // Ownership passes to the node: its destructor deletes pPoint, so a caller that keeps the
    // point must clear both members first.
    node.m_pFirst = node.m_pSecond = pPoint;
    node.m_pThird = new CArcPoint(8);
    node.m_pNext = &node;
}
} // namespace

TEST(CArchiveTest, ObjectGraphHasTheFrameworksBytesAndReadsBack)
{
    CArcNode node;
    MakeGraphNode(node, new CArcPoint(7));
    // Both sides go through Hex, which drops the blanks of the golden text and lets a mismatch
    // print as readable digits.
    EXPECT_EQ(Hex(StoredBytes([&](CArchive& ar) { ar << &node; })), Hex(Bytes(kGraph)));

    std::unique_ptr<CArcNode> read(Load<CArcNode*>(Bytes(kGraph),
                                                   [](CArchive& ar)
                                                   {
                                                       CArcNode* pNode = nullptr;
                                                       ar >> pNode;
                                                       return pNode;
                                                   }));
    ASSERT_TRUE(read);
    EXPECT_STREQ(read->m_name, "N");
    ASSERT_TRUE(read->m_pFirst && read->m_pThird);
    // The same address, not just an equal value: the second mention is a reference to object 4 and
    // must not make another point.
    EXPECT_EQ(read->m_pFirst, read->m_pSecond);
    EXPECT_EQ(read->m_pFirst->m_x, 7);
    EXPECT_EQ(read->m_pThird->m_x, 8);
    // The node refers to itself from inside its own contents, so the archive must have numbered it
    // before reading them.
    EXPECT_EQ(read->m_pNext, read.get());
    EXPECT_EQ(read->m_pNone, nullptr);
}

TEST(CArchiveTest, ALoadExpectingAnyCountOfObjectsReadsTheGraph)
{
    // The largest counts are more than the file can name, and would overflow the map's room if
    // they were taken as they stand.
    for (const std::size_t nExpected : {std::size_t{0}, std::size_t{3}, std::size_t{1} << 40, SIZE_MAX})
    {
        SCOPED_TRACE(nExpected);
        LoadBytes(Bytes(kGraph),
                  [&](CArchive& ar)
                  {
                      // The count is given before the first read. The graph holds 3 objects, so 0
                      // is too low and the big ones are far too high, and none of them may change
                      // what is read.
                      ar.ExpectObjects(nExpected);
                      CArcNode* pNode = nullptr;
                      ar >> pNode;
                      // Owned before the first assertion, because a failing ASSERT leaves the
                      // lambda at once.
                      const std::unique_ptr<CArcNode> read(pNode);
                      ASSERT_TRUE(read && read->m_pFirst && read->m_pThird);
                      EXPECT_EQ(read->m_pFirst, read->m_pSecond);
                      EXPECT_EQ(read->m_pThird->m_x, 8);
                      EXPECT_EQ(read->m_pNext, read.get());
                  });
    }
}

TEST(CArchiveTest, KnownObjectsAreWrittenAsTheirNumbers)
{
    // Point 7 is known under a number of the caller's, the node itself under another: the node's
    // own part names both by those numbers, each time it refers to them, and point 8 is written
    // whole as the first new object.
    CArcNode node;
    // Lives on the stack, unlike the points a node owns; the last line of the test takes it out of
    // the node before the node's destructor could delete it.
    CArcPoint point(7);
    MakeGraphNode(node, &point);
    struct CNumbers : CArchiveKnownObjects
    {
        // Answers null for an object without a number, which the archive then writes itself. A
        // pointer into the map stays valid, since the map does not change while storing.
        const DWORD* NumberOf(const CObject* pOb) override
        {
            asked.push_back(pOb);
            auto found = numbers.find(pOb);
            return found == numbers.end() ? nullptr : &found->second;
        }
        std::map<const CObject*, DWORD> numbers;
        std::vector<const CObject*> asked;
    } known;
    // The two numbers lie on either side of the short form's limit: 0x7FFE is written as FE7F,
    // while 0x40000001 needs the tag FF7F and four bytes, 01000040.
    known.numbers = {{&point, 0x40000001}, {&node, 0x7FFE}};
    const std::string bytes = StoredBytes(
        [&](CArchive& ar)
        {
            ar.SetKnownObjects(&known);
            // Called directly, so no tag or class of the node itself comes first; the bytes begin
            // with its name.
            node.Serialize(ar);
        });
    EXPECT_EQ(Hex(bytes), Hex(Bytes("014E FF7F 01000040 FF7F 01000040" + std::string(kPointClass) +
                                    "08000000 FE7F 0000")));
    // One question for each non-null pointer stored, repeated ones included; the null m_pNone is
    // not asked about.
    EXPECT_EQ(known.asked, (std::vector<const CObject*>{&point, &point, node.m_pThird, &node}));
    node.m_pFirst = node.m_pSecond = nullptr;
}

// Each storing archive numbers the objects it writes itself, whether others were alive before it,
// are alive beside it (one inside another's save) or copied what it wrote.
TEST(CArchiveTest, EveryStoringArchiveNumbersItsOwnObjects)
{
    CArcNode node;
    // Belongs to the node once MakeGraphNode has run, so it is not deleted here.
    auto* p = new CArcPoint(7);
    MakeGraphNode(node, p);
    const auto writeNode = [&](CArchive& ar) { ar << &node; };
    // The second run must give the same bytes as the first: a number left over from the first
    // archive would turn an object into a mere reference.
    EXPECT_EQ(Hex(StoredBytes(writeNode)), Hex(Bytes(kGraph)));
    EXPECT_EQ(Hex(StoredBytes(writeNode)), Hex(Bytes(kGraph)));

    CMemFile outerFile;
    CMemFile innerFile;
    {
        CArchive outer(&outerFile, CArchive::store, nSmallBuffer);
        outer << &node;
        {
            // The inner archive is opened and closed between two writes of the outer one and
            // numbers the same objects. Afterwards the outer one must still know p as 4 and the
            // node as 2.
            CArchive inner(&innerFile, CArchive::store, nSmallBuffer);
            inner << &node << p << &node;
        }
        outer << p << &node;
    }
    // The files are looked at after both archives are gone, since their destructors write out the
    // rest of the buffers.
    EXPECT_EQ(Hex(outerFile.GetData()), Hex(Bytes(kGraph + "0400 0200")));
    EXPECT_EQ(Hex(innerFile.GetData()), Hex(Bytes(kGraph + "0400 0200")));

    const std::string bytes = StoredBytes(
        [&](CArchive& ar)
        {
            ar << p;
            // A copy of an object already stored is a new object: it is written in full as object
            // 3, through the class reference 0180, and p and the copy then answer to 0200 and
            // 0300.
            const CArcPoint copy(*p);
            ar << &copy << p << &copy;
        });
    EXPECT_EQ(Hex(bytes), Hex(Bytes(std::string(kPointClass) + "07000000 0180 07000000 0200 0300")));
}

TEST(CArchiveTest, ScalarsAreLittleEndian)
{
    // One field for each value written below, 42 bytes in all. 1.5f is 0x3FC00000 and so stands as
    // 0000C03F. The double at bytes 15 to 22 and the ULONGLONG at bytes 31 to 38 each cross a
    // multiple of the 16-byte buffer.
    const std::string golden = Bytes("AB 3412 FEFFFFFF EFCDAB89 0000C03F 000000000000E0BF FDFFFFFFFFFFFFFF "
                                     "0807060504030201 FEFF 41");
    EXPECT_EQ(Hex(StoredBytes(
                  [](CArchive& ar)
                  {
                      ar << BYTE{0xAB} << WORD{0x1234} << LONG{-2} << DWORD{0x89ABCDEF} << 1.5f << -0.5
                         << LONGLONG{-3} << ULONGLONG{0x0102030405060708} << short{-2} << 'A';
                  })),
              Hex(golden));

    LoadBytes(golden,
              [](CArchive& ar)
              {
                  BYTE by;
                  WORD w;
                  LONG l;
                  DWORD dw;
                  float f;
                  double d;
                  LONGLONG ll;
                  ULONGLONG ull;
                  short s;
                  char ch;
                  // The bytes name no types, so the variables must have the stored types in the
                  // stored order; one of another size would shift whatever follows.
                  ar >> by >> w >> l >> dw >> f >> d >> ll >> ull >> s >> ch;
                  EXPECT_EQ(by, 0xAB);
                  EXPECT_EQ(w, 0x1234);
                  EXPECT_EQ(l, -2);
                  EXPECT_EQ(dw, 0x89ABCDEFu);
                  EXPECT_EQ(f, 1.5f);
                  EXPECT_EQ(d, -0.5);
                  EXPECT_EQ(ll, -3);
                  EXPECT_EQ(ull, 0x0102030405060708u);
                  EXPECT_EQ(s, -2);
                  EXPECT_EQ(ch, 'A');
              });
}

TEST(CArchiveTest, NumbersReadTogetherAreReadAsOneAfterAnother)
{
    // A record that fits the test archives' buffer and a point's record, which never fits it, each
    // at every place against the buffer's end; cut short by a byte, each is refused.
    const struct
    {
        const char* what;
        std::function<void(CArchive&)> write;
        std::function<void(CArchive&)> read;
    } cases[] = {
        {"fits the buffer", [](CArchive& ar) { ar << BYTE{0xAB} << short{-2} << LONG{-3} << 1.5; },
         [](CArchive& ar)
         {
             BYTE by = 0;
             short s = 0;
             LONG l = 0;
             double d = 0.0;
             ar.ReadNumbers(by, s, l, d);
             EXPECT_EQ(by, 0xAB);
             EXPECT_EQ(s, -2);
             EXPECT_EQ(l, -3);
             EXPECT_EQ(d, 1.5);
         }},
        {"a point", [](CArchive& ar) { ar << WORD{0x1234} << 0.25 << -0.5 << 8.0; },
         [](CArchive& ar)
         {
             WORD w = 0;
             double x = 0.0, y = 0.0, z = 0.0;
             ar.ReadNumbers(w, x, y, z);
             EXPECT_EQ(w, 0x1234);
             EXPECT_EQ(x, 0.25);
             EXPECT_EQ(y, -0.5);
             EXPECT_EQ(z, 8.0);
         }},
    };
    // The records are 1 + 2 + 4 + 8 = 15 and 2 + 3 * 8 = 26 bytes long, against a buffer of 16.
    // Moving the start from 0 to 16 lets the buffer's end fall at different places within them.
    for (const auto& c : cases)
        for (int nBefore = 0; nBefore <= nSmallBuffer; ++nBefore)
        {
            SCOPED_TRACE(testing::Message() << c.what << ", after " << nBefore << " bytes");
            const std::string before(static_cast<std::size_t>(nBefore), 'x');
            const std::string record = StoredBytes(c.write);
            // Takes the filler first, so the record begins nBefore bytes into the file. Without
            // filler this is a read of 0 bytes, which must answer 0.
            const auto read = [&](CArchive& ar)
            {
                std::string skipped(before.size(), '\0');
                ASSERT_EQ(ar.Read(skipped.data(), static_cast<UINT>(skipped.size())), skipped.size());
                c.read(ar);
            };
            // The y after the record shows whether too much was consumed: had the read gone a byte
            // too far, the next value would not be it.
            LoadBytes(before + record + "y",
                      [&](CArchive& ar)
                      {
                          read(ar);
                          BYTE by = 0;
                          ar >> by;
                          EXPECT_EQ(by, 'y') << "the read took the record's bytes, no more";
                      });
            // The y is left out here, so nothing can stand in for the lost byte. ReadNumbers has
            // to throw, and the expectations behind it are not reached.
            EXPECT_EQ(LoadCause(before + record.substr(0, record.size() - 1), read),
                      CArchiveException::endOfFile);
        }
}

TEST(CArchiveTest, StringLengthPrefixes)
{
    // A length up to 254 takes one byte. FF leads to a word, and the word FFFF to four bytes. The
    // word FFFE marks a wide string, so the length 0xFFFE itself already takes the longest form.
    const struct
    {
        int nLength;
        const char* prefix;
    } cases[] = {
        {0, "00"},
        {254, "FE"},
        {255, "FF FF00"},
        {0xFFFD, "FF FDFF"},
        {0xFFFE, "FF FFFF FEFF0000"},
        {0x10000, "FF FFFF 00000100"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nLength);
        const CString text('x', c.nLength);
        const std::string bytes = StoredBytes([&](CArchive& ar) { ar << text; });
        // The text is the last nLength bytes, so what stands before it is the prefix; the text
        // itself is checked by reading it back.
        EXPECT_EQ(Hex(bytes.substr(0, bytes.size() - static_cast<std::size_t>(c.nLength))),
                  Hex(Bytes(c.prefix)));
        EXPECT_EQ(Load<CString>(bytes,
                                [](CArchive& ar)
                                {
                                    CString s;
                                    ar >> s;
                                    return s;
                                }),
                  text);
    }
}

TEST(CArchiveTest, CountPrefixes)
{
    // A count below 0xFFFF is one word; FFFF says that four bytes follow. So 0xFFFE still fits the
    // word here, unlike in a string's length.
    const struct
    {
        DWORD_PTR nCount;
        const char* bytes;
    } cases[] = {
        {0, "0000"},
        {0xFFFE, "FEFF"},
        {0xFFFF, "FFFF FFFF0000"},
        {0x12345678, "FFFF 78563412"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nCount);
        EXPECT_EQ(Hex(StoredBytes([&](CArchive& ar) { ar.WriteCount(c.nCount); })), Hex(Bytes(c.bytes)));
        EXPECT_EQ(Load<DWORD_PTR>(Bytes(c.bytes), [](CArchive& ar) { return ar.ReadCount(); }), c.nCount);
    }
}

// A count is held against the bytes left after the two read first: 14 of the 38 lie in the buffer
// of the test archives, the rest still in the file.
TEST(CArchiveTest, CountsThatTheRestCannotHoldAreRefused)
{
    // After the word, 38 bytes remain: 19 items of 2 just fit, while 20 need 40. Items of 0 bytes
    // need no room, so 1000 of them pass.
    const struct
    {
        const char* what;
        ULONGLONG nCount;
        UINT nMinBytes;
        int nCause;
    } cases[] = {
        {"within the buffer", 7, 2, CArchiveException::none},
        {"beyond the buffer, within the file", 19, 2, CArchiveException::none},
        {"beyond the file", 20, 2, CArchiveException::endOfFile},
        {"items of a byte each", 38, 1, CArchiveException::none},
        {"items of no bytes", 1000, 0, CArchiveException::none},
    };
    const std::string bytes(40, '\0');
    for (const auto& c : cases)
        EXPECT_EQ(LoadCause(bytes,
                            [&](CArchive& ar)
                            {
                                WORD w = 0;
                                ar >> w;
                                ar.CheckCountFits(c.nCount, c.nMinBytes);
                            }),
                  c.nCause)
            << c.what;
}

TEST(CArchiveTest, ReferencesAcrossTheBigIndexBoundary)
{
    // After nMapped objects, point 7's class takes index nMapped + 1 and the point nMapped + 2.
    // Each file is read at every place against the buffer's end, so that a reference's tag and
    // its long number are also split by it.
    const struct
    {
        // Short references hold indexes up to 0x7FFE. With 0x7FFC mapped, the point is 0x7FFE and
        // its class is written as 0xFFFD, that is 0x8000 plus 0x7FFD. One more makes the point
        // 0x7FFF, which needs FF7F and four bytes; another makes the class 0x7FFF, written long as
        // 0x80007FFF.
        std::size_t nMapped;
        const char* objectReference;
        const char* classReference;
    } cases[] = {
        {0x7FFC, "FE7F", "FDFF"},
        {0x7FFD, "FF7F FF7F0000", "FEFF"},
        {0x7FFE, "FF7F 00800000", "FF7F FF7F0080"},
    };
    for (const auto& c : cases)
    {
        std::vector<CArcPoint> mapped(c.nMapped);
        CArcPoint p(7);
        CArcPoint q(8);
        const std::string bytes = StoredBytes(
            [&](CArchive& ar)
            {
                // Mapping gives an object a number without writing it, so this loop adds no bytes.
                for (const CArcPoint& m : mapped)
                    ar.MapObject(&m);
                // The first mention writes class and point, the second a reference to the object,
                // and q a reference to the class followed by its own contents.
                ar << &p << &p << &q;
            });
        EXPECT_EQ(Hex(bytes), Hex(Bytes(std::string(kPointClass) + "07000000" + c.objectReference +
                                        c.classReference + "08000000")));

        for (int nBefore = 0; nBefore <= nSmallBuffer; ++nBefore)
        {
            SCOPED_TRACE(testing::Message() << c.nMapped << ", after " << nBefore << " bytes");
            LoadBytes(std::string(static_cast<std::size_t>(nBefore), 'x') + bytes + "y",
                      [&](CArchive& ar)
                      {
                          std::string skipped(static_cast<std::size_t>(nBefore), '\0');
                          ASSERT_EQ(ar.Read(skipped.data(), static_cast<UINT>(skipped.size())),
                                    skipped.size());
                          // The loader has to map as many objects as the writer did, or the
                          // numbers in the file would name others.
                          for (const CArcPoint& m : mapped)
                              ar.MapObject(&m);
                          CArcPoint* pFirst = nullptr;
                          CArcPoint* pAgain = nullptr;
                          CArcPoint* pSecond = nullptr;
                          ar >> pFirst >> pAgain >> pSecond;
                          // Two owners for three pointers: pAgain is the first point again and
                          // must not be deleted twice.
                          const std::unique_ptr<CArcPoint> owner1(pFirst), owner2(pSecond);
                          EXPECT_EQ(pAgain, pFirst);
                          ASSERT_TRUE(pFirst && pSecond);
                          EXPECT_EQ(pFirst->m_x, 7);
                          EXPECT_EQ(pSecond->m_x, 8);
                          BYTE by = 0;
                          ar >> by;
                          EXPECT_EQ(by, 'y') << "the reads took their bytes, no more";
                      });
        }
    }
}

namespace
{
// A serialisable class that makes no objects, as an abstract base does.
CRuntimeClass AbstractPointClass()
{
    // Starts from the point's class, so schema and base are filled in, then changes the name and
    // takes away the creator. The link to the next class is the point's own and is dropped.
    CRuntimeClass abstract = *RUNTIME_CLASS(CArcPoint);
    abstract.m_lpszClassName = "CArcAbstractPoint";
    abstract.m_pfnCreateObject = nullptr;
    abstract.m_pNextClass = nullptr;
    return abstract;
}
// Registration takes the address of this object, so it has to outlive the tests and cannot be a
// local of one.
CRuntimeClass classCArcAbstractPoint = AbstractPointClass();

// A chain of nodes each read inside the one before, their class read with the first unless it was
// read before.
std::string NestedNodesHex(std::size_t nNodes, bool bClassRead = false)
{
    // For two nodes: class tag, empty name, three null points; in place of m_pNext the second
    // node, 0180 with the same fields; 0000 for its missing next; then a null m_pNone for the
    // inner and for the outer node. The reference 0180 holds only if the node class is the first
    // thing the archive reads.
    std::string hex;
    for (std::size_t i = 0; i < nNodes; ++i)
        hex += (i || bClassRead ? std::string("0180") : std::string(kNodeClass)) + " 00 0000 0000 0000 ";
    hex += "0000";
    for (std::size_t i = 0; i < nNodes; ++i)
        hex += " 0000";
    return hex;
}

void DeleteNestedNodes(CObject* pHead)
{
    // A loop, because a node does not delete its next one and a long chain then needs no deeper
    // stack. The pointer moves on before the delete. The chain must end in null: in a ring the
    // loop would come back to a deleted node.
    for (auto* pNode = static_cast<CArcNode*>(pHead); pNode;)
        delete std::exchange(pNode, pNode->m_pNext);
}
} // namespace

TEST(CArchiveTest, DamagedOrUnexpectedStreamsAreRefused)
{
    // A static, so that a repeated run of the test in one process does not register the class
    // twice.
    static const bool s_bRegistered = (AfxRegisterRuntimeClass(&classCArcAbstractPoint), true);
    ASSERT_TRUE(s_bRegistered);
    // A null class accepts any object, so a refusal here comes from the stream itself and not from
    // the class asked for.
    const auto any = [](CArchive& ar) { delete ar.ReadObject(nullptr); };
    const auto node = [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CArcNode)); };
    const auto pointThenNode = [](CArchive& ar)
    {
        // The smart pointer frees the first object when the second read throws, as the cases
        // expect.
        std::unique_ptr<CObject> point(ar.ReadObject(nullptr));
        delete ar.ReadObject(RUNTIME_CLASS(CArcNode));
    };
    const auto pointThenAny = [](CArchive& ar)
    {
        std::unique_ptr<CObject> point(ar.ReadObject(nullptr));
        delete ar.ReadObject(nullptr);
    };
    const auto twoThenAny = [](CArchive& ar)
    {
        // Two objects with a class each fill the indexes 1 to 4: class, object, class, object. The
        // reference 0300 that follows therefore names a class.
        std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
        std::unique_ptr<CObject> second(ar.ReadObject(nullptr));
        delete ar.ReadObject(nullptr);
    };
    const auto pointAsPointThenNode = [](CArchive& ar)
    {
        // The first read has the point's class accepted for a point; the node asked for next must
        // be refused all the same, though the class then comes by reference.
        std::unique_ptr<CObject> point(ar.ReadObject(RUNTIME_CLASS(CArcPoint)));
        delete ar.ReadObject(RUNTIME_CLASS(CArcNode));
    };
    const auto classOnly = [](CArchive& ar) { ar.ReadClass(); };
    const auto text = [](CArchive& ar)
    {
        CString s;
        ar >> s;
    };
    // Used as a prefix, this makes the point's class index 1 and the point index 2. After it, 0100
    // read as an object names the class, and 0280 read as a class names the object, so both are of
    // the wrong kind.
    const std::string point = std::string(kPointClass) + "07000000";
    // badIndex answers numbers that name nothing or the wrong kind of entry, and also wide
    // strings; badClass answers classes that are unknown, make no objects or are not the one asked
    // for. A class name cut short is badClass, whereas a long reference cut short is endOfFile.
    const struct
    {
        const char* what;
        std::string hex;
        std::function<void(CArchive&)> read;
        int cause;
    } cases[] = {
        {"object not yet read", "0200", any, CArchiveException::badIndex},
        {"class not yet read", "0180", any, CArchiveException::badIndex},
        {"class index 0", "0080", any, CArchiveException::badIndex},
        {"big class index", "FF7F FFFFFFFF", any, CArchiveException::badIndex},
        {"big object index", "FF7F 05000000", any, CArchiveException::badIndex},
        {"class reference to an object", point + "0280", pointThenAny, CArchiveException::badIndex},
        {"object reference to a class", point + "0100", pointThenAny, CArchiveException::badIndex},
        {"typed object reference to a class", point + "0100", pointThenNode, CArchiveException::badIndex},
        {"big typed object reference to a class", point + "FF7F 01000000", pointThenNode,
         CArchiveException::badIndex},
        {"object reference to the second class read", point + NewClassHex("CArcVersioned") + "0300",
         twoThenAny, CArchiveException::badIndex},
        {"object where a class is read", "0000", classOnly, CArchiveException::badIndex},
        {"unknown class", "FFFF 0100 0400 43426164", any, CArchiveException::badClass},
        {"class name too long", "FFFF 0100 4000" + std::string(128, 'A'), any, CArchiveException::badClass},
        {"class name cut short", "FFFF 0100 0900 43417263", any, CArchiveException::badClass},
        {"NUL inside the class name", "FFFF 0100 0900 4341726350 00 696E74", any,
         CArchiveException::badClass},
        {"class that is not serialisable", "FFFF FFFF 0500 4346696C65", any, CArchiveException::badClass},
        {"new object of a class that makes none", NewClassHex("CArcAbstractPoint") + "07000000", any,
         CArchiveException::badClass},
        {"the same through a class reference", NewClassHex("CArcAbstractPoint") + "0180 07000000",
         [](CArchive& ar)
         {
             // Reads the class by itself, which gives it index 1, so that the object after it can
             // come through the reference 0180.
             ar.ReadClass();
             delete ar.ReadObject(nullptr);
         },
         CArchiveException::badClass},
        {"new object of another class", point, node, CArchiveException::badClass},
        {"shared object of another class", point + "0200", pointThenNode, CArchiveException::badClass},
        {"new object of a class read before as another class", point + "0180 08000000", pointThenNode,
         CArchiveException::badClass},
        {"the same after the class was asked for as itself", point + "0180 08000000", pointAsPointThenNode,
         CArchiveException::badClass},
        {"big reference to a shared object of another class", point + "FF7F 02000000", pointThenNode,
         CArchiveException::badClass},
        {"big object reference to a class", point + "FF7F 01000000", pointThenAny,
         CArchiveException::badIndex},
        {"big object reference cut short", point + "FF7F 0200", pointThenAny, CArchiveException::endOfFile},
        {"schema of another version", "FFFF 0200 0900 43417263506F696E74 07000000", any,
         CArchiveException::badSchema},
        {"wide string", "FF FEFF 4100", text, CArchiveException::badIndex},
        {"string longer than the file", "FF FFFF FFFFFF7F 616263", text, CArchiveException::endOfFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadCause(Bytes(c.hex), c.read), c.cause) << c.what;
}

namespace
{
// A class whose creation makes points: its objects say they are points, not of the class read.
CRuntimeClass MadePointClass()
{
    // The creator is left as copied, so objects made under the name CArcMadePoint are plain
    // CArcPoint ones and report that class.
    CRuntimeClass made = *RUNTIME_CLASS(CArcPoint);
    made.m_lpszClassName = "CArcMadePoint";
    made.m_pNextClass = nullptr;
    return made;
}
CRuntimeClass classCArcMadePoint = MadePointClass();
} // namespace

TEST(CArchiveTest, ReferencesBackAreCheckedAgainstTheClassOfTheirObject)
{
    static const bool s_bRegistered = (AfxRegisterRuntimeClass(&classCArcMadePoint), true);
    ASSERT_TRUE(s_bRegistered);
    const std::string point = std::string(kPointClass) + "07000000";
    // Two points of one class: objects 2 and 3.
    const std::string twoPoints = point + "0180 08000000";
    // The stream says CArcMadePoint, the object says CArcPoint. A reference back is judged by the
    // object, so asking for pPoint succeeds and asking for pMade is refused.
    const std::string madePoint = NewClassHex("CArcMadePoint") + "07000000";
    const CRuntimeClass* const pPoint = RUNTIME_CLASS(CArcPoint);
    const CRuntimeClass* const pObject = RUNTIME_CLASS(CObject);
    const CRuntimeClass* const pNode = RUNTIME_CLASS(CArcNode);
    const CRuntimeClass* const pMade = &classCArcMadePoint;
    // The new objects read as any class, then each reference back asked for as a class in turn (any
    // when null), which the object it names (counted from 0 among the new ones) must be.
    struct CReference
    {
        std::size_t nObject;
        const CRuntimeClass* pAsked;
    };
    // In the streams the new objects come first, then one reference for each entry of references.
    // Object 0 has index 2 and, where there are two points, object 1 has index 3, because the
    // second reuses the class.
    const struct
    {
        const char* what;
        std::string hex;
        std::size_t nNew;
        std::vector<CReference> references;
        int cause;
    } cases[] = {
        {"as its class, again, as its base and as any",
         point + "0200 0200 0200 0200",
         1,
         {{0, pPoint}, {0, pPoint}, {0, pObject}, {0, nullptr}},
         CArchiveException::none},
        {"as its class, then as another",
         point + "0200 0200",
         1,
         {{0, pPoint}, {0, pNode}},
         CArchiveException::badClass},
        {"as its base, then as another",
         point + "0200 0200",
         1,
         {{0, pObject}, {0, pNode}},
         CArchiveException::badClass},
        {"as its class and its base by turns, then as another",
         point + "0200 0200 0200 0200 0200",
         1,
         {{0, pPoint}, {0, pObject}, {0, pPoint}, {0, pObject}, {0, pNode}},
         CArchiveException::badClass},
        {"two of a class by turns, the second then as another",
         twoPoints + "0200 0300 0300 0200 0300",
         2,
         {{0, pPoint}, {1, pPoint}, {1, pObject}, {0, pObject}, {1, pNode}},
         CArchiveException::badClass},
        {"big references as its class, then as another",
         point + "FF7F 02000000 FF7F 02000000",
         1,
         {{0, pPoint}, {0, pNode}},
         CArchiveException::badClass},
        {"made by a class as another class's object, as that one",
         madePoint + "0200 0200",
         1,
         {{0, pPoint}, {0, pObject}},
         CArchiveException::none},
        {"the same as the class read", madePoint + "0200", 1, {{0, pMade}}, CArchiveException::badClass},
        {"the same as that one, then as the class read",
         madePoint + "0200 0200 0200",
         1,
         {{0, pPoint}, {0, pPoint}, {0, pMade}},
         CArchiveException::badClass},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadCause(Bytes(c.hex),
                            [&](CArchive& ar)
                            {
                                // Owns the new objects only, as the references give the same
                                // pointers again. When a read is refused, the vector still frees
                                // them.
                                std::vector<std::unique_ptr<CObject>> read;
                                for (std::size_t i = 0; i < c.nNew; ++i)
                                    read.emplace_back(ar.ReadObject(nullptr));
                                // A reference answers the object itself, so the addresses must
                                // agree. Asking again and by turns shows that an earlier yes for
                                // one class does not count for another.
                                for (const CReference& reference : c.references)
                                    EXPECT_EQ(ar.ReadObject(reference.pAsked), read[reference.nObject].get())
                                        << c.what;
                            }),
                  c.cause)
            << c.what;
}

TEST(CArchiveTest, ObjectsTheCallerMappedAreReadBackAsThemselves)
{
    // The caller maps a point (index 1) and a node (index 2); a point that the file makes after them
    // is object 4.
    const std::string point = std::string(kPointClass) + "07000000";
    const CRuntimeClass* const pPoint = RUNTIME_CLASS(CArcPoint);
    const CRuntimeClass* const pNode = RUNTIME_CLASS(CArcNode);
    // The values index the objects array in the loop below, so both must keep the same order.
    enum Object
    {
        mappedPoint,
        mappedNode,
        madePoint
    };
    struct CRead
    {
        const CRuntimeClass* pAsked;
        Object expected;
    };
    const struct
    {
        const char* what;
        std::string hex;
        std::vector<CRead> reads;
        int cause;
    } cases[] = {
        {"as any, as its class, as its base and again as its class",
         "0100 0100 0100 0100",
         {{nullptr, mappedPoint},
          {pPoint, mappedPoint},
          {RUNTIME_CLASS(CObject), mappedPoint},
          {pPoint, mappedPoint}},
         CArchiveException::none},
        {"in the long form",
         "FF7F 01000000 FF7F 01000000",
         {{pPoint, mappedPoint}, {nullptr, mappedPoint}},
         CArchiveException::none},
        {"both by turns as their class",
         "0100 0200 0100 0200",
         {{pPoint, mappedPoint}, {pNode, mappedNode}, {pPoint, mappedPoint}, {pNode, mappedNode}},
         CArchiveException::none},
        {"beside a point the file made",
         point + "0100 0400 0100",
         {{nullptr, madePoint}, {pPoint, mappedPoint}, {pPoint, madePoint}, {pPoint, mappedPoint}},
         CArchiveException::none},
        {"as another class",
         "0100 0100",
         {{pPoint, mappedPoint}, {pNode, mappedPoint}},
         CArchiveException::badClass},
        {"in the long form as another class",
         "FF7F 02000000",
         {{pPoint, mappedNode}},
         CArchiveException::badClass},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadCause(Bytes(c.hex),
                            [&](CArchive& ar)
                            {
                                CArcPoint point5(5);
                                CArcNode node;
                                // The order of the two calls gives the point index 1 and the node
                                // index 2, which the hex above relies on. Both are locals and are
                                // not deleted through the pointers read.
                                ar.MapObject(&point5);
                                ar.MapObject(&node);
                                std::unique_ptr<CObject> pMade;
                                for (const CRead& read : c.reads)
                                {
                                    CObject* pRead = ar.ReadObject(read.pAsked);
                                    // Only the first read of the made point creates it; later ones
                                    // give the same pointer, and resetting to that again would
                                    // delete the object.
                                    if (read.expected == madePoint && !pMade)
                                        pMade.reset(pRead);
                                    // Built anew for each read, after pMade may have been set.
                                    const CObject* const objects[] = {&point5, &node, pMade.get()};
                                    EXPECT_EQ(pRead, objects[read.expected]) << c.what;
                                }
                            }),
                  c.cause)
            << c.what;
}

TEST(CArchiveTest, ReferencesBackAreCheckedBeyondTheClassesAnEntryCanName)
{
    // A versioned object (class record 1) found to be one; then points, each of its class read anew,
    // until the records are more than 2^16. The last point's class must not be taken for the first
    // record's.
    constexpr std::size_t nPoints = 0x10000;
    // Class 1, object 2 with width 5, then the reference 0200 back to it, so its class is checked
    // before the points come.
    std::string hex = "FFFF 0300 0D00 4341726356657273696F6E6564 05000000 0200";
    // Each point repeats the whole class tag, which takes a new index although the class is the
    // same, so a point uses up two indexes.
    for (std::size_t i = 0; i < nPoints; ++i)
        hex += std::string(kPointClass) + "07000000";
    // The points are objects 4, 6, 8 and so on; the last is 2 * 65536 + 2 = 131074. Its class is
    // record 65537, which cut to 16 bits would be 1, the record of the versioned class.
    const DWORD nLastPoint = static_cast<DWORD>(2 * nPoints + 2);
    // Taken as the bytes lie in memory, 02000200, which is the stored form only where the low byte
    // comes first.
    const std::string lastPoint = Hex(std::string(reinterpret_cast<const char*>(&nLastPoint), 4));
    // The last point is asked for twice: first as a point, which must work in both rounds, then as
    // the class of the round, which must be refused when it is the versioned one.
    for (const CRuntimeClass* pAsked : {RUNTIME_CLASS(CArcPoint), RUNTIME_CLASS(CArcVersioned)})
        EXPECT_EQ(LoadCause(Bytes(hex + "FF7F" + lastPoint + "FF7F" + lastPoint),
                            [&](CArchive& ar)
                            {
                                const std::unique_ptr<CObject> pVersioned(ar.ReadObject(nullptr));
                                EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CArcVersioned)), pVersioned.get());
                                std::vector<std::unique_ptr<CObject>> points;
                                for (std::size_t i = 0; i < nPoints; ++i)
                                    points.emplace_back(ar.ReadObject(nullptr));
                                EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(CArcPoint)), points.back().get());
                                EXPECT_EQ(ar.ReadObject(pAsked), points.back().get());
                            }),
                  pAsked == RUNTIME_CLASS(CArcPoint) ? CArchiveException::none : CArchiveException::badClass)
            << pAsked->m_lpszClassName;
}

TEST(CArchiveTest, ALoadAfterAnotherKnowsNoneOfItsObjectsAndClasses)
{
    LoadBytes(Bytes(kGraph), [](CArchive& ar) { delete ar.ReadObject(nullptr); });
    // In the graph just read these were the node, point 7 and the two classes. A new archive
    // starts with an empty numbering, so a reference as the first thing in it names nothing.
    for (const char* reference : {"0200", "0400", "0180", "0380"})
        EXPECT_EQ(LoadCause(Bytes(reference), [](CArchive& ar) { delete ar.ReadObject(nullptr); }),
                  CArchiveException::badIndex)
            << reference;
}

TEST(CArchiveTest, VersionableClassReadsItsOlderVersions)
{
    // Holds the name's length and the name without tag and schema, so that the cases can put
    // different versions before it.
    constexpr std::string_view versionedClass = "0D00 4341726356657273696F6E6564";
    CArcVersioned current;
    current.m_nWidth = 5;
    const std::string stored = StoredBytes([&](CArchive& ar) { ar << &current; });
    // The stored schema is a plain 3; the VERSIONABLE_SCHEMA flag does not appear in the bytes.
    EXPECT_EQ(Hex(stored), Hex(Bytes("FFFF 0300" + std::string(versionedClass) + "05000000")));

    const struct
    {
        std::string hex;
        UINT nSchema;
        int nWidth;
    } cases[] = {
        {"FFFF 0300" + std::string(versionedClass) + "05000000 0180 06000000", 3, 5},
        // version 1: no width; the second object comes through a class reference
        {"FFFF 0100" + std::string(versionedClass) + "0180", 1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nSchema);
        LoadBytes(Bytes(c.hex),
                  [&](CArchive& ar)
                  {
                      CArcVersioned* pFirst = nullptr;
                      CArcVersioned* pSecond = nullptr;
                      ar >> pFirst >> pSecond;
                      const std::unique_ptr<CArcVersioned> owner1(pFirst), owner2(pSecond);
                      ASSERT_TRUE(pFirst && pSecond);
                      EXPECT_EQ(pFirst->m_nLoadedSchema, c.nSchema);
                      // A class reference carries no schema, so the archive has to remember the
                      // one read with the class.
                      EXPECT_EQ(pSecond->m_nLoadedSchema, c.nSchema);
                      EXPECT_EQ(pFirst->m_nWidth, c.nWidth);
                  });
    }
}

TEST(CArchiveTest, EveryReadOfAnArchiveMayNestAsDeepAsTheLimit)
{
    // Each read gives its levels back as it ends, also where it fails: reads one after another
    // nest together deeper than the limit.
    constexpr std::size_t nNodes = 1000;
    // The division rounds down, so two more reads put the sum of the levels above the limit: a
    // limit of 2500 would give 4 reads with 4000 levels.
    constexpr std::size_t nReads = CArchive::nMaxObjectNesting / nNodes + 2;
    std::string hex = NestedNodesHex(nNodes);
    // The later chains lie in the same archive, where the class is known since the first, so even
    // their first node starts with 0180.
    for (std::size_t i = 1; i < nReads; ++i)
        hex += " " + NestedNodesHex(nNodes, true);
    const auto readAll = [&](CArchive& ar)
    {
        for (std::size_t i = 0; i < nReads; ++i)
        {
            CObject* pHead = ar.ReadObject(RUNTIME_CLASS(CArcNode));
            std::size_t nRead = 0;
            // The chain is counted before it is deleted; fewer than nNodes would mean that part of
            // it was lost.
            for (auto* pNode = static_cast<CArcNode*>(pHead); pNode; pNode = pNode->m_pNext)
                ++nRead;
            DeleteNestedNodes(pHead);
            EXPECT_EQ(nRead, nNodes) << i;
        }
    };
    EXPECT_EQ(LoadCause(Bytes(hex), readAll), CArchiveException::none);
    // One level too many is refused.
    EXPECT_EQ(LoadCause(Bytes(NestedNodesHex(CArchive::nMaxObjectNesting + 1)),
                        [](CArchive& ar) { DeleteNestedNodes(ar.ReadObject(nullptr)); }),
              CArchiveException::badIndex);
}

TEST(CArchiveTest, EveryTruncationOfTheGraphRaisesAnArchiveException)
{
    const std::string graph = Bytes(kGraph);
    // Runs from the empty file up to one byte short of the whole. The cause is left open, because
    // a cut inside a class name is reported as badClass and one inside a number as endOfFile.
    for (std::size_t n = 0; n < graph.size(); ++n)
        EXPECT_NE(LoadCause(graph.substr(0, n), [](CArchive& ar) { delete ar.ReadObject(nullptr); }),
                  CArchiveException::none)
            << n;
}

TEST(CArchiveTest, WrongDirectionIsRefused)
{
    // LoadCause makes a loading archive of its own, so calls on the archives below need this
    // catcher instead.
    const auto cause = [](const std::function<void()>& f)
    {
        try
        {
            f();
        }
        catch (CArchiveException* e)
        {
            const int c = e->m_cause;
            e->Delete();
            return c;
        }
        // The cast keeps both returns int, which a lambda without a stated return type requires.
        return static_cast<int>(CArchiveException::none);
    };
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    CArchive loading(&file, CArchive::load);
    BYTE by = 0;
    EXPECT_EQ(cause([&] { storing >> by; }), CArchiveException::writeOnly);
    EXPECT_EQ(cause([&] { delete storing.ReadObject(nullptr); }), CArchiveException::writeOnly);
    EXPECT_EQ(cause([&] { loading << by; }), CArchiveException::readOnly);
    // Even a null pointer, for which only a zero tag would be written, is refused.
    EXPECT_EQ(cause([&] { loading.WriteObject(nullptr); }), CArchiveException::readOnly);
    // Also once the loading archive holds bytes read ahead, and after a storing one is closed.
    CMemFile filled;
    filled.Write("\x01\x02\x03\x04", 4);
    // Writing leaves the position at the end, and the archive loads from where the file stands.
    filled.SeekToBegin();
    CArchive reading(&filled, CArchive::load);
    reading >> by;
    EXPECT_EQ(cause([&] { reading << static_cast<DWORD>(7); }), CArchiveException::readOnly);
    // The first byte read was 1, so this one is 2 if the refused DWORD neither moved the position
    // nor overwrote the buffer.
    reading >> by;
    EXPECT_EQ(by, 2) << "the refused write left the bytes read ahead as they were";
    storing.Close();
    // The direction is right this time, so the cause is the general one and not writeOnly or
    // readOnly.
    EXPECT_EQ(cause([&] { storing << by; }), CArchiveException::genericException);
    EXPECT_EQ(file.GetLength(), 0u) << "nothing written after the close";
}

TEST(CArchiveTest, ClosingFlushesAbortingDoesNot)
{
    const struct
    {
        const char* what;
        UINT nMode;
        std::function<void(CArchive&)> end;
        // The WORD 1 arrives as 0100 or not at all. bNoFlushOnDelete holds back the destructor
        // only: Close writes the buffer despite it, and Abort drops the buffer even without it.
        const char* bytes;
    } cases[] = {
        {"destructor", CArchive::store, [](CArchive&) {}, "0100"},
        {"destructor without flush", CArchive::store | CArchive::bNoFlushOnDelete, [](CArchive&) {}, ""},
        {"close", CArchive::store | CArchive::bNoFlushOnDelete, [](CArchive& ar) { ar.Close(); }, "0100"},
        {"abort", CArchive::store, [](CArchive& ar) { ar.Abort(); }, ""},
    };
    for (const auto& c : cases)
    {
        CMemFile file;
        {
            // The inner block ends the archive before the file is looked at, so a flush by the
            // destructor is seen as well.
            CArchive ar(&file, c.nMode);
            ar << WORD{1};
            c.end(ar);
        }
        EXPECT_EQ(Hex(file.GetData()), Hex(Bytes(c.bytes))) << c.what;
    }
}

TEST(CArchiveTest, ClosingALoadingArchiveGivesUnreadBytesBack)
{
    const std::string bytes = Bytes("01 02 0304 05");
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    {
        CArchive ar(&file, CArchive::load);
        BYTE by = 0;
        ar >> by;
        // The archive may have taken all five bytes into its buffer; closing must set the file
        // back to just behind the one that was read.
        ar.Close();
    }
    EXPECT_EQ(file.GetPosition(), 1);
}

// A file that reads ahead lends the archive its pieces: numbers that straddle them read whole, and
// an archive closed in the middle gives its unread bytes back, so that the next one goes on there.
TEST(CArchiveTest, AFileReadingAheadLendsTheArchiveItsBytes)
{
    ScratchFolder folder;
    // A record is 5 bytes, a BYTE and a DWORD, so the file is about 3 * nPieces pieces long.
    constexpr DWORD nNumbers = 3 * CFileReadAhead::nPieces * CFileReadAhead::nPiece / 5;
    // The product wraps modulo 2^32, and as the factor is odd, each i still gives a different
    // DWORD, so a record read from the wrong place shows. The BYTE alone repeats after 256
    // records.
    constexpr DWORD nFactor = 2654435761u;
    const CString name = folder / "Zahlen.bin";
    {
        CFile file(name, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, 65536);
        for (DWORD i = 0; i < nNumbers; ++i)
            ar << static_cast<BYTE>(i) << i * nFactor;
        ar.Close();
    }
    CFile file(name, CFile::modeRead);
    file.ReadAhead();
    // nFirst sets only the values to expect; the archive starts wherever the file stands, so the
    // calls must follow one another without a gap.
    const auto readNumbers = [&](DWORD nFirst, DWORD nEnd)
    {
        CArchive ar(&file, CArchive::load, 65536);
        for (DWORD i = nFirst; i < nEnd; ++i)
        {
            BYTE by = 0;
            DWORD dw = 0;
            ar >> by >> dw;
            ASSERT_EQ(by, static_cast<BYTE>(i));
            ASSERT_EQ(dw, i * nFactor);
        }
        ar.Close();
    };
    readNumbers(0, nNumbers / 3);
    // 5 bytes for each record taken: whatever the archive held beyond them has been given back.
    EXPECT_EQ(file.GetPosition(), 5 * (nNumbers / 3));
    readNumbers(nNumbers / 3, nNumbers);
    CArchive ar(&file, CArchive::load);
    BYTE by = 0;
    // At the end of the file a raw read answers 0 bytes; it does not throw as reading a number
    // does.
    EXPECT_EQ(ar.Read(&by, 1), 0u);
}

TEST(CArchiveTest, RawBlocksAndTextLines)
{
    // Far longer than the 16-byte buffer, so the block cannot be held there whole, neither on
    // writing nor on reading.
    const std::string block(1000, 'b');
    const std::string bytes = StoredBytes(
        [&](CArchive& ar)
        {
            ar.Write(block.data(), static_cast<UINT>(block.size()));
            // The text goes out as it is, with no length and no end mark, so the lines are told
            // apart by their breaks alone.
            ar.WriteString("Pfette\r\nSparren\nFirst");
        });
    EXPECT_EQ(bytes, block + "Pfette\r\nSparren\nFirst");
    LoadBytes(bytes,
              [&](CArchive& ar)
              {
                  std::string read(block.size(), '\0');
                  EXPECT_EQ(ar.Read(read.data(), static_cast<UINT>(read.size())), block.size());
                  EXPECT_EQ(read, block);
                  CString line;
                  // The three lines end in a carriage return with line feed, in a line feed alone
                  // and in the end of the file; ReadString leaves the break out of the line each
                  // time.
                  for (const char* want : {"Pfette", "Sparren", "First"})
                  {
                      EXPECT_TRUE(ar.ReadString(line));
                      EXPECT_STREQ(line, want);
                  }
                  // False says that no line was left, whereas the last line, though it had no
                  // break, still counted as one.
                  EXPECT_FALSE(ar.ReadString(line));
                  char rest[8];
                  EXPECT_EQ(ar.Read(rest, sizeof rest), 0u);
              });
}

TEST(CArchiveTest, LoadListenerHearsOfEveryCreatedObjectOnce)
{
    struct CRecorder : CArchiveLoadListener
    {
        void OnObjectCreated(CObject* pOb) override
        {
            // Told before the contents are read.
            if (auto* pNode = dynamic_cast<CArcNode*>(pOb))
            {
                // The graph's node is named N, so a name already there would mean that the call
                // came after Serialize.
                EXPECT_TRUE(pNode->m_name.IsEmpty());
            }
            created.push_back(pOb);
        }
        std::vector<CObject*> created;
    } recorder;
    std::unique_ptr<CArcNode> read(Load<CArcNode*>(Bytes(kGraph),
                                                   [&](CArchive& ar)
                                                   {
                                                       // Set before the first read, or the creation of the
                                                       // node would be missed.
                                                       ar.SetLoadListener(&recorder);
                                                       CArcNode* pNode = nullptr;
                                                       ar >> pNode;
                                                       return pNode;
                                                   }));
    ASSERT_TRUE(read);
    // The graph mentions objects five times but creates these three, the node first because its
    // points are read as part of it.
    const std::vector<CObject*> expected{read.get(), read->m_pFirst, read->m_pThird};
    EXPECT_EQ(recorder.created, expected) << "back references create nothing";
}

TEST(CArchiveTest, LoadListenerSetBetweenObjectsHearsOfThoseCreatedWhileItIsSet)
{
    // Three nodes with a point each: the classes are read with the first, before any listener.
    CArcNode nodes[3];
    // Each node owns one point of its own and leaves its other pointers null, so a node's load
    // creates two objects.
    for (int i = 0; i < 3; ++i)
        nodes[i].m_pFirst = new CArcPoint(i);
    const std::string bytes = StoredBytes([&](CArchive& ar) { ar << &nodes[0] << &nodes[1] << &nodes[2]; });
    struct CRecorder : CArchiveLoadListener
    {
        void OnObjectCreated(CObject* pOb) override { created.push_back(pOb); }
        std::vector<CObject*> created;
    } recorder;
    // Declared outside the lambda, because the expected pointers are taken from them after the
    // load.
    std::unique_ptr<CArcNode> read[3];
    LoadBytes(bytes,
              [&](CArchive& ar)
              {
                  const auto readNode = [&](std::unique_ptr<CArcNode>& pRead)
                  {
                      CArcNode* pNode = nullptr;
                      ar >> pNode;
                      pRead.reset(pNode);
                  };
                  readNode(read[0]);
                  // The second node and its point come through references to classes already read;
                  // the listener must hear of them even so.
                  ar.SetLoadListener(&recorder);
                  readNode(read[1]);
                  // Taking the listener away stops the calls, so neither the third node nor its
                  // point may appear in the list.
                  ar.SetLoadListener(nullptr);
                  readNode(read[2]);
              });
    ASSERT_TRUE(read[1]);
    const std::vector<CObject*> expected{read[1].get(), read[1]->m_pFirst};
    EXPECT_EQ(recorder.created, expected);
}
