// The sheet's update protocol: the hint word says what is rebuilt (the drawings' graphic objects,
// the areas, only the title blocks) and whether the repaint is immediate; the storey bar and the
// enabling of the standard commands follow the sheet's state.
#include "sheets/ArbeitsBlatt.h"

#include "core/SwallowExceptions.h"
#include "dialogs/settings/DataChangedParam.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/Messages.h"
#include "sheets/BereichsOptionen.h"
#include "sheets/BlattUmgebung.h"

// Works only on a sheet that has its window. The masked hint number picks the case; cases 4 and 8
// call this method again with another hint, and that inner update runs to its end before the outer
// one goes on.
void CArbeitsBlatt::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (!GetSafeHwnd())
        return;
    const LPARAM n = lHint & kHinweisMaske;
    // Takes effect only in the cases that repaint through neuZeichnen; cases 4 and 5 call
    // Invalidate and leave the painting to the message queue. bOhneAufbau is read by cases 7 and
    // 12 to 15.
    const bool bSofort = (lHint & kHinweisSofort) != 0;
    const bool bOhneAufbau = (lHint & kHinweisOhneAufbau) != 0;
    const auto neuZeichnen = [&]
    {
        if (bSofort)
            RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        else
            Invalidate(TRUE);
    };
    const auto jederSichtbare = [&](auto&& aufgabe)
    {
        for (int k = 0; k < GetBereichAnzahl(); ++k)
            if (CArbeitsBereich* pBereich = GetBereich(k); IsSichtbar(*pBereich))
                aufgabe(*pBereich);
    };
    const auto aufbauen = [&](CArbeitsBereich& bereich) { BaueBereichAuf(bereich); };
    switch (n)
    {
    case 1:
    case 3:
        jederSichtbare(aufbauen);
        neuZeichnen();
        m_bNeuAufbau = 0;
        WerkzeugNachUpdate();
        break;
    // Rebuilds the areas without a repaint and without telling the tool; m_bNeuAufbau keeps its
    // value.
    case 2:
        jederSichtbare(aufbauen);
        break;
    case 4:
        LeseBlattGroesse();
        ZoomAlles();
        OnUpdate(nullptr, kHinweisZoom, nullptr);
        // The parent is sent its own unchanged client size, so that its WM_SIZE handling runs
        // again. A client area of 1024 by 768 travels as 0x03000400, width in the low word.
        // SendMessage returns after the handling, so ForceGO below comes after it.
        if (CWnd* pParent = GetParent())
        {
            CRect client;
            pParent->GetClientRect(client);
            pParent->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
        }
        jederSichtbare(
            [](CArbeitsBereich& bereich)
            {
                if (CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung())
                    pZeichnung->ForceGO(&bereich);
            });
        Invalidate(TRUE);
        WerkzeugNachUpdate();
        break;
    case 5:
        jederSichtbare(
            [](CArbeitsBereich& bereich)
            {
                if (CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung())
                    pZeichnung->ForceGO(&bereich);
            });
        WerkzeugNachUpdate();
        Invalidate(TRUE);
        m_bNeuAufbau = 0;
        break;
    case 6:
        // Only a change description says what changed; the drawings' change queries come with them.
        if (dynamic_cast<CDataChangedParam*>(pHint))
            WerkzeugNachUpdate();
        break;
    case 7:
        // Stays 1 during the whole rebuild and, with bSofort, during the painting too, since
        // RDW_UPDATENOW paints before neuZeichnen returns. A deferred paint comes after the reset
        // and finds 0.
        m_bNeuAufbau = 1;
        jederSichtbare(
            [&](CArbeitsBereich& bereich)
            {
                CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung();
                if (!pZeichnung)
                    return;
                // A failing area is skipped; the others are rebuilt.
                SwallowExceptions(
                    [&]
                    {
                        // Both steps share one guard: when ForceGO throws, BaueBereichAuf is not
                        // run for this area.
                        pZeichnung->ForceGO(&bereich);
                        if (!bOhneAufbau)
                            BaueBereichAuf(bereich);
                    });
            });
        WerkzeugNachUpdate();
        neuZeichnen();
        m_bNeuAufbau = 0;
        break;
    case 8:
        // A null pHint also fails the cast, and then nothing is recalculated.
        if (auto* pParam = dynamic_cast<CDataChangedParam*>(pHint))
        {
            // Tests the bit of value 2: flags 2, 3 or 6 send the extra hint first, 1 or 4 go
            // straight to BerechneProjekt.
            if (pParam->m_nFlags & 2)
                OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
            BerechneProjekt();
            WerkzeugNachUpdate();
        }
        break;
    case 9:
        if (dynamic_cast<CDataChangedParam*>(pHint))
            WerkzeugNachUpdate();
        break;
    case 10:
        neuZeichnen();
        WerkzeugNachUpdate();
        break;
    case 11:
        jederSichtbare(
            [](CArbeitsBereich& bereich)
            {
                CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung();
                if (pZeichnung && pZeichnung->IsBeschriftung())
                    // A failing labelling area is skipped; the others are rebuilt.
                    SwallowExceptions([&] { pZeichnung->ForceGO(&bereich); });
            });
        m_bNeuAufbau = 0;
        WerkzeugNachUpdate();
        // This case does not repaint the sheet itself; it ends by passing a hint for all views to
        // the shell.
        CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisMittelpunkt);
        break;
    case 12:
    case 13:
    case 14:
    case 15:
    {
        // Only 12 to 15 get here, so the last branch stands for 15; hint 13, for example, gives
        // ART_WINKEL.
        const DWORD nArt = n == 12   ? CArbeitsZeichnung::ART_MASS
                           : n == 13 ? CArbeitsZeichnung::ART_WINKEL
                           : n == 14 ? CArbeitsZeichnung::ART_TEXT
                                     : CArbeitsZeichnung::ART_CAD;
        jederSichtbare(
            [&](CArbeitsBereich& bereich)
            {
                if (CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung())
                    pZeichnung->UpdateExclusive(&bereich, nArt);
                // Unlike in case 7, an area without a drawing is rebuilt here as well.
                if (!bOhneAufbau)
                    BaueBereichAuf(bereich);
            });
        neuZeichnen();
        break;
    }
    default:
        // Gets the whole hint word, flags included. A plain update with hint 0 ends here, and
        // CView invalidates the client area.
        CView::OnUpdate(pSender, lHint, pHint);
        break;
    }
}

void CArbeitsBlatt::BaueBereichAuf(CArbeitsBereich& bereich)
{
    bereich.UpdateAusschnitt();
}

int CArbeitsBlatt::UpdateBlatt(LPARAM lHint, CObject* pHint)
{
    OnUpdate(nullptr, lHint, pHint);
    return 0;
}

// The message carries the hint word in wParam and the hint object's address in lParam. When it is
// posted, the object must still exist by the time the message is handled.
LRESULT CArbeitsBlatt::OnUpdateNachricht(WPARAM wParam, LPARAM lParam)
{
    return UpdateBlatt(static_cast<LPARAM>(wParam), reinterpret_cast<CObject*>(lParam));
}

void CArbeitsBlatt::AlleAnsichtenNeu()
{
    CBlattUmgebung::Get().AlleAnsichtenAktualisieren(kHinweisNeuAufbau);
}

// Without a project or an active area no storey is set, but all views are still updated.
void CArbeitsBlatt::SetGeschoss(const CString& name)
{
    CBauvorhaben* pProjekt = GetBauvorhaben();
    if (CArbeitsBereich* pAktiv = GetAktiverBereich(); pProjekt && pAktiv)
        pAktiv->GetBereichsID().m_pGeschoss = pProjekt->FindeGeschoss(name);
    AlleAnsichtenNeu();
}

// ---- the storey bar

void CArbeitsBlatt::ZeigeGeschossBar()
{
    // The area's option decides whether the bar is shown, its BEREICH_GESCHOSS flag whether the
    // controls are enabled; without an active area both are false. m_bGeschossBar becomes 1 even
    // when the option keeps the bar hidden, because OnGeschossWahl does nothing while it is 0.
    const CArbeitsBereich* pAktiv = GetAktiverBereich();
    const bool bZeigen = pAktiv && HatOption(*pAktiv, kOptionGeschoss);
    const bool bAktiv = pAktiv && (pAktiv->GetFlags() & CArbeitsBereich::BEREICH_GESCHOSS);
    CBlattUmgebung::Get().ZeigeGeschossBar(bZeigen, bAktiv);
    m_bGeschossBar = 1;
}

void CArbeitsBlatt::VersteckeGeschossBar()
{
    CBlattUmgebung::Get().ZeigeGeschossBar(false, false);
    m_bGeschossBar = 0;
}

void CArbeitsBlatt::OnGeschossWahl()
{
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!m_bGeschossBar || !pAktiv)
        return;
    // Read before the option is changed, so the command toggles: an option that is on is switched
    // off and the bar hidden. m_bGeschossBar stays 1, so the next call can show the bar again.
    const bool bZeigen = !HatOption(*pAktiv, kOptionGeschoss);
    SetzeOption(*pAktiv, kOptionGeschoss, bZeigen);
    CBlattUmgebung::Get().ZeigeGeschossBar(bZeigen,
                                           (pAktiv->GetFlags() & CArbeitsBereich::BEREICH_GESCHOSS) != 0);
}
