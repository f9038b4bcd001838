/*
 * Checks the DXF reader on sample drawings, on truncated and damaged text, and through the
 * conversion of its result into a CAD symbol. Two small helpers locate and load the samples, and a
 * third turns the outcome of a parse into a cause number, so that a loop can compare good and bad
 * input the same way. The closing test replays stored fuzz inputs through FuzzDxf.
 */
#include "model/exchange/Dxf.h"

#include "geometry/NumberFunctions.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/cad/CadObjekte.h"
#include "model/exchange/DxfSymbol.h"
#include "model/tests/fuzz/ModelFuzzInputs.h"
#include "platform/base/Exceptions.h"
#include "platform/tests/TestData.h"
#include "platform/tests/Throws.h"
#include "platform/tests/fuzz/FuzzCorpus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// The files of tests/data/dxf were written by ezdxf (make_symbols.py there): two lines, an open
// polyline of three vertices, a closed 3D polyline of three, a circle, a quarter arc and a text.
namespace dxf_test
{
std::string Datei(const char* pszName) { return (TestDataFolder("model") / "dxf" / pszName).string(); }

std::string Inhalt(const char* pszName)
{
    // Binary mode keeps the line ends as they are on disk, so the cut positions taken from this
    // text count real bytes.
    std::ifstream in(Datei(pszName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the cause of the archive exception LiesText throws, or none when it returns normally. An
// exception of another type is not caught and fails the calling test.
int Ursache(const std::string& text)
{
    CDxf dxf;
    try
    {
        dxf.LiesText(text);
    }
    catch (CArchiveException* e)
    {
        // The exception is thrown by pointer, so the cause is copied out before Delete gives the
        // object up.
        const int nCause = e->m_cause;
        e->Delete();
        return nCause;
    }
    return CArchiveException::none;
}

TEST(DxfTest, ReadsTheEntitiesAnIndependentWriterWrote)
{
    for (const char* name : {"symbol-r12.dxf", "symbol-r2000.dxf"})
    {
        CDxf dxf;
        dxf.Lies(Datei(name).c_str());
        const auto& strecken = dxf.GetStrecken();
        // The count is asserted, not just expected, because indices up to 6 are read below.
        ASSERT_EQ(strecken.size(), 7u) << name << ": 2 lines, 2 open polyline pieces, 3 closed";
        EXPECT_EQ(strecken[0].b, (CDxf::SPunkt{2000, 0, 0})) << name;
        EXPECT_EQ(strecken[3].b, (CDxf::SPunkt{1000, 1500, 0})) << name;
        // The closing piece runs from the third vertex back to the first, so its end must be the
        // polyline's start point.
        EXPECT_EQ(strecken[6].a, (CDxf::SPunkt{200, 200, 0})) << name << ": the closing piece";
        EXPECT_EQ(strecken[6].b, (CDxf::SPunkt{100, 100, 0})) << name;
        const auto& boegen = dxf.GetBoegen();
        ASSERT_EQ(boegen.size(), 2u) << name;
        EXPECT_TRUE(boegen[0].bVoll);
        EXPECT_EQ(boegen[0].dRadius, 250.0);
        EXPECT_FALSE(boegen[1].bVoll);
        EXPECT_NEAR(boegen[1].dBogen, kPi / 2, 1e-12);
        EXPECT_EQ(boegen[1].mitte, (CDxf::SPunkt{1500, 500, 0}));
        ASSERT_EQ(dxf.GetTexte().size(), 1u) << name;
        EXPECT_EQ(dxf.GetTexte()[0].position, (CDxf::SPunkt{100, 1200, 0}));
    }
}

TEST(DxfTest, EveryTruncationAndDamageIsRefused)
{
    const std::string text = Inhalt("symbol-r12.dxf");
    const std::size_t nEnde = text.rfind("EOF");
    ASSERT_NE(nEnde, std::string::npos);
    // The longest cut here has nEnde + 2 characters and ends in "EO". Lengths from the complete
    // "EOF" on are left out, so nothing is demanded of a text that lacks only what follows the
    // marker.
    for (std::size_t n = 0; n < nEnde + 3; ++n)
        EXPECT_NE(Ursache(text.substr(0, n)), CArchiveException::none) << "cut at " << n;
    // Without this line a reader that refuses everything would pass the loop above.
    EXPECT_EQ(Ursache(text), CArchiveException::none);

    struct Case
    {
        const char* name;
        const char* text;
        int nUrsache;
    };
    // Text that ends between a code and its value counts as endOfFile, while content that cannot
    // be understood counts as badSchema. The decimal comma in "1,5" and the word "inf" are both
    // refused as coordinates.
    const Case cases[] = {
        {"a code that is no number", "  0\nSECTION\nzwei\nENTITIES\n  0\nEOF\n", CArchiveException::badSchema},
        {"a coordinate that is no number", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1,5\n  0\nEOF\n",
         CArchiveException::badSchema},
        {"an infinite coordinate", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\ninf\n  0\nEOF\n",
         CArchiveException::badSchema},
        {"a code without its value", "  0\nSECTION\n  2", CArchiveException::endOfFile},
        {"binary bytes", "\x01\x02\x03", CArchiveException::badSchema},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ursache(c.text), c.nUrsache) << c.name;

    CDxf dxf;
    // A file that cannot be opened is told apart from bad content by its exception type,
    // CFileException in place of CArchiveException.
    EXPECT_TRUE(Throws<CFileException>([&] { dxf.Lies(Datei("missing.dxf").c_str()); }));
}

TEST(DxfTest, ASymbolTakesTheStraightPiecesInItsUnit)
{
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadObj> pSymbol = LiesDxfSymbol(Datei("symbol-r12.dxf").c_str(), CGOCadObj::kMillimeter,
                                                   57, 50, &bereich, CGOCadObj::kStatusGezeichnet, 1);
    ASSERT_EQ(pSymbol->GetKanten().GetSize(), 7);
    // The first index is taken from m_nBase, not assumed to be 0. The piece found there starts at
    // 200, 200 in the drawing, which is 0.2, 0.2 in metres when a unit is a millimetre.
    const CObjKante& erste = *pSymbol->GetKanten().GetAt(pSymbol->GetKanten().m_nBase);
    EXPECT_EQ(*erste.GetAnfangsPunkt(), CPunkt(0.2, 0.2, 0)) << "the file's last piece first, in metres";
    EXPECT_STREQ(pSymbol->GetBreiteText(), "2.00m");
    // The unit can change after reading: the same 2000 drawing units are 2.00 m as millimetres and
    // 2000.00 m as metres.
    pSymbol->SetEinheit(CGOCadObj::kMeter);
    EXPECT_STREQ(pSymbol->GetBreiteText(), "2000.00m");

    CRefPointer<CGOCadObj> pKreise = LiesDxfSymbol(Datei("circles-only.dxf").c_str(), CGOCadObj::kMeter, 57,
                                                   50, &bereich, CGOCadObj::kStatusGezeichnet, 1);
    // A drawing without straight pieces still yields a symbol, an empty one, and not a null
    // pointer.
    EXPECT_TRUE(pKreise->IstLeer()) << "circles are not taken";
}

TEST(DxfTest, KeptFuzzCorpus) { ReplayFuzzCorpus(FuzzCorpusFolder("model", "dxf"), &FuzzDxf); }
} // namespace dxf_test
