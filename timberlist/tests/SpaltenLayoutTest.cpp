// Column layout files: the 25 records byte for byte as laid out by hand, read back without fonts,
// empty titles taken from the profile, and a damaged or foreign file (every truncation, a title
// beyond 255 bytes, a position twice, an unknown unit) refused with the columns left as they were.
#include "timberlist/columns/SpaltenLayout.h"
#include "core/ScopedInstall.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/services/QvDienste.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace spalten_layout_test
{
struct SSatz
{
    std::string titel;
    std::int32_t nAktiv, nPosition, nBreite, nAusrichtung, nDezimalen, nDimension, nEinheit;
};

void Int(std::string& bytes, std::int32_t n)
{
    const auto u = static_cast<std::uint32_t>(n);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// One record as the file lays it out: the title's length and bytes, then dimension before unit.
std::string Satz(const SSatz& satz)
{
    std::string bytes;
    Int(bytes, static_cast<std::int32_t>(satz.titel.size()));
    bytes += satz.titel;
    for (const std::int32_t n : {satz.nAktiv, satz.nPosition, satz.nBreite, satz.nAusrichtung,
                                 satz.nDezimalen, satz.nDimension, satz.nEinheit})
        Int(bytes, n);
    return bytes;
}

// The layout of the default columns but for the width: "Breite" in centimetres with 1 decimal,
// centred, 90 pixels wide, inactive, shown at grid column 9 where the area changes place with it.
std::string Golden()
{
    std::string bytes;
    for (int nTyp = 0; nTyp < 25; ++nTyp)
    {
        SSatz satz{"T" + std::to_string(nTyp), 1, nTyp, 70, 0, 3, 1, 1};
        if (nTyp == 4)
            satz = {"Breite", 0, 9, 90, 1, 1, 1, 2};
        if (nTyp == 9)
            satz = {"Fläche", 1, 4, 70, 0, 3, 2, 1};
        bytes += Satz(satz);
    }
    return bytes;
}

// The columns as the golden file sets them.
void WieGolden(CQvSpalten& spalten)
{
    for (int nTyp = 0; nTyp < 25; ++nTyp)
        spalten[nTyp].FromText(CString(("1,70,1,0,3,1,1,T" + std::to_string(nTyp)).c_str()));
    for (int nTyp = 0; nTyp < 25; ++nTyp)
        spalten[nTyp].m_nPosition = nTyp;
    spalten[4].FromText("9,90,0,1,1,2,1,Breite");
    spalten[9].FromText("4,70,1,0,3,1,2,Fläche");
}

CString Alle(const CQvSpalten& spalten)
{
    CString strText;
    for (int nTyp = 0; nTyp < 25; ++nTyp)
        strText += spalten[nTyp].ToText() + "|" + spalten[nTyp].m_Schrift.ToText() + "\n";
    return strText;
}

class SpaltenLayout : public ::testing::Test
{
protected:
    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    ScratchFolder m_Ordner;
    CQvSpalten m_Profil;
};

TEST_F(SpaltenLayout, ALayoutIsWrittenByteForByteAsLaidOutAndReadsBackWithoutFonts)
{
    CQvSpalten spalten;
    WieGolden(spalten);
    const CString strPfad = m_Ordner.Put("breite.lay");
    ASSERT_TRUE(SchreibeLayout(strPfad, spalten));
    EXPECT_EQ(m_Ordner.Get("breite.lay"), Golden());

    CQvSpalten gelesen;
    gelesen[4].m_Schrift.FromText("-16,0,0,0,700,0,0,0,0,3,2,1,34,120,255,Courier");
    ASSERT_TRUE(LeseLayout(m_Ordner.Put("golden.lay", Golden()), m_Profil, gelesen));
    for (int nTyp = 0; nTyp < 25; ++nTyp)
        EXPECT_EQ(gelesen[nTyp].ToText(), spalten[nTyp].ToText()) << nTyp;
    EXPECT_EQ(gelesen[4].m_Schrift.ToText(), CString("-16,0,0,0,700,0,0,0,0,3,2,1,34,120,255,Courier"))
        << "the file holds no fonts";
    EXPECT_EQ(gelesen.FindColumnType(9), 4);
}

TEST_F(SpaltenLayout, ARecordWithoutTitleTakesTheProfilesRecordFontIncluded)
{
    std::string bytes = Golden();
    // The area's record, "Fläche" in UTF-8, made title-less.
    const std::string flaeche = Satz({"Fläche", 1, 4, 70, 0, 3, 2, 1});
    bytes.replace(bytes.find(flaeche), flaeche.size(), Satz({"", 1, 4, 70, 0, 3, 2, 1}));
    m_Profil[9].FromText("4,55,1,2,2,3,2,Area from the profile");
    m_Profil[9].m_Schrift.FromText("-16,0,0,0,700,0,0,0,0,3,2,1,34,120,255,Courier");
    CQvSpalten gelesen;
    ASSERT_TRUE(LeseLayout(m_Ordner.Put("ohne.lay", bytes), m_Profil, gelesen));
    EXPECT_EQ(gelesen[9].ToText(), CString("4,55,1,2,2,3,2,Area from the profile"));
    EXPECT_EQ(gelesen[9].m_Schrift.ToText(), m_Profil[9].m_Schrift.ToText());
    EXPECT_EQ(gelesen[4].m_strTitel, CString("Breite"));
}

TEST_F(SpaltenLayout, ADamagedOrForeignFileIsRefusedWholeAndTheColumnsStayAsTheyWere)
{
    const std::string golden = Golden();
    const std::string breite = Satz({"Breite", 0, 9, 90, 1, 1, 1, 2});
    const auto ersetzt = [&](const SSatz& satz)
    {
        std::string bytes = golden;
        return bytes.replace(bytes.find(breite), breite.size(), Satz(satz));
    };
    std::string lang = golden;
    // A title length of 300 with its 300 bytes.
    lang.replace(lang.find(breite), breite.size(), Satz({std::string(300, 'x'), 0, 9, 90, 1, 1, 1, 2}));
    const struct
    {
        const char* pszFall;
        std::string bytes;
    } kFaelle[] = {
        {"a title of 300 bytes", lang},
        {"a position twice", ersetzt({"Breite", 0, 5, 90, 1, 1, 1, 2})},
        {"a position beyond the grid", ersetzt({"Breite", 0, 25, 90, 1, 1, 1, 2})},
        {"unit 9", ersetzt({"Breite", 0, 9, 90, 1, 1, 1, 9})},
        {"dimension 6", ersetzt({"Breite", 0, 9, 90, 1, 1, 6, 2})},
        {"alignment 3", ersetzt({"Breite", 0, 9, 90, 3, 1, 1, 2})},
        {"active 2", ersetzt({"Breite", 2, 9, 90, 1, 1, 1, 2})},
        {"a negative width", ersetzt({"Breite", 0, 9, -90, 1, 1, 1, 2})},
        {"a negative title length",
         golden.substr(0, 0) + std::string("\xFF\xFF\xFF\xFF", 4) + golden.substr(4)},
    };
    CQvSpalten spalten;
    spalten[4].FromText("4,70,1,0,3,2,1,Width as it was");
    const CString strVorher = Alle(spalten);
    for (const auto& fall : kFaelle)
    {
        EXPECT_FALSE(LeseLayout(m_Ordner.Put("falsch.lay", fall.bytes), m_Profil, spalten)) << fall.pszFall;
        EXPECT_EQ(Alle(spalten), strVorher) << fall.pszFall;
    }
    for (std::size_t n = 0; n < golden.size(); ++n)
    {
        EXPECT_FALSE(LeseLayout(m_Ordner.Put("kurz.lay", golden.substr(0, n)), m_Profil, spalten)) << n;
        ASSERT_EQ(Alle(spalten), strVorher) << n;
    }
    EXPECT_FALSE(LeseLayout(m_Ordner.Put("fehlt") + "/nicht.lay", m_Profil, spalten)) << "no file";
    EXPECT_EQ(Alle(spalten), strVorher);
}
} // namespace spalten_layout_test
