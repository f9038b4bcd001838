// The open-in command's own rules: which files may be inserted, the renaming of storeys whose name
// is taken, and the storeys chosen in the list.
#include "app/openin/OpenInRules.h"

#include "core/store/DBHeader.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/ShellIds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
// The 104 header bytes of the program, with another version text and one-layer flag.
std::string HeaderBytes(const char* version, BYTE nOneLayer)
{
    CDBHeader header;
    header.InitForWrite(nOneLayer, 0);
    BYTE* pBytes = header.GetBytes();
    std::memset(pBytes + 54, 0, 46);
    std::memcpy(pBytes + 54, version, std::strlen(version));
    return std::string(reinterpret_cast<const char*>(pBytes), CDBHeader::kSize) + std::string(152, '\0');
}

TEST(OpenInRules, OnlyNewerFilesOfTheMatchingKindAreInserted)
{
    ScratchFolder folder;
    const struct
    {
        const char* version;
        BYTE oneLayer;
        int mode;
        EOpenInCheck result;
    } cases[] = {
        {"Version 19.0.0 ", 1, 0, EOpenInCheck::Refused},
        {"Version 19.0.1 ", 1, 0, EOpenInCheck::Accepted},
        {"Version 20.1.512 ", 0, 2, EOpenInCheck::Accepted},
        {"Version 20.1.512 ", 1, 2, EOpenInCheck::Refused},
        {"Version 20.1.512 ", 1, 1, EOpenInCheck::Accepted},
        {"Version 20.1.512 ", 0, 1, EOpenInCheck::Refused},
    };
    for (const auto& c : cases)
    {
        folder.Put("other.tam", HeaderBytes(c.version, c.oneLayer));
        EXPECT_EQ(CheckOpenInFile(folder / "other.tam", c.mode), c.result) << c.version << " mode " << c.mode;
    }
    EXPECT_EQ(CheckOpenInFile(folder / "missing.tam", 0), EOpenInCheck::Unreadable);
    EXPECT_EQ(IDS_OPEN_IN_REFUSED, 95u);
}

TEST(OpenInRules, ATakenStoreyNameGetsTheNextFreePrefix)
{
    const struct
    {
        const char* name;
        std::set<std::string> taken;
        const char* renamed;
    } cases[] = {
        {"Ground floor", {}, "Ground floor"},
        {"Ground floor", {"Ground floor"}, "01- Ground floor"},
        {"Ground floor", {"Ground floor", "01- Ground floor"}, "02- Ground floor"},
        {"09- Attic", {"09- Attic"}, "10- Attic"},
        // 100- has no hyphen at the third place any more: it gets a prefix of its own.
        {"99- Attic", {"99- Attic", "100- Attic"}, "01- 100- Attic"},
    };
    for (const auto& c : cases)
    {
        const CString renamed =
            RenameOnClash(c.name, [&](const CString& name) { return c.taken.count(name.GetString()) != 0; });
        EXPECT_EQ(renamed, CString(c.renamed)) << c.name;
    }
}

TEST(OpenInRules, AnUncheckedStoreyIsNotInserted)
{
    const std::vector<StoreyChoice> choices{{"EG", 1}, {"OG", 0}, {"EG", 0}};
    EXPECT_TRUE(IsStoreySelected(choices, "EG")) << "the first entry of the name counts";
    EXPECT_FALSE(IsStoreySelected(choices, "OG"));
    EXPECT_FALSE(IsStoreySelected(choices, "eg")) << "names compare byte for byte";
    EXPECT_FALSE(IsStoreySelected(choices, "DG")) << "a storey without an entry";
}
} // namespace
