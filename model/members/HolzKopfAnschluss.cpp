// The head connections of a member: the joint machinings its pattern asks for at its two ends, made
// anew, with the user asked before joints the user placed are replaced.
#include "core/SwallowExceptions.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/Wand.h"
#include "model/machining/AnschlussFraesung.h"
#include "model/machining/AnschlussKamm.h"
#include "model/machining/KopfBearbeitung.h"
#include "model/machining/Marker.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/Stellbrettnut.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Versatz.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/Pfosten.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <array>

namespace
{
// The project's post connection that mills posts into their sills.
constexpr int kPfostenAnschlussFraesen = 2;

// The last head machining at each end of the member that it carries, as a T or null.
template <class T> void KopfBearbeitungen(const CHolz& holz, T*& pAnfang, T*& pEnde)
{
    pAnfang = nullptr;
    pEnde = nullptr;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        if (const int nSeite = pBearbeitung->GetKopfSeite();
            nSeite != 0 && pBearbeitung->GetErstesHolz() == &holz)
            (nSeite < 0 ? pAnfang : pEnde) = KindCast<T>(static_cast<CBaseBearbeitung*>(pBearbeitung));
}

// The joint machining of the kind for the end (0 the start, 1 the end); null for the kinds that
// make none there.
CBaseBearbeitung* ErzeugeKopfGelenk(int nArt, int nEnde)
{
    switch (nArt)
    {
    case 2:
        return new CZapfen(nEnde, false, TRUE);
    case 3:
    {
        // The dovetail stays in the store while members use it.
        CRefPointer<CSchwalbe> pSchwalbe(new CSchwalbe(nEnde));
        pSchwalbe->AddToDataBase(FALSE);
        return pSchwalbe;
    }
    case 5:
        return new CVersatz(nEnde, TRUE, true);
    case 7:
        return new CZapfen(nEnde, true, TRUE);
    case 8:
        return new CZapfenMitBohrung(nEnde, true, TRUE);
    case 9:
        return new CZapfenMitBohrung(nEnde, false, TRUE);
    case 10:
        return new CVersatz(nEnde, CVersatz::kStirnversatzMitZapfen, TRUE, true);
    default:
        return nullptr;
    }
}
} // namespace

void CHolz::GetKopfBearbeitungen(CKopfBearbeitung*& pAnfang, CKopfBearbeitung*& pEnde) const
{
    KopfBearbeitungen(*this, pAnfang, pEnde);
}

void CHolz::GetKopfZapfen(CZapfen*& pAnfang, CZapfen*& pEnde) const
{
    KopfBearbeitungen(*this, pAnfang, pEnde);
}

void CHolz::EntferneAutomatischeKopfAnschluesse()
{
    CBearbeitungsFolge automatische;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : GetBearbeitungen().GetFolge())
        if (pBearbeitung->GetKopfAnschlussArt() != 0 && pBearbeitung->IstUserBearbeitung() == 0 &&
            pBearbeitung->GetErstesHolz() == this)
            automatische.emplace_back(pBearbeitung);
    try
    {
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : automatische)
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
    }
    // Dropped: the joints not yet removed stay; the dead entries are purged so the list stays sound.
    catch (...)
    {
        GetBearbeitungen().EntferneTote();
        DropCaughtException("Fehler in CHolz::KopfAnschluesse ");
    }
}

BOOL CHolz::MitPfostenAnschluss() const
{
    const CHolzMuster* pMuster = GetMuster();
    const BOOL bPfosten = pMuster != nullptr && pMuster->GetRuntimeClass() == RUNTIME_CLASS(CPfosten);
    const auto* pEckPfosten = KindCast<const CEckPfosten>(pMuster);
    const BOOL bEckPfosten =
        GetBezeichnungsId() == IDS_KIND_CORNER_STUD && pEckPfosten != nullptr && pEckPfosten->IstEcke();
    if (!bPfosten && !bEckPfosten)
        return FALSE;
    const CWand* pWand = GetWand();
    if (pWand == nullptr)
        return FALSE;
    const CBauvorhaben* pProjekt = CGrundrissUmgebung::Get().GetBauvorhaben();
    return pProjekt != nullptr && pProjekt->m_PfostenAnschluss.m_Value == kPfostenAnschlussFraesen &&
           pWand->IstPfostenAnschlussGeschaltet();
}

BOOL CHolz::ErzeugeKopfAnschluss(int nArt, int nEnde)
{
    if (nArt == 1)
    {
        CHolz* pPartner = SucheKopfPartner(nEnde, FALSE);
        if (pPartner != nullptr)
            new CMarker(*this, *pPartner, 0);
        return pPartner != nullptr;
    }
    // The connection coggings and the stillage-board grooves serve the member from its start, one
    // for each member it ends against.
    if (nArt == 4 || nArt == 6)
    {
        if (nEnde != 0)
            return FALSE;
        return (nArt == 4 ? CAnschlussKamm::ErzeugeFuer(*this, 0) : CStellbrettnut::ErzeugeFuer(*this, 0)) >
               0;
    }
    CBaseBearbeitung* pGelenk = ErzeugeKopfGelenk(nArt, nEnde);
    if (pGelenk == nullptr)
        return FALSE;
    pGelenk->AddHolz(this);
    pGelenk->SetUserBearbeitung(0);
    return TRUE;
}

int CHolz::KopfAnschluesse(int nArt, int& nAntwort)
{
    // The turn the tenons at the ends have now, which the new ones take over.
    CZapfen* pAlterAnfang = nullptr;
    CZapfen* pAltesEnde = nullptr;
    GetKopfZapfen(pAlterAnfang, pAltesEnde);
    const std::array<int, 2> alteWendung = {pAlterAnfang ? pAlterAnfang->GetWendung() : -1,
                                            pAltesEnde ? pAltesEnde->GetWendung() : -1};
    KammKopfEntFernen(*this);
    BOOL bErzeugt = FALSE;
    if (nArt == 0)
        EntferneAutomatischeKopfAnschluesse();
    else
    {
        // The ends that carry a joint the user placed.
        std::array<bool, 2> benutzer = {false, false};
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : GetBearbeitungen().GetFolge())
            if (pBearbeitung->GetKopfAnschlussArt() != 0 && pBearbeitung->IstUserBearbeitung() != 0 &&
                pBearbeitung->GetErstesHolz() == this)
                benutzer[pBearbeitung->GetKopfSeite() == -1 ? 0 : 1] = true;
        if ((benutzer[0] || benutzer[1]) && nAntwort == 0)
        {
            if (CGrundrissUmgebung::Get().FrageJaNein(LoadLanguageString(IDS_KOPFANSCHLUESSE_ERSETZEN)))
            {
                benutzer = {false, false};
                nAntwort = 1;
            }
            else
                nAntwort = 2;
        }
        for (int nEnde = 0; nEnde <= 1; ++nEnde)
            if (!benutzer[static_cast<size_t>(nEnde)] && ErzeugeKopfAnschluss(nArt, nEnde))
                bErzeugt = TRUE;
        // The tenons at the ends now take the turn of those that were there before.
        CZapfen* pAnfang = nullptr;
        CZapfen* pEnde = nullptr;
        GetKopfZapfen(pAnfang, pEnde);
        if (pAnfang != nullptr && alteWendung[0] >= 0)
            pAnfang->SetWendung(alteWendung[0]);
        if (pEnde != nullptr && alteWendung[1] >= 0)
            pEnde->SetWendung(alteWendung[1]);
    }
    if (MitPfostenAnschluss())
        CAnschlussFraesung::ErzeugeFuer(*this, 0);
    return bErzeugt;
}
