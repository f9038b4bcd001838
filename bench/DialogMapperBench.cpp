// The dialog description's hot paths: a model object describing a dialog of several pages with
// groups, and the generated dialog's lookups of input, value and group behind each control, which
// it runs for every control it makes and every change it hears of.
#include "values/Double.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"
#include "values/target/ValueMap.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace
{
constexpr int kInputsPerPage = 20;

// A target with n lengths under the ids from 40000, shown 20 to a page in linked pairs.
class CBenchTarget : public CDialogTarget
{
public:
    explicit CBenchTarget(int n) : m_Werte(static_cast<std::size_t>(n)) {}
    void CreateValueMap() override
    {
        CDialogTarget::CreateValueMap();
        RegisterWerte();
    }
    void RegisterWerte() override
    {
        for (std::size_t i = 0; i < m_Werte.size(); ++i)
            AddWert(kFirstValueId + static_cast<UINT>(i), &m_Werte[i]);
    }
    void Describe()
    {
        const int n = static_cast<int>(m_Werte.size());
        CreateMapper(n / kInputsPerPage, 13001);
        for (int i = 0; i < n; ++i)
        {
            const int nPage = i / kInputsPerPage;
            if (i % kInputsPerPage == 0)
                AddNextPage(13002);
            AddEingabe(kFirstValueId + static_cast<UINT>(i), nPage);
            if (i % 2 == 1)
                LinkItems(kFirstValueId + static_cast<UINT>(i - 1), kFirstValueId + static_cast<UINT>(i),
                          nPage);
        }
    }

    std::deque<Double> m_Werte;
};

void DialogBeschreiben(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    CRefPointer<CBenchTarget> pTarget = new CBenchTarget(n);
    for (auto _ : state)
    {
        pTarget->Describe();
        benchmark::DoNotOptimize(pTarget->GetMapper());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DialogBeschreiben)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

void EingabenSuchen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    CRefPointer<CBenchTarget> pTarget = new CBenchTarget(n);
    pTarget->Describe();
    const CDialogMapper5& mapper = *pTarget->GetMapper();
    for (auto _ : state)
    {
        for (int i = 0; i < n; ++i)
        {
            const UINT nValueId = kFirstValueId + static_cast<UINT>(i);
            const int nPage = i / kInputsPerPage;
            benchmark::DoNotOptimize(mapper.GetWert(nValueId, nPage));
            benchmark::DoNotOptimize(mapper.GetGroupOfValue(nValueId, nPage));
            benchmark::DoNotOptimize(mapper.GetTargetPage(nValueId, nPage));
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(EingabenSuchen)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);
} // namespace
