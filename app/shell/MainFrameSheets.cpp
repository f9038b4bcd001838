// The one-open-sheet rule of the main frame: sheets register when they are first updated, which
// closes the sheet that was open, and every command opens its sheet through OpenBlatt.
#include "app/shell/MainFrame.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/ArbeitsBlatt.h"
#include "app/views/ProjektModell.h"
#include "dialogs/general/LanguageStrings.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"

namespace
{
constexpr UINT kFrageAnsichtErsetzen = 2002;

enum class Eingabe
{
    Grundriss,
    Gaupen,
    Wand,
    Andere,
};

// Compares the exact class name, so a class derived from one of the three inputs counts as Andere
// and leaving it starts no computation.
Eingabe Einordnen(const CString& className)
{
    if (className == "CBlattGrundeingabe")
        return Eingabe::Grundriss;
    if (className == "CBlattGaupen")
        return Eingabe::Gaupen;
    if (className == "CBlattWand")
        return Eingabe::Wand;
    return Eingabe::Andere;
}

// Leaving a ground-plan, dormer or wall input recomputes the building unless the next sheet
// continues the same input.
bool MussNeuBerechnen(Eingabe alt, Eingabe neu)
{
    // The rule is not symmetric: going from ground plan to dormers recomputes, going from dormers
    // back to the ground plan does not.
    switch (alt)
    {
    case Eingabe::Grundriss:
        return neu != Eingabe::Wand;
    case Eingabe::Gaupen:
        return neu != Eingabe::Grundriss && neu != Eingabe::Wand;
    case Eingabe::Wand:
        return neu != Eingabe::Grundriss;
    case Eingabe::Andere:
        break;
    }
    return false;
}

CString KlassenName(const CObject* pObject)
{
    return pObject->GetRuntimeClass()->m_lpszClassName;
}
} // namespace

// Gives null when the main window is missing or is not a CMainFrame, as well as when no sheet is
// registered.
CArbeitsBlatt* GetAktivesBlatt()
{
    auto* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return pFrame ? pFrame->GetAktivesBlatt() : nullptr;
}

CArbeitsBlatt* CMainFrame::GetAktivesBlatt() const
{
    return m_Blaetter.empty() ? nullptr : m_Blaetter.front();
}

// m_Blaetter and m_BlattKlassen run in parallel: index i in both means the same sheet, so they
// must grow and shrink together. Derived classes do not match, unlike in the IsKindOf search of
// OpenBlatt.
CArbeitsBlatt* CMainFrame::FindBlatt(const CString& className) const
{
    for (size_t i = 0; i < m_Blaetter.size(); ++i)
        if (m_BlattKlassen[i] == className)
            return m_Blaetter[i];
    return nullptr;
}

BOOL CMainFrame::RegisterBlatt(CArbeitsBlatt* pBlatt)
{
    // Closing the old sheet must never ask to save, and the project stays as modified as it was.
    CDocument* pDoc = pBlatt->GetDocument();
    // The flag is remembered here and joined in again at the end with whatever was set meanwhile:
    // a project that was unmodified ends up modified if the closing or the computation marked it.
    const BOOL bModified = pDoc && pDoc->IsModified();
    if (pDoc)
        pDoc->SetModifiedFlag(FALSE);
    const CString className = KlassenName(pBlatt);
    while (!m_Blaetter.empty())
    {
        CArbeitsBlatt* pAlt = m_Blaetter.front();
        // The kind of the old sheet is taken before the close, since afterwards its entry may be
        // gone from both vectors.
        const Eingabe alt = Einordnen(m_BlattKlassen.front());
        if (CFrameWnd* pChild = pAlt->GetParentFrame())
            pChild->SendMessage(WM_CLOSE);
        // A sheet whose frame did not take it out is dropped here, so that the loop ends.
        if (!m_Blaetter.empty() && m_Blaetter.front() == pAlt)
            UnregisterBlatt(pAlt);
        // Runs after the old sheet has closed and before the new one is registered. From
        // CBlattWand to CBlattGrundeingabe nothing is computed; from CBlattWand to any other class
        // the building is.
        if (MussNeuBerechnen(alt, Einordnen(className)))
        {
            try
            {
                GetProjektModell().GesamtBerechnung();
            }
            catch (int nError)
            {
                // The computation throws a string ID as an int. The user reads that text, and the
                // new sheet is registered all the same.
                TamrolMessageBox(LoadLanguageString(static_cast<UINT>(nError)), MB_OK, 0);
            }
        }
    }
    const BOOL bRegistered = FindBlatt(className) == nullptr;
    if (bRegistered)
    {
        m_Blaetter.push_back(pBlatt);
        m_BlattKlassen.push_back(className);
    }
    else
    {
        CString text;
        text.Format("Eine View / ein Arbeitsblatt der Klasse:%s ist bereits registriert", className);
        TamrolMessageBox(text, MB_OK, 0);
    }
    if (pDoc)
        pDoc->SetModifiedFlag(pDoc->IsModified() || bModified);
    return bRegistered;
}

void CMainFrame::UnregisterBlatt(CArbeitsBlatt* pBlatt)
{
    const CString className = KlassenName(pBlatt);
    for (size_t i = 0; i < m_Blaetter.size(); ++i)
        if (m_BlattKlassen[i] == className)
        {
            // The same index leaves both vectors, which keeps them parallel.
            m_Blaetter.erase(m_Blaetter.begin() + static_cast<std::ptrdiff_t>(i));
            m_BlattKlassen.erase(m_BlattKlassen.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Gives null when the open sheet refuses to be left, the user cancels, or the document, template
// or frame is not to be had; callers must check the result.
CView* CMainFrame::OpenBlatt(UINT nTemplate, CRuntimeClass* pViewClass, BOOL bVisible, BOOL bAsk,
                             BOOL bForceNew)
{
    // Either answer can refuse: CanLeave with 2, or PrepareLeave with false, which is asked only
    // if CanLeave let it pass. This happens before the search, so even a command for the sheet
    // already open goes through it.
    if (CArbeitsBlatt* pAktiv = GetAktivesBlatt();
        pAktiv && (pAktiv->CanLeave() == 2 || !pAktiv->PrepareLeave()))
        return nullptr;
    CDocument* pDoc = GetTamrolDoc();
    if (!pDoc)
        return nullptr;
    if (!bForceNew)
    {
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos;)
        {
            CView* pView = pDoc->GetNextView(pos);
            if (!pView->IsKindOf(pViewClass))
                continue;
            // Without bAsk the answer counts as No: the view found is brought to the front and
            // returned. Yes leaves the loop and creates a second view of the class, Cancel changes
            // nothing.
            const int nAnswer = bAsk ? TamrolMessageBox(LoadLanguageString(kFrageAnsichtErsetzen),
                                                        MB_YESNOCANCEL | MB_ICONQUESTION, 0)
                                     : IDNO;
            if (nAnswer == IDCANCEL)
                return nullptr;
            if (nAnswer == IDYES)
                break;
            if (CFrameWnd* pChild = pView->GetParentFrame())
                pChild->ActivateFrame();
            return pView;
        }
    }
    auto* pApp = dynamic_cast<CTamrolApp*>(AfxGetApp());
    CMultiDocTemplate* pTemplate = pApp ? pApp->GetSheetTemplate(nTemplate) : nullptr;
    if (!pTemplate)
        return nullptr;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, nullptr);
    if (!pFrame)
        return nullptr;
    // The first update runs in this call, and with it the new sheet's registration, so the
    // previous sheet is closed before OpenBlatt returns.
    pTemplate->InitialUpdateFrame(pFrame, pDoc, bVisible);
    return pFrame->GetActiveView();
}
