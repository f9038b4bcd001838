// The texture name a chosen file is stored under: names inside the folder stay, full paths into the
// folder lose it, every other path is refused.
#include "graphics/TexturName.h"

#include <gtest/gtest.h>

TEST(TexturName, AChosenFileIsTakenOnlyInsideTheTextureFolder)
{
    const CString ordner = "/opt/tamrol/Texturen/";
    const struct
    {
        const char* pszPfad;
        bool bAngenommen;
        const char* pszName;
    } faelle[] = {
        {"", true, ""},
        {"eiche.bmp", true, "eiche.bmp"},
        {"Holz/eiche.bmp", true, "Holz/eiche.bmp"},
        {"/opt/tamrol/Texturen/eiche.bmp", true, "eiche.bmp"},
        {"/opt/tamrol/Texturen/Holz/eiche.bmp", true, "Holz/eiche.bmp"},
        {"/opt/tamrol/Texturen/../geheim.bmp", false, ""},
        {"/opt/tamrol/Texturen/", false, ""},
        {"/opt/tamrol/Texturen2/eiche.bmp", false, ""},
        {"/etc/passwd", false, ""},
        {"../Texturen/eiche.bmp", false, ""},
        {"C:\\Texturen\\eiche.bmp", false, ""},
    };
    for (const auto& fall : faelle)
    {
        CString name = "vorher";
        EXPECT_EQ(TexturNameImOrdner(fall.pszPfad, ordner, name) != FALSE, fall.bAngenommen) << fall.pszPfad;
        EXPECT_EQ(name, CString(fall.bAngenommen ? fall.pszName : "vorher")) << fall.pszPfad;
    }
    CString name;
    EXPECT_FALSE(TexturNameImOrdner("/opt/tamrol/Texturen/eiche.bmp", "", name))
        << "no folder takes no full path";
}
