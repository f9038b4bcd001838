/*
 * Collects notes in one process-wide list while a computation runs and reports them grouped by
 * text id, or reports a note directly when none is running.
 */
#include "model/computation/driver/LaufHinweise.h"

#include "model/computation/object/GesamtBerechnung.h"
#include "model/services/FortschrittsAnzeige.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
struct CHinweis
{
    UINT nTextId;
    std::vector<CString> zeilen;
};

std::vector<CHinweis>& Hinweise()
{
    static std::vector<CHinweis> s_hinweise;
    return s_hinweise;
}

void Teile(UINT nTextId, const std::vector<CString>& zeilen)
{
    CString text = LoadLanguageString(nTextId);
    for (const CString& zeile : zeilen)
    {
        text += "\n";
        text += zeile;
    }
    CFortschrittsAnzeige::Get().Melde(text);
}
} // namespace

void VermerkeLaufHinweis(UINT nTextId, const CString& zeile)
{
    // The list is bypassed here, so repeated calls outside a run each raise their own message.
    if (!CGesamtBerechnung::GetLaufende())
    {
        Teile(nTextId, {zeile});
        return;
    }
    std::vector<CHinweis>& hinweise = Hinweise();
    auto it = std::find_if(hinweise.begin(), hinweise.end(),
                           [nTextId](const CHinweis& hinweis) { return hinweis.nTextId == nTextId; });
    // insert returns the new entry's iterator, needed because growing the vector invalidates the
    // old one. Notes (5, A), (7, B), (5, C), (5, A) end as 5 with A, C and 7 with B.
    if (it == hinweise.end())
        it = hinweise.insert(hinweise.end(), CHinweis{nTextId, {}});
    if (std::find(it->zeilen.begin(), it->zeilen.end(), zeile) == it->zeilen.end())
        it->zeilen.push_back(zeile);
}

void TeileLaufHinweiseMit()
{
    // Taken first: telling may start another run, which keeps its own notes.
    const std::vector<CHinweis> hinweise = std::exchange(Hinweise(), {});
    for (const CHinweis& hinweis : hinweise)
        Teile(hinweis.nTextId, hinweis.zeilen);
}
