// The data files of a folder's tests, in the checkout: TestDataFolder("core") is core/tests/data.
#pragma once

#include <filesystem>

std::filesystem::path TestDataFolder(const char* folder);
