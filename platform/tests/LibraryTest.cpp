// Libraries of the program folder that are cut off are refused before the system's loader maps
// them, which would end the process at the first page beyond the file's end.
#include "platform/res/Library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

TEST(LibraryTest, CutOffLibrariesAreRefused)
{
    const std::string folder = AfxGetProgramFolder();
    std::ifstream in(folder + "/Sprache.so", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(whole.size(), 4096u);
    // A language of its own, so that tests running beside this one never meet it.
    std::string suffix = "Kaputt";
    for (int n = static_cast<int>(::getpid()); n > 0; n /= 26)
        suffix += static_cast<char>('a' + n % 26);
    const std::string name = "Sprache" + suffix + ".DLL";
    const std::string path = folder + "/Sprache" + suffix + ".so";
    for (const std::size_t nKept :
         {std::size_t{0}, std::size_t{40}, std::size_t{1000}, whole.size() / 2, whole.size() - 1})
    {
        SCOPED_TRACE(nKept);
        std::ofstream(path, std::ios::binary) << whole.substr(0, nKept);
        EXPECT_EQ(LoadLibrary(name.c_str()), nullptr);
    }
    std::ofstream(path, std::ios::binary) << whole;
    const HMODULE hLibrary = LoadLibrary(name.c_str());
    EXPECT_NE(hLibrary, nullptr);
    EXPECT_NE(AfxGetResourceTable(hLibrary), nullptr);
    FreeLibrary(hLibrary);
    std::filesystem::remove(path);
}
