// Golden records of the model's stored objects in tests/data: read from their hex files, compared
// with what this program writes (showing where they part), read back and written again the same,
// and every truncation refused.
#pragma once

#include "model/tests/ArchivFassungen.h"
#include "model/tests/ProjektVersion.h"

#include "platform/tests/TestData.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace golden_satz
{
using archiv_test::Bytes;

// A golden record of tests/data: hex bytes separated by blanks; lines from "#" on are comments.
inline Bytes Golden(const char* pszName)
{
    std::ifstream in(TestDataFolder("model") / pszName);
    EXPECT_TRUE(in.good()) << pszName;
    Bytes bytes;
    for (std::string zeile; std::getline(in, zeile);)
    {
        std::istringstream woerter(zeile.substr(0, zeile.find('#')));
        for (std::string wort; woerter >> wort;)
            bytes += static_cast<char>(std::stoi(wort, nullptr, 16));
    }
    return bytes;
}

// Sixteen bytes a line, as the golden files hold them.
inline std::string Hex(const Bytes& bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        char feld[4];
        std::snprintf(feld, sizeof feld, "%02x", static_cast<unsigned char>(bytes[i]));
        text += feld;
        text += i % 16 == 15 || i + 1 == bytes.size() ? "\n" : " ";
    }
    return text;
}

// The bytes written are the golden record's; else where they part.
inline ::testing::AssertionResult GleichGolden(const Bytes& ist, const Bytes& golden)
{
    if (ist == golden)
        return ::testing::AssertionSuccess();
    std::size_t n = 0;
    while (n < ist.size() && n < golden.size() && ist[n] == golden[n])
        ++n;
    const std::size_t nAb = n > 16 ? n - 16 : 0;
    return ::testing::AssertionFailure()
           << ist.size() << " bytes written, " << golden.size() << " golden; they part at " << n << ":\n"
           << Hex(ist.substr(nAb, 48)) << "golden:\n"
           << Hex(golden.substr(nAb, 48));
}

// The object is written as the golden record of that name, read back and, with bWiederGleich,
// written again the same; every truncation of the record is refused. Answers the object read.
// Objects built on the kernel's points are written again with what a read adds to the points
// (their ends marked, their set's order), so they are compared only as first written. Typed values
// are in the form of current project files.
template <class T> CRefPointer<T> WieGolden(const T& objekt, const char* pszName, bool bWiederGleich = true)
{
    // A golden record is in the form of current project files, whatever an earlier test read.
    const CAktuelleProjektVersion version;
    const Bytes golden = Golden(pszName);
    EXPECT_TRUE(GleichGolden(archiv_test::Store(&objekt), golden)) << pszName;
    CRefPointer<T> pGelesen = archiv_test::Load<T>(golden);
    if (!pGelesen)
        return pGelesen;
    if (bWiederGleich)
    {
        EXPECT_TRUE(GleichGolden(archiv_test::Store(pGelesen), golden))
            << pszName << " read and written again";
    }
    archiv_fassung::JederAbschnittScheitert<T>(golden);
    return pGelesen;
}

} // namespace golden_satz
