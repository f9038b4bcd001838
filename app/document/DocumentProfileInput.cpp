// The ground-plan input's profile commands. The dialog of a house side sends 33154 for its side; the
// profile dialog's lath button sends 33428 and the lath dialog's Cancel 33429 for the side whose
// profile was opened last.
#include "app/shell/TamrolDoc.h"

#include "dialogs/generated/GenericDialog.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogUmgebung.h"

namespace
{
// The house side whose dialog is open; null for any other dialog or none.
CKonstruktionsDachflaechenDialogTyp* OffeneHausseite()
{
    const auto* pDialog = dynamic_cast<const CGenericDialog*>(CDialogUmgebung::Get().GetGenericDialog());
    const CDialogMapper5* pMapper = pDialog ? pDialog->GetMapper() : nullptr;
    auto* pSeite =
        dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pMapper ? pMapper->GetOwner() : nullptr);
    return dynamic_cast<CProfilflaechenDialogTyp*>(pSeite) ? nullptr : pSeite;
}
} // namespace

void CTamrolDoc::OnProfileingabe(UINT nID)
{
    if (nID == CProfilflaechenDialogTyp::kBefehlProfileingabe)
        if (CKonstruktionsDachflaechenDialogTyp* pSeite = OffeneHausseite())
        {
            // The frame shows one generated dialog at a time: the side's ends as its OK ends it,
            // and its profile takes its place. Refused, it stays open and the profile waits.
            dynamic_cast<CGenericDialog&>(*CDialogUmgebung::Get().GetGenericDialog()).EndeWieOk();
            if (CDialogUmgebung::Get().GetGenericDialog())
                return;
            m_pProfilSeite = pSeite;
        }
    if (CKonstruktionsDachflaechenDialogTyp* pSeite = m_pProfilSeite)
        pSeite->ProfilBefehl(nID);
}
