/*
 * Watches the file name field of a file dialog so that a picked shortcut does not replace the name
 * typed before it. Each CIODialogHook links itself into one shared list and puts IOFileSubWndProc
 * in place of the field's window procedure; that procedure finds its hook by the field's window.
 * Losing focus records the text and reports a change, gaining focus runs UpdateHook, which
 * restores the recorded name over a shortcut. All window calls go through g_services, which must
 * be set before a hook is constructed, or the hook stays idle.
 */
#include "sprache/IODialogHook.h"

#include <cstring>
#include <new>

namespace
{

constexpr UINT kSetFocus = 0x0007;
constexpr UINT kKillFocus = 0x0008;
constexpr std::size_t kMaxName = 260;

// Only the pointer is kept, so the services must outlive the hooks that use them.
const CIOHookWindowServices* g_services = nullptr;

bool IsShortcut(const CString& name)
{
    const int dot = name.ReverseFind('.');
    return dot >= 0 && name.Mid(dot).CompareNoCase(".lnk") == 0;
}

CString FieldText(HWND field)
{
    // At most 259 characters come back. StoreLastName copies the full length it is given, so its
    // callers pass only text cut here.
    return g_services->GetWindowText(field).Left(static_cast<int>(kMaxName - 1));
}

} // namespace

CIODialogHook* CIODialogHook::pHookList = nullptr;
UINT CIODialogHook::nUserMsg = 0;
HHOOK CIODialogHook::hOldMsgHook = nullptr;

void CIODialogHook::SetWindowServices(const CIOHookWindowServices* pServices)
{
    g_services = pServices;
}

CIODialogHook::CIODialogHook(HWND hHookWnd, OPENFILENAMEA* pOfn)
    : next(nullptr), m_szLastName{}, m_pOfn(pOfn), m_pOldWndProc(nullptr), m_hHookWnd(nullptr),
      m_hDialog(nullptr), m_hFileName(nullptr), m_bSkip(0)
{
    // The members are null by now, so UpdateHook and the destructor find nothing to do.
    if (hHookWnd == nullptr || g_services == nullptr)
        return;
    for (const CIODialogHook* hook = pHookList; hook != nullptr; hook = hook->next)
        if (hook->m_hHookWnd == hHookWnd)
            return; // that window has its hook already; this one stays unlinked
    m_hDialog = g_services->GetParent(hHookWnd);
    m_hHookWnd = hHookWnd;
    next = pHookList;
    // Linked before the field is looked up: even a hook without a field can be found by its dialog
    // in IOFileHookProc.
    pHookList = this;
    m_hFileName = g_services->GetDlgItem(m_hDialog, kIdFileNameField);
    if (m_hFileName == nullptr)
        return;
    m_pOldWndProc = g_services->SetWindowProc(m_hFileName, &CIODialogHook::IOFileSubWndProc);
    // Clearing the field marks the exchange as failed, so the destructor will not put back a
    // procedure that was never replaced.
    if (m_pOldWndProc == nullptr)
        m_hFileName = nullptr;
}

CIODialogHook::~CIODialogHook()
{
    // The old procedure goes back before unlinking. In the other order, a message in between would
    // find no hook and be answered with 0 instead of reaching the field.
    if (m_hFileName != nullptr && g_services != nullptr)
        g_services->SetWindowProc(m_hFileName, m_pOldWndProc);
    Unlink();
    // The shared message state goes with the last hook; while others remain it is still theirs.
    if (pHookList == nullptr && nUserMsg != 0)
    {
        hOldMsgHook = nullptr; // no program installs the message hook
        nUserMsg = 0;
    }
}

CIODialogHook& CIODialogHook::operator=(const CIODialogHook& other)
{
    next = other.next;
    std::memcpy(m_szLastName, other.m_szLastName, sizeof m_szLastName);
    m_pOfn = other.m_pOfn;
    m_pOldWndProc = other.m_pOldWndProc;
    m_hHookWnd = other.m_hHookWnd;
    m_hDialog = other.m_hDialog;
    m_hFileName = other.m_hFileName;
    m_bSkip = other.m_bSkip;
    return *this;
}

void CIODialogHook::Unlink()
{
    // Walking the links instead of the hooks lets the head be replaced like any other. A hook that
    // was never linked changes nothing.
    for (CIODialogHook** link = &pHookList; *link != nullptr; link = &(*link)->next)
        if (*link == this)
        {
            *link = next;
            return;
        }
}

void CIODialogHook::StoreLastName(const CString& name)
{
    // Zeros first, so a short name ends properly after a longer one: "Dach" over "Haus.tam" would
    // otherwise read "Dach.tam".
    std::memset(m_szLastName, 0, sizeof m_szLastName);
    std::memcpy(m_szLastName, name.GetString(), static_cast<std::size_t>(name.GetLength()));
}

int CIODialogHook::UpdateHook()
{
    // m_bSkip holds for one call: this one clears it and answers 0, the next one works again.
    if (m_hFileName == nullptr || m_bSkip || g_services == nullptr)
    {
        m_bSkip = 0;
        return 0;
    }
    const CString text = FieldText(m_hFileName);
    // A shortcut is overwritten with the last recorded name and is never recorded itself here;
    // other text becomes the new record.
    if (IsShortcut(text))
        g_services->SetWindowText(m_hFileName, m_szLastName);
    else
        StoreLastName(text);
    m_bSkip = 0;
    return 1;
}

LRESULT CIODialogHook::IOFileSubWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    CIODialogHook* hook = pHookList;
    while (hook != nullptr && hook->m_hFileName != hWnd)
        hook = hook->next;
    // Without a hook the old procedure is unknown, so the message cannot be passed on.
    if (hook == nullptr || g_services == nullptr)
        return 0;
    if (msg == kSetFocus)
        hook->UpdateHook();
    else if (msg == kKillFocus)
    {
        const auto gaining = reinterpret_cast<HWND>(wParam);
        // Moving to the favourites' search or add control does not count as leaving the field:
        // nothing is reported, and the next UpdateHook leaves the text alone.
        hook->m_bSkip =
            gaining != nullptr && (gaining == g_services->GetDlgItem(hook->m_hHookWnd, kIdFavouritesSearch) ||
                                   gaining == g_services->GetDlgItem(hook->m_hHookWnd, kIdFavouritesAdd));
        if (!hook->m_bSkip)
        {
            const CString text = FieldText(hWnd);
            if (text != hook->m_szLastName)
            {
                // Set before the notification, so an UpdateHook call made while it is handled
                // leaves the field as it is.
                hook->m_bSkip = 1;
                g_services->SendFileNotification(hook->m_hHookWnd, hook->m_hDialog,
                                                 kFileNotifySelectionChange, hook->m_pOfn);
                // Stores the text read before the notification, so a change made to the field
                // meanwhile still differs from the record at the next loss of focus.
                hook->StoreLastName(text);
            }
        }
    }
    // The field's own procedure gets every message, the focus ones included, or the field would
    // stop working.
    return g_services->CallWindowProc(hook->m_pOldWndProc, hWnd, msg, wParam, lParam);
}

LRESULT CIODialogHook::IOFileHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // Installed by no program of the suite: it forwards a message record's window to its hook.
    if (g_services == nullptr)
        return 0;
    if (nCode == 0 && lParam != 0)
    {
        const HWND target = *reinterpret_cast<const HWND*>(lParam); // the record begins with its window
        for (CIODialogHook* hook = pHookList; hook != nullptr; hook = hook->next)
        {
            HWND w = target;
            // Climbs from the target through its parents. Reaching this hook's dialog means the
            // message belongs to it; running out of parents means it does not.
            while (w != nullptr && w != hook->m_hDialog)
                w = g_services->GetParent(w);
            if (w != nullptr)
            {
                g_services->SendMessage(hook->m_hHookWnd, nUserMsg, wParam, lParam);
                break;
            }
        }
    }
    // Passed on whether or not a hook matched, so the rest of the chain still sees it.
    return g_services->CallNextHook(hOldMsgHook, nCode, wParam, lParam);
}

extern "C"
{

    CIODialogHook* IOHOOK_Construct(HWND hHookWnd, OPENFILENAMEA* pOfn)
    {
        // Gives null when memory runs out. A hook that could not attach is still returned and must
        // be destroyed like any other.
        return new (std::nothrow) CIODialogHook(hHookWnd, pOfn);
    }

    // Takes the address of the caller's pointer in order to clear it, so a second call does
    // nothing.
    void IOHOOK_Destroy(CIODialogHook** ppHook)
    {
        if (ppHook != nullptr && *ppHook != nullptr)
        {
            delete *ppHook;
            *ppHook = nullptr;
        }
    }

    int IOHOOK_Update(CIODialogHook* pHook)
    {
        // No hook answers 0, the same as a skipped update.
        return pHook != nullptr ? pHook->UpdateHook() : 0;
    }
}
