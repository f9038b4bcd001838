// Opening the generated dialog: a model object with 60 lengths on one page, each row described by
// its record in an item-description table, made and shown over the standard page template and
// closed again; and the rafter division's dialog of 13 pages as the roof-timber sheet opens it. Runs
// on a display (xvfb-run -a).
#include "BenchFenster.h"

#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/DialogUmgebungFenster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/HolzMuster.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/res/Library.h"
#include "platform/ui/Wnd.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/Double.h"
#include "values/itemtable/DataTab.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>

namespace
{
constexpr int kRows = 60;

class CRowsTarget : public CDialogTarget
{
public:
    void CreateValueMap() override
    {
        CDialogTarget::CreateValueMap();
        RegisterWerte();
    }
    void RegisterWerte() override
    {
        for (std::size_t i = 0; i < m_Werte.size(); ++i)
        {
            AddWert(kFirstValueId + static_cast<UINT>(i), &m_Werte[i]);
            m_Werte[i].m_Owner = this;
        }
    }
    void Describe()
    {
        CreateMapper(0, IDS_STOREY_CHOICE_TITLE);
        AddNextPage(IDS_STOREY_CHOICE_COLUMN);
        for (int i = 0; i < kRows; ++i)
            AddEingabe(kFirstValueId + static_cast<UINT>(i), 0);
    }

    std::deque<Double> m_Werte{kRows, Double(2.5)};
};

// The main frame as the dialog meets it: the table of the rows, no panel.
class CBenchFrame : public CDialogFrame
{
public:
    EDataTab* GetDataTab() const override { return m_pTable.get(); }
    std::unique_ptr<EDataTab> m_pTable;
};

std::unique_ptr<EDataTab> NumberRecords(const CString& path)
{
    std::ofstream file(static_cast<LPCTSTR>(path), std::ios::binary | std::ios::trunc);
    for (int i = 0; i < kRows; ++i)
    {
        EDataRecord record;
        record.dwItemId = record.dwInputId = kFirstValueId + static_cast<UINT>(i);
        record.dwKind = 1;
        record.dwLongTextId = IDS_STOREY_CHOICE_COLUMN;
        record.dwShortTextId = IDS_STOREY_CHOICE_TITLE;
        record.dwMarkerButtonId = record.dwItemId + kGroupButtonOffset;
        record.hard = {2, 0.0, 100.0, 0, 0};
        const EDataRecordBytes bytes = PackDataRecord(record);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    file.close();
    return std::make_unique<EDataTab>(path, true);
}

// Each pass shows the target's dialog as show describes it and closes it untimed.
template <class Zeige> void OeffneUndSchliesse(benchmark::State& state, CDialogTarget& ziel, Zeige&& zeige)
{
    for (auto _ : state)
    {
        zeige();
        CGenericDialogLink* pDialog = ziel.GetDialog();
        state.PauseTiming();
        if (auto* pWnd = dynamic_cast<CWnd*>(pDialog))
            pWnd->SendMessage(WM_COMMAND, IDCANCEL);
        else
            state.SkipWithError("the dialog did not open");
        state.ResumeTiming();
    }
}

// The generated dialog's windows and the main frame, installed while it lives.
struct SDialogFenster
{
    CDialogUmgebungFenster fenster;
    CScopedInstall<CDialogUmgebung> installFenster{&fenster};
    CBenchFrame frame;
    CScopedInstall<CDialogFrame> installFrame{&frame};
};

void GeneratedDialogOpens60Rows(benchmark::State& state)
{
    if (!StarteFenster(state, "Sprache.DLL"))
        return;
    SDialogFenster fenster;
    CBenchFrame& frame = fenster.frame;
    const CString path = AfxCreateTempFile("a.bdf");
    frame.m_pTable = NumberRecords(path);
    CRefPointer<CRowsTarget> pTarget = new CRowsTarget;
    OeffneUndSchliesse(state, *pTarget,
                       [&]
                       {
                           pTarget->Describe();
                           pTarget->ShowDialog(FALSE, 0, nullptr);
                       });
    frame.m_pTable.reset();
    std::remove(path);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(GeneratedDialogOpens60Rows)->Unit(benchmark::kMillisecond);

// The roof-timber sheet as the division's dialog asks of it: open, nothing selected.
class COffenesBlatt : public CHolzBlattAuswahl
{
public:
    BOOL IstOffen() const override { return TRUE; }
};

void RafterDivisionDialogOpens13Pages(benchmark::State& state)
{
    if (!StarteFenster(state, "Sprache.DLL"))
        return;
    const SDialogFenster fenster;
    COffenesBlatt blatt;
    CScopedInstall<CHolzBlattAuswahl> installBlatt(&blatt);
    // A rafter plane of 10 x 5 metres at 45 degrees.
    CRefObjectArray<CObjPunkt> ecken;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(10, 0, 0), CPunkt(10, 5, 5), CPunkt(0, 5, 5)})
        ecken.Add(new CObjPunkt(p));
    const CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->SetPunkteBereinigt(ecken, TRUE);
    const CRefPointer<CSparren> pSparren(new CSparren);
    pSparren->SetQuerschnitt(0.08, 0.2);
    const CRefPointer<CTeilung> pTeilung(new CTeilung(pSparren, pFlaeche, 0.625, 0, FALSE));
    OeffneUndSchliesse(state, *pTeilung, [&] { pTeilung->ZeigeSparrenDialog(ID_SPARREN_ALLE_PROFILE); });
}
BENCHMARK(RafterDivisionDialogOpens13Pages)->Unit(benchmark::kMillisecond);
} // namespace
