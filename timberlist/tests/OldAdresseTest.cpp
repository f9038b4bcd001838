// The address of an old 16-bit list: its defaults, its four texts without a version word, trailing
// blanks dropped both ways, and every truncated record refused.
#include "timberlist/masterdata/OldAdresse.h"

#include "platform/tests/LanguageLibrary.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace old_adresse_test
{
using namespace archiv_test;

// The archive's short text form: a length byte, then the characters.
Bytes Text(const char* psz)
{
    // The length has to fit the one byte, which holds for the short texts used here.
    return Bytes(1, static_cast<char>(std::strlen(psz))) + psz;
}

TEST(OldAdresse, ANewAddressHoldsTheLanguageLibrarysDefaults)
{
    // Has to stand before the address, whose constructor takes its default name from this library.
    ScopedLanguageLibrary englisch("SpracheE.DLL");
    const COldAdresse adresse;
    EXPECT_EQ(adresse.m_strName, "New address");
    EXPECT_EQ(adresse.GetText(), "New address");
    EXPECT_EQ(adresse.m_strFirmenArt, " ");
    EXPECT_EQ(adresse.m_strStrasse, " ");
    EXPECT_EQ(adresse.m_strOrt, " ");
}

TEST(OldAdresse, ItsFourTextsAreStoredWithoutTrailingBlanksAndReadWithoutThem)
{
    ScopedLanguageLibrary englisch("SpracheE.DLL");
    COldAdresse adresse;
    adresse.m_strName = "Zimmerei Nord   ";
    adresse.m_strFirmenArt = "GmbH";
    adresse.m_strStrasse = "Hauptstr. 1 ";
    adresse.m_strOrt = " ";
    const Bytes gespeichert = StoreWith([&](CArchive& ar) { adresse.Serialize(ar); });
    // Only trailing blanks go; the one inside "Zimmerei Nord" stays. A text of a single blank
    // becomes an empty one, stored as a lone length byte of 0.
    EXPECT_EQ(gespeichert, Text("Zimmerei Nord") + Text("GmbH") + Text("Hauptstr. 1") + Text(""));
    EXPECT_EQ(adresse.m_strName, "Zimmerei Nord   ") << "writing leaves the address as it was";

    // Here the blanks are in the file, so reading has to drop them itself.
    const Bytes alt = Text("Zimmerei Nord   ") + Text("GmbH") + Text("Hauptstr. 1  ") + Text("Ort");
    COldAdresse gelesen;
    ASSERT_EQ(LoadWith(alt, [&](CArchive& ar) { gelesen.Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(gelesen.m_strName, "Zimmerei Nord");
    EXPECT_EQ(gelesen.m_strFirmenArt, "GmbH");
    EXPECT_EQ(gelesen.m_strStrasse, "Hauptstr. 1");
    EXPECT_EQ(gelesen.m_strOrt, "Ort");

    // With no version word or count in the record, a missing text shows only by the archive
    // running out. The 40 bytes cut to 36 still hold three whole texts and are refused all the
    // same.
    for (std::size_t n = 0; n < alt.size(); ++n)
    {
        COldAdresse teil;
        EXPECT_NE(LoadWith(alt.substr(0, n), [&](CArchive& ar) { teil.Serialize(ar); }),
                  CArchiveException::none)
            << n << " of " << alt.size() << " bytes";
    }
}
} // namespace old_adresse_test
