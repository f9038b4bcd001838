#include "TestData.h"

// Only this file knows where the checkout lies, so that the compiler cache serves every other test
// source to any clone.
std::filesystem::path TestDataFolder(const char* folder)
{
    return std::filesystem::path(TAM_SOURCE_ROOT) / folder / "tests" / "data";
}
