// What the timber-list benchmarks share: the language library that gives the columns' defaults
// (with the toolkit where the list's texts are measured), and the list's view without a window,
// signed on to a document that stays on the benchmark's stack.
#pragma once

#include "BenchSprache.h"

#include "platform/res/Library.h"
#include "platform/ui/WinApp.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/view/QvView.h"

#include <benchmark/benchmark.h>

namespace qvbench
{
inline bool ToolkitGestartet()
{
    static const bool bGestartet = []
    {
        static char name[] = "timber_list_bench";
        static char* argv[] = {name, nullptr};
        return AfxWinInit(1, argv) != FALSE;
    }();
    return bGestartet;
}

// FALSE, with the benchmark skipped, when the library (or, asked for, the display) is missing.
inline bool LadeSprache(benchmark::State& state, bool bMitToolkit = false)
{
    if (!::LadeSprache(state))
        return false;
    if (bMitToolkit && !ToolkitGestartet())
    {
        state.SkipWithError("no display");
        return false;
    }
    return true;
}

// The view signs off again before the document goes, and never deletes it.
class CAnsichtAmDokument
{
public:
    explicit CAnsichtAmDokument(CQvDoc& doc) : m_Doc(doc)
    {
        m_Doc.m_bAutoDelete = FALSE;
        m_Doc.AddView(&m_View);
    }
    ~CAnsichtAmDokument() { m_Doc.RemoveView(&m_View); }
    CAnsichtAmDokument(const CAnsichtAmDokument&) = delete;
    CAnsichtAmDokument& operator=(const CAnsichtAmDokument&) = delete;

    CQvView& View() { return m_View; }

private:
    CQvDoc& m_Doc;
    CQvView m_View;
};
} // namespace qvbench
