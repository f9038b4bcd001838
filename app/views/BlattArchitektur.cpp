// The architecture sheet and the insert dialog of the CAD symbols it owns.
#include "app/views/Blaetter.h"

#include "dialogs/cad/DlgCadObjects.h"
#include "drawings/kinds/ZeichnungArchitekturGrundriss.h"
#include "sheets/tools/WZCadObjWork.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// The CAD work tool that places a loaded symbol; its end, placed or cancelled, frees the dialog.
class CSymbolPlatzierung : public CWZCadObjWork
{
public:
    CSymbolPlatzierung(CBlattArchitektur& blatt, CGOCadObj* pSymbol)
        : CWZCadObjWork(&blatt, pSymbol, kVerschieben), m_Blatt(blatt)
    {
    }
    // The base handles the end first. The sheet hears of it only when the tool that ended is this
    // one, so the end of another tool reported here leaves the dialog locked.
    void TCB_OnEnd(const CWZBase& tool) override
    {
        CWZCadObjWork::TCB_OnEnd(tool);
        if (&tool == this)
            m_Blatt.SymbolPlatziert();
    }
    int TCB_OnCancel(const CWZBase& tool) override
    {
        // The base's answer is kept, because the sheet has to unlock the dialog before that answer
        // goes back to the caller.
        const int nAntwort = CWZCadObjWork::TCB_OnCancel(tool);
        if (&tool == this)
            m_Blatt.SymbolPlatziert();
        return nAntwort;
    }

private:
    CBlattArchitektur& m_Blatt;
};
} // namespace

BEGIN_MESSAGE_MAP(CBlattArchitektur, CBlattMitZeichnung)
ON_COMMAND(ID_ARCH_SYMBOLE, &CBlattArchitektur::OnSymbole)
ON_COMMAND(ID_CADOBJ_PLATZIEREN, &CBlattArchitektur::OnSymbolPlatzieren)
ON_COMMAND(ID_CADOBJ_SCHLIESSEN, &CBlattArchitektur::OnSymbolSchliessen)
END_MESSAGE_MAP()

CBlattArchitektur::CBlattArchitektur() : CBlattMitZeichnung(new CZeichnungArchitekturGrundriss) {}

CBlattArchitektur::~CBlattArchitektur()
{
    // The window is destroyed while the dialog object still exists; the member frees the object
    // afterwards.
    if (m_pSymbole && m_pSymbole->GetSafeHwnd())
        m_pSymbole->DestroyWindow();
}

void CBlattArchitektur::OnSymbole()
{
    // One dialog at a time: a second "Insert symbols" brings the open one forward.
    if (m_pSymbole && m_pSymbole->GetSafeHwnd())
    {
        m_pSymbole->ShowWindow(SW_SHOW);
        m_pSymbole->SetFocus();
        return;
    }
    // The dialog stays local until its window exists: if Create fails, it is freed on return and
    // m_pSymbole keeps what it had.
    auto pDialog = std::make_unique<CDlgCadObjects>(this);
    if (!pDialog->Create(CDlgCadObjects::IDD, this))
        return;
    pDialog->ShowWindow(SW_SHOW);
    m_pSymbole = std::move(pDialog);
}

void CBlattArchitektur::OnSymbolPlatzieren()
{
    CGOCadObj* pSymbol = m_pSymbole ? m_pSymbole->GetErgebnis() : nullptr;
    if (!pSymbol)
        return;
    // Locked before the tool starts, so no second placement can be begun from the dialog;
    // SymbolPlatziert unlocks it on end or cancel.
    m_pSymbole->SperreSteuerelemente(TRUE);
    new CSymbolPlatzierung(*this, pSymbol);
}

void CBlattArchitektur::SymbolPlatziert()
{
    // The dialog may have been closed while the placement ran, so its window is checked again.
    if (m_pSymbole && m_pSymbole->GetSafeHwnd())
        m_pSymbole->SperreSteuerelemente(FALSE);
}

void CBlattArchitektur::OnSymbolSchliessen()
{
    if (m_pSymbole && m_pSymbole->GetSafeHwnd())
        m_pSymbole->DestroyWindow();
    m_pSymbole.reset();
}
