// The language library whose texts a bench needs, loaded once per name and made the resource handle.
#pragma once

#include "platform/res/Library.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// FALSE, with the benchmark skipped, when the library is missing. "Sprache.DLL" is German.
inline bool LadeSprache(benchmark::State& state, LPCTSTR pszName = "SpracheE.DLL")
{
    static std::map<std::string, HMODULE> geladen;
    auto [it, bNeu] = geladen.try_emplace(pszName, nullptr);
    if (bNeu)
        it->second = LoadLibrary(pszName);
    if (!it->second)
    {
        state.SkipWithError("no language library");
        return false;
    }
    AfxSetResourceHandle(it->second);
    return true;
}
