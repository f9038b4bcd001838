// The program's windows for the benchmarks that show dialogs: the toolkit started once and the
// language library whose texts they show made the resource handle.
#pragma once

#include "BenchSprache.h"

#include "platform/ui/WinApp.h"

// FALSE, with the benchmark skipped, when there is no display or no library.
inline bool StarteFenster(benchmark::State& state, LPCTSTR pszSprache)
{
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static const bool bGestartet = AfxWinInit(1, argv) != FALSE;
    if (!bGestartet)
    {
        state.SkipWithError("no display");
        return false;
    }
    return LadeSprache(state, pszSprache);
}
