/*
 * Offers the rafters of the area for picking and makes one head section for all those picked. The
 * end of the pick first takes references to the members, then clears the selection and rebuilds
 * the sheet, and only then creates the section, so the dialog opens on a sheet without the old
 * marks. An empty pick stops after the rebuild.
 */
#include "sheets/ogl/WZAbschnittHolzWahl.h"

#include "model/machining/KopfAbschnitt.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// The pick's option word and its mode: any number of members, ended by the user.
constexpr WORD kAbschnittAuswahlFlags = 1;
constexpr WORD kAbschnittOptionen = 2;

bool IstSparren(const CHolz& holz)
{
    // A member without a pattern gives a null pointer, which the cast passes on as null, so it
    // does not count as a rafter.
    return dynamic_cast<const CSparren*>(holz.GetMuster()) != nullptr;
}
} // namespace

CWZAbschnittHolzWahl::CWZAbschnittHolzWahl(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZAbschnittHolzWahl", IDS_HE_ABSCHNITT_WAHL, pBlatt, pBereich, this,
                         kAbschnittAuswahlFlags, 0, nullptr, nullptr, 0, kAbschnittOptionen)
{
    BildeKandidaten();
}

CWZBase* CWZAbschnittHolzWahl::Starte(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZAbschnittHolzWahl(pBlatt, pBereich); },
                                  "Fehler in CWZAbschnittHolzWahl");
}

void CWZAbschnittHolzWahl::BildeKandidaten()
{
    // The rafters are gathered before the candidate list is replaced, so the list stays untouched
    // while the area's members are walked.
    std::vector<CHolz*> sparren;
    FuerHoelzerMitKoerper(GetBereich(),
                          [&](CHolz& holz)
                          {
                              if (IstSparren(holz))
                                  sparren.push_back(&holz);
                          });
    RemoveAllObjekte();
    for (CHolz* pHolz : sparren)
        AddObjekt(pHolz, pHolz, FALSE, FALSE);
}

void CWZAbschnittHolzWahl::BeendeSchritt()
{
    // The references keep the picked members alive while the selection is cleared and the sheet
    // rebuilt.
    std::vector<CRefPointer<CHolz>> gewaehlt;
    for (CHolz* pHolz : GetAuswahlObjekte())
        gewaehlt.emplace_back(pHolz);
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->RemoveSelektion(IDS_HE_ABSCHNITT_WAHL);
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    if (gewaehlt.empty())
        return;
    // Last picked first.
    std::vector<CBearbeitetesHolz*> hoelzer;
    // Picks A, B, C reach the section as C, B, A; the loop at the end runs backwards again and
    // computes them as A, B, C.
    for (auto it = gewaehlt.rbegin(); it != gewaehlt.rend(); ++it)
        hoelzer.push_back(*it);
    // The project store holds the head section from here on.
    const CRefPointer<CKopfAbschnitt> pAbschnitt(new CKopfAbschnitt(hoelzer));
    pAbschnitt->DoDialog(FALSE, 0, nullptr);
    for (auto it = hoelzer.rbegin(); it != hoelzer.rend(); ++it)
        (*it)->Aktualisieren(0);
}
