/*
 * Gathers what a machine transfer needs from the running program at the moment of the call. Title
 * and selection both start from the frame's active sheet and come back empty when that is no
 * CArbeitsBlatt; the test switch comes from the application's command line.
 */
#include "app/shell/ProgrammUebergabeUmgebung.h"

#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "model/members/Holz.h"
#include "platform/base/Path.h"
#include "platform/ui/Document.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/SelArray.h"

#include <algorithm>

CString CProgrammUebergabeUmgebung::GetProjektTitel() const
{
    const auto* pBlatt = dynamic_cast<const CArbeitsBlatt*>(m_Frame.GetAktivesBlatt());
    const CDocument* pDokument = pBlatt ? pBlatt->GetDocument() : nullptr;
    if (!pDokument)
        return CString();
    // A document not saved yet has no path, so its title stands in. The split then keeps the bare
    // name without folder and extension: "Projekte/Haus.abc" gives "Haus".
    CString strName = pDokument->GetPathName().IsEmpty() ? pDokument->GetTitle() : pDokument->GetPathName();
    char szTitel[_MAX_FNAME] = {};
    _splitpath(strName, nullptr, nullptr, szTitel, nullptr);
    return CString(szTitel);
}

CString CProgrammUebergabeUmgebung::GetTestSchalter() const
{
    const auto* pApp = dynamic_cast<const CTamrolApp*>(AfxGetApp());
    // The switch's own text is the answer when it is set, an empty string otherwise.
    return pApp && pApp->IsSwitchSet(ESwitch::Diagnostics) ? CString(CCommandLineSwitches::Text(ESwitch::Diagnostics))
                                                           : CString();
}

std::vector<CHolz*> CProgrammUebergabeUmgebung::GetAusgewaehlteHoelzer() const
{
    std::vector<CHolz*> hoelzer;
    const auto* pBlatt = dynamic_cast<const CArbeitsBlatt*>(m_Frame.GetAktivesBlatt());
    if (!pBlatt)
        return hoelzer;
    for (int i = 0; i < pBlatt->GetSelektionAnzahl(); ++i)
    {
        const CSelArray* pSelektion = pBlatt->GetSelektion(i);
        // A missing selection set leaves the array pointer null, which ends the inner loop before
        // its first pass.
        const CGraphObjArray* pObjekte = pSelektion ? static_cast<const CGraphObjArray*>(pSelektion->m_Objekte) : nullptr;
        for (int j = 0; pObjekte && j < pObjekte->GetSize(); ++j)
            // An object whose owners cannot be followed is left out.
            SwallowExceptions(
                [&]
                {
                    const CGraphObj* pObjekt = pObjekte->GetAt(j);
                    CHolz* pHolz = pObjekt ? HolzDerAuswahl(*pObjekt) : nullptr;
                    // Several selected objects can lead to the same member. The search keeps the
                    // first hit and its place: objects of members A, B, A give A, B.
                    if (pHolz && std::find(hoelzer.begin(), hoelzer.end(), pHolz) == hoelzer.end())
                        hoelzer.push_back(pHolz);
                },
                "Kaputter Gonzo");
    }
    return hoelzer;
}
